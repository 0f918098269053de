/*
 * Enters the two permission prompts in the screen registry under their literal paths. Each
 * registered builder keeps a copy of the container pointer and makes a new screen per call.
 */
#include "presentation/features/permissions/register_permission_screens.h"

#include "core/router/route_query.h"
#include "core/router/screen_registry.h"
#include "presentation/features/permissions/screens/location_permission_screen.h"
#include "presentation/features/permissions/screens/notification_permission_screen.h"

using namespace Qt::StringLiterals;

void registerPermissionScreens(state::Container &container)
{
    state::Container *scope = &container;
    ScreenRegistry::registerScreen(
        u"/location-permission"_s, [scope](const router::RouteState &state) {
            // Read from the address at each call, so the same entry serves different `next`
            // values.
            return new LocationPermissionScreen(
                *scope, queryValue(queryParametersOf(state.uri), u"next"_s));
        });
    ScreenRegistry::registerScreen(
        u"/notification-permission"_s, [scope](const router::RouteState &state) {
            return new NotificationPermissionScreen(
                *scope, queryValue(queryParametersOf(state.uri), u"next"_s));
        });
}
