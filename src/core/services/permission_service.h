#pragma once

#include "state/state.h"

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace prefs {
class Preferences;
}

/// What this installation knows of the location and notification permissions. No equality on
/// purpose: code that compares two states compares their fields.
struct PermissionState {
    bool locationPermissionAsked = false;
    bool notificationPermissionAsked = false;
    bool hasLocationPermission = false;
    bool hasNotificationPermission = false;
    bool isLoading = true;
    bool firstLaunch = false;

    struct Changes {
        std::optional<bool> locationPermissionAsked;
        std::optional<bool> notificationPermissionAsked;
        std::optional<bool> hasLocationPermission;
        std::optional<bool> hasNotificationPermission;
        std::optional<bool> isLoading;
        std::optional<bool> firstLaunch;
    };
    [[nodiscard]] PermissionState copyWith(const Changes &changes) const;
};

/// Thrown when a permission flag could not be written to the preferences store.
class PermissionFlagWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The permission state of the installation and the requests that change it. The stored flags
/// only ever go from false to true and belong to the installation, not to an account.
class PermissionNotifier final : public state::Notifier<PermissionState>,
                                 public std::enable_shared_from_this<PermissionNotifier> {
public:
    static constexpr const char *kLocationAskedKey = "location_permission_asked";
    static constexpr const char *kNotificationAskedKey = "notification_permission_asked";
    static constexpr const char *kFirstLaunchDoneKey = "permissions_first_launch_done";

    PermissionState build() override;

    /// Whether location is granted after the request. Failures reach the caller.
    QCoro::Task<bool> requestLocationPermission();
    /// Takes back the signed-in user's agreement to location access. Failures reach the caller.
    QCoro::Task<> withdrawLocationPermission();
    /// Asks again whether location is granted, for whoever is signed in now.
    QCoro::Task<bool> refreshLocationPermission();
    /// Whether notifications are granted after the request; the prompt counts as answered
    /// either way. Failures to store the answer reach the caller.
    QCoro::Task<bool> requestNotificationPermission();
    /// Records the notification prompt as answered without asking.
    QCoro::Task<> skipNotificationPermission();
    /// Records the location prompt as answered no: nothing is asked and nothing is shared.
    QCoro::Task<> declineLocationPermission();
    QCoro::Task<bool> isLocationServiceEnabled();
    QCoro::Task<bool> openLocationServiceSettings();
    /// Records that this installation has had its first launch; `firstLaunch` keeps what the
    /// start read for the rest of the run. The start asks for it once its first page is in use:
    /// the write waits on the disk, and no first page needs it. Asked while the state is still
    /// loading, it is recorded as soon as the state has read the stored flag.
    void recordLaunch();

private:
    QCoro::Task<> initialize();
    QCoro::Task<> readInitialState();
    void storeLaunch();
    void publish(const PermissionState::Changes &changes);

    bool _launchToRecord = false;
};

inline const auto permissionProvider
    = state::notifierProvider<PermissionNotifier>(state::Lifetime::AutoDispose);
