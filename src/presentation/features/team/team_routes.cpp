#include "presentation/features/team/team_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/team/members_schedule/members_schedule_screen.h"
#include "presentation/features/team/team_page/team_screen.h"

using namespace Qt::StringLiterals;

std::vector<router::Route> teamRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return { routes::page(routeids::companyTeam,
                 [scope](const router::RouteState &) { return new TeamScreen(*scope); }),
        routes::page(routeids::teamMembersSchedule, [scope](const router::RouteState &state) {
            const auto company = state.queryParameters.constFind(u"companyId"_s);
            return new MembersScheduleScreen(*scope,
                company == state.queryParameters.cend() ? std::nullopt : std::optional(*company));
        }) };
}
