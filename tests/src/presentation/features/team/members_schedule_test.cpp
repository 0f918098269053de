// The members schedule: its week arithmetic, the working-week sources, the day override sheet's
// values, and the page itself against the backend stand-in, leaving pictures of it in
// build/ui-renders/members-schedule-*.png.

#include "../auth/screens/auth_screen_fixture.h"

#include "core/utils/time/clock_preference.h"
#include "presentation/common/team/member_day_overrides_provider.h"
#include "presentation/common/team/team_manager.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/features/team/members_schedule/day_override_values.h"
#include "presentation/features/team/members_schedule/members_schedule_grid.h"
#include "presentation/features/team/members_schedule/members_schedule_screen.h"
#include "presentation/features/team/members_schedule/members_schedule_week.h"
#include "presentation/features/team/members_schedule/schedule_week_view.h"

#include "painted_text_contrast.h"

#include "support/wait.h"

#include "ui/pickers/date_range_picker.h"

#include <QTest>
#include <QTimeZone>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace membersscheduletest {

using authtest::Json;

// Table of dates with the Monday that mondayOf must return. 1 January 2026 is a Thursday, so three
// days back gives 29 December 2025 and the year changes with it.
TEST(MembersScheduleWeek, StartsOnTheMondayOfTheDate)
{
    const struct {
        QDate date;
        QDate monday;
    } cases[] = {
        { QDate(2026, 3, 8), QDate(2026, 3, 2) }, // a Sunday: six days back
        { QDate(2026, 3, 2), QDate(2026, 3, 2) }, // a Monday: itself
        { QDate(2026, 1, 1), QDate(2025, 12, 29) }, // across the new year
    };
    for (const auto &c : cases)
        EXPECT_EQ(membersschedule::mondayOf(c.date), c.monday)
            << c.date.toString(Qt::ISODate).toStdString();
    // The year is padded to four digits, so 999 becomes 0999 and the text keeps a fixed width.
    EXPECT_EQ(membersschedule::isoDate(QDate(999, 1, 6)), u"0999-01-06"_s);
}

// The week is built from calendar dates, not from moments in time, so a 23-hour Sunday must
// neither drop nor repeat a day.
TEST(MembersScheduleWeek, AClockChangeInsideTheWeekMovesNoDay)
{
    // New York moves its clocks forward on Sunday 8 March 2026 at 02:00. Late that evening it is
    // already Monday in UTC: the week is the one of the local date.
    const QTimeZone newYork("America/New_York");
    // The zone comes from the time zone data on the machine. Without it the dates below would mean
    // nothing, so the test stops here.
    ASSERT_TRUE(newYork.isValid());
    // 03:30 UTC on Monday 9 March is 23:30 on Sunday 8 March in New York, which is four hours
    // behind UTC after the change. Taking the UTC date instead would give 9 March, a Monday
    // itself, and so the following week.
    const QDateTime lateSunday
        = QDateTime(QDate(2026, 3, 9), QTime(3, 30), QTimeZone::utc()).toTimeZone(newYork);
    QDate week = membersschedule::mondayOf(lateSunday.date());
    EXPECT_EQ(week, QDate(2026, 3, 2));
    QStringList dates;
    for (const QDate &day : membersschedule::daysOf(week))
        dates.append(membersschedule::isoDate(day));
    EXPECT_EQ(dates,
        QStringList({ u"2026-03-02"_s, u"2026-03-03"_s, u"2026-03-04"_s, u"2026-03-05"_s,
            u"2026-03-06"_s, u"2026-03-07"_s, u"2026-03-08"_s }));
    // Forward over the change and back again lands on Mondays at local midnight.
    week = week.addDays(7);
    EXPECT_EQ(week, QDate(2026, 3, 9));
    // The clocks skip from 02:00 to 03:00 on the 8th, so midnight on the 9th exists and is not
    // shifted.
    EXPECT_EQ(QDateTime(week, QTime(0, 0), newYork).time(), QTime(0, 0));
    // Two weeks back from 9 March, across the change and the end of a 28-day February, is 23
    // February.
    EXPECT_EQ(week.addDays(-7).addDays(-7), QDate(2026, 2, 23));
    EXPECT_EQ(week.dayOfWeek(), 1);
}

