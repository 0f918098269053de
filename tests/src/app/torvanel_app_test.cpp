#include "app/native_splash.h"
#include "app/startup_sequence.h"
#include "app/torvanel_app.h"
#include "core/network/app_state_tracker.h"
#include "core/network/maintenance_mode_manager.h"
#include "core/network/timezone_header_cache.h"
#include "core/router/app_router.h"
#include "core/router/router_session.h"
#include "core/services/preferences_source.h"
#include "main.h"
#include "presentation/common/providers/theme_provider.h"
#include "presentation/common/widgets/intro_splash.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/time_zone.h"
#include "prefs/preferences.h"
#include "ui/theme.h"

#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

class StartedApplication : public testing::Test {
protected:
    StartedApplication()
    {
        MaintenanceModeManager::reset();
        // Nothing listens there: the health probe never ends the mode by itself in a test.
        MaintenanceModeManager::setProbe({ u"http://127.0.0.1:1"_s, 1h, 100ms });
        TimezoneHeaderCache::reset();
        window.resize(1280, 720);
    }

    ~StartedApplication() override
    {
        sequence.reset();
        MaintenanceModeManager::reset();
        MaintenanceModeManager::setProbe(MaintenanceModeManager::defaultProbe());
        PreferencesSource::setOpener({});
        AppStateTracker::instance().markForeground();
        TimezoneHeaderCache::reset();
    }

    StartupSequence::Options options()
    {
        StartupSequence::Options options;
        options.log = [this](const QString &line) { lines.append(line); };
        options.operations = applicationStartupOperations(options.log);
        options.storeFolder = folder.filePath(u"support"_s);
        options.preferences
            = std::make_shared<prefs::Preferences>(folder.filePath(u"preferences.ini"_s));
        options.splashTimeout = 60ms;
        return options;
    }

    void create(StartupSequence::Options startOptions)
    {
        sequence.reset(new StartupSequence(window, registry, std::move(startOptions)));
    }

    void start()
    {
        testsupport::awaitTask(sequence->run());
        ASSERT_TRUE(sequence->started());
        window.show();
        app = window.findChild<TorvanelApp *>();
        ASSERT_NE(app, nullptr);
    }

    QString location() { return sequence->container().read(appRouterProvider)->state().location(); }

    testsupport::TemporaryDataFolder folder;
    QMainWindow window;
    plugins::Registry registry;
    std::unique_ptr<StartupSequence> sequence;
    TorvanelApp *app = nullptr;
    QStringList lines;
};

TEST_F(StartedApplication, SignedOutStartShowsTheIntroOverTheSignInPage)
{
    create(options());
    EXPECT_TRUE(NativeSplash::isPreserved());
    start();

    EXPECT_NE(qobject_cast<IntroSplash *>(window.centralWidget()), nullptr);
    EXPECT_TRUE(app->splashRemoved());
    EXPECT_FALSE(NativeSplash::isPreserved());
    EXPECT_TRUE(testsupport::waitUntil([this] { return location() == u"/auth/login"_s; }))
        << location().toStdString();
    EXPECT_TRUE(lines.contains(u"✅ [Startup] PreloadTheme OK"_s));
    EXPECT_TRUE(lines.contains(u"✅ [Startup] BadgeService OK"_s));
}

TEST_F(StartedApplication, StartsWithoutTheLocalCacheWhenItsFolderIsUnusable)
{
    StartupSequence::Options startOptions = options();
    startOptions.storeFolder = folder.write(u"taken"_s, "a file") + u"/support"_s;
    create(std::move(startOptions));
    start();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().startsWith(u"Local cache unavailable for this run: "_s));
}

TEST_F(StartedApplication, SplashStaysWhileTheSessionLoadsThenGoesAfterTheTimeout)
{
    create(options());
    sequence->container().set(
        routerSessionProvider, RouterSession { .status = AuthStatus::loading });
    start();
    EXPECT_FALSE(app->splashRemoved());
    EXPECT_TRUE(NativeSplash::isPreserved());
    EXPECT_TRUE(testsupport::waitUntil([this] { return app->splashRemoved(); }, 2s));
    EXPECT_FALSE(NativeSplash::isPreserved());
}

TEST_F(StartedApplication, MaintenanceOverlayCoversTheWindowUntilTryAgain)
{
    create(options());
    start();
    MaintenanceModeManager::notifyMaintenance();
    ASSERT_TRUE(app->maintenanceMode());
    auto *overlay = app->findChild<QWidget *>(u"maintenanceOverlay"_s);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), app->rect());

    auto *tryAgain = overlay->findChild<QAbstractButton *>(u"maintenanceTryAgain"_s);
    ASSERT_NE(tryAgain, nullptr);
    tryAgain->click();
    EXPECT_FALSE(MaintenanceModeManager::isActive());
    EXPECT_FALSE(app->maintenanceMode());
    EXPECT_EQ(app->findChild<QWidget *>(u"maintenanceOverlay"_s), nullptr);
}

TEST_F(StartedApplication, MinimisingGoesToTheBackgroundAndRestoringComesBack)
{
    create(options());
    start();
    window.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(AppStateTracker::instance().isForeground());
    window.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(AppStateTracker::instance().isForeground());
}

TEST_F(StartedApplication, ThemeStateChangesRestyleTheApplication)
{
    create(options());
    start();
    const auto theme = sequence->container().notifier(appThemeProvider);
    testsupport::awaitTask(theme->setThemeMode(AppThemeMode::Dark));
    EXPECT_TRUE(testsupport::waitUntil([] { return ui::theme().isDark(); }));
    testsupport::awaitTask(theme->setThemeMode(AppThemeMode::Light));
    EXPECT_TRUE(testsupport::waitUntil([] { return !ui::theme().isDark(); }));
}

TEST_F(StartedApplication, DetectedTimeZoneGoesIntoTheRequestHeaders)
{
    plugins::TimeZone zone;
    registry.add(QString::fromLatin1(plugins::names::kTimeZone), &zone);
    create(options());
    EXPECT_EQ(TimezoneHeaderCache::timezone(), std::optional(zone.localTimeZone()));
}

TEST(AppMain, FillsTheWindowWithTheRootViewOnce)
{
    QMainWindow window;
    plugins::Registry registry;
    appMain({ u"ignored"_s }, window, registry);
    EXPECT_TRUE(testsupport::waitUntil([&window] { return window.centralWidget() != nullptr; }));
    EXPECT_EQ(window.findChildren<TorvanelApp *>().size(), 1);
    PreferencesSource::setOpener({});
}

} // namespace
