#include "backend_process.h"
#include "server/query_plans.h"

#include "data/models/calendar/scheduled_activity.h"
#include "support/temporary_data_folder.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;

namespace {

// Ann's project "Oak kitchen" has a drawing of 14 boxes, a range and a filler strip; Ivy, an
// installer, takes part in its installation on 2026-03-02, to which nobody else is assigned.
class ActivityViewsStandIn : public testing::Test {
protected:
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        ivy = backend.memberOf(ann, u"ivy@example.com"_s, u"fabricator"_s);
        project = backend.json("POST", u"/projects"_s, Json { { "title", "Oak kitchen" } }, ann)
                      .data()["id"]
                      .get<std::string>();
        Json placements = Json::array();
        for (int box = 0; box < 14; ++box)
            placements.push_back(Json { { "id", "b" + std::to_string(box) }, { "wall_id", "w1" },
                { "catalog_item_id", "1" } });
        placements.push_back(
            Json { { "id", "range" }, { "wall_id", "w1" }, { "appliance", "range" } });
        placements.push_back(Json { { "id", "filler-1" }, { "wall_id", "w1" } });
        const auto saved
            = backend.json("PUT", u"/projects/"_s + QString::fromStdString(project) + u"/layout"_s,
                Json { { "version", 0 }, { "walls", Json::array({ Json { { "id", "w1" } } }) },
                    { "placements", placements } },
                ann);
        ASSERT_EQ(saved.status, 200) << saved.bytes.toStdString();
        const auto created = backend.json("POST", u"/activities"_s,
            Json { { "type", "install" }, { "scheduled_date", "2026-03-02" },
                { "scheduled_time", "09:00" }, { "project_id", project },
                { "participant_ids", Json::array({ backend.userId(ivy).toLongLong() }) },
                { "force_schedule", true } },
            ann);
        ASSERT_EQ(created.status / 100, 2) << created.bytes.toStdString();
        activity = QString::fromStdString(created.data()["id"].get<std::string>());
    }

    BackendProcess backend;
    QString ann, ivy, activity;
    std::string project;
};

// Every read the calendar's views make names the participant and the job with its boxes.
TEST_F(ActivityViewsStandIn, EveryViewNamesTheParticipantAndTheProjectWithItsBoxes)
{
    const QString range = u"start_date=2026-03-01&end_date=2026-03-07"_s;
    const auto calendarDay = [&](const Json &body) {
        return body["data"]["calendar"]["2026-03-02"]["activities"].at(0);
    };
    // The participant's row holds it: a participant works on the activity as its assignee does.
    const auto scheduleDay = [&](const Json &body) {
        for (const Json &member : body["data"]["members"])
            if (std::to_string(member["user_id"].get<qint64>())
                == backend.userId(ivy).toStdString())
                return member["by_date"]["2026-03-02"].at(0);
        return Json();
    };
    const auto searched = [&](const Json &body) { return body["data"].at(0); };
    const auto alone = [&](const Json &body) { return body["data"]; };
    const struct {
        const char *view;
        QString path;
        std::function<Json(const Json &)> activityIn;
    } reads[] = {
        { "calendar", u"/activities/calendar?"_s + range, calendarDay },
        { "week schedule", u"/activities/schedule?"_s + range, scheduleDay },
        { "search", u"/activities?q=oak"_s, searched },
        { "activity page", u"/activities/"_s + activity, alone },
    };
    for (const auto &read : reads) {
        SCOPED_TRACE(read.view);
        const auto reply = backend.get(read.path, ann);
        ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
        const Json shown = read.activityIn(reply.json);
        ASSERT_EQ(shown["participants"].size(), 1u) << shown.dump();
        EXPECT_EQ(shown["participants"][0]["id"], backend.userId(ivy).toStdString());
        EXPECT_FALSE(shown["participants"][0]["name"].get<std::string>().empty());
        EXPECT_EQ(shown["project"]["id"], project);
        EXPECT_EQ(shown["project"]["title"], "Oak kitchen");
        EXPECT_EQ(shown["project"]["box_count"], 14);
    }
}