// Builds a member with the fixed id m1, by which the grid tests look up its cells. Without hours,
// workHours keeps its default, which makes regularWeek turn to the next source.
TeamMember memberWith(std::optional<Json> hours)
{
    TeamMember member;
    member.id = u"m1"_s;
    if (hours)
        member.workHours = OpaqueJson(*hours);
    return member;
}

// The first source that has hours supplies the whole week; sources are not mixed day by day. That
// is why the first case expects no work on Saturday: the member's own hours lack that day, and the
// company's 09:00 to 13:00 must not fill it.
TEST(MembersScheduleWeek, TheRegularWeekComesFromTheMemberThenTheCompanyThenTheDefault)
{
    const Json weekdayOnly { { "monday",
        { { "enabled", true }, { "start", "07:00" }, { "end", "15:00" } } } };
    const Json companySaturday {
        { "saturday", { { "enabled", true }, { "start", "09:00" }, { "end", "13:00" } } },
        { "monday", { { "enabled", true }, { "start", "10:00" }, { "end", "19:00" } } }
    };
    const struct {
        const char *name;
        std::optional<Json> member;
        std::optional<Json> company;
        const char *mondayStart;
        bool saturdayWorks;
    } cases[] = {
        { "own hours lacking saturday", weekdayOnly, companySaturday, "07:00", false },
        { "company hours", std::nullopt, companySaturday, "10:00", true },
        { "neither", std::nullopt, std::nullopt, "08:00", false },
    };
    for (const auto &c : cases) {
        // An absent company value must stay an empty optional. Wrapping it in an OpaqueJson would
        // be a present value and would not test the fall to the default week.
        const std::optional<OpaqueJson> business
            = c.company ? std::optional(OpaqueJson(*c.company)) : std::nullopt;
        const WorkSchedule week = membersschedule::regularWeek(memberWith(c.member), business);
        EXPECT_EQ(week[u"monday"_s].start, QString::fromLatin1(c.mondayStart)) << c.name;
        EXPECT_EQ(week[u"saturday"_s].enabled, c.saturdayWorks) << c.name;
    }
    // With neither source the built-in week applies: Friday has a lunch from 12:00 and Sunday is
    // off.
    const WorkSchedule fallback
        = membersschedule::regularWeek(memberWith(std::nullopt), std::nullopt);
    EXPECT_EQ(fallback[u"friday"_s].lunchStart, u"12:00"_s);
    EXPECT_FALSE(fallback[u"sunday"_s].enabled);
}

