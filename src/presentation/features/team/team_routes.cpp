#include "presentation/features/team/team_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/team/team_page/team_screen.h"

std::vector<router::Route> teamRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return { routes::page(routeids::companyTeam,
        [scope](const router::RouteState &) { return new TeamScreen(*scope); }) };
}
