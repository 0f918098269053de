/*
 * Checks the task endpoints by sending HTTP requests to a backend process and comparing the
 * replies. The fixture signs up two companies, and the tests then create tasks through its helper
 * and read them back as lists of titles, counts or single records. A request from the second
 * company runs through many of the tests and must find nothing of the first's. Lists are compared
 * whole, so a task too many, one missing or one out of order fails the test.
 */
#include "backend_process.h"
#include "stand_in_database.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// Ann owns "Oak" with Bob as a member; Cat owns "Elm".
class Tasks : public testing::Test {
protected:
    // Ann must come first, since Bob joins her company through her token. Both of them can then
    // act on Oak's tasks, while Cat's token serves for requests from outside.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        bob = backend.memberOf(ann, u"bob@example.com"_s, u"admin"_s);
        cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
    }

    // Creates a task as the token's user and returns its id. An empty due date is left out of the
    // body rather than sent as an empty string. The id is converted straight to a string, so a
    // reply whose id is not text throws and fails the calling test.
    std::string task(const QString &token, const char *title, const QString &assignee,
        const QString &due, const char *status = "pending")
    {
        Json fields = Json { { "title", title }, { "assigned_to", assignee.toStdString() },
            { "status", status } };
        if (!due.isEmpty())
            fields["due_date"] = due.toStdString();
        return backend.json("POST", u"/tasks"_s, fields, token).data()["id"];
    }

    // Keeps the order of the reply and any duplicates, so comparing the result with a vector
    // checks order and count as well as content.
    std::vector<std::string> titles(const QString &path, const QString &token)
    {
        std::vector<std::string> result;
        for (const Json &t : backend.get(path, token).data())
            result.push_back(t["title"]);
        return result;
    }

    // GoogleTest builds the fixture anew for each test, so each has its own backend process. That
    // is why the same addresses can be signed up every time and totals can be stated exactly.
    BackendProcess backend;
    QString ann, bob, cat;
};

TEST_F(Tasks, TodayRequestedAndCountsComeFromWhoHoldsAndWhoMadeEachTask)
{
    const QString annId = backend.userId(ann);
    const QString bobId = backend.userId(bob);
    // Dates are taken relative to the current day because the today list, the overdue count and
    // the completed count depend on it.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const QString yesterday = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
    const QString tomorrow = QDate::currentDate().addDays(1).toString(Qt::ISODate);
    task(ann, "due today", annId, today);
    task(ann, "late", annId, yesterday, "in_progress");
    task(ann, "later", annId, tomorrow);
    task(ann, "done", annId, yesterday, "completed");
    task(ann, "for bob", bobId, today);
    // With no due date this one stays out of Ann's today list, yet it still counts among the tasks
    // she holds.
    task(bob, "from bob", annId, {});

    // Today also takes what is overdue and still open, so "late" is in. "later" is not due yet,
    // and "done" is completed.
    EXPECT_EQ(titles(u"/tasks/today"_s, ann), (std::vector<std::string> { "due today", "late" }));
    // Requested lists what Ann made and someone else holds, so neither her own tasks nor Bob's
    // request to her appear.
    EXPECT_EQ(titles(u"/tasks/requested"_s, ann), (std::vector<std::string> { "for bob" }));
    EXPECT_EQ(titles(u"/tasks/today"_s, bob), (std::vector<std::string> { "for bob" }));
    EXPECT_TRUE(titles(u"/tasks/today"_s, cat).empty());
    const Json stats = backend.get(u"/tasks/stats"_s, ann).data();
    // The counts cover what Ann holds, whoever made it: "due today", "late", "later", "done" and
    // "from bob" make 5. Three of them are pending and one is in progress. Only "late" is overdue,
    // because "done" shares its date but is completed.
    EXPECT_EQ(stats["total"], 5);
    EXPECT_EQ(stats["pending"], 3);
    EXPECT_EQ(stats["in_progress"], 1);
    EXPECT_EQ(stats["overdue"], 1);
    EXPECT_EQ(stats["completed_today"], 0);
    // The plain list is wider than the counts, since it adds what Ann made for others. "for bob"
    // comes in and the completed "done" is filtered out: 5 - 1 + 1 = 5.
    EXPECT_EQ(backend.get(u"/tasks?status=pending,in_progress&per_page=20&page=1"_s, ann)
                  .json["meta"]["total"],
        5); // held by Ann or made by her, open
}

