/*
 * Maps the roles page, the role form and the invitation page to their screens, each built from the
 * values in the location being opened. The state container is passed through to each screen.
 */
#include "presentation/features/team/team_roles_routes.h"

#include "core/route_ids/entry_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "core/router/route_query.h"
#include "presentation/features/team/invitation/accept_invitation_screen.h"
#include "presentation/features/team/roles/custom_roles_screen.h"
#include "presentation/features/team/roles/role_form_screen.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

namespace {

RoleFormArguments roleFormArguments(const QueryParameters &query)
{
    // The roleName parameter is the role's key and also the fallback for its label:
    // roleName=foreman without roleLabel shows "foreman". Id, permissions and metadata stay
    // optional, so the form can tell a missing value from an empty one.
    const QString key = queryValue(query, u"roleName"_s).value_or(QString());
    return { .companyId = queryValue(query, u"companyId"_s).value_or(QString()),
        .roleId = queryValue(query, u"roleId"_s),
        .roleKey = key,
        .roleLabel = queryValue(query, u"roleLabel"_s).value_or(key),
        .roleDescription = queryValue(query, u"roleDescription"_s).value_or(QString()),
        .permissionsJson = queryValue(query, u"rolePermissionsJson"_s),
        .metadataJson = queryValue(query, u"roleMetadataJson"_s) };
}

} // namespace

std::vector<router::Route> teamRolesRoutes(state::Container &container)
{
    // The builders run after this function has returned, so they copy a pointer to the container,
    // which must outlive the routes.
    state::Container *scope = &container;
    return {
        routes::keyedPage(
            routeids::teamRoles,
            [scope](const router::RouteState &state) {
                return new CustomRolesScreen(*scope,
                    queryValue(queryParametersOf(state.uri), u"companyId"_s).value_or(QString()));
            },
            true),
        routes::keyedPage(
            routeids::teamRoleForm,
            [scope](const router::RouteState &state) {
                return new RoleFormScreen(*scope, roleFormArguments(queryParametersOf(state.uri)));
            },
            true),
    };
}

std::vector<router::Route> invitationRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return {
        routes::keyedPage(routeids::invite,
            [scope](const router::RouteState &state) {
                // The token is part of the path, not of the query as in the role routes.
                return new AcceptInvitationScreen(*scope, state.pathParameters.value(u"token"_s));
            }),
    };
}
