/*
 * Checks when the maintenance overlay offers its retry, and saves pictures of it in that state.
 * Time is a manual clock shared with the mode's manager, so the 30 seconds pass by advancing the
 * clock, while the short waits in real time only let the overlay notice. The mode has to begin
 * before the clock is advanced, because its age is measured from that moment.
 */
#include "app/maintenance_overlay.h"

#include "core/network/maintenance_mode_manager.h"
#include "core/utils/time/app_clock.h"
#include "l10n/localization_scope.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include "../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"

#include "support/wait.h"
#include "support/windows_shown.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace maintenanceoverlaytest {

// Where the overlay is made before the retry is due, the two times add up to 30'000 ms, as in
// 20'000 + 10'000. An age already past that needs no more time, hence 45'000 with 0.
struct RetryCase {
    const char *name;
    qint64 modeAgeAtCreation; // ms since the mode began when the overlay is made
    qint64 retryAfter; // ms after creation
};

class MaintenanceRetry : public testing::TestWithParam<RetryCase> {
protected:
    void SetUp() override
    {
        // Nothing listens there: the probe never ends the mode by itself.
        manager->setProbe({ u"http://127.0.0.1:1"_s, 1h, 100ms });
        window.resize(800, 600);
        window.show();
    }

    [[nodiscard]] ui::Button *tryAgain(const MaintenanceOverlay &overlay) const
    {
        return overlay.findChild<ui::Button *>(u"maintenanceTryAgain"_s);
    }

    // Declared before the manager, whose initializer takes it: members are built in the order of
    // their declaration.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<MaintenanceModeManager> manager
        = std::make_shared<MaintenanceModeManager>(clock);
    QWidget window;
    // Fixes the language to English, which the literal texts compared in the test depend on.
    LocalizationScope scope { &window, QLocale(QLocale::English) };
};

TEST_P(MaintenanceRetry, TheTryAgainActionComes30SecondsIntoTheMode)
{
    manager->notifyMaintenance();
    clock->advance(GetParam().modeAgeAtCreation);
    const testsupport::WindowsShown shown;
    // Made on the stack although the window is its parent: it is destroyed at the end of the test,
    // before the window, and so leaves the parent's list of children in time.
    MaintenanceOverlay overlay(manager, &window);
    overlay.show();
    auto *description = overlay.findChild<QLabel *>(u"maintenanceDescription"_s);
    if (GetParam().retryAfter > 0) {
        EXPECT_FALSE(tryAgain(overlay)->isVisible());
        EXPECT_EQ(
            description->text(), u"We're applying improvements. This only takes a few seconds."_s);
        // Stops 100 ms short of the moment. For "twentySecondsIn" the mode is then 20'000 + 9'900
        // = 29'900 ms old, and the retry must stay hidden; the next 100 ms bring it to 30'000.
        clock->advance(GetParam().retryAfter - 100);
        EXPECT_TRUE(testsupport::holdsFor([&] { return !overlay.retryShown(); }, 80ms));
        clock->advance(100);
    }
    EXPECT_TRUE(testsupport::waitUntil([&] { return overlay.retryShown(); }, 1s));
    EXPECT_TRUE(tryAgain(overlay)->isVisible());
    EXPECT_EQ(
        description->text(), u"This is taking longer than expected. Click below to try again."_s);
    // `shown` has been watching since before the overlay was made, so a button that appeared for a
    // moment as a window of its own would be named here.
    EXPECT_EQ(shown.names(), QStringList()) << "the retry shows in the overlay, never on its own";

    // The mode must be over as soon as the click returns; nothing is waited for in between.
    tryAgain(overlay)->click();
    EXPECT_FALSE(manager->isActive());
}

INSTANTIATE_TEST_SUITE_P(ModeAges, MaintenanceRetry,
    testing::Values(RetryCase { "fresh", 0, 30'000 },
        RetryCase { "twentySecondsIn", 20'000, 10'000 },
        RetryCase { "fortyFiveSecondsIn", 45'000, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

// The overlay over a window at a laptop's and a phone's width, once it offers the retry, in both
// themes and the three languages: build/ui-renders/maintenance-overlay-*.png.
TEST(MaintenancePictures, OfferingTheRetryInEachThemeLanguageAndWidth)
{
    for (const char *language : { "en", "pt_BR", "es" }) {
        for (const bool dark : { false, true }) {
            testsupport::applyAppTheme(dark);
            const auto clock = std::make_shared<ManualClock>();
            const auto manager = std::make_shared<MaintenanceModeManager>(clock);
            manager->setProbe({ u"http://127.0.0.1:1"_s, 1h, 100ms });
            manager->notifyMaintenance();
            // Well past the 30 seconds, so each overlay made below offers the retry without
            // another advance.
            clock->advance(45'000);
            QWidget window;
            LocalizationScope scope { &window, QLocale(QString::fromLatin1(language)) };
            for (const int width : { 1280, 500 }) {
                window.resize(width, 720);
                window.show();
                // A new overlay for each width; the manager, and with it the age of the mode, is
                // shared by both.
                MaintenanceOverlay overlay(manager, &window);
                overlay.show();
                ASSERT_TRUE(testsupport::waitUntil([&] { return overlay.retryShown(); }, 1s));
                testsupport::runQueuedWork();
                EXPECT_TRUE(window.grab().save(testsupport::renderFolder()
                    + u"/maintenance-overlay-%1-%2-%3.png"_s.arg(width).arg(
                        dark ? u"dark"_s : u"light"_s, QString::fromLatin1(language))));
            }
        }
    }
    // The theme outlives this test and the last round leaves it dark, so the light one is put back
    // for the tests that follow.
    ui::applyTheme(ui::Theme::light());
}

} // namespace maintenanceoverlaytest
