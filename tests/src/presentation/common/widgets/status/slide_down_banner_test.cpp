/*
 * Drives a banner in an 800 by 600 window with a hand-advanced clock and checks how it ends: by
 * timeout, tap or upward swipe. The fixture's open() returns the banner once it has slid in; a
 * test then advances the clock or sends mouse events and reads the two counters. The display time
 * follows the manual clock, while waits poll in real time, so a dismissal is awaited and not read
 * at once.
 */
#include "presentation/common/widgets/status/slide_down_banner.h"

#include "core/utils/time/app_clock.h"

#include "support/wait.h"

#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace slidedownbannertest {

class SlideDown : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(800, 600);
        window.show();
    }

    SlideDownBanner *open(std::chrono::milliseconds displayTime = 8s)
    {
        SlideDownBanner::Options options;
        options.title = u"Ana"_s;
        options.message = u"Is the island still 2.4 m?"_s;
        options.displayTime = displayTime;
        options.onTap = [this] { ++taps; };
        options.onDismiss = [this] { ++dismissals; };
        auto *banner = new SlideDownBanner(options, &window, clock);
        // The slide has to end before a test clicks or drags. The manual clock stands still
        // meanwhile, so no display time is used up.
        testsupport::waitUntil([&] { return banner->y() == 8; }, 1s);
        return banner;
    }

    // One mouse move of `dy` pixels from the middle of the banner.
    static void drag(QWidget *banner, int dy)
    {
        const QPoint start = banner->rect().center();
        QTest::mousePress(banner, Qt::LeftButton, {}, start);
        // Built by hand so that it carries the left button as held. Only the local position moves
        // by `dy`; no release follows.
        QMouseEvent move(QEvent::MouseMove, start + QPoint(0, dy), banner->mapToGlobal(start),
            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(banner, &move);
    }

    QWidget window;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    int taps = 0;
    int dismissals = 0;
};

TEST_F(SlideDown, LeftAloneItDismissesAfterItsTimeAndTheExit)
{
    SlideDownBanner *banner = open(8s);
    EXPECT_EQ(banner->geometry().left(), 12);
    EXPECT_EQ(banner->width(), 800 - 24);
    clock->advance(7'900);
    EXPECT_TRUE(testsupport::holdsFor([&] { return dismissals == 0; }, 100ms));
    // 7'900 + 100 reaches exactly the 8'000 ms of the display time.
    clock->advance(100);
    EXPECT_TRUE(testsupport::waitUntil([&] { return dismissals == 1; }, 2s));
    EXPECT_EQ(taps, 0);
}

TEST_F(SlideDown, ATapRunsTheTapActionNotTheDismissAction)
{
    SlideDownBanner *banner = open();
    QTest::mouseClick(banner, Qt::LeftButton, {}, banner->rect().center());
    EXPECT_EQ(taps, 1);
    // Far past the default 8 s, so a countdown still running after the tap would show as a
    // dismissal.
    clock->advance(20'000);
    EXPECT_TRUE(testsupport::holdsFor([&] { return dismissals == 0; }, 500ms));
}

TEST_F(SlideDown, OnlyASwipeOfMoreThan10PxUpDismisses)
{
    SlideDownBanner *banner = open();
    drag(banner, -10);
    EXPECT_TRUE(testsupport::holdsFor([&] { return dismissals == 0; }, 500ms));
    // The limit is strict: 10 px stays, 11 px dismisses. Each drag presses anew at the centre, so
    // the two do not add up to 21.
    drag(banner, -11);
    EXPECT_TRUE(testsupport::waitUntil([&] { return dismissals == 1; }, 2s));
    EXPECT_EQ(taps, 0);
}

} // namespace slidedownbannertest