TEST_F(Tasks, CompletingStampsTheTimeAndReopeningClearsIt)
{
    const std::string id = task(ann, "measure", backend.userId(ann), {});
    const QString path = u"/tasks/"_s + QString::fromStdString(id);
    // Only the status is sent; the completion time must come from the backend.
    EXPECT_FALSE(backend.json("PATCH", path, Json { { "status", "completed" } }, ann)
                     .data()["completed_at"]
                     .is_null());
    EXPECT_EQ(backend.get(u"/tasks/stats"_s, ann).data()["completed_today"], 1);
    EXPECT_TRUE(backend.json("PATCH", path, Json { { "status", "pending" } }, ann)
                    .data()["completed_at"]
                    .is_null());
    // Neither an unknown status nor a request from another company may change the task. The last
    // line proves it, because the reopening above left the status at pending.
    EXPECT_EQ(backend.json("PATCH", path, Json { { "status", "finished" } }, ann).status, 422);
    EXPECT_EQ(backend.json("PATCH", path, Json { { "status", "completed" } }, cat).status, 404);
    EXPECT_EQ(backend.get(path, ann).data()["status"], "pending");
}

// A deleted task leaves the lists for the trash; another company's is not found.
TEST_F(Tasks, ADeletedTaskGoesToTheTrashAndAnotherCompanysIsNotFound)
{
    const std::string id = task(ann, "order hinges", backend.userId(ann), {});
    const QString path = u"/tasks/"_s + QString::fromStdString(id);
    // Cat tries while the task still exists, so her 404 comes from the company check and not from
    // a task already gone. The read after it shows that nothing was deleted.
    EXPECT_EQ(backend.send("DELETE", path, {}, cat).status, 404);
    EXPECT_EQ(backend.get(path, ann).status, 200);
    // Bob neither made nor holds this task; belonging to the company as an admin is enough to
    // delete it.
    EXPECT_EQ(backend.send("DELETE", path, {}, bob).status, 200);
    EXPECT_EQ(backend.get(path, ann).status, 404);
    EXPECT_TRUE(titles(u"/tasks"_s, ann).empty());
    EXPECT_EQ(
        backend
            .send("POST", u"/trash/tasks/"_s + QString::fromStdString(id) + u"/restore"_s, {}, ann)
            .status,
        200);
    // Restoring brings the task back into the ordinary list, not just out of the trash.
    EXPECT_EQ(titles(u"/tasks"_s, ann), std::vector<std::string> { "order hinges" });
}

// The task form sends every member it shows; a status among them stamps or clears the times it
// governs, whatever else the body holds (a body of eight members took the stand-in down).
TEST_F(Tasks, TheWholeFormSavedSetsTheTimesItsStatusGoverns)
{
    const std::string id = task(ann, "measure", backend.userId(ann), {});
    const QString path = u"/tasks/"_s + QString::fromStdString(id);
    // One task goes through all six steps, so each starts from the state the last one left.
    // Pending follows completed and must clear the time; completed under PUT follows snoozed and
    // must set it again.
    for (const char *method : { "PATCH", "PUT" }) {
        for (const char *status : { "completed", "pending", "snoozed" }) {
            SCOPED_TRACE(std::string(method) + " " + status);
            // These are the eight members the comment above speaks of. The nulls are sent on
            // purpose as members of the body, which is not the same as leaving them out.
            const Json form { { "title", "Measure the Lima kitchen" },
                { "description", "Both walls, ceiling height" }, { "priority", "medium" },
                { "status", status }, { "due_date", nullptr }, { "source_type", nullptr },
                { "metadata", nullptr }, { "photos", Json::array() } };
            const Reply saved = backend.json(method, path, form, ann);
            ASSERT_EQ(saved.status, 200) << saved.bytes.toStdString();
            EXPECT_EQ(saved.data()["status"], status);
            // Both sides are booleans: the time must be null exactly when the status is not
            // completed.
            EXPECT_EQ(saved.data()["completed_at"].is_null(), std::string(status) != "completed");
            EXPECT_EQ(saved.data()["title"], "Measure the Lima kitchen");
        }
    }
    // A task snoozed keeps the time it is snoozed until.
    const Reply snoozed = backend.json("PATCH", path,
        Json { { "status", "snoozed" }, { "snoozed_until", "2027-01-09T09:00:00Z" } }, ann);
    ASSERT_EQ(snoozed.status, 200) << snoozed.bytes.toStdString();
    EXPECT_EQ(snoozed.data()["snoozed_until"], "2027-01-09T09:00:00Z");
}