// Checks both sides of the limit between the phone list and the wide grid. At 600 the columns need
// 120 + 574 = 694 pixels, 94 more than there are, so the days scroll. At 1500 they fit exactly:
// 220 + 1280.
TEST(MembersScheduleGrid, LaysTheWeekOutByTheWidthItHas)
{
    const struct {
        int width;
        ScheduleGridColumns columns;
    } cases[] = {
        { 599, { .phoneList = true } },
        { 600, { .phoneList = false, .memberWidth = 120, .dayArea = 574 } }, // scrolls by 94
        { 1500, { .phoneList = false, .memberWidth = 220, .dayArea = 1280 } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScheduleGridColumns::forWidth(c.width), c.columns) << c.width;
}

// Follows the sheet's values from an existing override to the request that would be sent, then
// through a switch off and on.
TEST(DayOverrideValues, StartFromTheOverrideAndFillItsGapsFromTheRegularDay)
{
    const WorkDaySchedule regular { .enabled = true,
        .start = u"08:00"_s,
        .end = u"18:00"_s,
        .lunchStart = u"12:00"_s,
        .lunchEnd = u"13:00"_s };
    // The override says only that the day is off and carries no times, so the times in the request
    // must come from the regular day: 08:00 to 18:00, with lunch ending at 13:00.
    MemberDayOverride dayOff;
    dayOff.enabled = false;
    DayOverrideValues values = DayOverrideValues::start(dayOff, regular);
    EXPECT_TRUE(values.overrideOn);
    const DayOverrideInput unchanged = values.request(u"2026-03-04"_s);
    EXPECT_FALSE(unchanged.enabled);
    EXPECT_EQ(unchanged.start, u"08:00"_s);
    EXPECT_EQ(unchanged.lunchEnd, u"13:00"_s);

    // A day with no override starts with the override switch off, even though the regular day has
    // hours to show.
    EXPECT_FALSE(DayOverrideValues::start(std::nullopt, regular).overrideOn);

    // Off and on again: the default hours, without lunch.
    values.setEnabled(false);
    // Switching the day on again does not bring back the 12:00 to 13:00 lunch it held before, so
    // both lunch fields of the request end up empty.
    values.setEnabled(true);
    const DayOverrideInput again = values.request(u"2026-03-04"_s);
    EXPECT_TRUE(again.enabled);
    EXPECT_EQ(again.start, u"08:00"_s);
    EXPECT_EQ(again.end, u"18:00"_s);
    EXPECT_EQ(again.lunchStart, std::nullopt);
    EXPECT_EQ(again.lunchEnd, std::nullopt);
}

// Fixture for the tests that run the real page. It leaves a company with three active members, the
// owner, Bruno and Carla, and one open invitation.
class MembersScheduleTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        // ASSERT leaves SetUp at once and GoogleTest then skips the test body, so nothing below
        // runs without a backend. Signing in must come before the requests, which use the
        // signed-in client and the company of that user.
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        companyId = container.read(authProvider).user->company->id;
        const auto client = container.read(apiClientProvider);
        const QString team = u"/companies/"_s + companyId + u"/team"_s;
        for (const auto &[name, email] :
            { std::pair { "Bruno Lima", "bruno@shop.com" }, { "Carla Dias", "carla@shop.com" } }) {
            // Each request is awaited, so the members exist before a test opens the page.
            testsupport::awaitTask(client->post(team + u"/create-with-user"_s,
                Json { { "name", name }, { "email", email }, { "password", "long enough 1" },
                    { "role", "fabricator" } }));
        }
        testsupport::awaitTask(
            client->post(team, Json { { "email", "new.hire@shop.com" }, { "role", "member" } }));
    }

    // Finds a member by the user's name; entries without a user are passed over. Call it only once
    // the page shows its grid. If nobody matches, the test is marked as failed but goes on with an
    // empty member.
    TeamMember member(const QString &name)
    {
        // The page watches the list, so it is loaded once the page shows its grid.
        const auto state = container.read(teamMembersProvider(companyId));
        const QList<TeamMember> members = state.hasValue() ? state.value() : QList<TeamMember>();
        for (const TeamMember &each : members) {
            if (each.user && each.user->name == name)
                return each;
        }
        ADD_FAILURE() << name.toStdString();
        return {};
    }

    // Opens the page by its route and returns once the grid exists, which member() relies on.
    // GoogleTest's ASSERT macros need a void function, so the checks here are EXPECT and callers
    // must test the returned pointer themselves.
    MembersScheduleScreen *openSchedule(
        QSize size, const QLocale &locale = QLocale(QLocale::English))
    {
        open(u"/company/team/members-schedule?companyId="_s + companyId, locale, size);
        auto *screen = window->findChild<MembersScheduleScreen *>();
        EXPECT_NE(screen, nullptr);
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return window->findChild<MembersScheduleGrid *>() != nullptr; }));
        testsupport::runQueuedWork();
        return screen;
    }

    // The Monday of the week the screen shows.
    QDate openedWeek() { return window->findChild<MembersScheduleScreen *>()->weekStart(); }

    // How the shown grid reads a member's day; none until the grid shows it.
    std::optional<ScheduleDayLook> dayLook(const QString &memberId, QDate date)
    {
        auto *grid = window->findChild<MembersScheduleGrid *>();
        // The grid has no week view when it shows the phone list, so that case also gives none
        // instead of following a null pointer.
        return grid && grid->weekView() ? grid->weekView()->dayLook(memberId, date) : std::nullopt;
    }

    QString companyId;
};

