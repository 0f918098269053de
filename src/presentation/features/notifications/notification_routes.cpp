/*
 * Provides the route that builds a new notifications screen at each call; the builder keeps a
 * pointer to the container, which must therefore outlive the routes.
 */
#include "presentation/features/notifications/notification_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/notifications/screens/notifications_screen.h"

std::vector<router::Route> notificationRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return {
        routes::page(routeids::notifications,
            [scope](const router::RouteState &) { return new NotificationsScreen(*scope); }),
    };
}
