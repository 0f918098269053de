#include "presentation/features/location_tracking/providers/location_tracker_provider.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/os_permissions_provider.h"
#include "core/services/position_source_provider.h"
#include "data/datasources/team/location_tracking_datasource_provider.h"
#include "presentation/common/session/auth_provider.h"

#include "state/container.h"

std::shared_ptr<LocationTracker> buildLocationTracker(state::Ref &ref)
{
    state::Container *container = &ref.container();
    return std::make_shared<LocationTracker>(
        LocationTracker::Sources { .permissions = ref.read(osPermissionsProvider),
            .positions = ref.read(positionSourceProvider),
            .datasource = ref.read(locationTrackingDataSourceProvider),
            .headers = ref.read(positionHeaderCacheProvider),
            .clock = ref.read(appClockProvider),
            .signedIn = [container] {
                return container->read(authProvider).status == AuthStatus::authenticated;
            } });
}