TEST_F(MembersScheduleTest, ShowsTheActiveMembersAndMarksAnOverriddenDayOff)
{
    MembersScheduleScreen *screen = openSchedule(QSize(1280, 720));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->companyId(), companyId);
    EXPECT_EQ(screen->weekStart().dayOfWeek(), 1);
    // The button back to this week is hidden while this week is shown. The check after nextWeek()
    // expects it to appear.
    EXPECT_FALSE(window->findChild<QWidget *>(u"membersScheduleThisWeek"_s)->isVisibleTo(window));
    // The open invitation is no row; the owner may edit, so every member has the pencil.
    const ScheduleMemberColumn *column = window->findChild<MembersScheduleGrid *>()->memberColumn();
    ASSERT_NE(column, nullptr);
    EXPECT_TRUE(column->editable());
    const auto members = container.read(teamMembersProvider(companyId)).value();
    int rows = 0;
    // A member without a row has an empty rectangle, so this sum counts the rows shown: three for
    // the four entries of the team.
    for (const TeamMember &each : members)
        rows += column->rowRect(each.id).isEmpty() ? 0 : 1;
    EXPECT_EQ(rows, 3);

    const TeamMember bruno = member(u"Bruno Lima"_s);
    const QDate wednesday = screen->weekStart().addDays(2);
    // The change goes through the manager, not straight to the backend, and the page is not
    // reloaded by hand: the open grid has to pick it up by itself.
    testsupport::awaitTask(
        container.notifier(teamManagerProvider)
            ->upsertDayOverride(companyId, bruno.id,
                { .date = membersschedule::isoDate(wednesday), .enabled = false }));
    std::optional<ScheduleDayLook> day;
    // The last look is kept in day, so once the wait succeeds it holds a value and can be read
    // below.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        day = dayLook(bruno.id, wednesday);
        return day && day->dot;
    }));
    EXPECT_EQ(day->hours, u"Off"_s);
    EXPECT_TRUE(day->fill().isValid());
    render(u"members-schedule-1280-en"_s);

    screen->nextWeek();
    EXPECT_TRUE(window->findChild<QWidget *>(u"membersScheduleThisWeek"_s)->isVisibleTo(window));
    screen->goToThisWeek();
    EXPECT_TRUE(screen->isThisWeek());
}

// Turns Monday into a day off in the sheet, makes the backend refuse the save, and checks that the
// sheet and the two choices made in it are still there.
TEST_F(MembersScheduleTest, ARefusedDaySaveKeepsTheSheetAndItsValues)
{
    MembersScheduleScreen *screen = openSchedule(QSize(1280, 720));
    ASSERT_NE(screen, nullptr);
    const TeamMember carla = member(u"Carla Dias"_s);
    const QDate monday = screen->weekStart();
    ScheduleWeekView *week = window->findChild<MembersScheduleGrid *>()->weekView();
    ASSERT_NE(week, nullptr);
    const QRect cell = week->dayRect(carla.id, monday);
    ASSERT_FALSE(cell.isEmpty());
    QTest::mouseClick(week, Qt::LeftButton, {}, cell.center());
    QWidget *sheet = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // The sheet is searched from the top-level window, as it need not be a child of the page's
        // own widget.
        sheet = window->window()->findChild<QWidget *>(u"dayOverrideSheet"_s);
        return sheet != nullptr;
    }));
    // The override has to be on before the working-day switch is used; the queued work in between
    // lets the sheet update itself.
    sheet->findChild<QAbstractButton *>(u"dayOverrideOn"_s)->click();
    testsupport::runQueuedWork();
    auto *enabled = sheet->findChild<QAbstractButton *>(u"dayOverrideEnabled"_s);
    ASSERT_NE(enabled, nullptr);
    enabled->click(); // a day off
    testsupport::runQueuedWork();
    // Carla leaves the team while the sheet is open: the save is refused.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->deleteRequest(u"/companies/"_s + companyId + u"/team/"_s + carla.userId));
    sheet->findChild<QAbstractButton *>(u"dayOverrideSave"_s)->click();
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return container.notifier(teamManagerProvider)->state().hasError(); }));
    // A sheet that closes on the result would do so in queued work. Running that first gives the
    // check below its meaning; comparing the pointer also rules out a new sheet opened in its
    // place.
    testsupport::runQueuedWork();
    ASSERT_EQ(window->window()->findChild<QWidget *>(u"dayOverrideSheet"_s), sheet);
    EXPECT_TRUE(sheet->findChild<QAbstractButton *>(u"dayOverrideOn"_s)->isChecked());
    EXPECT_FALSE(sheet->findChild<QAbstractButton *>(u"dayOverrideEnabled"_s)->isChecked());
    render(u"members-schedule-day-sheet"_s, sheet);
}

