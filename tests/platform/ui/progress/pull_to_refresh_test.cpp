/*
 * Sends wheel, touchpad and mouse gestures to the viewport of a scroll area that has a
 * ui::PullToRefresh on it, and checks whether a refresh is asked for. One test body runs for each
 * PullCase row: it builds the list, plays the gestures the row names, then waits for the signal or
 * for its absence. Either way the progress must be back at 0 at the end.
 */
#include "ui/progress/pull_to_refresh.h"

#include "support/wait.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace pulltorefreshtest {

/// A gesture over the list: wheel turns (in notches or touchpad pixels) or a drag of the
/// background, made with the list at its top or scrolled down.
struct PullCase {
    const char *name;
    bool scrolledDown;
    // Positive turns pull towards the top; { 1, -1, 1 } sends angles of 120, -120 and 120, one
    // event each.
    QList<int> notches;
    int touchpadPixels;
    int dragPixels;
    bool refreshes;
};

class PullToRefreshTest : public testing::TestWithParam<PullCase> { };

void wheel(QWidget *viewport, QPoint pixels, QPoint angle, Qt::ScrollPhase phase)
{
    const QPointF at(50, 50);
    QWheelEvent event(
        at, viewport->mapToGlobal(at), pixels, angle, Qt::NoButton, Qt::NoModifier, phase, false);
    QApplication::sendEvent(viewport, &event);
}

TEST_P(PullToRefreshTest, LettingGoPastTheThresholdRefreshes)
{
    const PullCase &c = GetParam();
    QScrollArea area;
    auto *content = new QWidget;
    content->setMinimumSize(200, 2000);
    area.setWidget(content);
    area.resize(220, 300);
    ui::PullToRefresh pull(&area);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    // The content is 2000 high in an area of 300, so 200 lies within the bar's range and is not
    // cut.
    if (c.scrolledDown)
        area.verticalScrollBar()->setValue(200);
    QSignalSpy refreshed(&pull, &ui::PullToRefresh::refreshRequested);
    QWidget *viewport = area.viewport();

    for (const int notch : c.notches)
        wheel(viewport, QPoint(), QPoint(0, 120 * notch), Qt::NoScrollPhase);
    if (c.touchpadPixels) {
        wheel(viewport, QPoint(0, c.touchpadPixels), QPoint(0, c.touchpadPixels), Qt::ScrollUpdate);
        // Wheel notches carry no phase, while a touchpad gesture ends with this event, which moves
        // nothing itself.
        wheel(viewport, QPoint(), QPoint(), Qt::ScrollEnd);
    }
    if (c.dragPixels) {
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(100, 20));
        // The drag comes in two moves: for 100 pixels the pointer goes from y 20 to 70, then to
        // 120.
        QTest::mouseMove(viewport, QPoint(100, 20 + c.dragPixels / 2));
        QTest::mouseMove(viewport, QPoint(100, 20 + c.dragPixels));
        EXPECT_EQ(pull.progress() > 0, !c.scrolledDown) << "the ring follows the drag";
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(100, 20 + c.dragPixels));
    }
    if (c.refreshes) {
        testsupport::waitUntil([&] { return refreshed.count() == 1 && pull.progress() == 0; });
    } else {
        // A refresh may come only after the wheel pause, so the absence is watched for 100 ms
        // longer than that.
        testsupport::holdsFor([&] { return refreshed.isEmpty(); },
            std::chrono::milliseconds(ui::PullToRefresh::kWheelPauseMs + 100));
    }
    EXPECT_EQ(refreshed.count(), c.refreshes ? 1 : 0);
    EXPECT_EQ(pull.progress(), 0) << "the pull ends when let go";
}

INSTANTIATE_TEST_SUITE_P(Gestures, PullToRefreshTest,
    testing::Values(PullCase { "TwoNotchesAtTheTop", false, { 1, 1 }, 0, 0, true },
        PullCase { "OneNotchIsNotEnough", false, { 1 }, 0, 0, false },
        PullCase { "ScrollingDownInBetweenStartsAgain", false, { 1, -1, 1 }, 0, 0, false },
        PullCase { "NotchesWhileScrolledDown", true, { 1, 1 }, 0, 0, false },
        PullCase { "TouchpadPastTheThreshold", false, {}, 90, 0, true },
        PullCase { "DragPastTheThreshold", false, {}, 0, 100, true },
        PullCase { "ShortDrag", false, {}, 0, 40, false },
        PullCase { "DragWhileScrolledDown", true, {}, 0, 100, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace pulltorefreshtest
