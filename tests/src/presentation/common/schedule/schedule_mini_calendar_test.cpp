/*
 * Drives the mini calendar widget with simulated mouse clicks and reads its answers from signal
 * spies. The arrow buttons are found by object name and report the month to show, while clicks on
 * the grid are aimed at the centre of a day's cell and report the day if it has marks.
 */
#include "presentation/common/schedule/schedule_mini_calendar.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace schedulemini {

// The marks of a day with one activity.
QHash<QDate, QList<QColor>> markedOn(QDate day)
{
    return { { day, { QColor(0x3B, 0x82, 0xF6) } } };
}

TEST(ScheduleMiniCalendarView, TheArrowsRollOverTheYear)
{
    ScheduleMiniCalendar january(QDate(2024, 1, 15), {}, true, QDate(2024, 1, 15));
    QSignalSpy back(&january, &ScheduleMiniCalendar::monthChanged);
    QTest::mouseClick(
        january.findChild<QAbstractButton *>(u"miniCalendarPrevious"_s), Qt::LeftButton);
    ASSERT_EQ(back.size(), 1);
    // The signal carries the first of the month, not the day passed in: 15 January 2024 leads to 1
    // December 2023.
    EXPECT_EQ(back.front().front().toDate(), QDate(2023, 12, 1));

    ScheduleMiniCalendar december(QDate(2023, 12, 3), {}, true, QDate(2024, 1, 15));
    QSignalSpy ahead(&december, &ScheduleMiniCalendar::monthChanged);
    QTest::mouseClick(december.findChild<QAbstractButton *>(u"miniCalendarNext"_s), Qt::LeftButton);
    ASSERT_EQ(ahead.size(), 1);
    EXPECT_EQ(ahead.front().front().toDate(), QDate(2024, 1, 1));
}

TEST(ScheduleMiniCalendarView, OnlyAMarkedDayAnswersAClickAndAFoldedOneHasNoGrid)
{
    ScheduleMiniCalendar calendar(
        QDate(2024, 6, 1), markedOn(QDate(2024, 6, 12)), true, QDate(2024, 6, 20));
    // Cells are hit by position, so the widget needs a size and has to be on screen before cellOf
    // is used for a click.
    calendar.resize(320, 320);
    calendar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
    QSignalSpy days(&calendar, &ScheduleMiniCalendar::dayTapped);
    // The 13th has no mark, so this click must stay silent; the same spy then sees the click on
    // the 12th as its first signal.
    QTest::mouseClick(
        calendar.grid(), Qt::LeftButton, {}, calendar.cellOf(QDate(2024, 6, 13)).center());
    EXPECT_TRUE(days.isEmpty());
    QTest::mouseClick(
        calendar.grid(), Qt::LeftButton, {}, calendar.cellOf(QDate(2024, 6, 12)).center());
    ASSERT_EQ(days.size(), 1);
    EXPECT_EQ(days.front().front().toDate(), QDate(2024, 6, 12));

    ScheduleMiniCalendar folded(QDate(2024, 6, 1), markedOn(QDate(2024, 6, 12)), false, QDate());
    // With the third argument false the grid is null, so a caller has to check it before use.
    EXPECT_FALSE(folded.grid());
}

} // namespace schedulemini