TEST_F(MembersScheduleTest, TheTeamPageOpensItAndAVacationSaysHowManyDaysItMarked)
{
    open(u"/company/team"_s, QLocale(QLocale::English), QSize(1280, 720));
    QAbstractButton *button = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        button = window->findChild<QAbstractButton *>(u"teamScheduleButton"_s);
        return button != nullptr;
    }));
    QTest::mouseClick(button, Qt::LeftButton);
    MembersScheduleScreen *screen = nullptr;
    // Waits for the grid as well as the screen, since member() below needs the loaded list.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        screen = window->findChild<MembersScheduleScreen *>();
        return screen && window->findChild<MembersScheduleGrid *>();
    }));
    EXPECT_EQ(screen->companyId(), companyId);

    const TeamMember bruno = member(u"Bruno Lima"_s);
    screen->pickVacationRange(bruno);
    ui::DateRangePicker *picker = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        picker = window->findChild<ui::DateRangePicker *>(u"membersScheduleVacationPicker"_s);
        return picker != nullptr;
    }));
    // The range lies in the following week and includes both ends: Monday to Monday plus two is
    // three days, the number in the notice.
    const QDate first = screen->weekStart().addDays(7);
    picker->pickDate(first);
    picker->pickDate(first.addDays(2));
    picker->accept();
    EXPECT_TRUE(testsupport::waitUntil([&] { return notice() == u"3 days marked as vacation"_s; }))
        << notice().toStdString();
    // The grid answers only for the days it shows, so the page has to move to the vacation's week
    // before its first day can be read.
    screen->nextWeek();
    EXPECT_TRUE(testsupport::waitUntil([&] {
        const std::optional<ScheduleDayLook> day = dayLook(bruno.id, first);
        return day && day->dot;
    }));
}

