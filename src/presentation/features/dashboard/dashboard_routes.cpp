/*
 * Builds the dashboard's route table: one page, wrapped in a page rule, whose builder makes a new
 * DashboardScreen per call and keeps a pointer to the container, which must outlive it.
 */
#include "presentation/features/dashboard/dashboard_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "core/router/workspace_page_rules.h"
#include "presentation/features/dashboard/screens/dashboard_screen.h"

std::vector<router::Route> dashboardRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return {
        routes::page(routeids::dashboard,
            pagerules::startingFirstKitchen([scope](const router::RouteState &) -> QWidget * {
                return new DashboardScreen(*scope);
            })),
    };
}
