/*
 * Supplies the feature's single route, whose page builder keeps a pointer to the container and
 * makes a new TeamMapScreen on each call.
 */
#include "presentation/features/location_tracking/location_tracking_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/location_tracking/screens/team_map_screen.h"

std::vector<router::Route> locationTrackingRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return { routes::page(routeids::teamMap,
        [scope](const router::RouteState &) { return new TeamMapScreen(*scope); }) };
}
