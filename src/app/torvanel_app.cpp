#include "app/torvanel_app.h"

#include "app/auto_error_tickets.h"
#include "app/auto_save_notice.h"
#include "app/left_crash_report_notice.h"
#include "app/maintenance_overlay.h"
#include "app/native_splash.h"
#include "app/pages_module_access.h"
#include "app/picture_credentials_binding.h"
#include "app/router_binding.h"
#include "app/theme_binding.h"
#include "app/whole_table_after_first_page.h"
#include "core/network/api_mutation_events.h"
#include "core/network/app_state_tracker.h"
#include "core/network/maintenance_mode_manager.h"
#include "core/network/screen_tracker.h"
#include "core/providers/platform_providers.h"
#include "core/providers/shared_state_providers.h"
#include "core/router/app_router.h"
#include "core/router/router_session.h"
#include "core/router/router_session_provider.h"
#include "core/services/billing_freshness_service.h"
#include "core/services/billing_freshness_service_provider.h"
#include "core/services/deep_link_service.h"
#include "core/services/permission_service.h"
#include "core/services/session_tracking_service.h"
#include "core/services/session_tracking_service_provider.h"
#include "core/services/timezone_service.h"
#include "core/services/windows_update_service_provider.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/page_zoom_transition.h"
#include "core/utils/time/clock_preference.h"
#include "data/datasources/messaging/support_data_source_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/framework_localizations.h"
#include "l10n/localization_scope.h"
#include "l10n/texts/stage_move_notices.h"
#include "pages/pages_module.h"
#include "presentation/common/calendar/field_action_queue_manager.h"
#include "presentation/common/chat/floating_project_chat_host.h"
#include "presentation/common/feedback/auto_save_feedback.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/notifications/badge_sync_provider.h"
#include "presentation/common/notifications/message_banner_overlay.h"
#include "presentation/common/notifications/notifications_provider.h"
#include "presentation/common/providers/locale_provider.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/shell/global_shortcuts.h"
#include "presentation/common/shell/impersonation_banner.h"
#include "presentation/common/shell/reduced_animations.h"
#include "presentation/common/shell/shell_target_router.h"
#include "presentation/common/shell/windows_update_dialog.h"
#include "presentation/common/support/floating_new_chat_button.h"
#include "presentation/common/support/support_sidebar_shell.h"
#include "presentation/common/timers/floating_activity_bubble.h"
#include "presentation/common/widgets/glass_panel.h"
#include "presentation/common/widgets/tables/page_selection_area.h"

#include "plugins/deep_links.h"
#include "plugins/names.h"
#include "plugins/registry.h"
#include "router/router.h"
#include "state/widgets.h"
#include "ui/pickers/clock_format.h"
#include "ui/theme_controller.h"

#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TorvanelApp::TorvanelApp(state::Container &container, Settings settings, QWidget *parent)
    : QWidget(parent)
    , _container(container)
    , _lifecycle(new AppLifecycleWatch(this))
    , _splashTimeout(new QTimer(this))
    , _sessionTrackingService(container.read(sessionTrackingServiceProvider))
    , _maintenance(container.read(maintenanceModeManagerProvider))
    , _appState(container.read(appStateTrackerProvider))
    , _authRefreshInterval(settings.authRefreshInterval)
    , _updateOfferDelay(settings.updateOfferDelay)
    , _leftCrashReports(settings.leftCrashReports)
    , _sendCrashReports(settings.sendCrashReports)
{
    setObjectName(u"torvanelApp"_s);
    // Kept for the whole run: from now on every money change refreshes the money views.
    _container.read(billingFreshnessServiceProvider);
    // From the start: the crew's steps left waiting by an earlier run are sent once it can.
    _container.read(fieldActionQueueProvider);

    _splashTimeout->setSingleShot(true);
    _splashTimeout->setInterval(settings.splashTimeout);
    connect(_splashTimeout, &QTimer::timeout, this, &TorvanelApp::removeSplashNow);
    _splashTimeout->start();

    connect(_lifecycle, &AppLifecycleWatch::changed, this, &TorvanelApp::onLifecycleChanged);
    auto *errorTickets = new AutoErrorTickets(_container.read(supportDataSourceProvider),
        _container.read(preferencesSourceProvider), _container.read(appClockProvider),
        settings.errorTicketDelay, this);
    errorTickets->registerWithManager(*_container.read(unexpectedErrorManagerProvider));
    registerMaintenanceListener();
    registerStageMoveNotices();
    buildFrame(settings);
}

TorvanelApp::~TorvanelApp()
{
    _maintenance->setOnMaintenanceModeChanged({});
}

