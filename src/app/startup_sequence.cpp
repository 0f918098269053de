#include "app/startup_sequence.h"

#include "app/left_crash_reports.h"
#include "app/local_store.h"
#include "app/native_splash.h"
#include "app/retry_policy.h"
#include "app/torvanel_app.h"
#include "app/window_close_guard.h"
#include "core/errors/failure_log.h"
#include "core/network/backend_reachability.h"
#include "core/network/timezone_header_cache.h"
#include "core/providers/platform_providers.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"
#include "core/storage/secure_storage_service.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/app_theme.h"
#include "core/utils/locale_detector.h"
#include "presentation/common/providers/theme_provider.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/secure_storage_plugin.h"
#include "prefs/preferences.h"
#include "reporter/crash_report.h"
#include "reporter/reporter.h"

#include <QMainWindow>

using namespace Qt::StringLiterals;

namespace {

const QString kIntroVideo = u"assets/intro/intro.mp4"_s;

// The reporter is ready as soon as it exists: nothing of its start waits. The reports earlier
// runs left are sent only when the user chooses to, from the notice that offers them.
QCoro::Task<> startCrashReporter(
    CrashReporterSession *session, state::Container &container, std::function<void()> startApp)
{
    session->start(crashReporterSettings(container.read(appClockProvider)),
        container.read(crashReportingProvider));
    startApp();
    co_return;
}

void attachSecureStorage(const plugins::Registry &registry, SecureStorageService &service)
{
    auto *plugin = registry.get<plugins::SecureStoragePlugin>(
        QString::fromLatin1(plugins::names::kSecureStorage));
    if (!plugin)
        return;
    // The plug-in belongs to the host: the service only borrows its store.
    service.attach(std::shared_ptr<securestorage::SecureStorage>(
        std::shared_ptr<void> {}, &plugin->storage()));
}

// Not waited for: the requests carry the zone from the moment the detection answers.
QCoro::Task<> detectTimeZone(
    std::shared_ptr<LocaleDetector> detector, std::shared_ptr<TimezoneHeaderCache> cache)
{
    try {
        const QString zone = co_await detector->detectTimezoneIdentifierAsync();
        cache->setTimezone(zone);
    } catch (...) {
        // The headers go on without a zone, or with the one they had.
        logIgnoredFailure(u"[Startup] detecting the time zone"_s, std::current_exception());
    }
}

// A store given by the caller replaces the user's store for every reader of the preferences.
void sharePreferences(
    state::Container &container, const std::shared_ptr<prefs::Preferences> &preferences)
{
    if (!preferences)
        return;
    container.overrideWithValue(preferencesSourceProvider,
        std::make_shared<PreferencesSource>(
            [preferences]() -> prefs::Preferences & { return *preferences; }));
}

} // namespace

StartupSequence::Options StartupSequence::applicationOptions()
{
    Options options;
    options.log = writeStartupLine;
    options.reporter.enabled = !reporter::buildTimeDsn().isEmpty();
    options.storeFolder = applicationSupportFolder();
    options.crashReportFolder = reporter::crashReportFolder();
    return options;
}

StartupSequence::StartupSequence(QMainWindow &window, plugins::Registry &registry, Options options)
    : QObject(&window)
    , _window(window)
    , _options(std::move(options))
    , _handOver([this] { handOverRoot(); })
{
    if (!_options.reporter.start) {
        _options.reporter.start = [this](std::function<void()> startApp) {
            return startCrashReporter(&_crashReporter, _container, std::move(startApp));
        };
    }
    // Before the first frame, so that even a run that ends there offers them.
    _leftCrashReports = findLeftCrashReports(_options.crashReportFolder, _options.log);
    NativeSplash::preserve(_window);
    new WindowCloseGuard(_container, &_window);
    prepareServices(registry);
    if (!_options.operations)
        _options.operations = applicationStartupOperations(_container, _options.log);
}

StartupSequence::~StartupSequence()
{
    delete _root.data();
}

void StartupSequence::prepareServices(plugins::Registry &registry)
{
    // Read when a read fails, once the tests' stand-ins for the backend are in place.
    _container.setRetryPolicy(retryWhileTheServerAnswers([container = &_container] {
        return container->read(backendReachabilityProvider)->answers();
    }));
    _container.overrideWithValue(
        pluginRegistryProvider, static_cast<const plugins::Registry *>(&registry));
    sharePreferences(_container, _options.preferences);
    attachSecureStorage(registry, *_container.read(secureStorageServiceProvider));
    runForOwner(this,
        [detector = _container.read(localeDetectorProvider),
            cache = _container.read(timezoneHeaderCacheProvider)] {
            return detectTimeZone(detector, cache);
        });
}

QCoro::Task<> StartupSequence::run()
{
    const QPointer<StartupSequence> self(this);
    const StartupLog log = _options.log;
    _container.overrideWithValue(
        boxStoreOpenerProvider, storeOpenedOnFirstUse(_options.storeFolder, log));

    // Each call is made outside the co_await, so that no argument is a temporary there.
    QCoro::Task<> parallel
        = runParallelStartup(startupTasks(*_options.operations, _options.timeouts), log);
    co_await std::move(parallel);
    if (!self)
        co_return;

    const ReporterStart reporter = _options.reporter;
    const std::function<void()> startApp = [self] {
        if (self)
            self->_handOver.startApp();
    };
    QCoro::Task<> reporting = startReporterThenApp(reporter, startApp, log);
    co_await std::move(reporting);
}

std::optional<std::chrono::milliseconds> StartupSequence::defaultUpdateOfferDelay()
{
#ifdef Q_OS_WIN
    return std::chrono::milliseconds(3000);
#else
    return std::nullopt;
#endif
}

void StartupSequence::handOverRoot()
{
    TorvanelApp::Settings appSettings;
    appSettings.splashTimeout = _options.splashTimeout;
    appSettings.errorTicketDelay = _options.errorTicketDelay;
    appSettings.authRefreshInterval = _options.authRefreshInterval;
    appSettings.updateOfferDelay = _options.updateOfferDelay;
    appSettings.reportRouteFailure
        = [session = &_crashReporter](const reporter::Event &event) { session->report(event); };
    appSettings.leftCrashReports = _leftCrashReports;
    if (_options.reporter.enabled) {
        appSettings.sendCrashReports
            = [session = &_crashReporter](QList<reporter::CrashReport> reports) {
                  session->sendLeftReports(std::move(reports));
              };
    }
    auto *app = new TorvanelApp(_container, std::move(appSettings));

    IntroSplash::Settings intro;
    intro.backgroundColor = QColor::fromRgba(AppTheme::brandSeed);
    intro.videoAsset = kIntroVideo;
    intro.firstFrameHeldBack = &NativeSplash::isPreserved;
    intro.createVideo = _options.createVideo;
    intro.reduceAnimations = _options.reduceAnimations && _options.reduceAnimations();
    // Made inside the window: a tree moved into it would be styled over again, widget by widget.
    _root = new IntroSplash(app, std::move(intro), &_window);
    _window.setCentralWidget(_root);
}
