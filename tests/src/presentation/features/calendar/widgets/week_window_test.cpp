#include "presentation/features/calendar/widgets/week_window.h"

#include <gtest/gtest.h>

namespace weekwindowtest {

using weekwindow::dayWidthFor;
using weekwindow::firstVisibleDay;
using weekwindow::initialOffset;
using weekwindow::lastVisibleDay;
using weekwindow::maxOffsetFor;
using weekwindow::visibleDaysFor;

TEST(WeekWindow, dayColumnsByWidth)
{
    struct Case {
        double width;
        int days;
        double dayWidth;
        double maxOffset;
    };
    const Case cases[] = {
        { 400, 1, 356, 2136 },
        { 479, 1, 435, 2610 },
        { 480, 3, 145.33, 581.33 },
        { 800, 3, 252, 1008 },
        { 1099, 3, 351.67, 1406.67 },
        { 1100, 5, 211.2, 422.4 },
        { 1400, 5, 271.2, 542.4 },
        { 1499, 5, 291, 582 },
        { 1500, 7, 208, 0 },
        { 1600, 7, 222.29, 0 },
        // Too narrow for its share: each day keeps 60 px and the week scrolls.
        { 80, 1, 60, 384 },
    };
    for (const Case &entry : cases) {
        SCOPED_TRACE(entry.width);
        const int days = visibleDaysFor(entry.width);
        EXPECT_EQ(days, entry.days);
        const double dayWidth = dayWidthFor(entry.width, days);
        EXPECT_NEAR(dayWidth, entry.dayWidth, 0.01);
        EXPECT_NEAR(maxOffsetFor(entry.width, dayWidth), entry.maxOffset, 0.01);
    }
}

TEST(WeekWindow, opensOnToday)
{
    // Thursday of the week: three days fit and show Thursday to Saturday; five would run past
    // Sunday, so they show Wednesday to Sunday.
    const double three = dayWidthFor(800, 3);
    const double threeOffset = initialOffset(3, three, maxOffsetFor(800, three));
    EXPECT_EQ(firstVisibleDay(threeOffset, three), 3);
    EXPECT_EQ(lastVisibleDay(threeOffset, three, 800), 5);
    const double five = dayWidthFor(1200, 5);
    const double fiveOffset = initialOffset(3, five, maxOffsetFor(1200, five));
    EXPECT_EQ(firstVisibleDay(fiveOffset, five), 2);
    EXPECT_EQ(lastVisibleDay(fiveOffset, five, 1200), 6);
    // A week without today opens at its first day.
    EXPECT_EQ(initialOffset(-2, three, 1008), 0);
    EXPECT_EQ(initialOffset(7, three, 1008), 0);
}

} // namespace weekwindowtest
