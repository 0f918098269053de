#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

/// The operating system's answer about location access.
enum class LocationPermission { denied, deniedForever, whileInUse, always, unableToDetermine };

/// The answer's name as the log shows it ("whileInUse").
QString locationPermissionName(LocationPermission permission);

/// Whether the answer lets the application read the position.
bool grantsLocation(LocationPermission permission);

/// What the application asks of the operating system about its location and notification
/// permissions. Every operation may fail; callers decide what a failure means.
class OsPermissions {
public:
    virtual ~OsPermissions() = default;

    virtual QCoro::Task<LocationPermission> checkLocationPermission() = 0;
    /// Shows the system's own question where it has one.
    virtual QCoro::Task<LocationPermission> requestLocationPermission() = 0;
    /// Takes back the signed-in user's agreement to location access, where the application
    /// keeps one; the system's own setting stays as the user left it.
    virtual QCoro::Task<> withdrawLocationPermission() = 0;
    virtual QCoro::Task<bool> isLocationServiceEnabled() = 0;
    /// Whether the system's location settings could be opened.
    virtual QCoro::Task<bool> openLocationServiceSettings() = 0;

    /// Whether notifications are authorised, as the push-messaging client knows it; fails where
    /// there is no such client.
    virtual QCoro::Task<bool> readNotificationAuthorization() = 0;
    /// Sets up the notification service and lets it ask for permission; fails when it cannot.
    virtual QCoro::Task<> requestNotificationPermission() = 0;
};

class PreferencesSource;

/// The signed-in user's id, none while nobody is signed in.
using CurrentUserId = std::function<std::optional<QString>()>;

/// This desktop's facility; each user's answer to location access is kept in `preferences`
/// under that user's id, so one user's yes is not another's on the same machine.
std::shared_ptr<OsPermissions> makeDesktopOsPermissions(
    std::shared_ptr<PreferencesSource> preferences, CurrentUserId currentUser);
