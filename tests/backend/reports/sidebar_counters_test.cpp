#include "sales_fixture.h"
#include "stand_in_database.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace sidebarcountersbackendtest {

// The companies of the fixture keep no time zone, so their day is the UTC day.
std::string utcInDays(int days)
{
    return QDateTime::currentDateTimeUtc().date().addDays(days).toString(Qt::ISODate).toStdString();
}

TEST(SidebarCounters, CountTodayDueAndOverdueFromTheRecords)
{
    SalesShop s;
    // Two today, one tomorrow and one yesterday: only today's two count, so a past activity
    // doesn't linger in the calendar number.
    for (const int days : { 0, 0, 1, -1 }) {
        s.backend.json("POST", u"/activities"_s,
            Json { { "title", "Install" }, { "scheduled_date", utcInDays(days) } }, s.ann);
    }
    // The open ones of two days ago and of today count. Today's finished one and the one in three
    // days don't, which leaves 2.
    for (const auto &[days, done] : std::vector<std::pair<int, bool>> {
             { -2, false }, { 0, false }, { 0, true }, { 3, false } }) {
        s.backend.json("POST", u"/reminders"_s,
            Json { { "title", "Call" }, { "due_date", utcInDays(days) }, { "is_completed", done } },
            s.ann);
    }
    // Of these four invoices only the first is overdue. The others are due in 2099, still a draft,
    // or paid in full.
    s.invoice(Json { { "due_date", "2020-01-31" } });
    s.invoice(Json { { "due_date", "2099-01-31" } });
    s.invoice(Json { { "status", "draft" }, { "due_date", "2020-01-31" } });
    const QString paid = s.invoice(Json { { "due_date", "2020-01-31" }, { "total", 50 } });
    s.pay(paid, 50);
    // Bob's activity must raise his own count to 1 and leave Ann's at 2.
    s.backend.json("POST", u"/activities"_s,
        Json { { "title", "Bob's" }, { "scheduled_date", utcInDays(0) } }, s.bob);

    const Reply reply = s.backend.get(u"/dashboard/sidebar-counters"_s, s.ann);
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.data(), (Json { { "calendar", 2 }, { "reminders", 2 }, { "invoices", 1 } }));
    const Json bobs = s.backend.get(u"/dashboard/sidebar-counters"_s, s.bob).data();
    EXPECT_EQ(bobs["calendar"], 1);
    EXPECT_EQ(bobs["invoices"], 0);
}

// An installer sees only his own activities: today's count is of those his calendar shows.
TEST(SidebarCounters, TodayCountsTheActivitiesTheMembersCalendarShows)
{
    SalesShop s;
    const QString ivo = s.backend.memberOf(s.ann, u"ivo@example.com"_s, u"fabricator"_s);
    const std::int64_t ivoId = s.backend.userId(ivo).toLongLong();
    // Two activities are assigned to Ivo and one to nobody. The null stands for leaving the field
    // out.
    for (const Json &assigned : { Json(ivoId), Json(ivoId), Json() }) {
        Json fields { { "title", "Install" }, { "scheduled_date", utcInDays(0) } };
        if (!assigned.is_null())
            fields["assigned_to"] = assigned;
        s.backend.json("POST", u"/activities"_s, fields, s.ann);
    }
    // Assigned to nobody, but Ivo takes part in it, which is enough to put it in his calendar: 2
    // assigned + 1 joined = 3.
    s.backend.json("POST", u"/activities"_s,
        Json { { "title", "Measure" }, { "scheduled_date", utcInDays(0) },
            { "participant_ids", Json::array({ ivoId }) } },
        s.ann);

    const QString today = QString::fromStdString(utcInDays(0));
    // One arg call fills both places marked %1, so the range starts and ends on the same day.
    const Json calendar
        = s.backend.get(u"/activities/calendar?start_date=%1&end_date=%1"_s.arg(today), ivo).data();
    const std::size_t shown = calendar["calendar"][today.toStdString()]["activities"].size();
    EXPECT_EQ(shown, 3u);
    EXPECT_EQ(s.backend.get(u"/dashboard/sidebar-counters"_s, ivo).data()["calendar"], shown);
    // Ann sees all four, including the unassigned one that Ivo doesn't.
    EXPECT_EQ(s.backend.get(u"/dashboard/sidebar-counters"_s, s.ann).data()["calendar"], 4);
}

// A reminder is due from its day on, as long as it is not marked done with the value true; one
// of no day or of a day that is none is never due. Each case is added to the others; a mark or
// a day of another kind is refused today, but an older run may have stored one.
TEST(SidebarCounters, CountAReminderFromItsDayUntilItIsDone)
{
    SalesShop s;
    // Asks the backend anew at each call, so every check sees the reminders stored up to then.
    const auto remindersDue = [&s] {
        return s.backend.get(u"/dashboard/sidebar-counters"_s, s.ann).data()["reminders"];
    };
    struct Case {
        const char *what;
        Json dueDate, isCompleted;
        int counted;
    };
    // A null value here means that the field is left out of the reminder.
    const Json absent;
    const Case cases[] = {
        { "yesterday's, open", utcInDays(-1), false, 1 },
        { "a year ago, done", utcInDays(-365), true, 0 },
        { "today's at a time, marked nothing", utcInDays(0) + "T23:59:00", absent, 1 },
        { "today's, marked with the text true", utcInDays(0), "true", 1 },
        { "today's, marked with 1", utcInDays(0), 1, 1 },
        { "tomorrow's, open", utcInDays(1), false, 0 },
        { "of no day", absent, false, 0 },
        { "of a day that is none", "2020-02-30", false, 0 },
        { "of a text", "soon", false, 0 },
        { "of a number", 20200101, false, 0 },
    };
    backendtest::StandInDatabase stored(s.backend.dataFolder());
    int expected = 0;
    for (const Case &c : cases) {
        Json fields { { "title", c.what } };
        if (!c.dueDate.is_null())
            fields["due_date"] = c.dueDate;
        if (!c.isCompleted.is_null())
            fields["is_completed"] = c.isCompleted;
        // A day given as a number, or a mark that is neither absent nor a boolean, goes straight
        // into the store. Text that is no real day, such as 2020-02-30, still goes through the
        // route, which must accept it with 201.
        if (c.dueDate.is_number() || !(c.isCompleted.is_null() || c.isCompleted.is_boolean()))
            stored.addRecord(s.backend.companyId(s.ann), "reminders", fields);
        else
            ASSERT_EQ(s.backend.json("POST", u"/reminders"_s, fields, s.ann).status, 201) << c.what;
        // The running total after each case is 1, 1, 2, 3, 4 and then stays at 4. Checking it
        // every time names the case that broke the count.
        expected += c.counted;
        EXPECT_EQ(remindersDue(), expected) << c.what;
    }
    // One deleted is no longer counted.
    const QString late = salestest::idOf(s.backend.json("POST", u"/reminders"_s,
        Json { { "title", "late" }, { "due_date", utcInDays(-3) } }, s.ann));
    // Three days late, it lifts the count from 4 to 5, and deleting it brings back 4.
    EXPECT_EQ(remindersDue(), expected + 1);
    ASSERT_EQ(s.backend.send("DELETE", u"/reminders/"_s + late, {}, s.ann).status, 200);
    EXPECT_EQ(remindersDue(), expected);
    EXPECT_EQ(s.backend.get(u"/dashboard/sidebar-counters"_s, s.bob).data()["reminders"], 0);
}

} // namespace sidebarcountersbackendtest
