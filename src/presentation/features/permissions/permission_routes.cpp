/*
 * Makes the location and notification prompts reachable as routes. Each builder creates a new
 * screen over the shared container and hands it the `next` value from the query of the address
 * being opened.
 */
#include "presentation/features/permissions/permission_routes.h"

#include "core/route_ids/entry_route_ids.h"
#include "core/router/route_kinds.h"
#include "core/router/route_query.h"
#include "presentation/features/permissions/screens/location_permission_screen.h"
#include "presentation/features/permissions/screens/notification_permission_screen.h"

using namespace Qt::StringLiterals;

std::vector<router::Route> permissionRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return {
        routes::page(routeids::locationPermission,
            [scope](const router::RouteState &state) {
                // The screen is made without a parent, so whoever receives the page has to place
                // and own it.
                return new LocationPermissionScreen(
                    *scope, queryValue(queryParametersOf(state.uri), u"next"_s));
            }),
        routes::page(routeids::notificationPermission,
            [scope](const router::RouteState &state) {
                return new NotificationPermissionScreen(
                    *scope, queryValue(queryParametersOf(state.uri), u"next"_s));
            }),
    };
}
