/*
 * Drags a picture inside a SwipeToDismiss with made-up mouse and touch events and checks how far
 * it follows and whether it closes. The mouse tests run a table of drags through one helper that
 * presses, moves in ten steps and releases. Dismissals are only counted, so the viewer is still
 * there afterwards and its return to rest can be checked too.
 */
#include "presentation/common/media/swipe_to_dismiss.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace swipetodismisstest {

class SwipeToDismissTest : public testing::Test {
protected:
    SwipeToDismiss *viewer(bool enabled = true)
    {
        picture = new QLabel(u"picture"_s);
        swipe = std::make_unique<SwipeToDismiss>(picture, [this] { ++dismissed; });
        swipe->setSwipeEnabled(enabled);
        swipe->resize(400, 600);
        swipe->show();
        return swipe.get();
    }

    // `at` is on the screen, in the viewer's coordinates: the picture moves under the pointer.
    void send(QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, picture->mapFrom(swipe.get(), at), swipe->mapToGlobal(at),
            Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(picture, &event);
    }

    // Drags in steps, as a pointer does, and reports the offset just before letting go.
    qreal drag(QPointF by)
    {
        const QPointF start(200, 300);
        send(QEvent::MouseButtonPress, start, Qt::LeftButton);
        for (int step = 1; step <= 10; ++step)
            send(QEvent::MouseMove, start + by * step / 10.0, Qt::LeftButton);
        // The offset has to be read before the release, because letting go puts it back to 0
        // whether or not the swipe closes.
        const qreal offset = swipe->offset();
        send(QEvent::MouseButtonRelease, start + by, Qt::NoButton);
        return offset;
    }

    std::unique_ptr<SwipeToDismiss> swipe;
    QLabel *picture = nullptr;
    int dismissed = 0;
};

struct SwipeCase {
    const char *name;
    QPointF by;
    bool enabled;
    // Signed like the drag: negative when the picture is dragged up, and 0 when the swipe does not
    // start.
    qreal offsetBeforeRelease;
    bool dismisses;
};

class SwipeTableTest : public SwipeToDismissTest, public testing::WithParamInterface<SwipeCase> { };

// The first two rows enclose the closing distance: 100 springs back and 110 closes. The sideways
// row moves 120 down, which would be enough, but its first step is already (20, 12), more across
// than down.
INSTANTIATE_TEST_SUITE_P(Drags, SwipeTableTest,
    testing::Values(SwipeCase { "shortSpringsBack", { 0, 100 }, true, 100, false },
        SwipeCase { "downCloses", { 0, 110 }, true, 110, true },
        SwipeCase { "upCloses", { 10, -150 }, true, -150, true },
        SwipeCase { "mostlySidewaysNeverStarts", { 200, 120 }, true, 0, false },
        SwipeCase { "disabled", { 0, 200 }, false, 0, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_P(SwipeTableTest, FollowsVerticalDragsAndClosesFarEnough)
{
    viewer(GetParam().enabled);
    EXPECT_NEAR(drag(GetParam().by), GetParam().offsetBeforeRelease, 0.5);
    EXPECT_EQ(dismissed, GetParam().dismisses ? 1 : 0);
    EXPECT_EQ(swipe->offset(), 0);
    EXPECT_EQ(picture->y(), 0);
}

TEST_F(SwipeToDismissTest, ASecondFingerCancelsTheSwipe)
{
    viewer();
    QPointingDevice *screen = QTest::createTouchDevice();
    // Each touchEvent() sequence is sent when the temporary it returns is destroyed, so every
    // statement here is one touch event.
    QTest::touchEvent(swipe.get(), screen).press(0, { 200, 300 });
    for (int y = 320; y <= 460; y += 20)
        QTest::touchEvent(swipe.get(), screen).move(0, { 200, y });
    EXPECT_GT(swipe->offset(), 100);
    // The first finger has to be in this event as a stationary point, so that the viewer sees two
    // fingers at once. It is 160 below its start by now, far enough to close if the swipe were not
    // cancelled.
    QTest::touchEvent(swipe.get(), screen).stationary(0).press(1, { 100, 100 });
    EXPECT_EQ(swipe->offset(), 0);
    EXPECT_EQ(picture->y(), 0);
    QTest::touchEvent(swipe.get(), screen).release(0, { 200, 460 }).release(1, { 100, 100 });
    EXPECT_EQ(dismissed, 0);
}

} // namespace swipetodismisstest