// Builds the grid without onMember and onDay. With no callbacks it must offer no pencil and take
// no keyboard focus.
TEST(MembersScheduleGridView, WithoutTheEditRightNothingReactsAndTimesFollowTheClock)
{
    TeamMember member = memberWith(std::nullopt);
    member.user = TeamMemberUser {};
    member.user->name = u"Bruno Lima"_s;
    const QDate monday(2026, 3, 2);
    // The preference is global, so it is set only while the grid is built and shown, and put back
    // before the first ASSERT could end the test early. The grid is Brazilian Portuguese, yet its
    // times read 8:00 AM: the preference decides, not the language.
    ClockPreference::setUse12HourClock(true);
    MembersScheduleGrid grid(AppLocalizations(QLocale(u"pt_BR"_s)),
        { .members = { member }, .days = membersschedule::daysOf(monday), .today = monday });
    grid.resize(1280, 400);
    grid.show();
    testsupport::runQueuedWork();
    ClockPreference::setUse12HourClock(false);
    ASSERT_NE(grid.memberColumn(), nullptr);
    EXPECT_FALSE(grid.memberColumn()->editable());
    EXPECT_EQ(grid.memberColumn()->focusPolicy(), Qt::NoFocus);
    ScheduleWeekView *week = grid.weekView();
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(week->focusPolicy(), Qt::NoFocus);
    const std::optional<ScheduleDayLook> mondayCell = week->dayLook(u"m1"_s, monday);
    ASSERT_TRUE(mondayCell);
    EXPECT_EQ(mondayCell->hours, u"8:00 AM \u2013 6:00 PM"_s);
    EXPECT_EQ(mondayCell->lunch, u"12:00 PM\u20131:00 PM"_s);
    // Sunday is off in the default week, not through an override, so it has the text for a day off
    // but no dot.
    const std::optional<ScheduleDayLook> sunday = week->dayLook(u"m1"_s, monday.addDays(6));
    ASSERT_TRUE(sunday);
    EXPECT_EQ(sunday->hours, u"Folga"_s);
    EXPECT_FALSE(sunday->dot);
    // An id that is not in the grid gives no look at all, not an empty day.
    EXPECT_FALSE(week->dayLook(u"m2"_s, monday));
}

TEST(MembersScheduleGridView, ADayIsChosenByAClickOrByTheKeyboard)
{
    QList<TeamMember> members;
    for (const char *id : { "m1", "m2", "m3" }) {
        TeamMember member = memberWith(std::nullopt);
        member.id = QString::fromLatin1(id);
        members.append(member);
    }
    const QDate monday(2026, 3, 2);
    // Declared before the grid because the callbacks hold a reference to it. Each choice adds one
    // entry, so an unwanted second call would show up in the comparisons.
    QStringList chosen;
    MembersScheduleGrid grid(AppLocalizations(u"en"_s),
        { .members = members,
            .days = membersschedule::daysOf(monday),
            .today = monday,
            .onMember = [&](const TeamMember &member) { chosen.append(member.id); },
            .onDay
            = [&](const TeamMember &member, QDate date, auto,
                  auto) { chosen.append(member.id + u' ' + membersschedule::isoDate(date)); } });
    grid.resize(1280, 400);
    grid.show();
    testsupport::runQueuedWork();
    ScheduleWeekView *week = grid.weekView();
    ASSERT_NE(week, nullptr);
    const struct {
        QPoint at;
        const char *day;
    } clicks[] = {
        { week->dayRect(u"m2"_s, monday.addDays(3)).center(), "m2 2026-03-05" },
        { week->dayRect(u"m3"_s, monday.addDays(6)).bottomRight(), "m3 2026-03-08" },
        { QPoint(5, 5), nullptr }, // a day's header
        { QPoint(week->width() - 1, week->height() - 1), nullptr }, // past the last day
    };
    for (const auto &click : clicks) {
        chosen.clear();
        QTest::mouseClick(week, Qt::LeftButton, {}, click.at);
        EXPECT_EQ(chosen, click.day ? QStringList(QString::fromLatin1(click.day)) : QStringList())
            << click.at.x() << "," << click.at.y();
    }
    // The keyboard starts from the last day clicked and stops at the edges.
    chosen.clear();
    week->setFocus();
    // The two clicks that hit no day leave the position at m3 on 8 March. Right stays there, the
    // last day; Up goes to m2, then m1, and the third Up stays; Left gives 7 March. Moving reports
    // nothing, only Return does.
    for (const Qt::Key key : { Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Left })
        QTest::keyClick(week, key);
    QTest::keyClick(week, Qt::Key_Return);
    EXPECT_EQ(chosen, QStringList(u"m1 2026-03-07"_s));

    // The member column: a click on a member's row, not on the corner above the rows.
    ScheduleMemberColumn *column = grid.memberColumn();
    ASSERT_NE(column, nullptr);
    chosen.clear();
    QTest::mouseClick(column, Qt::LeftButton, {}, QPoint(10, 10));
    // This click reports m2 and also sets where the keyboard starts, so Down moves to m3 and
    // Return reports it. The click on the corner before it adds nothing.
    QTest::mouseClick(column, Qt::LeftButton, {}, column->rowRect(u"m2"_s).center());
    column->setFocus();
    QTest::keyClick(column, Qt::Key_Down);
    QTest::keyClick(column, Qt::Key_Return);
    EXPECT_EQ(chosen, QStringList({ u"m2"_s, u"m3"_s }));
}

