#include "presentation/common/schedule/schedule_mini_calendar.h"

#include "data/models/calendar/scheduled_activity.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace schedulemini {

ScheduledActivity onDay(const char *date)
{
    ScheduledActivity activity;
    activity.id = QString::fromUtf8(date);
    activity.scheduledDate = DateTime::parse(QString::fromUtf8(date));
    return activity;
}

TEST(ScheduleMiniCalendarView, TheArrowsRollOverTheYear)
{
    ScheduleMiniCalendar january(QDate(2024, 1, 15), {}, true, QDate(2024, 1, 15));
    QSignalSpy back(&january, &ScheduleMiniCalendar::monthChanged);
    QTest::mouseClick(
        january.findChild<QAbstractButton *>(u"miniCalendarPrevious"_s), Qt::LeftButton);
    ASSERT_EQ(back.size(), 1);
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
        QDate(2024, 6, 1), { onDay("2024-06-12") }, true, QDate(2024, 6, 20));
    calendar.resize(320, 320);
    calendar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
    QSignalSpy days(&calendar, &ScheduleMiniCalendar::dayTapped);
    QTest::mouseClick(
        calendar.grid(), Qt::LeftButton, {}, calendar.cellOf(QDate(2024, 6, 13)).center());
    EXPECT_TRUE(days.isEmpty());
    QTest::mouseClick(
        calendar.grid(), Qt::LeftButton, {}, calendar.cellOf(QDate(2024, 6, 12)).center());
    ASSERT_EQ(days.size(), 1);
    EXPECT_EQ(days.front().front().toDate(), QDate(2024, 6, 12));

    ScheduleMiniCalendar folded(QDate(2024, 6, 1), { onDay("2024-06-12") }, false, QDate());
    EXPECT_FALSE(folded.grid());
}

} // namespace schedulemini
