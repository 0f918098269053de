/*
 * Builds the LocationTracker from the container's providers. The datasource and the sign-in check
 * are wrapped in lambdas, so the tracker works with plain functions and knows neither of them.
 */
#include "presentation/features/location_tracking/providers/location_tracker_provider.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/os_permissions_provider.h"
#include "core/services/position_source_provider.h"
#include "data/datasources/team/location_tracking_datasource.h"
#include "data/datasources/team/location_tracking_datasource_provider.h"
#include "presentation/common/session/auth_provider.h"

#include "state/container.h"

std::shared_ptr<LocationTracker> buildLocationTracker(state::Ref &ref)
{
    // Kept: no reads(...). The tracker only sends the device's positions; it reads nothing back.
    state::Container *container = &ref.container();
    // The lambdas below capture this handle by value, because they run long after this function
    // has returned.
    const auto datasource = ref.read(locationTrackingDataSourceProvider);
    return std::make_shared<LocationTracker>(LocationTracker::Sources {
        .permissions = ref.read(osPermissionsProvider),
        .positions = ref.read(positionSourceProvider),
        .sendPosition
        = [datasource](DevicePosition position) { return datasource->updateLocation(position); },
        .stopSharing = [datasource] { return datasource->stopSharing(); },
        .headers = ref.read(positionHeaderCacheProvider),
        .clock = ref.read(appClockProvider),
        .signedIn =
            [container] {
                // Read at each call and not once at build time, so the tracker follows later
                // sign-ins and sign-outs. The captured pointer requires the container to outlive
                // the tracker.
                return container->read(authProvider).status == AuthStatus::authenticated;
            } });
}
