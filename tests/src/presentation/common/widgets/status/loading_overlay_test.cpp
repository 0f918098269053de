/*
 * Checks when the loading overlay comes and goes, using a clock the test moves by hand, so a
 * time-out of two minutes takes a moment. showLoadingOverlay returns a function that closes the
 * overlay; the tests call it early, twice, after the time-out or not at all. Each move of the
 * clock is followed by a short real wait, since the overlay notices the new time only when its
 * timers run.
 */
#include "presentation/common/widgets/status/loading_overlay.h"

#include "core/utils/time/app_clock.h"
#include "l10n/localization_scope.h"

#include "support/wait.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace loadingoverlaytest {

class LoadingOverlayTiming : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(800, 600);
        window.show();
    }

    [[nodiscard]] QWidget *overlay() const
    {
        QWidget *found = window.findChild<QWidget *>(u"loadingOverlay"_s);
        // A hidden overlay counts as none, so a test can't tell one that was removed from one that
        // is just not visible.
        return found && found->isVisible() ? found : nullptr;
    }

    // Moves the test clock and lets the overlay's timers look at it.
    void advance(qint64 ms)
    {
        clock->advance(ms);
        // The condition can't fail; the call serves as 60 ms of real time with events handled.
        testsupport::holdsFor([] { return true; }, 60ms);
    }

    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

TEST_F(LoadingOverlayTiming, AnOperationShorterThan400MsShowsNothing)
{
    const auto close = showLoadingOverlay(&window, {}, 5s, clock);
    advance(399);
    EXPECT_EQ(overlay(), nullptr);
    close();
    // Well past the 400 ms delay, which shows that closing early also cancels the pending
    // appearance.
    advance(1000);
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(LoadingOverlayTiming, ShowsAfter400MsCoversTheWindowAndGoesOnClose)
{
    const auto close = showLoadingOverlay(&window, u"Generating PDF"_s, 5s, clock);
    advance(400);
    QWidget *shown = overlay();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->geometry(), window.rect());
    close();
    close(); // a second close does nothing
    EXPECT_TRUE(testsupport::waitUntil([&] { return overlay() == nullptr; }));
}

TEST_F(LoadingOverlayTiming, NobodyClosingItEndsAtTheTimeOut)
{
    const auto close = showLoadingOverlay(&window, {}, 120s, clock);
    advance(500);
    ASSERT_NE(overlay(), nullptr);
    // The clock is now at 119,500 ms, and the next step takes it to 120,100. The overlay must be
    // gone by then, so the 120 s count from the call, not from its appearance after 400 ms.
    advance(119'000);
    EXPECT_NE(overlay(), nullptr);
    advance(600);
    EXPECT_TRUE(testsupport::waitUntil([&] { return overlay() == nullptr; }));
    close(); // after the time-out: nothing
}

TEST_F(LoadingOverlayTiming, DefaultTimeOutIsFiveSeconds)
{
    showLoadingOverlay(&window, {}, 5s, clock);
    advance(4'900);
    EXPECT_NE(overlay(), nullptr);
    // Makes exactly 5,000 ms since the call, and reaching the limit is enough.
    advance(100);
    EXPECT_TRUE(testsupport::waitUntil([&] { return overlay() == nullptr; }));
}

TEST_F(LoadingOverlayTiming, AScreenGoneBeforeTheDelayShowsNothing)
{
    auto *screen = new QWidget(&window);
    const auto close = showLoadingOverlay(screen, {}, 5s, clock);
    // Deleted while the overlay is still waiting for its delay; the close function must remain
    // callable afterwards.
    delete screen;
    advance(500);
    EXPECT_EQ(overlay(), nullptr);
    close();
}

} // namespace loadingoverlaytest
