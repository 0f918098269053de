#pragma once

#include "app/app_lifecycle.h"
#include "core/router/route_not_found_screen.h"
#include "core/router/router_session.h"
#include "presentation/common/providers/theme_provider.h"

#include "reporter/crash_report.h"
#include "state/container.h"
#include "state/subscription.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AppStateTracker;
class DeepLinkService;
class LocalizationScope;
class MaintenanceModeManager;
class MaintenanceOverlay;
struct LocaleCode;
class QTimer;
class SessionTrackingService;
struct AutoSaveSignal;
struct UserSettings;

namespace state {
template <typename T> class AsyncValue;
}

namespace router {
class Router;
}

/// The root view of the application: the frame around the router (theme, language, clock,
/// global shortcuts, auto-save notices, maintenance overlay) and the reactions that belong to no
/// screen: removing the launch cover, the tracked session and the session refresh that follow
/// the sign-in and the window, the user's saved theme, maintenance mode and the automatic error
/// tickets.
class TorvanelApp : public QWidget {
    Q_OBJECT

public:
    struct Settings {
        /// The launch cover goes at the latest this long after the view starts.
        std::chrono::milliseconds splashTimeout { 12000 };
        /// The automatic error ticket goes out this long after the last failure of a burst.
        std::chrono::milliseconds errorTicketDelay { 30000 };
        /// Where failed navigations are reported: the crash reporter.
        RouteFailureReport reportRouteFailure;
        /// Coming back to the window refreshes the session at most this often.
        std::chrono::milliseconds authRefreshInterval { 60000 };
        /// The update check runs once, this long after the launch cover goes, and offers an
        /// update it finds; none: no check (the self-update installs on Windows only).
        std::optional<std::chrono::milliseconds> updateOfferDelay;
        /// What earlier runs' fatal signals left and the user has not been told of: offered
        /// once the launch cover goes.
        QList<reporter::CrashReport> leftCrashReports;
        /// Sends the reports the user chose to send; none: this build reports to nobody.
        std::function<void(QList<reporter::CrashReport>)> sendCrashReports;
    };

    TorvanelApp(state::Container &container, Settings settings, QWidget *parent = nullptr);
    ~TorvanelApp() override;

    [[nodiscard]] bool splashRemoved() const { return _splashRemoved; }
    [[nodiscard]] bool maintenanceMode() const { return _maintenanceMode; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void registerMaintenanceListener();
    /// A write that the company's rule could not follow with its move says so where it was made.
    void registerStageMoveNotices();
    void startDeepLinks();
    void buildFrame(const Settings &settings);
    void removeSplashNow();
    void offerUpdate();
    void applyLocale(const LocaleCode &locale);
    void applyTheme(const ThemeState &state);
    void setMaintenanceMode(bool active);
    void onLifecycleChanged(AppLifecycleState state);
    void refreshSessionOnResume();
    void followSession(AuthStatus status);
    void followUserSettings(AuthStatus status);
    void applyUserSettings(const state::AsyncValue<UserSettings> &settings);
    void applyClock(bool twelveHour);
    void showAutoSaved(const std::optional<AutoSaveSignal> &signal);
    void startTrackedSession();
    void endTrackedSession();
    /// Shares the user's position while signed in and in front; stops otherwise.
    void shareLocation(bool share);

    state::Container &_container;
    std::shared_ptr<router::Router> _router;
    std::unique_ptr<DeepLinkService> _deepLinks;
    LocalizationScope *_localization = nullptr;
    AppLifecycleWatch *_lifecycle;
    QTimer *_splashTimeout;
    std::shared_ptr<SessionTrackingService> _sessionTrackingService;
    std::shared_ptr<MaintenanceModeManager> _maintenance;
    std::shared_ptr<AppStateTracker> _appState;
    state::Subscription _locale;
    QPointer<MaintenanceOverlay> _maintenanceOverlay;
    state::Subscription _theme;
    state::Subscription _session;
    state::Subscription _userSettings;
    state::Subscription _autoSave;
    state::Subscription _badge;
    std::chrono::milliseconds _authRefreshInterval;
    std::optional<std::chrono::milliseconds> _updateOfferDelay;
    QList<reporter::CrashReport> _leftCrashReports;
    std::function<void(QList<reporter::CrashReport>)> _sendCrashReports;
    QElapsedTimer _lastAuthRefresh;
    bool _splashRemoved = false;
    bool _userThemeSynced = false;
    bool _sessionActive = false;
    bool _maintenanceMode = false;
    bool _watchingWindow = false;
};
