#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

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

/// This desktop's facility; the user's answer to location access is kept in `preferences`.
std::shared_ptr<OsPermissions> makeDesktopOsPermissions(
    std::shared_ptr<PreferencesSource> preferences);
