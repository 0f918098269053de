/*
 * Maps the analytics route to a builder that makes a new ReportsScreen per call, passing on the
 * container by pointer and the route state.
 */
#include "presentation/features/reports/reports_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/reports/reports_page/reports_screen.h"

std::vector<router::Route> reportsRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return {
        routes::page(routeids::analytics,
            [scope](const router::RouteState &route) { return new ReportsScreen(*scope, route); }),
    };
}
