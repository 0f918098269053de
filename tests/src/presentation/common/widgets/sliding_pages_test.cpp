/*
 * Drives SlidingPages with made-up mouse and touch input and checks where the pages stand, which
 * are shown and which index changes are reported. ThreePages builds a view 200 px wide, so a fifth
 * of the way, where a drag turns the page, is 40 px. The tests never wait for a slide: they set
 * the animation's current time by hand and read the positions right after. Content counts the
 * moves that still reach a page's own widget, which tells whether a drag was left to it or taken
 * by the view.
 */
#include "presentation/common/widgets/sliding_pages.h"

#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace slidingpagestest {

/// What a page holds: like a picture, it takes the presses and touches on it and counts the
/// moves that reach it.
class Content : public QWidget {
public:
    // Without this attribute Qt would hand the widget mouse events made from the touches, and
    // event() would see no touch at all.
    Content() { setAttribute(Qt::WA_AcceptTouchEvents); }
    int moves = 0;

protected:
    // Accepting the press makes this widget the one that gets the moves that follow, so a drag has
    // to be taken away from it.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent *) override { ++moves; }
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::TouchUpdate)
            ++moves;
        if (event->type() != QEvent::TouchBegin && event->type() != QEvent::TouchUpdate
            && event->type() != QEvent::TouchEnd)
            return QWidget::event(event);
        // An accepted TouchBegin is what makes Qt go on sending the updates and the end of that
        // touch here.
        event->accept();
        return true;
    }
};

/// Three pages in a 200 × 100 view, showing the first.
struct ThreePages {
    ThreePages()
    {
        pages.resize(200, 100);
        for (int i = 0; i < 3; ++i) {
            auto *page = new QWidget;
            auto *column = new QVBoxLayout(page);
            column->setContentsMargins(0, 0, 0, 0);
            // The list only borrows the pointers: adding a content to the column makes it a child
            // of its page.
            contents.append(new Content);
            column->addWidget(contents.last());
            pages.addPage(page);
        }
        pages.show();
        // Connected last, so nothing that building and showing the pages might report gets into
        // the list.
        QObject::connect(
            &pages, &SlidingPages::currentChanged, [this](int index) { changes.append(index); });
    }
    /// Drags the content in the middle of the view by `by` in ten steps and reports how far its
    /// page stood from its place just before letting go.
    int drag(QPoint by)
    {
        const QPoint start(100, 50);
        // Looked up by position, so the drag lands on whichever page is in the middle at that
        // moment, also halfway through a slide.
        QWidget *shown = pages.childAt(start);
        QTest::mousePress(shown, Qt::LeftButton, {}, shown->mapFrom(&pages, start));
        // The target is worked out anew for each step, because the content moves along with its
        // page and a fixed point on it would drift over the view. Multiplying before dividing
        // keeps short drags exact: by -30 gives -3, -6, -9 and so on to -30.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(shown, shown->mapFrom(&pages, start + by * step / 10));
        // Has to be read before the release, which may start a slide or change the page.
        const int away = shown->parentWidget()->x();
        QTest::mouseRelease(shown, Qt::LeftButton, {}, shown->mapFrom(&pages, start + by));
        return away;
    }
    // Jumps to the last moment of the slide, so the pages stand at their end places without 300 ms
    // of waiting.
    void finishSlide() { pages.slide()->setCurrentTime(pages.slide()->duration()); }
    [[nodiscard]] QList<bool> shown() const
    {
        QList<bool> visible;
        // Asks about visibility relative to the view, so only the hiding of the page itself
        // counts, not the state of the window.
        for (int i = 0; i < pages.count(); ++i)
            visible.append(pages.page(i)->isVisibleTo(&pages));
        return visible;
    }
    SlidingPages pages { 300ms };
    QList<Content *> contents;
    QList<int> changes;
};

TEST(SlidingPages, ShowsOnePageFillingTheViewAndFollowsItsSize)
{
    ThreePages three;
    three.pages.setCurrentIndex(1);
    EXPECT_EQ(three.shown(), (QList<bool> { false, true, false }));
    three.pages.resize(320, 90);
    EXPECT_EQ(three.pages.page(1)->geometry(), QRect(0, 0, 320, 90));
    // The indexes run from 0 to 2, so 3 is ignored and the page shown before stays.
    three.pages.setCurrentIndex(3);
    EXPECT_EQ(three.pages.currentIndex(), 1);
}

