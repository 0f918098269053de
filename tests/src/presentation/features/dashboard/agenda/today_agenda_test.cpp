/*
 * Tests the dashboard's agenda on two levels. The first tests call the helper functions for days,
 * ordering and people directly and build single tiles, with no backend. The TodayAgendaLive tests
 * open the whole dashboard against a running backend that SetUp() fills with activities, then wait
 * for tiles and labels, since the data arrives asynchronously. Their expected counts all derive
 * from those twelve activities.
 */
#include "core/network/api_client.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "presentation/common/shell/dashboard_preferences_provider.h"
#include "presentation/features/dashboard/agenda/agenda_activity_tile.h"
#include "presentation/features/dashboard/agenda/agenda_day.h"
#include "presentation/features/dashboard/agenda/dashboard_today_agenda.h"
#include "presentation/features/dashboard/hero/brief_chip.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace todayagendatest {

using authtest::Json;

// Today and tomorrow map to segments 0 and 1 and get an empty label. Other offsets have no segment
// and need a label instead: a word for yesterday, weekday and date beyond that.
TEST(AgendaSwitcher, SelectsTodayOrTomorrowAndNamesEveryOtherDay)
{
    const AppLocalizations l10n { QLocale(QLocale::English) };
    // Fixes the weekdays expected below: two days on is Thursday the 12th, two days back Sunday
    // the 8th.
    const QDate today(2026, 3, 10); // a Tuesday
    const struct {
        int offset;
        std::optional<int> segment;
        QString label;
    } cases[] = {
        { 0, 0, QString() },
        { 1, 1, QString() },
        { -1, std::nullopt, u"Yesterday"_s },
        { 2, std::nullopt, u"Thu, Mar 12"_s },
        { -2, std::nullopt, u"Sun, Mar 8"_s },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(agendaSegment(c.offset), c.segment) << c.offset;
        EXPECT_EQ(agendaDayLabel(c.offset, agendaDay(today, c.offset), l10n), c.label) << c.offset;
    }
}

// Passing no time makes an untimed activity. Times are zero-padded 24-hour text, so sorting them
// as text also sorts them by time.
ScheduledActivity activity(const QString &id, std::optional<QString> time)
{
    ScheduledActivity made;
    made.id = id;
    made.scheduledTime = std::move(time);
    return made;
}

TEST(AgendaActivities, PutTheUntimedFirstThenFollowTheTimeText)
{
    const QDate day(2026, 3, 10);
    // The day's entries are deliberately out of order, and the next day has one of its own that
    // must not leak in. From late, none, early the result is none, early, late.
    const CalendarDays days { { u"2026-03-10"_s,
                                  { activity(u"late"_s, u"14:00"_s), activity(u"none"_s, {}),
                                      activity(u"early"_s, u"09:00"_s) } },
        { u"2026-03-11"_s, { activity(u"next"_s, u"08:00"_s) } } };
    QStringList ids;
    for (const ScheduledActivity &shown : agendaActivities(days, day))
        ids.append(shown.id);
    EXPECT_EQ(ids, (QStringList { u"none"_s, u"early"_s, u"late"_s }));
    // A date without an entry in the map gives an empty list.
    EXPECT_TRUE(agendaActivities(days, day.addDays(-1)).isEmpty());
}

// The people are told apart by id in these checks; the name is derived from it.
User person(const QString &id)
{
    User made;
    made.id = id;
    made.name = u"Person "_s + id;
    return made;
}

TEST(AgendaPeople, NameTheAssigneeOnceBeforeTheOtherParticipants)
{
    ScheduledActivity both;
    // Person 1 is both assignee and participant, so the result must be 1, 2 and not 1, 1, 2.
    both.assignedUser = person(u"1"_s);
    both.participants = { person(u"1"_s), person(u"2"_s) };
    ScheduledActivity participantsOnly;
    // With no assignee the participants keep their given order.
    participantsOnly.participants = { person(u"3"_s), person(u"4"_s) };
    ScheduledActivity alone;
    alone.assignedUser = person(u"5"_s);
    alone.participants = { person(u"5"_s) };
    const struct {
        const char *name;
        ScheduledActivity activity;
        QStringList ids;
    } cases[] = {
        { "assignee among the participants", both, { u"1"_s, u"2"_s } },
        { "nobody assigned", participantsOnly, { u"3"_s, u"4"_s } },
        { "the assignee alone", alone, { u"5"_s } },
        { "nobody", ScheduledActivity {}, {} },
    };
    for (const auto &c : cases) {
        QStringList ids;
        for (const User &shown : agendaPeople(c.activity))
            ids.append(shown.id);
        EXPECT_EQ(ids, c.ids) << c.name;
    }
}

