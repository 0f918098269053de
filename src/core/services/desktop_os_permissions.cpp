#include "core/services/os_permissions.h"

#include "core/storage/preferences_source.h"

#include "plugins/plugin.h"
#include "prefs/preferences.h"

using namespace Qt::StringLiterals;

namespace {

// Set once the user agreed to location access on the application's own question.
const QString kLocationAgreedKey = u"location_access_agreed"_s;

// A desktop session lets every program of the user read the position: there is no switch per
// program, so the application's own question stands in for the system's, and the user's answer
// is kept. No system page of location settings to open. Notifications go through a
// push-messaging client, which this desktop does not have.
class DesktopOsPermissions final : public OsPermissions {
public:
    explicit DesktopOsPermissions(std::shared_ptr<PreferencesSource> preferences)
        : _preferences(std::move(preferences))
    { }

    QCoro::Task<LocationPermission> checkLocationPermission() override
    {
        const bool agreed
            = _preferences && _preferences->open().getBool(kLocationAgreedKey).value_or(false);
        co_return agreed ? LocationPermission::whileInUse : LocationPermission::denied;
    }

    // Asked only from the location question, when the user chose to allow it.
    QCoro::Task<LocationPermission> requestLocationPermission() override
    {
        if (_preferences)
            _preferences->open().setBool(kLocationAgreedKey, true);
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

private:
    std::shared_ptr<PreferencesSource> _preferences;
};

} // namespace

std::shared_ptr<OsPermissions> makeDesktopOsPermissions(
    std::shared_ptr<PreferencesSource> preferences)
{
    return std::make_shared<DesktopOsPermissions>(std::move(preferences));
}