// Links handed over while the application runs go to the router, whose redirect decides.
void TorvanelApp::startDeepLinks()
{
    const plugins::Registry *registry = _container.read(pluginRegistryProvider);
    auto *links = registry
        ? registry->get<plugins::DeepLinks>(QString::fromLatin1(plugins::names::kDeepLinks))
        : nullptr;
    _deepLinks = std::make_unique<DeepLinkService>(*_router, links);
    _deepLinks->initialize();
}

void TorvanelApp::registerMaintenanceListener()
{
    _maintenance->setOnMaintenanceModeChanged([guard = QPointer<TorvanelApp>(this)](bool active) {
        if (guard)
            guard->setMaintenanceMode(active);
    });
    // A 503 during the start-up began the mode before anyone listened.
    if (_maintenance->isActive())
        setMaintenanceMode(true);
}

void TorvanelApp::registerStageMoveNotices()
{
    connect(_container.read(apiMutationEventsProvider).get(), &ApiMutationEvents::stageMoveRefused,
        this, [this](const QString &stage) {
            SnackBarHelper::showWarning(
                this, texts::stageRuleMoveRefused(AppLocalizations::of(this), stage));
        });
}

void TorvanelApp::buildFrame(const Settings &settings)
{
    // The theme first: the frame is then built and styled once, in its own colours.
    _theme = state::watch(
        _container, appThemeProvider, this, [this](const ThemeState &theme) { applyTheme(theme); });
    _container.overrideWithValue(routeLocationReportProvider,
        RouteLocationReport([screens = _container.read(screenTrackerProvider)](
                                const QString &location) { screens->updateFromRoute(location); }));
    _container.overrideWithValue(routeFailureReportProvider, settings.reportRouteFailure);

    _localization = new LocalizationScope(this, _container.read(localeProvider).locale.toQLocale());
    loadFrameworkLocalizations(_localization->locale());
    _locale = state::watch(_container, localeProvider, this,
        [this](const LocaleState &state) { applyLocale(state.locale); });

    bindPictureCredentials(_container);
    bindAppRouter(_container);
    _router = _container.read(appRouterProvider);
    zoomPageChanges(*_router, systemAsksReducedAnimations);
    // The zone database is read by the signed-in pages alone: a signed-out start reads it behind
    // the first key or click on its page, a signed-in one as its session opens (which waits for
    // the same load). The first launch is recorded then too: the write waits on the disk.
    completeRoutesAfterFirstPage(*_router, [this] {
        runForOwner(this, [] { return TimezoneService::initialize(); });
        _container.notifier(permissionProvider)->recordLaunch();
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // Innermost: the impersonation bar above the page.
    auto *page = new QWidget(this);
    page->setObjectName(u"rootPage"_s);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(ImpersonationBanner::forScope(_container, page));
    column->addWidget(new PageSelectionArea(_router.get(), _router->view(), page), 1);
    layout->addWidget(new SupportSidebarShell(_container, new AppGlassBackground(page), this));
    // The shortcuts drive the tab the user sees, not the main workspace behind it.
    bindGlobalShortcuts(
        this, globalShortcutActions([this] { return shellTargetRouter(this, _container); }, this));
    startDeepLinks();

    _session = state::watch(
        _container, routerSessionProvider, this, [this](const RouterSession &session) {
            if (session.status != AuthStatus::initial && session.status != AuthStatus::loading) {
                removeSplashNow();
                // The start's own link waits for the session, so the redirect judges it as
                // it judges a link arriving later.
                _deepLinks->handleInitialLink();
            }
            followSession(session.status);
        });
    // The icon's badge follows the unread counts for the whole run; new chat messages and
    // notifications slide in over whatever page is shown.
    _badge = state::watch(_container, badgeSyncProvider, this, [](int) {});
    new MessageBannerOverlay(_container, this, _container.read(appClockProvider));
    // The floating layers, from the inside out, over every page.
    new FloatingProjectChatHost(_container, this);
    new FloatingNewChatButton(_container, this);
    new FloatingActivityBubble(_container, this,
        [this](const QString &location) { navigateFromShell(this, _container, location); });
    _autoSave = state::listen(_container, autoSaveFeedbackProvider, this,
        [this](
            const auto &, const std::optional<AutoSaveSignal> &signal) { showAutoSaved(signal); });
}

void TorvanelApp::showEvent(QShowEvent *event)
{
    if (!_watchingWindow && window() != this) {
        _watchingWindow = true;
        _lifecycle->watchWindow(window());
    }
    QWidget::showEvent(event);
}

void TorvanelApp::removeSplashNow()
{
    if (_splashRemoved)
        return;
    _splashRemoved = true;
    _splashTimeout->stop();
    NativeSplash::remove();
    if (!_leftCrashReports.isEmpty())
        LeftCrashReportNotice::offer(this, std::exchange(_leftCrashReports, {}), _sendCrashReports);
    if (_updateOfferDelay)
        QTimer::singleShot(*_updateOfferDelay, this, &TorvanelApp::offerUpdate);
}

// Only an available update is told; no update and a failed check say nothing.
void TorvanelApp::offerUpdate()
{
    const auto service = _container.read(windowsUpdateServiceProvider);
    runForOwner(this, [self = QPointer(this), service]() -> QCoro::Task<> {
        const UpdateCheckResult result = co_await service->checkForUpdate();
        const auto *available = std::get_if<UpdateAvailable>(&result);
        if (self && available)
            WindowsUpdateDialog::offer(self->_container, self, available->info);
    });
}

void TorvanelApp::applyLocale(const LocaleCode &locale)
{
    _localization->setLocale(locale.toQLocale());
    loadFrameworkLocalizations(_localization->locale());
}

void TorvanelApp::applyTheme(const ThemeState &state)
{
    ui::applyTheme(themeFor(state, platformPrefersDark()));
}

void TorvanelApp::setMaintenanceMode(bool active)
{
    _maintenanceMode = active;
    if (active && !_maintenanceOverlay) {
        _maintenanceOverlay = new MaintenanceOverlay(_maintenance, this);
        _maintenanceOverlay->show();
    } else if (!active) {
        delete _maintenanceOverlay.data();
    }
}

void TorvanelApp::onLifecycleChanged(AppLifecycleState state)
{
    switch (state) {
    case AppLifecycleState::Resumed:
        _appState->markForeground();
        _container.invalidate(notificationsProvider);
        refreshSessionOnResume();
        if (_sessionActive) {
            startTrackedSession();
            shareLocation(true);
        }
        break;
    case AppLifecycleState::Hidden:
    case AppLifecycleState::Paused:
        _appState->markBackground();
        endTrackedSession();
        shareLocation(false);
        break;
    case AppLifecycleState::Inactive:
        _appState->markInactive();
        break;
    }
}

void TorvanelApp::refreshSessionOnResume()
{
    // Permissions and memberships changed elsewhere reach the window without a restart.
    if (_container.read(authProvider).status != AuthStatus::authenticated)
        return;
    if (_lastAuthRefresh.isValid()
        && std::chrono::milliseconds(_lastAuthRefresh.elapsed()) < _authRefreshInterval)
        return;
    _lastAuthRefresh.start();
    runForOwner(this,
        [session = _container.notifier(authProvider)] { return session->refreshUserSilently(); });
}

void TorvanelApp::followSession(AuthStatus status)
{
    followUserSettings(status);
    // An operator acting as the user keeps no session of the user's open: the user is not shown
    // online, nor sharing a location, for the operator's work.
    const bool authenticated
        = status == AuthStatus::authenticated && !_container.read(authProvider).isImpersonating;
    if (authenticated && !_sessionActive) {
        _sessionActive = true;
        startTrackedSession();
        shareLocation(true);
    } else if (!authenticated && _sessionActive) {
        _sessionActive = false;
        endTrackedSession();
        shareLocation(false);
    }
}

void TorvanelApp::shareLocation(bool share)
{
    runForOwner(this, [this, share] { return pagesModule().shareLocation(_container, share); });
}

void TorvanelApp::startTrackedSession()
{
    runForOwner(this, [service = _sessionTrackingService] { return service->startSession(); });
}

void TorvanelApp::endTrackedSession()
{
    runForOwner(this, [service = _sessionTrackingService] { return service->endSession(); });
}

void TorvanelApp::followUserSettings(AuthStatus status)
{
    if (status == AuthStatus::unauthenticated) {
        // The next sign-in applies its user's theme again; nobody's clock holds meanwhile.
        _userSettings.cancel();
        _userThemeSynced = false;
        applyClock(false);
        return;
    }
    if (status != AuthStatus::authenticated || _userSettings.active())
        return;
    _userSettings = state::watch(_container, userSettingsProvider, this,
        [this](const state::AsyncValue<UserSettings> &settings) { applyUserSettings(settings); });
}

void TorvanelApp::applyUserSettings(const state::AsyncValue<UserSettings> &settings)
{
    // While they reload, the settings held may still be the previous user's.
    if (settings.isLoading() || !settings.hasValue())
        return;
    const UserSettings &current = *settings.valueOrNull();
    applyClock(current.timeFormat == u"12h"_s);
    if (_userThemeSynced)
        return;
    _userThemeSynced = true;
    runForOwner(this, [theme = _container.notifier(appThemeProvider), current] {
        return theme->applyUserTheme(current);
    });
}

void TorvanelApp::applyClock(bool twelveHour)
{
    ui::setAlwaysUse24HourFormat(!twelveHour);
    ClockPreference::setUse12HourClock(twelveHour);
}

void TorvanelApp::showAutoSaved(const std::optional<AutoSaveSignal> &signal)
{
    if (signal)
        showAutoSaveNotice(this, *signal);
}
