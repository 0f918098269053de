#include "calendar_screen_fixture.h"

#include "presentation/common/calendar/calendar_filter_chip.h"

#include "core/network/backend_resources.h"
#include "core/providers/http_client_provider.h"

#include "state/readers.h"
#include "ui/buttons/checkbox.h"

#include "support/sent_request_log.h"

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

// A filter is a new question for the backend, asked once: the filter reads no more than opening
// the calendar did, with no second round of every page for the filter change itself. Opening
// reads the week shown and the one on either side once each, though the company's calendar
// settings arrive meanwhile.
TEST_F(CalendarFiltersTest, AFilterChangeReadsTheCalendarNoMoreThanOpeningIt)
{
    signIn();
    const auto log = testsupport::SentRequestLog::attachTo(*container.read(httpClientProvider));
    const auto calendarReads = [&log] {
        return std::count_if(log->sent.cbegin(), log->sent.cend(), [](const auto &sent) {
            return sent.method == "GET" && sent.encodedPath == u"/api/v1/activities/calendar"_s;
        });
    };
    openCalendar();
    testsupport::awaitTask(state::readersSettled(container, { backendresource::activities }));
    const auto opened = calendarReads();
    ASSERT_EQ(opened, 3);
    log->sent.clear();
    QTest::mouseClick(chip(u"calendarOnlyMine"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !screen->filters().personIds.isEmpty(); }));
    testsupport::awaitTask(state::readersSettled(container, { backendresource::activities }));
    EXPECT_LE(calendarReads(), opened);
}

} // namespace calendarscreentest