TEST(SlidingPages, SlidesEasedInAndOutPassingThePagesBetween)
{
    ThreePages three;
    three.pages.slideTo(2);
    // The index is already the target while the slide has only begun; it doesn't wait for the end.
    EXPECT_EQ(three.pages.currentIndex(), 2);
    ASSERT_EQ(three.pages.slide()->state(), QAbstractAnimation::Running);
    EXPECT_EQ(three.pages.slide()->duration(), 300);
    // Slow at the start: a sixth of the time covers much less than a sixth of the way.
    three.pages.slide()->setCurrentTime(50);
    EXPECT_EQ(three.shown(), (QList<bool> { true, true, false }));
    // The way to page 2 is 400 px, so at an even speed page 0 would stand at about -67 after 50 of
    // 300 ms. The bound is tighter still: -200 / 6 is -33 in whole numbers.
    EXPECT_GT(three.pages.page(0)->x(), -200 / 6);
    three.pages.slide()->setCurrentTime(150);
    // Halfway in time is halfway in distance, so page 1 fills the view exactly and both
    // neighbours, which only touch its edges, are hidden.
    EXPECT_EQ(three.shown(), (QList<bool> { false, true, false }));
    EXPECT_EQ(three.pages.page(1)->x(), 0);
    three.pages.slide()->setCurrentTime(300);
    EXPECT_EQ(three.shown(), (QList<bool> { false, false, true }));
    EXPECT_EQ(three.pages.page(2)->geometry(), QRect(0, 0, 200, 100));
}