// An activity's notes are the user's words: markup in them is shown as typed.
TEST(AgendaTile, ShowsTheNotesAsTyped)
{
    ScheduledActivity activity;
    activity.id = u"7"_s;
    activity.notes = u"<b>Bring</b> the <a href='x'>ladder</a>"_s;
    const AgendaActivityTile tile(
        activity, QColor(Qt::blue), AppLocalizations(u"en"_s), false, [] {});
    const auto *notes = tile.findChild<QLabel *>(u"agendaNotes"_s);
    ASSERT_NE(notes, nullptr);
    // A QLabel left on its default format would detect the tags and render them, so the plain
    // format is checked as well as the text.
    EXPECT_EQ(notes->textFormat(), Qt::PlainText);
    EXPECT_EQ(notes->text(), *activity.notes);
}

// The job's countertop area in the user's units and the decimal form of their language.
TEST(AgendaTile, ShowsTheAreaInTheUsersUnits)
{
    ScheduledActivity activity;
    activity.id = u"8"_s;
    Project project;
    // 125 square feet are about 11.61 square metres, shown as 11,6 with the Portuguese decimal
    // comma; the imperial case shows the stored number unconverted.
    project.latestCountertopDrawing = DrawingSummary::fromJson({ { "total_area_sqft", 125 } });
    activity.project = project;
    const struct {
        const char *language;
        bool metric;
        QString shown;
    } cases[] = {
        { "pt_BR", true, u"11,6 m²"_s },
        { "en", false, u"125 sq ft"_s },
    };
    for (const auto &c : cases) {
        const AgendaActivityTile tile(activity, QColor(Qt::blue),
            AppLocalizations(QLocale(QString::fromLatin1(c.language))), c.metric, [] {});
        const auto *area = tile.findChild<QLabel *>(u"agendaArea"_s);
        ASSERT_NE(area, nullptr) << c.language;
        EXPECT_EQ(area->text(), c.shown) << c.language;
    }
}

/// The dashboard against the backend stand-in, for an owner with twelve activities today.
class TodayAgendaLive : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        // An ASSERT failing inside a helper leaves only that helper; this wrapper ends SetUp()
        // too.
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        // A company with a project is past getting started: the dashboard shows every card.
        testsupport::awaitTask(container.read(apiClientProvider)
                                   ->post(u"/projects"_s, Json { { "title", "Walnut kitchen" } }));
        // Taken from the application's own clock, so the activities land on the day the dashboard
        // regards as today.
        today = container.read(appClockProvider)->now().date();
        untimed = add(std::nullopt);
        // One untimed activity and eleven from 18:00 down to 08:00 make twelve. They are posted
        // latest first, so a list merely in creation order would fail the order checks.
        for (int hour = 18; hour >= 8; --hour)
            add(QTime(hour, 0).toString(u"HH:mm"_s));
    }

    // Posts one scheduled activity for today and returns its id as text. Without a time the field
    // is left out of the request altogether.
    QString add(const std::optional<QString> &time)
    {
        Json fields { { "type", "measurement" }, { "status", "scheduled" },
            { "scheduled_date", today.toString(Qt::ISODate).toStdString() },
            { "force_schedule", true } };
        if (time)
            fields["scheduled_time"] = time->toStdString();
        const Json id = testsupport::awaitTask(
            container.read(apiClientProvider)->post(u"/activities"_s, fields))
                            .data["data"]["id"];
        // dump() puts quotes around a string id but not around a number; removing them gives the
        // same plain text in both cases.
        return QString::fromStdString(id.dump()).remove(u'"');
    }

    // isHidden() reports a widget's own flag and ignores its ancestors, so the parent is asked as
    // well; otherwise tiles inside a hidden container would be counted.
    [[nodiscard]] QList<AgendaActivityTile *> tiles() const
    {
        QList<AgendaActivityTile *> shown;
        for (auto *tile : window->findChildren<AgendaActivityTile *>()) {
            if (!tile->isHidden() && !tile->parentWidget()->isHidden())
                shown.append(tile);
        }
        return shown;
    }

    QDate today;
    // Id of the activity without a time, which the agenda has to list first.
    QString untimed;
};