// Booked with Ivy as its one participant, the installation is Ivy's, and Ann made it; a change
// of participants moves the assignee only when it leaves them, unless the change names one.
TEST_F(ActivityViewsStandIn, TheAssigneeFollowsTheParticipantsAndTheCreatorIsNamed)
{
    const qint64 annId = backend.userId(ann).toLongLong();
    const qint64 ivyId = backend.userId(ivy).toLongLong();
    const auto page = [&] { return backend.get(u"/activities/"_s + activity, ann).data(); };
    const Json booked = page();
    EXPECT_EQ(booked["assigned_to"], ivyId);
    EXPECT_EQ(booked["created_by"], annId);
    EXPECT_EQ(booked["creator"]["id"], backend.userId(ann).toStdString());
    EXPECT_FALSE(booked["creator"]["name"].get<std::string>().empty());

    const struct {
        const char *change;
        Json body;
        Json assignee;
    } changes[] = {
        { "Ann joins: Ivy stays", Json { { "participant_ids", { annId, ivyId } } }, ivyId },
        { "Ivy leaves: Ann takes it", Json { { "participant_ids", { annId } } }, annId },
        { "nobody left: nobody's", Json { { "participant_ids", Json::array() } }, nullptr },
        { "the assignee named wins",
            Json { { "participant_ids", { ivyId } }, { "assigned_to", annId } }, annId },
        { "a note keeps the assignee", Json { { "notes", "Gate code 4411" } }, annId },
    };
    for (const auto &change : changes) {
        SCOPED_TRACE(change.change);
        Json body = change.body;
        body["force_schedule"] = true;
        const auto saved = backend.json("PUT", u"/activities/"_s + activity, body, ann);
        ASSERT_EQ(saved.status, 200) << saved.bytes.toStdString();
        EXPECT_EQ(page()["assigned_to"], change.assignee);
    }
    EXPECT_EQ(page()["created_by"], annId);
}

// An installer who sees only their own activities finds the one they take part in.
TEST_F(ActivityViewsStandIn, AParticipantSeesTheActivityAsTheirOwn)
{
    const auto reply
        = backend.get(u"/activities/calendar?start_date=2026-03-02&end_date=2026-03-02"_s, ivy);
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    const Json day = reply.json["data"]["calendar"]["2026-03-02"]["activities"];
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0]["participants"][0]["id"], backend.userId(ivy).toStdString());
}

// Completing with a stage chosen moves the activity's project there; a stage that cannot be
// reached fails the completion, which is then not saved.
TEST_F(ActivityViewsStandIn, CompletingWithAStageMovesTheProject)
{
    // The installation's sign-off is left for later in these completions.
    const QString completePath = u"/activities/"_s + activity + u"/complete"_s;
    const auto refused = backend.json("POST", completePath,
        Json { { "force", true }, { "skip_sign_off", true }, { "project_stage", "nowhere" } }, ivy);
    EXPECT_EQ(refused.status / 100, 4) << refused.bytes.toStdString();
    EXPECT_NE(backend.get(u"/activities/"_s + activity, ann).data()["status"], "completed");

    const auto completed = backend.json("POST", completePath,
        Json { { "force", true }, { "skip_sign_off", true }, { "project_stage", "invoice" } }, ivy);
    ASSERT_EQ(completed.status, 200) << completed.bytes.toStdString();
    EXPECT_EQ(completed.data()["status"], "completed");
    const Json moved = backend.get(u"/projects/"_s + QString::fromStdString(project), ann).data();
    EXPECT_EQ(moved["kanban_stage"]["slug"], "invoice");
}

// The installer who keeps the project's stage on completing keeps it: the company's rule that
// moves a project on an installation's completion moves it only when no stage was chosen.
TEST_F(ActivityViewsStandIn, TheStageChosenOnCompletionIsKeptPastTheRules)
{
    const QString projectPath = u"/projects/"_s + QString::fromStdString(project);
    ASSERT_LT(
        backend.json("PATCH", projectPath + u"/stage"_s, Json { { "stage", "installation" } }, ann)
            .status,
        300);
    ASSERT_LT(
        backend
            .json("PUT", u"/companies/"_s + backend.companyId(ann) + u"/settings/crm-workflow"_s,
                Json { { "automatic_transitions",
                    Json { { "installation_completed",
                        Json { { "enabled", true }, { "from_slug", nullptr },
                            { "to_slug", "invoice" }, { "require_confirmation", false } } } } } },
                ann)
            .status,
        300);
    const auto completed = backend.json("POST", u"/activities/"_s + activity + u"/complete"_s,
        Json { { "force", true }, { "skip_sign_off", true }, { "project_stage", "installation" } },
        ivy);
    ASSERT_EQ(completed.status, 200) << completed.bytes.toStdString();
    const Json kept = backend.get(projectPath, ann).data();
    EXPECT_EQ(kept["kanban_stage"]["slug"], "installation");
    EXPECT_EQ(kept["stage"], "installation");
}

