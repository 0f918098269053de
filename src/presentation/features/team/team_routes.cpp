/*
 * Turns the team feature's route ids into pages: each route carries a builder that makes a new
 * screen from the shared container and, for two of them, from the address's query parameters. The
 * schedule looks up one parameter itself, while the member form has its whole argument set filled
 * by a helper.
 */
#include "presentation/features/team/team_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "core/router/route_query.h"
#include "presentation/features/team/member_form/member_form_screen.h"
#include "presentation/features/team/members_schedule/members_schedule_screen.h"
#include "presentation/features/team/team_page/team_screen.h"

using namespace Qt::StringLiterals;

namespace {

MemberFormArguments memberFormArguments(const QueryParameters &query)
{
    // An absent companyId becomes an empty string, while every other field keeps queryValue's
    // optional, so the form can still tell that a parameter was not given.
    return { .companyId = queryValue(query, u"companyId"_s).value_or(QString()),
        .memberId = queryValue(query, u"memberId"_s),
        .memberEmail = queryValue(query, u"memberEmail"_s),
        .memberName = queryValue(query, u"memberName"_s),
        .memberPhone = queryValue(query, u"memberPhone"_s),
        .memberRole = queryValue(query, u"memberRole"_s),
        .memberRoleKey = queryValue(query, u"memberRoleKey"_s),
        .memberPermissionsJson = queryValue(query, u"memberPermissionsJson"_s),
        .memberFacilityId = queryValue(query, u"memberFacilityId"_s),
        .memberFacilityIdsJson = queryValue(query, u"memberFacilityIdsJson"_s),
        .memberDepartmentId = queryValue(query, u"memberDepartmentId"_s),
        .memberClockReviewerId = queryValue(query, u"memberClockReviewerId"_s),
        .memberRequireClockPhoto = queryValue(query, u"memberRequireClockPhoto"_s),
        .memberRequireClockJustification = queryValue(query, u"memberRequireClockJustification"_s),
        .memberAvatar = queryValue(query, u"memberAvatar"_s),
        .memberTimeClockOnly = queryValue(query, u"memberTimeClockOnly"_s) };
}

} // namespace

std::vector<router::Route> teamRoutes(state::Container &container)
{
    // The builders copy this pointer and use it when a page is built, after this function has
    // returned.
    state::Container *scope = &container;
    return {
        routes::page(routeids::companyTeam,
            [scope](const router::RouteState &) { return new TeamScreen(*scope); }),
        routes::page(routeids::teamMembersSchedule,
            [scope](const router::RouteState &state) {
                const auto company = state.queryParameters.constFind(u"companyId"_s);
                // Without companyId the screen gets nullopt; with companyId present but blank it
                // gets an optional holding an empty string, a different value.
                return new MembersScheduleScreen(*scope,
                    company == state.queryParameters.cend() ? std::nullopt
                                                            : std::optional(*company));
            }),
        routes::keyedPage(
            routeids::teamMemberForm,
            [scope](const router::RouteState &state) {
                return new MemberFormScreen(
                    *scope, memberFormArguments(queryParametersOf(state.uri)));
            },
            true),
    };
}