TEST_F(Tasks, OnlyTheAuthorRemovesAComment)
{
    const std::string id = task(ann, "measure", backend.userId(ann), {});
    const QString comments = u"/tasks/"_s + QString::fromStdString(id) + u"/comments"_s;
    // Bob comments on a task Ann made and holds, so the author of the comment and the holder of
    // the task are different people.
    const Reply added = backend.json("POST", comments, Json { { "body", "On it" } }, bob);
    ASSERT_EQ(added.status, 201);
    EXPECT_EQ(added.data()["user_id"], backend.userId(bob).toStdString());
    EXPECT_EQ(added.data()["task_id"], id);
    // An empty body is refused as invalid, while Cat gets 404 because for her the task does not
    // exist. Neither may leave a comment behind, which the count of one below confirms.
    EXPECT_EQ(backend.json("POST", comments, Json { { "body", "" } }, bob).status, 422);
    EXPECT_EQ(backend.json("POST", comments, Json { { "body", "x" } }, cat).status, 404);
    const QString comment = comments + u'/' + QString::fromStdString(added.data()["id"]);
    // Ann owns the company, made the task and holds it, and still may not remove Bob's comment.
    // The answer is 403 and not 404 because she is allowed to see it.
    EXPECT_EQ(backend.send("DELETE", comment, {}, ann).status, 403);
    EXPECT_EQ(backend.get(comments, ann).data().size(), 1u);
    EXPECT_EQ(backend.send("DELETE", comment, {}, bob).status, 200);
}

TEST_F(Tasks, AMentionNotifiesTheMembersNamedAndNobodyElse)
{
    const std::string id = task(ann, "measure", backend.userId(bob), {});
    const QString comments = u"/tasks/"_s + QString::fromStdString(id) + u"/comments"_s;
    // Bob is named twice, Ann names herself, Cat belongs to another company.
    const Json mentioned
        = Json::array({ backend.userId(bob).toStdString(), backend.userId(bob).toStdString(),
            backend.userId(ann).toStdString(), backend.userId(cat).toStdString() });
    const Reply added = backend.json("POST", comments,
        Json { { "body", "@Bob the sink?" }, { "mentioned_user_ids", mentioned } }, ann);
    ASSERT_EQ(added.status, 201);
    // The stored list drops the repeat and the outsider and keeps the order of first naming: Bob,
    // Bob, Ann, Cat becomes Bob, Ann. Ann stays in it although she gets no notification for naming
    // herself.
    EXPECT_EQ(added.data()["mentioned_user_ids"],
        Json::array({ backend.userId(bob).toStdString(), backend.userId(ann).toStdString() }));

    // Collects the texts of a user's mention notifications. Filtering by type keeps notifications
    // of other kinds, should there be any, from upsetting the exact comparisons.
    const auto mentionsOf = [this](const QString &token) {
        std::vector<std::string> bodies;
        for (const Json &n : backend.get(u"/notifications"_s, token).data()) {
            if (n["type"] == "task_comment_mention")
                bodies.push_back(n["body"]);
        }
        return bodies;
    };
    // One entry, not two: naming Bob twice must notify him once.
    EXPECT_EQ(mentionsOf(bob), std::vector<std::string> { "@Bob the sink?" });
    EXPECT_TRUE(mentionsOf(ann).empty());
    EXPECT_TRUE(mentionsOf(cat).empty());
    // The mentions must be a list; a bare string is refused instead of being read as a name or a
    // group.
    EXPECT_EQ(
        backend
            .json("POST", comments, Json { { "body", "x" }, { "mentioned_user_ids", "all" } }, ann)
            .status,
        422);
}

} // namespace

// The lists filter a company's tasks themselves, so every one of a large shop must reach them.
TEST_F(Tasks, EveryTaskOfALargeShopReachesTheListsTodayAndTheCounts)
{
    // 1004 routine tasks from the loop and one more after it make 1005. At 100 a page that is ten
    // full pages and an eleventh of 5.
    constexpr int kTasks = 1005;
    const QString annId = backend.userId(ann);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    for (int i = 1; i < kTasks; ++i)
        ASSERT_FALSE(task(ann, "routine", annId, {}).empty());
    // The newest task is the only one with a due date and the only one in progress. The filtered
    // lists below can therefore find it only if the backend reads through to the very last record.
    task(ann, "the last", annId, today, "in_progress");

    const Reply last = backend.get(u"/tasks?per_page=100&page=11"_s, ann);
    ASSERT_EQ(last.status, 200) << last.bytes.toStdString();
    EXPECT_EQ(last.data().size(), 5u);
    EXPECT_EQ(last.data().back()["title"], "the last");
    EXPECT_EQ(last.json["meta"],
        (Json { { "current_page", 11 }, { "last_page", 11 }, { "per_page", 100 },
            { "total", kTasks } }));
    EXPECT_EQ(
        titles(u"/tasks?status=in_progress"_s, ann), (std::vector<std::string> { "the last" }));
    EXPECT_EQ(titles(u"/tasks/today"_s, ann), (std::vector<std::string> { "the last" }));
    EXPECT_EQ(backend.get(u"/tasks/stats"_s, ann).data()["total"], kTasks);
}

