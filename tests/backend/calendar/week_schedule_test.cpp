/*
 * Checks what a weekly calendar view needs from the backend: moving several activities in one
 * request, keeping each user's view settings, and sorting activities into rows by member. The
 * fixture books two activities that the batch tests move and then read back one by one. Reading
 * them after a refused batch matters as much as after an accepted one, since a refusal must leave
 * every date as it was.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// Throws if the reply has no text id, so a failed creation stops the test here instead of passing
// an empty id on.
QString createdIdOf(const Reply &reply)
{
    return QString::fromStdString(reply.data()["id"].get<std::string>());
}

// Ann owns "Oak", with a holiday on 2026-03-10 and two activities on Monday 2026-03-02.
class WeekScheduleStandIn : public testing::Test {
protected:
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
        backend.json("POST",
            u"/companies/"_s + backend.companyId(ann) + u"/settings/calendar/holidays"_s,
            Json { { "date", "2026-03-10" }, { "name", "Founders day" } }, ann);
        // The loop writes through the pointers into the two fixture members. Both bookings carry
        // force_schedule, the flag that takes a batch past a calendar warning further down.
        for (QString *id : { &first, &second })
            *id = createdIdOf(backend.json("POST", u"/activities"_s,
                Json { { "type", "install" }, { "scheduled_date", "2026-03-02" },
                    { "force_schedule", true } },
                ann));
    }

    // Sends the moves as one request. Without force the flag is left out of the body altogether.
    // An empty token stands for Ann, because a default argument cannot name a non-static member.
    Reply batch(const Json &updates, bool force = false, const QString &token = {})
    {
        Json body { { "updates", updates } };
        if (force)
            body["force_schedule"] = true;
        return backend.json(
            "PATCH", u"/activities/batch/reschedule"_s, body, token.isEmpty() ? ann : token);
    }

    // Asks the backend again each time, so the result is the stored date and not what a batch
    // reply claimed.
    std::string dayOf(const QString &id)
    {
        return backend.get(u"/activities/"_s + id, ann).data()["scheduled_date"];
    }

    Json move(const QString &id, const char *date)
    {
        return Json { { "id", id.toStdString() }, { "scheduled_date", date },
            { "scheduled_time", "10:00" }, { "assigned_to", nullptr } };
    }

    BackendProcess backend;
    QString ann, cat, first, second;
};

TEST_F(WeekScheduleStandIn, ABatchMovesAllOrNothing)
{
    const Reply moved
        = batch(Json::array({ move(first, "2026-03-03"), move(second, "2026-03-04") }));
    ASSERT_EQ(moved.status, 200) << moved.bytes.toStdString();
    EXPECT_EQ(dayOf(first), "2026-03-03");
    EXPECT_EQ(dayOf(second), "2026-03-04");

    // The first move is valid and the second names a day that does not exist. The error key counts
    // from zero, so updates.1 is the second move, and the first must not have been carried out.
    Json broken = Json::array({ move(first, "2026-03-05"), move(second, "2026-02-30") });
    const Reply refused = batch(broken);
    EXPECT_EQ(refused.status, 422);
    EXPECT_TRUE(refused.json["errors"].contains("updates.1.scheduled_date"));
    EXPECT_EQ(dayOf(first), "2026-03-03");
    // Cat's company does not have this activity, so she gets 404 and the date stays.
    EXPECT_EQ(batch(Json::array({ move(first, "2026-03-05") }), false, cat).status, 404);
    EXPECT_EQ(dayOf(first), "2026-03-03");
}

TEST_F(WeekScheduleStandIn, ABatchWarnsLikeOneMoveUntilForced)
{
    const Json onHoliday = Json::array({ move(first, "2026-03-05"), move(second, "2026-03-10") });
    const Reply warned = batch(onHoliday);
    EXPECT_EQ(warned.status, 422);
    // A refusal for bad input is also a 422, so the flag is what tells a warning apart. A missing
    // flag reads as false and fails the check.
    EXPECT_EQ(warned.json.value("calendar_warning", false), true);
    // The 5th is no holiday, but its move was held back along with the one to the 10th.
    EXPECT_EQ(dayOf(first), "2026-03-02");
    // The very same moves pass once forced, which shows that only the warning stood in the way.
    EXPECT_EQ(batch(onHoliday, true).status, 200);
    EXPECT_EQ(dayOf(second), "2026-03-10");
}

TEST_F(WeekScheduleStandIn, PreferencesReadEmptyBeforeTheFirstSave)
{
    const Reply empty = backend.get(u"/me/preferences/week-schedule"_s, ann);
    ASSERT_EQ(empty.status, 200);
    // A user who has saved nothing gets usable defaults and a 200, not a 404.
    EXPECT_EQ(empty.data()["hidden_user_ids"], Json::array());
    EXPECT_EQ(empty.data()["view_mode"], "week");
    const Json saved { { "hidden_user_ids", Json::array({ 4 }) }, { "view_mode", "day" },
        { "presets", Json::array() } };
    EXPECT_EQ(backend.json("PUT", u"/me/preferences/week-schedule"_s, saved, ann).status, 200);
    EXPECT_EQ(backend.get(u"/me/preferences/week-schedule"_s, ann).data()["view_mode"], "day");
    // Ann's save must not reach Cat, who still reads the default.
    EXPECT_EQ(backend.get(u"/me/preferences/week-schedule"_s, cat).data()["view_mode"], "week");
}

// Each activity stands in the row of every member who works on it, its assignee or a participant,
// and among the unassigned only when nobody does.
TEST_F(WeekScheduleStandIn, AnActivityStandsInTheRowOfEachMemberWhoWorksOnIt)
{
    const qint64 owner = backend.userId(ann).toLongLong();
    const qint64 fay
        = backend.userId(backend.memberOf(ann, u"fay@example.com"_s, u"member"_s)).toLongLong();
    struct Case {
        const char *name;
        Json people;
        std::vector<qint64> rows; // empty: unassigned
    };
    // In "both" the owner is assignee and participant at once. "nobody" needs an empty object
    // rather than null, because update() below throws on anything but an object.
    const std::vector<Case> cases {
        { "participant", Json { { "participant_ids", Json::array({ fay }) } }, { fay } },
        { "assignee", Json { { "assigned_to", owner } }, { owner } },
        { "both",
            Json { { "assigned_to", owner }, { "participant_ids", Json::array({ fay, owner }) } },
            { owner, fay } },
        { "nobody", Json::object(), {} },
    };
    std::map<std::string, std::string> idOf;
    for (const Case &c : cases) {
        Json body { { "type", "measurement" }, { "scheduled_date", "2026-03-04" },
            { "force_schedule", true } };
        body.update(c.people);
        const Reply created = backend.json("POST", u"/activities"_s, body, ann);
        ASSERT_EQ(created.status, 201) << c.name << " " << created.bytes.toStdString();
        idOf[c.name] = createdIdOf(created).toStdString();
    }
    const Json week
        = backend.get(u"/activities/schedule?start_date=2026-03-02&end_date=2026-03-08"_s, ann)
              .data();
    // Gathers the ids of one day's activities in a set, so count() gives 1 for present and 0 for
    // absent.
    const auto idsIn = [](const Json &day) {
        std::set<std::string> ids;
        for (const Json &activity : day)
            ids.insert(activity["id"].get<std::string>());
        return ids;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = idOf[c.name];
        // Goes through every member's row, not only the expected ones, so an activity in a wrong
        // row fails too. For "participant" that means 1 in Fay's row, 0 in the owner's and 0 among
        // the unassigned.
        for (const Json &member : week["members"]) {
            const qint64 user = member["user_id"].get<qint64>();
            const bool wanted = std::find(c.rows.begin(), c.rows.end(), user) != c.rows.end();
            EXPECT_EQ(idsIn(member["by_date"]["2026-03-04"]).count(id), wanted ? 1u : 0u) << user;
        }
        EXPECT_EQ(idsIn(week["unassigned"]["2026-03-04"]).count(id), c.rows.empty() ? 1u : 0u);
    }
}

} // namespace
