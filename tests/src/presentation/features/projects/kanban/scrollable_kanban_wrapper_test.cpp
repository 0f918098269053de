/*
 * Checks sideways scrolling of the kanban board by keys, buttons and dragging, and the indicator
 * that mirrors it. The wrapper tests open a window around a row of chosen width and read the
 * position from its scroll bar. The indicator tests use a bare scroll bar, so the range and page
 * are exactly the numbers given.
 */
#include "presentation/common/projects/kanban_board/scrollable_kanban_wrapper.h"
#include "presentation/common/projects/kanban_board/top_scroll_indicator.h"

#include "support/wait.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace scrollablekanbanwrappertest {

/// A wrapper 1000 wide around a row `rowWidth` wide.
class ScrollableKanbanWrapperTest : public testing::Test {
protected:
    // Returns void because the ASSERT macros need it. Events are processed after showing so that
    // the layout is done and the scroll bar has its range before a test reads it.
    void open(int rowWidth)
    {
        auto *row = new QWidget;
        row->setMinimumWidth(rowWidth);
        wrapper = std::make_unique<ScrollableKanbanWrapper>(row, true);
        wrapper->resize(1000, 400);
        wrapper->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(wrapper.get()));
        QApplication::processEvents();
    }

    QScrollBar *bar() const { return wrapper->scrollBar(); }

    // Key steps are animated, so the scroll bar reaches its final value only once the animations
    // are finished.
    void settle() { testsupport::finishAnimations(*wrapper); }

    std::unique_ptr<ScrollableKanbanWrapper> wrapper;
};

TEST_F(ScrollableKanbanWrapperTest, ArrowKeysStepAColumnWithinTheEnds)
{
    open(4000);
    const int max = bar()->maximum();
    ASSERT_GT(max, 1000);
    // Only 100 are left to the end, less than a step, so the key must stop at the maximum; the
    // same is then tried at the other end.
    bar()->setValue(max - 100);
    QTest::keyClick(wrapper.get(), Qt::Key_Right);
    settle();
    EXPECT_EQ(bar()->value(), max);
    bar()->setValue(100);
    QTest::keyClick(wrapper.get(), Qt::Key_Left);
    settle();
    EXPECT_EQ(bar()->value(), 0);
    QTest::keyClick(wrapper.get(), Qt::Key_Right);
    settle();
    EXPECT_EQ(bar()->value(), ScrollableKanbanWrapper::kScrollStep);
}

TEST_F(ScrollableKanbanWrapperTest, TheButtonsShowWhereThereIsMoreToSee)
{
    open(4000);
    EXPECT_FALSE(wrapper->canScrollLeft());
    EXPECT_TRUE(wrapper->canScrollRight());
    bar()->setValue(bar()->maximum());
    EXPECT_TRUE(wrapper->canScrollLeft());
    EXPECT_FALSE(wrapper->canScrollRight());
    auto *left = wrapper->findChild<KanbanNavigationButton *>(u"kanbanScrollLeft"_s);
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->isShown());
}

TEST_F(ScrollableKanbanWrapperTest, ContentThatFitsNeverScrolls)
{
    // The row is narrower than the 1000 of the wrapper, so there is nothing to scroll and the key
    // has no effect.
    open(500);
    EXPECT_FALSE(wrapper->canScrollLeft());
    EXPECT_FALSE(wrapper->canScrollRight());
    QTest::keyClick(wrapper.get(), Qt::Key_Right);
    settle();
    EXPECT_EQ(bar()->value(), 0);
}

TEST_F(ScrollableKanbanWrapperTest, DraggingTheBackgroundMovesTheContentWithThePointer)
{
    open(4000);
    // The pointer goes 200 to the right, from 400 to 600, and the content follows it, so the value
    // falls from 500 to 300. The next drag goes 600 to the right and would lead to -300, but stops
    // at 0.
    bar()->setValue(500);
    QWidget *viewport = wrapper->scrollArea()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(400, 100));
    QTest::mouseMove(viewport, QPoint(500, 100));
    QTest::mouseMove(viewport, QPoint(600, 100));
    EXPECT_TRUE(wrapper->isDragging());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(600, 100));
    EXPECT_EQ(bar()->value(), 300);
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(viewport, QPoint(700, 100));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(700, 100));
    EXPECT_EQ(bar()->value(), 0);
}

TEST_F(ScrollableKanbanWrapperTest, OtherKeysPassOn)
{
    open(4000);
    // The event is built here and sent directly so that its accepted flag can be read afterwards.
    // Qt passes a key on to the parent widget only when the event is left unaccepted.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(wrapper.get(), &key);
    EXPECT_FALSE(key.isAccepted());
}

TEST(TopScrollIndicatorTest, ThumbFollowsTheBoardAndATapCentresIt)
{
    QScrollBar bar(Qt::Horizontal);
    bar.setRange(0, 3000);
    bar.setPageStep(1000);
    // The indicator is given the bar's address, so the bar is declared first and destroyed last.
    TopScrollIndicator indicator(&bar);
    indicator.resize(1000, 10);
    indicator.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&indicator));
    bar.setValue(1500);
    // Track 968, thumb 242, free 726: at half the extent the thumb starts 363 in.
    EXPECT_NEAR(indicator.thumbRect().width(), 242, 0.01);
    EXPECT_NEAR(indicator.thumbRect().left() - TopScrollIndicator::kMargin, 363, 0.01);
    QTest::mouseClick(&indicator, Qt::LeftButton, {}, QPoint(500, 5));
    // The bar stands at 1500 before the tap, outside the tolerance, so the wait cannot succeed
    // until the tap has moved it.
    testsupport::waitUntil([&bar] { return std::abs(bar.value() - 1566) <= 1; });
    EXPECT_NEAR(bar.value(), 1566, 1);
}

TEST(TopScrollIndicatorTest, ANarrowIndicatorKeepsTheMinimumThumb)
{
    QScrollBar bar(Qt::Horizontal);
    bar.setRange(0, 10000);
    bar.setPageStep(200);
    // In proportion the thumb would be only 168 * 200 / 10200, about 3 wide, so the minimum of 48
    // applies.
    TopScrollIndicator indicator(&bar);
    indicator.resize(200, 10);
    indicator.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&indicator));
    QApplication::processEvents();
    EXPECT_NEAR(indicator.thumbRect().width(), 48, 0.01);
}

} // namespace scrollablekanbanwrappertest