TEST(SlidingPages, ASlideTurnsBackFromWhereThePagesStandAndStopsForAnAtOnceChange)
{
    ThreePages three;
    three.pages.slideTo(2);
    three.pages.slide()->setCurrentTime(150);
    three.pages.slideTo(0);
    EXPECT_EQ(three.pages.page(1)->x(), 0);
    // The slide's value is a position counted in pages: 1.0 is page 1 exactly in view. The way
    // back starts there, not at the old target 2.
    EXPECT_EQ(three.pages.slide()->startValue().toReal(), 1.0);
    three.pages.setCurrentIndex(2);
    EXPECT_EQ(three.pages.slide()->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(three.shown(), (QList<bool> { false, false, true }));
}

struct DragCase {
    const char *name;
    int from;
    QPoint by;
    bool swipeEnabled;
    /// Where the page that was on screen stood just before letting go.
    int awayBeforeRelease;
    int landsOn;
    /// The content gets the moves of a drag until it is taken as sideways, 12 px on.
    int contentMoves;
};

class PageDrag : public testing::TestWithParam<DragCase> { };

TEST_P(PageDrag, PagesFollowASidewaysDragAndTurnWhenLetGoAFifthAway)
{
    const DragCase &c = GetParam();
    ThreePages three;
    three.pages.setCurrentIndex(c.from);
    // Drops what the jump to the starting page reported, leaving only the changes the drag makes.
    three.changes.clear();
    three.pages.setSwipeEnabled(c.swipeEnabled);
    EXPECT_EQ(three.drag(c.by), c.awayBeforeRelease);
    EXPECT_EQ(three.pages.currentIndex(), c.landsOn);
    // A drag that ends on its own page must report nothing, and one that turns must report once.
    EXPECT_EQ(three.changes, c.landsOn == c.from ? QList<int> {} : QList<int> { c.landsOn });
    EXPECT_EQ(three.contents.at(c.from)->moves, c.contentMoves);
    three.finishSlide();
    EXPECT_EQ(three.pages.page(c.landsOn)->geometry(), three.pages.rect());
}

// The drag goes in tenths, which gives the move counts. By -40 the steps are 4 px: 4 and 8 reach
// the content, and at 12 the view takes over, so 2. By -30 the fourth step reaches 12, so 3; by
// 120 the first one does, so 0. A drag more down than sideways, or with swiping off, leaves all
// 10. Letting go at 40 px turns the page, at 30 px it doesn't.
INSTANTIATE_TEST_SUITE_P(Drags, PageDrag,
    testing::Values(DragCase { "leftAFifthTurnsToTheNext", 1, { -40, 5 }, true, -40, 2, 2 },
        DragCase { "rightTurnsToThePrevious", 1, { 120, -10 }, true, 120, 0, 0 },
        DragCase { "shortSlidesBack", 1, { -30, 0 }, true, -30, 1, 3 },
        DragCase { "pastTheFirstStopsAtIt", 0, { 150, 0 }, true, 0, 0, 0 },
        DragCase { "pastTheLastStopsAtIt", 2, { -150, 0 }, true, 0, 2, 0 },
        DragCase { "mostlyDownStaysWithTheContent", 1, { -50, 60 }, true, 0, 1, 10 },
        DragCase { "offLeavesItToTheContent", 1, { -120, 0 }, false, 0, 1, 10 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SlidingPages, AFingerOnContentThatTakesTouchesSwipesAndASecondFingerPutsThePagesBack)
{
    ThreePages three;
    QPointingDevice *screen = QTest::createTouchDevice();
    QTest::touchEvent(&three.pages, screen).press(0, { 150, 50 });
    // The first move is already 20 px, past the 12 px limit, so the content sees none. The last is
    // at 60, which puts the page at 60 - 150 = -90.
    for (int x = 130; x >= 60; x -= 10)
        QTest::touchEvent(&three.pages, screen).move(0, { x, 50 });
    EXPECT_EQ(three.pages.page(0)->x(), -90);
    EXPECT_EQ(three.contents.at(0)->moves, 0);
    // One finger had gone 90 px, enough to turn the page, yet the second finger calls the swipe
    // off and the index stays at 0 after both let go.
    QTest::touchEvent(&three.pages, screen).stationary(0).press(1, { 20, 20 });
    QTest::touchEvent(&three.pages, screen).release(0, { 60, 50 }).release(1, { 20, 20 });
    EXPECT_EQ(three.pages.currentIndex(), 0);
    three.finishSlide();
    EXPECT_EQ(three.pages.page(0)->x(), 0);

    QTest::touchEvent(&three.pages, screen).press(0, { 150, 50 });
    for (int x = 140; x >= 90; x -= 10)
        QTest::touchEvent(&three.pages, screen).move(0, { x, 50 });
    QTest::touchEvent(&three.pages, screen).release(0, { 90, 50 });
    EXPECT_EQ(three.pages.currentIndex(), 1);
    // The single entry belongs to the second swipe, 60 px long; the one called off reported
    // nothing.
    EXPECT_EQ(three.changes, QList<int> { 1 });
}

TEST(SlidingPages, ADragCatchesASlideWhereItStands)
{
    ThreePages three;
    three.pages.slideTo(2);
    three.pages.slide()->setCurrentTime(150);
    ASSERT_EQ(three.pages.page(1)->x(), 0);
    // The page is caught at 0 and follows from there, so it stands at 30. That is under a fifth,
    // so the drag settles on page 1 though the slide was bound for 2.
    EXPECT_EQ(three.drag({ 30, 0 }), 30);
    EXPECT_EQ(three.pages.currentIndex(), 1);
    // The 2 was reported when the slide began, the 1 when the drag let go.
    EXPECT_EQ(three.changes, (QList<int> { 2, 1 }));
}

TEST(SlidingPages, APressAfterAReleaseThatNeverCameStartsADragOfItsOwn)
{
    ThreePages three;
    QWidget *content = three.contents.at(0);
    // On the view: the content moves under the pointer.
    const auto at = [&](QPoint onView) { return content->mapFrom(&three.pages, onView); };
    QTest::mousePress(content, Qt::LeftButton, {}, at({ 190, 50 }));
    QTest::mouseMove(content, at({ 160, 50 }));
    // The window lost the mouse: no release. The next press is 100 px to the left.
    QTest::mousePress(content, Qt::LeftButton, {}, at({ 90, 50 }));
    // Measured from the first press at 190, this one would be 100 px away and could pass for a
    // turn; it must not count as part of that drag.
    EXPECT_EQ(three.pages.currentIndex(), 0);
    three.finishSlide();
    QTest::mouseMove(content, at({ 50, 50 }));
    // Measured from the new press: 50 - 90 = -40. From the old one it would be -140.
    EXPECT_EQ(three.pages.page(0)->x(), -40);
    QTest::mouseRelease(content, Qt::LeftButton, {}, at({ 50, 50 }));
    EXPECT_EQ(three.pages.currentIndex(), 1);
}

} // namespace slidingpagestest