struct RenderCase {
    int width;
    const char *language;
};

// Inherits the whole fixture, so each width and language gets its own sign-in, team and page.
class MembersScheduleRender : public MembersScheduleTest,
                              public testing::WithParamInterface<RenderCase> { };

TEST_P(MembersScheduleRender, IntoPngFilesWithReadableTexts)
{
    const RenderCase &c = GetParam();
    ASSERT_NE(openSchedule(QSize(c.width, 720), QLocale(QString::fromLatin1(c.language))), nullptr);
    render(u"members-schedule-%1-%2"_s.arg(c.width).arg(QString::fromLatin1(c.language)));
    auto *grid = window->findChild<MembersScheduleGrid *>();
    if (!grid->weekView())
        return; // the phone list is made of labels, which render() judged
    // The wide grid is painted: each day's and member's texts are judged on its own picture,
    // within the cell's lines and away from the override dot, the avatar and the pencil.
    const auto members = container.read(teamMembersProvider(companyId)).value();
    // Both themes are checked on the same page. The window must settle after the switch, or the
    // pictures could still show the old colours.
    for (const bool dark : { false, true }) {
        ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
        testsupport::settleWindow(*window);
        QList<teamtest::PaintedText> days;
        QList<teamtest::PaintedText> names;
        for (const TeamMember &member : members) {
            for (const QDate &date : membersschedule::daysOf(openedWeek())) {
                const QRect cell = grid->weekView()->dayRect(member.id, date);
                // The insets leave the text area: 12 pixels off the top and 6 off the other sides.
                // The label of member and date names the failing cell in the message.
                days.append({ member.id + u' ' + membersschedule::isoDate(date),
                    cell.adjusted(6, 12, -6, -6) });
            }
            const QRect row = grid->memberColumn()->rowRect(member.id);
            // Takes 4 + 32 + 8 = 44 pixels off the left for the avatar and 4 + 16 + 8 = 28 off the
            // right for the pencil, so neither is judged as text.
            names.append({ member.id, row.adjusted(4 + 32 + 8, 6, -(4 + 16 + 8), -6) });
        }
        QStringList unreadable
            = teamtest::unreadablePaintedTexts(grid->weekView()->grab().toImage(), days);
        unreadable
            += teamtest::unreadablePaintedTexts(grid->memberColumn()->grab().toImage(), names);
        EXPECT_TRUE(unreadable.isEmpty()) << dark << unreadable.join(u'\n').toStdString();
    }
    // The theme applies to the whole program, so later tests would inherit the dark one. The
    // checks in the loop are EXPECT, so a failure still reaches this line.
    ui::applyTheme(ui::Theme::light());
}

// 450 gives the phone list and 1280 the painted grid. English at 1280 is left out because
// ShowsTheActiveMembersAndMarksAnOverriddenDayOff already writes that picture.
INSTANTIATE_TEST_SUITE_P(Widths, MembersScheduleRender,
    testing::Values(RenderCase { 1280, "pt_BR" }, RenderCase { 1280, "es" },
        RenderCase { 450, "en" }, RenderCase { 450, "pt_BR" }, RenderCase { 450, "es" }),
    [](const auto &info) {
        // Gives names such as 1280_pt_BR. GoogleTest allows only letters, digits and underscores
        // here, and each name must be unique.
        return std::to_string(info.param.width) + "_" + std::string(info.param.language);
    });

} // namespace membersscheduletest