// Who holds or made a task is its id as a whole number or as text, nothing else: a write names
// nobody else, and what an older run stored otherwise holds nobody. A task of no state is
// pending. Each list takes exactly the tasks its rule names, in the order they were made.
TEST_F(Tasks, EachListTakesTheTasksItsRuleNames)
{
    const std::string annId = backend.userId(ann).toStdString();
    const std::string bobId = backend.userId(bob).toStdString();
    const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
    const std::string project
        = backend.json("POST", u"/projects"_s, Json { { "title", "Oak kitchen" } }, ann)
              .data()["id"];
    const QString projectId = QString::fromStdString(project);
    backendtest::StandInDatabase stored(backend.dataFolder());
    // Adds one task, either through the API or straight into the backend's stored data. The second
    // way passes by the checks on a write, which would refuse these holders, so it must name the
    // creator itself and does not use the token.
    const auto made = [&](const QString &token, Json fields, bool byAnOlderRun) {
        if (byAnOlderRun) {
            fields["created_by"] = annId;
            stored.addRecord(backend.companyId(ann), "tasks", fields);
            return;
        }
        const Reply reply = backend.json("POST", u"/tasks"_s, fields, token);
        EXPECT_EQ(reply.status, 201) << reply.bytes.toStdString();
    };
    // A null here means that the member is left out of the body, not that null is sent.
    const Json absent;
    struct Task {
        const char *title;
        bool byBob;
        Json assignedTo, status;
        bool onProject;
        bool byAnOlderRun = false;
    };
    // Each title says what is special about the row. The fraction guards against cutting a number
    // down: an id of 7 would give 7.5, which must not end up with user 7. True must likewise not
    // pass for user 1. The order of the rows is the order expected in the lists below.
    const Task tasks[] = {
        { "held as a number", false, std::stoll(annId), "pending", true },
        { "held as text", false, annId, "in_progress", false },
        { "of no state", false, annId, absent, false },
        { "snoozed", false, annId, "snoozed", true },
        { "held by true", false, true, "pending", false, true },
        { "held by a fraction", false, std::stod(annId) + 0.5, "pending", false, true },
        { "held by nobody", false, absent, "pending", false },
        { "made by Bob for Ann", true, annId, "pending", false },
        { "made by Bob for Bob", true, bobId, "pending", true },
        { "made by Ann for Bob", false, bobId, "completed", false },
    };
    for (const Task &t : tasks) {
        Json fields { { "title", t.title }, { "due_date", today } };
        if (!t.assignedTo.is_null())
            fields["assigned_to"] = t.assignedTo;
        if (!t.status.is_null())
            fields["status"] = t.status;
        if (t.onProject)
            fields["project_id"] = project;
        made(t.byBob ? bob : ann, fields, t.byAnOlderRun);
    }
    // The same two holders that were stored directly above are refused when they come through the
    // API, and they add no task to the lists that follow.
    for (const Json &odd : { Json(true), Json(std::stod(annId) + 0.5) }) {
        const Reply refused = backend.json(
            "POST", u"/tasks"_s, Json { { "title", "odd" }, { "assigned_to", odd } }, ann);
        EXPECT_EQ(refused.status, 422) << refused.bytes.toStdString();
    }
    using Titles = std::vector<std::string>;
    // Ann's plain lists hold what she made or holds, so "made by Bob for Bob" shows only with
    // all=true. The tasks with odd holders are in them because she made them, and they count as
    // requested because she does not hold them. The snoozed task is due today but stays out of
    // today's list.
    const std::pair<QString, Titles> lists[] = {
        { u"/tasks/today"_s,
            { "held as a number", "held as text", "of no state", "made by Bob for Ann" } },
        { u"/tasks?status=pending"_s,
            { "held as a number", "of no state", "held by true", "held by a fraction",
                "held by nobody", "made by Bob for Ann" } },
        { u"/tasks?status=snoozed,completed"_s, { "snoozed", "made by Ann for Bob" } },
        { u"/tasks?created_by_me=true&status=pending"_s,
            { "held as a number", "of no state", "held by true", "held by a fraction",
                "held by nobody" } },
        { u"/tasks?project_id="_s + projectId, { "held as a number", "snoozed" } },
        { u"/tasks?project_id="_s + projectId + u"&all=true"_s,
            { "held as a number", "snoozed", "made by Bob for Bob" } },
        { u"/tasks/requested"_s,
            { "held by true", "held by a fraction", "held by nobody", "made by Ann for Bob" } },
    };
    for (const auto &[path, expected] : lists)
        EXPECT_EQ(titles(path, ann), expected) << path.toStdString();
    // Bob has three: the two he made and the one Ann made for him. With two a page, the third is
    // alone on page 2.
    EXPECT_EQ(titles(u"/tasks?per_page=2&page=2"_s, bob),
        (Titles { "made by Ann for Bob" })); // Bob's: made by him or held by him
    // Asking for all still means all of one's own company, and Cat's has no tasks.
    EXPECT_EQ(titles(u"/tasks?all=true"_s, cat), Titles());
    // Held by Ann: as a number, as text, of no state, snoozed, and the one made by Bob for her.
    EXPECT_EQ(backend.get(u"/tasks/stats"_s, ann).data()["total"], 5);

    // A page past the last, however far, is empty and keeps the count.
    const Reply far = backend.get(u"/tasks?per_page=100&page=999999999999999999"_s, ann);
    // Multiplying this page number by 100 to find an offset would overflow 64 bits, so the backend
    // must cope with it without failing or wrapping round to a real page.
    ASSERT_EQ(far.status, 200);
    EXPECT_TRUE(far.data().empty());
    // Ten tasks were stored, and all but "made by Bob for Bob" are Ann's to see.
    EXPECT_EQ(far.json["meta"]["total"], 9);
    EXPECT_EQ(far.json["meta"]["last_page"], 1);
}

