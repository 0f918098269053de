#include "core/services/os_permissions.h"

#include "core/storage/preferences_source.h"

#include "plugins/plugin.h"
#include "prefs/preferences.h"

using namespace Qt::StringLiterals;

namespace {

// Set once a user agreed to location access on the application's own question; followed by
// the user's id.
const QString kLocationAgreedPrefix = u"location_access_agreed/"_s;

// A desktop session lets every program of the user read the position: there is no switch per
// program, so the application's own question stands in for the system's, and each signed-in
// user's answer is kept for that user alone. No system page of location settings to open.
// Notifications go through a push-messaging client, which this desktop does not have.
class DesktopOsPermissions final : public OsPermissions {
public:
    DesktopOsPermissions(std::shared_ptr<PreferencesSource> preferences, CurrentUserId currentUser)
        : _preferences(std::move(preferences))
        , _currentUser(std::move(currentUser))
    { }

    QCoro::Task<LocationPermission> checkLocationPermission() override
    {
        const std::optional<QString> key = agreementKey();
        const bool agreed = key && _preferences->open().getBool(*key).value_or(false);
        co_return agreed ? LocationPermission::whileInUse : LocationPermission::denied;
    }

    // Asked only from the location question, when the user chose to allow it; nobody signed in
    // agrees to nothing.
    QCoro::Task<LocationPermission> requestLocationPermission() override
    {
        const std::optional<QString> key = agreementKey();
        if (!key || !_preferences->open().setBool(*key, true))
            co_return LocationPermission::denied;
        co_return LocationPermission::whileInUse;
    }

    QCoro::Task<> withdrawLocationPermission() override
    {
        if (const std::optional<QString> key = agreementKey())
            _preferences->open().remove(*key);
        co_return;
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
    [[nodiscard]] std::optional<QString> agreementKey() const
    {
        const std::optional<QString> user = _currentUser ? _currentUser() : std::nullopt;
        if (!_preferences || !user || user->isEmpty())
            return std::nullopt;
        return kLocationAgreedPrefix + *user;
    }

    std::shared_ptr<PreferencesSource> _preferences;
    CurrentUserId _currentUser;
};

} // namespace

std::shared_ptr<OsPermissions> makeDesktopOsPermissions(
    std::shared_ptr<PreferencesSource> preferences, CurrentUserId currentUser)
{
    return std::make_shared<DesktopOsPermissions>(std::move(preferences), std::move(currentUser));
}
