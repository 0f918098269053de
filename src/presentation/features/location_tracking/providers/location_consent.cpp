/*
 * Ties the location permission to the tracker: giving consent asks first and shares only on a yes,
 * while withdrawing takes the permission back before it stops the tracker.
 */
#include "presentation/features/location_tracking/providers/location_consent.h"

#include "core/services/permission_service.h"
#include "presentation/features/location_tracking/providers/location_tracker.h"
#include "presentation/features/location_tracking/providers/location_tracker_provider.h"

#include "state/container.h"

QCoro::Task<bool> giveLocationConsent(state::Container &container)
{
    const auto permissions = container.notifier(permissionProvider);
    // The shared_ptr in the coroutine frame keeps the tracker alive across the waits below.
    const std::shared_ptr<LocationTracker> tracker = container.read(locationTrackerProvider);
    const bool granted = co_await permissions->requestLocationPermission();
    if (granted)
        co_await tracker->startSharing();
    co_return granted;
}

QCoro::Task<> withdrawLocationConsent(state::Container &container)
{
    const auto permissions = container.notifier(permissionProvider);
    const std::shared_ptr<LocationTracker> tracker = container.read(locationTrackerProvider);
    co_await permissions->withdrawLocationPermission();
    co_await tracker->withdraw();
}
