/*
 * Books one installation for today through the API, opens the workload page on it, checks that
 * day's card against the capacity, then pages back to a month with nothing booked.
 */
#include "calendar_screen_fixture.h"

#include "presentation/features/calendar/screens/daily_workload_screen.h"

#include <QLabel>

namespace calendarscreentest {

TEST_F(CalendarScreenTest, TheDailyWorkloadCountsEachDaysInstallBoxesAgainstTheCapacity)
{
    signIn();
    // The 12 set here is the number the capacity label must show as left further down.
    putCalendarSettings(Json { { "daily_install_capacity", 12 } });
    // Read once, so the booking, the card's name and the month count below agree on the day.
    const QDate today = QDate::currentDate();
    testsupport::awaitTask(client()->post(u"/activities"_s,
        Json { { "project_id", project.toStdString() }, { "type", "install" },
            { "scheduled_date", today.toString(Qt::ISODate).toStdString() },
            { "scheduled_time", "09:00" }, { "force_schedule", true } }));
    open(u"/calendar/workload"_s, QLocale(QLocale::English), QSize(900, 800));
    auto *card = waitForChild<QWidget>(u"workloadDay:"_s + today.toString(Qt::ISODate));
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->findChild<QWidget *>(u"workloadTypeRow:install"_s), nullptr);
    auto *against = card->findChild<QLabel *>(u"workloadCapacityText"_s);
    ASSERT_NE(against, nullptr);
    // The project has no layout yet: it has no boxes, and the whole capacity is left.
    EXPECT_EQ(against->text(), u"12 boxes left"_s);
    auto *screen = window->findChild<DailyWorkloadScreen *>();
    // As many clicks as the month's number end in last December: in March, three go to February,
    // January, December.
    const int months = today.month();
    for (int i = 0; i < months; ++i)
        QTest::mouseClick(
            window->findChild<QAbstractButton *>(u"workloadPreviousMonth"_s), Qt::LeftButton);
    // Back from January is December of the year before.
    EXPECT_EQ(screen->monthStart(), QDate(today.year() - 1, 12, 1));
    // The only booking is today's, so that December has no day to list.
    EXPECT_NE(waitForChild<QWidget>(u"workloadEmpty"_s), nullptr);
}

} // namespace calendarscreentest
