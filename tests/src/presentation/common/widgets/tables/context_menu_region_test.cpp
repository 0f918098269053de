/*
 * Checks when a context menu region calls its opener: on a right click and on a long touch, but
 * not on a long mouse press or a short touch. Events go to a label covering the watched widget,
 * and the fixture records each position the region reports. Negative checks wait in real time
 * beyond the long-press limit before they look.
 */
#include "presentation/common/widgets/tables/context_menu_region.h"

#include "support/wait.h"

#include <QLabel>
#include <QPointingDevice>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

using namespace Qt::StringLiterals;

namespace contextmenuregiontest {

class ContextMenuOpening : public testing::Test {
protected:
    void SetUp() override
    {
        // The label takes no clicks or touches: they reach the region's widget through it.
        auto *watched = new QWidget(&window);
        label = new QLabel(u"Quote 14"_s, watched);
        new ContextMenuRegion(watched, [this](const QPoint &at) { opened.append(at); });
        watched->resize(200, 60);
        label->resize(200, 60);
        window.resize(300, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // 100 ms beyond the limit, so a long-press timer that was running would have fired by then.
    static constexpr auto pastLongPress
        = std::chrono::milliseconds(ContextMenuRegion::kLongPressMs + 100);

    QWidget window;
    QLabel *label = nullptr; // the child under the pointer
    QList<QPoint> opened;
};

TEST_F(ContextMenuOpening, ARightClickOpensItWhereThePointerIs)
{
    QTest::mouseClick(label, Qt::RightButton, {}, QPoint(20, 30));
    ASSERT_EQ(opened.size(), 1);
    // Positions are reported in global coordinates.
    EXPECT_EQ(opened.first(), label->mapToGlobal(QPoint(20, 30)));
}

TEST_F(ContextMenuOpening, AMouseLongPressDoesNotButATouchOneDoes)
{
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(20, 30));
    testsupport::holdsFor([this] { return opened.isEmpty(); }, pastLongPress);
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(20, 30));
    EXPECT_TRUE(opened.isEmpty());

    static QPointingDevice *screen = QTest::createTouchDevice();
    // The touch sequence is a temporary that sends its events when destroyed, so the press goes
    // out at the end of this statement.
    QTest::touchEvent(label, screen).press(0, QPoint(20, 30));
    testsupport::waitUntil([this] { return !opened.isEmpty(); });
    QTest::touchEvent(label, screen).release(0, QPoint(20, 30));
    // Still one: the release must not open the menu a second time.
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(ContextMenuOpening, AShortTouchOpensNothing)
{
    static QPointingDevice *screen = QTest::createTouchDevice();
    QTest::touchEvent(label, screen).press(0, QPoint(20, 30));
    QTest::touchEvent(label, screen).release(0, QPoint(20, 30));
    // The finger is already up; the wait shows that the release stopped the long press.
    testsupport::holdsFor([this] { return opened.isEmpty(); }, pastLongPress);
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace contextmenuregiontest
