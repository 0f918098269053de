#include "presentation/common/widgets/sliding_pages.h"

#include <QVariantAnimation>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace slidingpagestest {

/// Three pages in a 200 × 100 view, showing the first.
struct ThreePages {
    ThreePages()
    {
        pages.resize(200, 100);
        for (int i = 0; i < 3; ++i)
            pages.addPage(new QWidget);
        pages.show();
    }
    [[nodiscard]] QList<bool> shown() const
    {
        QList<bool> visible;
        for (int i = 0; i < pages.count(); ++i)
            visible.append(pages.page(i)->isVisibleTo(&pages));
        return visible;
    }
    SlidingPages pages { 300ms };
};

TEST(SlidingPages, ShowsOnePageFillingTheViewAndFollowsItsSize)
{
    ThreePages three;
    three.pages.setCurrentIndex(1);
    EXPECT_EQ(three.shown(), (QList<bool> { false, true, false }));
    three.pages.resize(320, 90);
    EXPECT_EQ(three.pages.page(1)->geometry(), QRect(0, 0, 320, 90));
    three.pages.setCurrentIndex(3);
    EXPECT_EQ(three.pages.currentIndex(), 1);
}

TEST(SlidingPages, SlidesEasedInAndOutPassingThePagesBetween)
{
    ThreePages three;
    three.pages.slideTo(2);
    EXPECT_EQ(three.pages.currentIndex(), 2);
    ASSERT_EQ(three.pages.slide()->state(), QAbstractAnimation::Running);
    EXPECT_EQ(three.pages.slide()->duration(), 300);
    // Slow at the start: a sixth of the time covers much less than a sixth of the way.
    three.pages.slide()->setCurrentTime(50);
    EXPECT_EQ(three.shown(), (QList<bool> { true, true, false }));
    EXPECT_GT(three.pages.page(0)->x(), -200 / 6);
    three.pages.slide()->setCurrentTime(150);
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
    EXPECT_EQ(three.pages.slide()->startValue().toReal(), 1.0);
    three.pages.setCurrentIndex(2);
    EXPECT_EQ(three.pages.slide()->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(three.shown(), (QList<bool> { false, false, true }));
}

} // namespace slidingpagestest
