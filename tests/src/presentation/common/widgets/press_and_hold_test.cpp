/*
 * Plays mouse gestures on a 100 by 40 widget with a PressAndHold on it and counts taps, long
 * presses and the presses that reach the widget itself. Each case gives a gesture, whether holds
 * are enabled and the three counts expected; the one test plays the gesture in its switch and
 * compares them at the end. Waits run in real time and are derived from PressAndHold::kHoldMs.
 */
#include "presentation/common/widgets/press_and_hold.h"

#include "support/wait.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace pressandholdtest {

// A widget that counts the presses left to it.
class Target : public QWidget {
public:
    // Stays 0 for left presses, which are taken before they reach the widget's own handler; a
    // right press gets through.
    int ownPresses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++ownPresses; }
};

enum class Gesture {
    click, // pressed and released at once, inside
    releasedOutside, // pressed inside, let go outside
    heldDown, // pressed until the long press, then released
    hiddenWhilePressed, // pressed, hidden and shown again, then released
    rightClick,
};

struct GestureCase {
    const char *name;
    Gesture gesture;
    bool holdEnabled;
    // The three counts are totals after the whole gesture, release included.
    int taps;
    int holds;
    int ownPresses;
};

class PressAndHoldGestures : public testing::TestWithParam<GestureCase> { };

TEST_P(PressAndHoldGestures, TellTapsFromLongPresses)
{
    const GestureCase &c = GetParam();
    Target target;
    target.resize(100, 40);
    auto *press = new PressAndHold(&target);
    press->setHoldEnabled(c.holdEnabled);
    QSignalSpy taps(press, &PressAndHold::tapped);
    QSignalSpy holds(press, &PressAndHold::held);
    target.show();
    const QPoint inside(50, 20);
    const auto noHold = [&] { return holds.isEmpty(); };
    // That no hold comes can only be seen by waiting beyond the moment it was due, here by 200 ms.
    const std::chrono::milliseconds pastTheHold(PressAndHold::kHoldMs + 200);

    switch (c.gesture) {
    case Gesture::click:
        QTest::mouseClick(&target, Qt::LeftButton, {}, inside);
        break;
    case Gesture::releasedOutside:
        QTest::mousePress(&target, Qt::LeftButton, {}, inside);
        // x 150 lies outside the 100 pixel width, but the release is still sent to the target, so
        // it has to judge the position itself.
        QTest::mouseRelease(&target, Qt::LeftButton, {}, QPoint(150, 20));
        break;
    case Gesture::heldDown:
        QTest::mousePress(&target, Qt::LeftButton, {}, inside);
        // With holds on, the release follows as soon as the signal has come. With holds off, the
        // full time passes without one, and the release then counts as a tap.
        if (c.holdEnabled)
            ASSERT_TRUE(testsupport::waitUntil([&] { return !holds.isEmpty(); }));
        else
            EXPECT_TRUE(testsupport::holdsFor(noHold, pastTheHold));
        QTest::mouseRelease(&target, Qt::LeftButton, {}, inside);
        break;
    case Gesture::hiddenWhilePressed:
        QTest::mousePress(&target, Qt::LeftButton, {}, inside);
        // Hiding must end the press for good: showing the widget again neither lets the hold come
        // due nor turns the later release into a tap.
        target.hide();
        target.show();
        EXPECT_TRUE(testsupport::holdsFor(noHold, pastTheHold));
        QTest::mouseRelease(&target, Qt::LeftButton, {}, inside);
        break;
    case Gesture::rightClick:
        QTest::mouseClick(&target, Qt::RightButton, {}, inside);
        break;
    }

    EXPECT_EQ(taps.size(), c.taps);
    EXPECT_EQ(holds.size(), c.holds);
    EXPECT_EQ(target.ownPresses, c.ownPresses);
}

// The last three numbers are taps, holds and own presses. HeldDownIsALongPressOnly expects 0, 1,
// 0, as the release after a long press adds no tap.
INSTANTIATE_TEST_SUITE_P(Cases, PressAndHoldGestures,
    testing::Values(GestureCase { "ClickIsATap", Gesture::click, true, 1, 0, 0 },
        GestureCase { "LetGoOutsideIsNothing", Gesture::releasedOutside, true, 0, 0, 0 },
        GestureCase { "HeldDownIsALongPressOnly", Gesture::heldDown, true, 0, 1, 0 },
        GestureCase { "WithoutHoldsALongPressIsATap", Gesture::heldDown, false, 1, 0, 0 },
        GestureCase { "HidingDropsThePress", Gesture::hiddenWhilePressed, true, 0, 0, 0 },
        GestureCase { "OtherButtonsAreTheWidgets", Gesture::rightClick, true, 0, 0, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace pressandholdtest
