#include "core/services/os_permissions.h"

#include "plugins/plugin.h"

namespace {

// A desktop session lets every program of the user read the position: there is no switch per
// program to ask about, and no system page of location settings to open. Notifications go
// through a push-messaging client, which this desktop does not have.
class DesktopOsPermissions final : public OsPermissions {
public:
    QCoro::Task<LocationPermission> checkLocationPermission() override
    {
        co_return LocationPermission::whileInUse;
    }

    QCoro::Task<LocationPermission> requestLocationPermission() override
    {
        co_return LocationPermission::whileInUse;
    }

    QCoro::Task<bool> isLocationServiceEnabled() override { co_return true; }

    QCoro::Task<bool> openLocationServiceSettings() override { co_return false; }

    QCoro::Task<bool> readNotificationAuthorization() override
    {
        throw plugins::Unavailable("no push-messaging client on this desktop");
        co_return false;
    }

    QCoro::Task<> requestNotificationPermission() override
    {
        throw plugins::Unavailable("no push-messaging client on this desktop");
        co_return;
    }
};

} // namespace

std::shared_ptr<OsPermissions> makeDesktopOsPermissions()
{
    return std::make_shared<DesktopOsPermissions>();
}