// The stage is moved only by a member who may move projects on the board: one on the job who
// may not (Fin, of finance, its assignee) is refused, with neither the project moved nor the
// activity completed, and may still complete it without a stage.
TEST_F(ActivityViewsStandIn, OnlyAMemberWhoMayMoveProjectsMovesItsStageOnCompletion)
{
    const QString fin = backend.memberOf(ann, u"fin@example.com"_s, u"finance"_s);
    const auto assigned = backend.json("PUT", u"/activities/"_s + activity,
        Json { { "assigned_to", backend.userId(fin).toLongLong() }, { "force_schedule", true } },
        ann);
    ASSERT_EQ(assigned.status, 200) << assigned.bytes.toStdString();
    const QString completePath = u"/activities/"_s + activity + u"/complete"_s;
    const auto stageOfProject = [&] {
        return backend.get(u"/projects/"_s + QString::fromStdString(project), ann)
            .data()["kanban_stage"]["slug"];
    };
    const Json before = stageOfProject();
    const auto refused = backend.json("POST", completePath,
        Json { { "force", true }, { "skip_sign_off", true }, { "project_stage", "invoice" } }, fin);
    EXPECT_EQ(refused.status, 403) << refused.bytes.toStdString();
    EXPECT_EQ(refused.json["required_permission"], "projects.edit") << refused.bytes.toStdString();
    EXPECT_EQ(stageOfProject(), before);
    EXPECT_NE(backend.get(u"/activities/"_s + activity, ann).data()["status"], "completed");

    const auto completed = backend.json(
        "POST", completePath, Json { { "force", true }, { "skip_sign_off", true } }, fin);
    ASSERT_EQ(completed.status, 200) << completed.bytes.toStdString();
    EXPECT_EQ(completed.data()["status"], "completed");
    EXPECT_EQ(stageOfProject(), before);
}

// Completing the job is for those on it or those who may edit the calendar: another installer
// is refused, and the job stays open for Ivy, who is on it.
TEST_F(ActivityViewsStandIn, AnInstallerOffTheJobMayNotCompleteIt)
{
    const QString ian = backend.memberOf(ann, u"ian@example.com"_s, u"fabricator"_s);
    const QString completePath = u"/activities/"_s + activity + u"/complete"_s;
    const Json body { { "force", true }, { "skip_sign_off", true } };
    const auto refused = backend.json("POST", completePath, body, ian);
    EXPECT_TRUE(refused.status == 403 || refused.status == 404) << refused.bytes.toStdString();
    EXPECT_NE(backend.get(u"/activities/"_s + activity, ann).data()["status"], "completed");

    const auto completed = backend.json("POST", completePath, body, ivy);
    ASSERT_EQ(completed.status, 200) << completed.bytes.toStdString();
    EXPECT_EQ(completed.data()["status"], "completed");
}

} // namespace

namespace {

// Activities a stage booked in an older run, of the status "unconfirmed" and with their kind only
// under `activity_type`, read as the records know them once the data file is opened again.
TEST(ActivityViewsOfAnOlderRun, AStagesActivitiesOfAnUnknownStatusReadAgain)
{
    const testsupport::TemporaryDataFolder folder;
    QString booked;
    {
        queryplans::InProcess shop(folder.path());
        shop.openShop();
        booked = shop.created(u"/activities"_s,
            Json { { "type", "measurement" }, { "scheduled_date", "2026-03-02" },
                { "status", "scheduled" } });
    }
    // The data file as it was before such activities were mended (the schema's version 24),
    // whatever steps came after.
    queryplans::rewriteDataFile(folder.path(),
        "UPDATE records SET data = json_remove(json_set(data, '$.status', 'unconfirmed', "
        "'$.activity_type', 'measurement'), '$.type') WHERE id = "
            + booked.toStdString() + "; PRAGMA user_version = 24");

    queryplans::InProcess reopened(folder.path());
    reopened.signInAgain();
    const ScheduledActivity activity
        = ScheduledActivity::fromJson(reopened.send("GET", u"/activities/"_s + booked));
    EXPECT_EQ(activity.status, ScheduledActivityStatus::Scheduled);
    EXPECT_EQ(activity.type, ScheduledActivityType::Measurement);
}

} // namespace