// A follow-up raised after a visit names its people as a list: the first of them holds it and
// finds it among his own tasks, with who raised it and its job, and the field issues list takes
// only such follow-ups.
TEST_F(Tasks, AFollowUpIsHeldByTheFirstItNamesAndListedAmongTheFieldIssues)
{
    const QString dee = backend.memberOf(ann, u"dee@example.com"_s, u"admin"_s);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // The holders come as a list of numbers, Ann before Dee, and no assigned_to is sent; the
    // backend has to derive it.
    const Json followUp { { "title", "W1830 wall cabinet never arrived" }, { "status", "pending" },
        { "source_type", "manual" }, { "source_action", "follow_up" },
        { "due_date", today.toStdString() },
        { "assigned_to_ids",
            Json::array({ std::stoll(backend.userId(ann).toStdString()),
                std::stoll(backend.userId(dee).toStdString()) }) } };
    Json onTheJob = followUp;
    onTheJob["project_id"]
        = backend.json("POST", u"/projects"_s, Json { { "title", "Oak kitchen" } }, ann)
              .data()["id"];
    const Reply raised = backend.json("POST", u"/tasks"_s, onTheJob, bob);
    ASSERT_EQ(raised.status, 201) << raised.bytes.toStdString();
    // A plain task beside the follow-up, to show what the follow_ups filter leaves out. It has no
    // due date, so it is not in today's list either.
    task(ann, "order hinges", backend.userId(ann), {});

    using Titles = std::vector<std::string>;
    const Titles onlyTheFollowUp { "W1830 wall cabinet never arrived" };
    // Dee is named second, so she does not hold the task, and she did not make it; her own list
    // stays empty.
    EXPECT_EQ(titles(u"/tasks?status=pending,in_progress,snoozed"_s, dee), Titles());
    EXPECT_EQ(titles(u"/tasks/today"_s, ann), onlyTheFollowUp);
    EXPECT_EQ(titles(u"/tasks?status=pending&all=true&follow_ups=true"_s, ann), onlyTheFollowUp);
    EXPECT_EQ(titles(u"/tasks?status=pending"_s, ann),
        (Titles { "W1830 wall cabinet never arrived", "order hinges" }));
    EXPECT_TRUE(titles(u"/tasks?status=pending&all=true&follow_ups=true"_s, cat).empty());

    // The follow-up was made before the other task, so it comes first in the list.
    const Json shown = backend.get(u"/tasks?status=pending"_s, ann).data()[0];
    // The id went in as a number within a list and is read back as text in a single member.
    EXPECT_EQ(shown["assigned_to"], backend.userId(ann).toStdString());
    EXPECT_EQ(
        shown["assigned_user"]["name"], backend.get(u"/auth/user"_s, ann).data()["user"]["name"]);
    EXPECT_EQ(shown["creator"]["name"], backend.get(u"/auth/user"_s, bob).data()["user"]["name"]);
    EXPECT_EQ(shown["project"]["name"], "Oak kitchen");
    EXPECT_EQ(backend.get(u"/tasks/stats"_s, ann).data()["total"], 2);
}
