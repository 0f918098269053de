/*
 * Feeds the router a reduced copy of the permission state through a provider override.
 */
#include "core/services/router_permissions_binding.h"

#include "core/router/router_session_provider.h"

RouterPermissions routerPermissionsOf(const PermissionState &state)
{
    // A field added to `RouterPermissions` must be copied here too, or it keeps its default.
    return RouterPermissions {
        .isLoading = state.isLoading,
        .firstLaunch = state.firstLaunch,
        .locationPermissionAsked = state.locationPermissionAsked,
        .notificationPermissionAsked = state.notificationPermissionAsked,
        .hasLocationPermission = state.hasLocationPermission,
        .hasNotificationPermission = state.hasNotificationPermission,
    };
}

void bindRouterPermissions(state::Container &container)
{
    // `watch`, unlike a single read, ties the override to later permission changes.
    container.overrideWith(routerPermissionsProvider,
        std::function<RouterPermissions(state::Ref &)>(
            [](state::Ref &ref) { return routerPermissionsOf(ref.watch(permissionProvider)); }));
}