TEST_F(TodayAgendaLive, ListsTenInTimeOrderStepsThroughTheDaysAndOpensAnActivity)
{
    preferences().setBool(dashboardprefs::kSidebarCollapsedKey, true);
    open(u"/dashboard"_s, QLocale(QLocale::English), QSize(1280, 900));
    DashboardTodayAgenda *agenda = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        agenda = window->findChild<DashboardTodayAgenda *>();
        // Ten of the twelve are listed; the remaining two are what the button below announces.
        return agenda && tiles().size() == 10;
    }));
    EXPECT_EQ(tiles().first()->objectName(), u"agendaActivity_"_s + untimed);
    // The untimed tile comes first, so the earliest hour is at index 1. Only the first five
    // characters are compared, whatever follows the start time.
    EXPECT_EQ(tiles().at(1)->findChild<QLabel *>(u"agendaTime"_s)->text().left(5), u"08:00"_s);
    auto *more = window->findChild<QAbstractButton *>(u"agendaViewMore"_s);
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->text(), u"View 2 more"_s);
    EXPECT_NE(window->findChild<QWidget *>(u"dashboardSectionAdd"_s), nullptr);
    render(u"today-agenda"_s);

    QTest::mouseClick(window->findChild<QAbstractButton *>(u"agendaNextDay"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return agenda->offset() == 1 && tiles().isEmpty(); }));
    // Having no tiles does not by itself tell an empty day from one still being read, so the
    // message is waited for too.
    EXPECT_TRUE(testsupport::waitUntil([this] {
        const auto *empty = window->findChild<QLabel *>(u"dashboardEmptyMessage"_s);
        return empty && empty->text() == u"No activities scheduled"_s;
    }));
    // Jumps straight from tomorrow to yesterday, a day outside the two segments, so the label must
    // become visible.
    agenda->setOffset(-1);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        const auto *label = window->findChild<QLabel *>(u"agendaDayLabel"_s);
        return label && label->isVisible() && label->text() == u"Yesterday"_s;
    }));

    agenda->setOffset(0);
    ASSERT_TRUE(testsupport::waitUntil([this] { return tiles().size() == 10; }));
    QTest::mouseClick(tiles().first(), Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([this] {
        // The first tile is the untimed activity again, so its id has to end the route.
        return location() == u"/calendar/activity/"_s + untimed;
    })) << location().toStdString();
}

// An installer sees only his own activities: the hero's Today count is of those his agenda
// lists, not of the company's twelve.
TEST_F(TodayAgendaLive, AnInstallersTodayCountIsOfTheActivitiesHisAgendaLists)
{
    const Json login = addSignedInMember(u"Ivo Reis"_s, u"ivo@shop.com"_s, "fabricator");
    // Kept as JSON so that it goes back in the request with the type it came in.
    const Json ivo = login["data"]["user"]["id"];
    ASSERT_FALSE(ivo.is_null()) << login.dump();
    const QString installation = postedId(u"/activities"_s,
        Json { { "type", "install" }, { "status", "scheduled" },
            { "scheduled_date", today.toString(Qt::ISODate).toStdString() },
            { "scheduled_time", "09:00" }, { "assigned_to", ivo }, { "force_schedule", true } });
    // Switches the session after the activity is posted and before the dashboard opens, so the
    // dashboard reads as the new member.
    ASSERT_TRUE(testsupport::awaitTask(
        container.notifier(authProvider)->login(u"ivo@shop.com"_s, u"long enough 1"_s)));
    preferences().setBool(dashboardprefs::kSidebarCollapsedKey, true);
    open(u"/dashboard"_s, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(testsupport::waitUntil([this] { return tiles().size() == 1; })) << tiles().size();
    EXPECT_EQ(tiles().first()->objectName(), u"agendaActivity_"_s + installation);
    // The company now has thirteen activities today, twelve from SetUp() and this one; a chip
    // counting them all would not show 1.
    EXPECT_TRUE(testsupport::waitUntil([this] {
        const auto *chip = window->findChild<BriefChip *>(u"heroTodayChip"_s);
        return chip && chip->countText() == u"1"_s;
    }));
}

// A card whose read failed says so with a retry, never an empty list: once the stand-in answers
// again, the retry reads the day's activities.
TEST_F(TodayAgendaLive, AFailedReadShowsItsRetryWhichReadsTheDayAgain)
{
    preferences().setBool(dashboardprefs::kSidebarCollapsedKey, true);
    // Stopped after SetUp() has signed in and posted, but before the dashboard opens, so its first
    // read fails.
    backend->stop();
    open(u"/dashboard"_s, QLocale(QLocale::English), QSize(1280, 900));
    QWidget *failure = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *agenda = window->findChild<DashboardTodayAgenda *>();
        // Looked up afresh on each poll, since neither the agenda nor its error need exist at the
        // first one.
        failure = agenda ? agenda->findChild<QWidget *>(u"agendaError"_s) : nullptr;
        return failure && failure->isVisible();
    }));
    EXPECT_TRUE(tiles().isEmpty());
    // The search is confined to the agenda, so an empty message in another card does not count.
    EXPECT_EQ(window->findChild<DashboardTodayAgenda *>()->findChild<QLabel *>(
                  u"dashboardEmptyMessage"_s),
        nullptr);
    auto *retry = failure->findChild<QAbstractButton *>(u"errorStateRetry"_s);
    ASSERT_NE(retry, nullptr);

    // The backend has to answer again before the click, or the retry would fail as well.
    ASSERT_TRUE(backend->startAgain());
    QTest::mouseClick(retry, Qt::LeftButton);
    // The activities posted in SetUp() are still there after the restart, so the list shows its
    // ten again.
    EXPECT_TRUE(testsupport::waitUntil([this] { return tiles().size() == 10; }));
}

} // namespace todayagendatest
