#include "calendar_screen_fixture.h"

#include "presentation/common/calendar/calendar_filter_chip.h"

#include "ui/checkbox.h"

namespace calendarscreentest {

class CalendarFiltersTest : public CalendarScreenTest {
protected:
    CalendarFilterChip *chip(const QString &name) { return waitForChild<CalendarFilterChip>(name); }

    void clickClearMark(CalendarFilterChip *chip)
    {
        QTest::mouseClick(chip, Qt::LeftButton, {}, chip->clearArea().center().toPoint());
    }

    QString addDelivery(int dayOffset, const QString &time)
    {
        return text(testsupport::awaitTask(
            client()->post(u"/activities"_s,
                Json { { "project_id", project.toStdString() }, { "type", "delivery" },
                    { "scheduled_date", day(dayOffset).toStdString() },
                    { "scheduled_time", time.toStdString() }, { "force_schedule", true } }))
                        .data["data"]["id"]);
    }
};

TEST_F(CalendarFiltersTest, ATypeChipNarrowsTheGridAndKeepsThePeriodShown)
{
    signIn();
    const QString install = addActivity(0, u"09:00"_s);
    const QString delivery = addDelivery(1, u"10:00"_s);
    openCalendar();
    ASSERT_NE(canvasShowing(delivery), nullptr);
    screen->navigateBy(1);
    QTest::mouseClick(chip(u"calendarType:install"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return screen->filters().typeKeys == QSet<QString> { u"install"_s }; }));
    EXPECT_EQ(screen->page(), kCalendarTodayPage + 1);
    EXPECT_TRUE(chip(u"calendarType:delivery"_s)->isDimmed());
    screen->navigateBy(-1);
    WeekGridCanvas *canvas = canvasShowing(install);
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->cardRect(delivery));
    QTest::mouseClick(chip(u"calendarAllTypes"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->filters().typeKeys.isEmpty(); }));
    EXPECT_NE(canvasShowing(delivery), nullptr);
}

TEST_F(CalendarFiltersTest, ThePersonSheetAppliesOnItsButtonAndTheChipsClearMarkEmptiesIt)
{
    signIn();
    const QString fay = addMember(u"fay@shop.com"_s, u"member"_s);
    openCalendar();
    QTest::mouseClick(chip(u"calendarPersonChip"_s), Qt::LeftButton);
    auto *row = waitForChild<QWidget>(u"calendarPeopleRow:"_s + fay);
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *apply = window->findChild<QAbstractButton *>(u"calendarPeopleApply"_s);
        return apply && apply->text() == u"Apply (1)"_s;
    }));
    // Nothing reaches the calendar before the button.
    EXPECT_TRUE(screen->filters().personIds.isEmpty());
    QTest::mouseClick(
        window->findChild<QAbstractButton *>(u"calendarPeopleApply"_s), Qt::LeftButton);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return screen->filters().personIds == QStringList { fay }; }));
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return chip(u"calendarPersonChip"_s)->text() == u"Fay"_s; }));
    clickClearMark(chip(u"calendarPersonChip"_s));
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->filters().personIds.isEmpty(); }));
    EXPECT_EQ(chip(u"calendarPersonChip"_s)->text(), u"All"_s);
}

TEST_F(CalendarFiltersTest, OnlyMineFollowsTheChipAndComesBackOnTheNextVisit)
{
    signIn();
    openCalendar();
    const QString me = container.read(authProvider).user->id;
    QTest::mouseClick(chip(u"calendarOnlyMine"_s), Qt::LeftButton);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return screen->filters().personIds == QStringList { me }; }));
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return chip(u"calendarPersonChip"_s)->text() == u"Ana Souza"_s; }));
    delete window;
    openCalendar();
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return screen->filters().personIds == QStringList { me }; }));
}

} // namespace calendarscreentest
