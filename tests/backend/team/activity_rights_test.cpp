/*
 * Runs a backend process and checks, over its HTTP routes, what a member with limited rights can
 * see and change among a company's activities. The fixture signs in an owner and such a member and
 * stores three activities that differ only in who is on them, and each test then sends requests
 * with one token or the other. Two kinds of refusal are kept apart: 404 when the caller may not
 * see the activity, 403 when she sees it but lacks the right to change it. After refused writes
 * the tests read back as the owner, because a correct status alone would not prove that nothing
 * was stored.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// The get call throws when the value is not a string, so a reply without the expected id or token
// fails the test at once instead of passing on an empty string.
QString rightsValueText(const Json &value)
{
    return QString::fromStdString(value.get<std::string>());
}

// Ann owns "Oak"; Fay is a member there, who by her role sees only her own activities and may
// not plan the calendar.
class ActivityRights : public testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so no test runs on a half-built
    // company. The order matters: Fay needs Ann's company, and the activities need Fay's id.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        const QString oak = backend.companyId(ann);
        const Reply created
            = backend.json("POST", u"/companies/"_s + oak + u"/team/create-with-user"_s,
                Json { { "name", "Fay" }, { "email", "fay@example.com" },
                    { "password", "fay-secret-1" }, { "role", "member" },
                    { "facility_ids", Json::array() } },
                ann);
        ASSERT_EQ(created.status, 201) << created.bytes.toStdString();
        const Reply login = backend.json("POST", u"/auth/login"_s,
            Json { { "email", "fay@example.com" }, { "password", "fay-secret-1" } });
        ASSERT_EQ(login.status, 200);
        // What is kept is the login token, which the requests take as their last argument. The
        // numeric id that the activity fields need is looked up from it on the next line.
        fay = rightsValueText(login.data()["token"]);
        const qint64 fayId = backend.userId(fay).toLongLong();
        // The three cover each way Fay can relate to an activity: assigned to her, assigned to
        // user 1 with her as participant, and assigned to user 1 without her. The tests rely on id
        // 1 not being Fay's.
        hers = addActivity(Json { { "assigned_to", fayId } });
        along = addActivity(
            Json { { "assigned_to", 1 }, { "participant_ids", Json::array({ fayId }) } });
        others = addActivity(Json { { "assigned_to", 1 } });
    }

    // Posts as Ann whoever the activity is for, so creating test data never depends on the rights
    // under test. The fields are taken by value and completed here, leaving the caller's object
    // unchanged and reusable.
    QString addActivity(Json fields)
    {
        // These assignments overwrite whatever the caller passed, so each activity made here
        // starts as a scheduled installation on 2026-03-03 at 09:00. A test that needs other dates
        // has to post its own.
        fields["type"] = "install";
        fields["status"] = "scheduled";
        fields["scheduled_date"] = "2026-03-03";
        fields["scheduled_time"] = "09:00";
        fields["force_schedule"] = true;
        return rightsValueText(backend.json("POST", u"/activities"_s, fields, ann).data()["id"]);
    }

    // gtest builds a new fixture object for each test, so each has its own BackendProcess and the
    // changes one test makes are not carried in the fixture to the next.
    BackendProcess backend;
    // The first two hold tokens, the last three activity ids.
    QString ann, fay, hers, along, others;
};

TEST_F(ActivityRights, AMemberSeesOnlyTheActivitiesSheIsPartOf)
{
    const Reply calendar
        = backend.get(u"/activities/calendar?start_date=2026-03-02&end_date=2026-03-08"_s, fay);
    ASSERT_EQ(calendar.status, 200);
    const Json days = calendar.data()["calendar"];
    QStringList shown;
    for (const Json &activity : days["2026-03-03"]["activities"])
        shown.append(rightsValueText(activity["id"]));
    // List equality also compares order. Both visits start at the same time, so this expects them
    // in the order in which SetUp created them.
    EXPECT_EQ(shown, (QStringList { hers, along }));
    EXPECT_EQ(backend.get(u"/activities/"_s + hers, fay).status, 200);
    // The answer is 404 and not 403, so Fay cannot even learn that the activity exists.
    EXPECT_EQ(backend.get(u"/activities/"_s + others, fay).status, 404);
    const Reply all
        = backend.get(u"/activities/calendar?start_date=2026-03-02&end_date=2026-03-08"_s, ann);
    // The same week read by Ann holds all three, which shows that the shorter list above comes
    // from Fay's limits and not from the date range.
    EXPECT_EQ(all.data()["calendar"]["2026-03-03"]["activities"].size(), 3u);
}

TEST_F(ActivityRights, TheSearchIgnoresCaseAndAccentsAndKeepsEachMemberToHerOwn)
{
    // A fourth activity, without Fay, whose notes carry accents and capitals. The words searched
    // for below appear only in this one.
    const QString granite = addActivity(Json {
        { "assigned_to", 1 }, { "notes", "Granito São Conceição" }, { "address", "Rua Azul 9" } });
    // Returns the ids in reply order. The status check is an EXPECT because ASSERT cannot be used
    // in a function that returns a value. A page of 30 is far above the four activities stored, so
    // paging hides no hit.
    const auto found = [this](const QString &query, const QString &token) {
        const Reply reply = backend.get(u"/activities?per_page=30&paginate=true&"_s + query, token);
        EXPECT_EQ(reply.status, 200) << query.toStdString();
        QStringList ids;
        for (const Json &activity : reply.data())
            ids.append(rightsValueText(activity["id"]));
        return ids;
    };
    // Plain "CONCEICAO" has to find "Conceição", so both case and accents are folded. The next
    // query does the same for the address, with %20 as the space.
    EXPECT_EQ(found(u"q=CONCEICAO"_s, ann), QStringList { granite });
    EXPECT_EQ(found(u"q=rua%20azul"_s, ann), QStringList { granite });
    // Filters narrow the text search: the notes match, but the activity is an installation, so
    // asking for deliveries leaves nothing.
    EXPECT_EQ(found(u"q=conceicao&type=delivery"_s, ann), QStringList());
    // The comma list means any of these ids: the activity is assigned to 1 and not to 2, and is
    // still found.
    EXPECT_EQ(found(u"q=conceicao&assigned_to=1,2"_s, ann), QStringList { granite });
    // The three from SetUp plus the new one make four. What they share with the query is the type
    // "install", so part of a word is enough to match.
    EXPECT_EQ(found(u"q=inst"_s, ann).size(), 4);
    // The same query gives Fay two of those four, so the search applies her limits as the calendar
    // does.
    EXPECT_EQ(found(u"q=inst"_s, fay), (QStringList { hers, along }));
    EXPECT_EQ(found(u"q=conceicao"_s, fay), QStringList());
}

TEST_F(ActivityRights, PlanningTheCalendarNeedsItsRights)
{
    struct Case {
        QByteArray method;
        QString path;
        Json body;
    };
    const Json move { { "scheduled_date", "2026-03-04" }, { "scheduled_time", "10:00" } };
    // Each entry is a different way to move, edit, create or delete, single and batch, so a route
    // that skips the check shows up by its path. All but the creation target Fay's own visit,
    // which she can see, so the expected answer is 403 and not 404.
    const Case writes[] = {
        { "POST", u"/activities/"_s + hers + u"/reschedule"_s, move },
        { "PUT", u"/activities/"_s + hers, Json { { "duration_minutes", 90 } } },
        { "POST", u"/activities"_s,
            Json { { "type", "install" }, { "scheduled_date", "2026-03-05" } } },
        { "DELETE", u"/activities/"_s + hers, Json::object() },
        { "POST", u"/activities/"_s + hers + u"/reschedule-cascade"_s,
            Json { { "scheduled_date", "2026-03-04" }, { "mode", "preserve_gaps" } } },
        { "PATCH", u"/activities/batch/reschedule"_s,
            Json { { "updates",
                       Json::array({ Json {
                           { "id", hers.toStdString() }, { "scheduled_date", "2026-03-04" } } }) },
                { "force_schedule", true } } },
        { "POST", u"/activities/bulk-delete"_s,
            Json { { "ids", Json::array({ hers.toStdString() }) } } },
    };
    // The entries share one activity and run in order. This works because each is refused; a
    // deletion that went through would spoil the entries after it.
    for (const Case &write : writes) {
        const Reply refused = backend.json(write.method, write.path, write.body, fay);
        EXPECT_EQ(refused.status, 403)
            << write.method.toStdString() << ' ' << write.path.toStdString();
        EXPECT_EQ(refused.json["error_code"], "permission_denied");
    }
    // Read after all the refusals, this shows that the visit was neither deleted nor moved. Only
    // the first ten characters are compared, the yyyy-MM-dd part, so a time after the date does
    // not matter.
    EXPECT_EQ(rightsValueText(backend.get(u"/activities/"_s + hers, ann).data()["scheduled_date"])
                  .left(10),
        u"2026-03-03"_s);
    // Her own visit's field actions stay open to her.
    EXPECT_EQ(
        backend.json("POST", u"/activities/"_s + hers + u"/travel"_s, Json::object(), fay).status,
        200);
    // Ann's move of the same visit succeeds, so the refusals above came from Fay's rights and not
    // from the state of the activity.
    EXPECT_EQ(backend
                  .json("POST", u"/activities/"_s + hers + u"/reschedule"_s,
                      Json { { "scheduled_date", "2026-03-04" }, { "force_schedule", true } }, ann)
                  .status,
        200);
}

// Cancelling, reopening, confirming and completing change the job: a member who sees every
// activity but may not edit them (Gus, of finance) is refused on another's, one on the job is
// not, nor is a facility manager, who edits activities; the crew's steps stay open to Gus.
TEST_F(ActivityRights, ChangingAJobTakesTheRightToEditItUnlessTheMemberIsOnIt)
{
    // memberOf returns a token, like the ones in the fixture, so it can be sent with a request
    // directly.
    const QString gus = backend.memberOf(ann, u"gus@example.com"_s, u"finance"_s);
    const QString dee = backend.memberOf(ann, u"dee@example.com"_s, u"facility_manager"_s);
    const qint64 fayId = backend.userId(fay).toLongLong();
    const Json assignedToHer { { "assigned_to", fayId } };
    const Json withHer { { "assigned_to", 1 }, { "participant_ids", Json::array({ fayId }) } };
    const Json withoutHer { { "assigned_to", 1 } };
    // The pointers refer to the locals above and to the fixture's tokens, so those must outlive
    // the table.
    struct Case {
        const char *name;
        const QString *who;
        const Json *activity;
        bool closedFirst; // cancelled by Ann before the action
        const char *action;
        int status;
        const char *statusAfter;
    };
    // A refused row expects the status the activity had before the action: "reopenAnother" starts
    // cancelled and stays cancelled, while "reopenHers" starts the same way and ends scheduled.
    // "startAnother" shows that Gus is refused for the kind of action and not for the activity.
    const Case cases[] = {
        { "cancelAnother", &gus, &withoutHer, false, "cancel", 403, "scheduled" },
        { "reopenAnother", &gus, &withoutHer, true, "reopen", 403, "cancelled" },
        { "confirmAnother", &gus, &withoutHer, false, "confirm", 403, "scheduled" },
        { "unconfirmAnother", &gus, &withoutHer, false, "unconfirm", 403, "scheduled" },
        { "completeAnother", &gus, &withoutHer, false, "complete", 403, "scheduled" },
        { "startAnother", &gus, &withoutHer, false, "start", 200, "in_progress" },
        { "completeHers", &fay, &assignedToHer, false, "complete", 200, "completed" },
        { "cancelOneSheIsOn", &fay, &withHer, false, "cancel", 200, "cancelled" },
        { "reopenHers", &fay, &assignedToHer, true, "reopen", 200, "scheduled" },
        { "confirmHers", &fay, &assignedToHer, false, "confirm", 200, "confirmed" },
        { "cancelAsAnEditor", &dee, &withoutHer, false, "cancel", 200, "cancelled" },
        { "completeAsAnEditor", &dee, &withoutHer, false, "complete", 200, "completed" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets an activity of its own, so the status one row leaves behind cannot affect
        // the next.
        const QString id = addActivity(*c.activity);
        const QString path = u"/activities/"_s + id + u'/';
        // Ann does the cancelling, so this preparation does not depend on the rights of the member
        // being tested.
        if (c.closedFirst)
            ASSERT_EQ(backend.json("POST", path + u"cancel"_s, Json::object(), ann).status, 200);
        // A completion leaves the installation's sign-off for later, as the crew may.
        const Json body = std::string(c.action) == "complete" ? Json { { "skip_sign_off", true } }
                                                              : Json::object();
        const Reply reply = backend.json("POST", path + QString::fromUtf8(c.action), body, *c.who);
        EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
        // Naming the missing right ties the 403 to editing the calendar and to no other check. The
        // default passed to value turns an absent key into a plain mismatch instead of an
        // exception.
        if (c.status == 403)
            EXPECT_EQ(reply.json.value("required_permission", std::string()), "calendar.edit");
        // Read as Ann, who sees every activity, so the check works whoever acted.
        EXPECT_EQ(backend.get(u"/activities/"_s + id, ann).data()["status"], c.statusAfter);
    }
}

} // namespace

namespace {

// Every path under another member's activity answers as if it did not exist: reading it,
// acting on it in the field, and its own lists.
TEST_F(ActivityRights, AnotherMembersActivityIsAbsentOnEveryPath)
{
    struct Case {
        QByteArray method;
        const char *path; // under /activities/{id}
    };
    // The POST rows send an empty body, yet 404 is expected throughout, so the visibility check
    // must win over any complaint about missing fields or about the activity's status.
    const Case cases[] = {
        { "GET", "" },
        { "POST", "/cancel" },
        { "POST", "/reopen" },
        { "POST", "/complete" },
        { "POST", "/start" },
        { "POST", "/travel" },
        { "POST", "/check-in" },
        { "POST", "/signature" },
        { "POST", "/confirm" },
        { "GET", "/checklist" },
        { "GET", "/internal-notes" },
        { "GET", "/photos" },
        { "GET", "/files" },
        { "GET", "/install-sign-off" },
    };
    for (const Case &c : cases) {
        const QString path = u"/activities/"_s + others + QString::fromUtf8(c.path);
        const Reply reply = backend.json(c.method, path, Json::object(), fay);
        EXPECT_EQ(reply.status, 404) << c.method.toStdString() << ' ' << path.toStdString();
    }
    QStringList listed;
    for (const Json &activity : backend.get(u"/activities?per_page=10"_s, fay).data())
        listed.append(rightsValueText(activity["id"]));
    EXPECT_EQ(listed, (QStringList { hers, along }));
    // Ann's list still has three entries, so the missing one in Fay's list was filtered out and
    // not lost.
    EXPECT_EQ(backend.get(u"/activities"_s, ann).data().size(), 3u);
    EXPECT_EQ(backend.get(u"/activities/"_s + others, ann).status, 200);
    // Cancel, complete and start were among the calls above; an unchanged status shows that none
    // of them took effect behind its 404.
    EXPECT_EQ(rightsValueText(backend.get(u"/activities/"_s + others, ann).data()["status"]),
        u"scheduled"_s);
    // On this activity Fay is only a participant, and that is enough for the same travel action
    // that was 404 on the other one.
    EXPECT_EQ(
        backend.json("POST", u"/activities/"_s + along + u"/travel"_s, Json::object(), fay).status,
        200);
}

} // namespace

namespace {

// Fay given the rights to plan and delete still sees only her own activities: a write over
// several activities that names another's answers as if it did not exist and changes none of
// them, and a move of hers takes along none of the others' that follow it.
TEST_F(ActivityRights, AMemberLimitedToHerOwnActivitiesMovesOrDeletesNoOtherInABatch)
{
    // With both rights granted, the refusals below cannot come from a missing permission. They
    // have to come from which activities Fay may see, hence 404 and not 403.
    const Reply granted = backend.json("PUT",
        u"/companies/"_s + backend.companyId(ann) + u"/team/"_s + backend.userId(fay),
        Json { { "permissions", { { "calendar.edit", true }, { "calendar.delete", true } } } },
        ann);
    ASSERT_EQ(granted.status, 200) << granted.bytes.toStdString();
    const auto moved = [](const QString &id) {
        return Json { { "id", id.toStdString() }, { "scheduled_date", "2026-03-04" } };
    };
    const auto ids = [](const QStringList &list) {
        Json array = Json::array();
        for (const QString &id : list)
            array.push_back(id.toStdString());
        return array;
    };
    struct Case {
        const char *name;
        QByteArray method;
        QString path;
        Json body;
    };
    // The first two rows mix a visit of Fay's with one that is not hers. One id she cannot see
    // must fail the whole batch, for example {hers, others} gives 404 and neither is deleted.
    const Case refused[] = {
        { "deleteTheOthersAlong", "POST", u"/activities/bulk-delete"_s,
            Json { { "ids", ids({ hers, others }) } } },
        { "moveTheOthersAlong", "PATCH", u"/activities/batch/reschedule"_s,
            Json { { "updates", Json::array({ moved(hers), moved(others) }) },
                { "force_schedule", true } } },
        { "deleteTheOthersAlone", "DELETE", u"/activities/"_s + others, Json::object() },
        { "cascadeTheOthers", "POST", u"/activities/"_s + others + u"/reschedule-cascade"_s,
            Json { { "scheduled_date", "2026-03-04" }, { "mode", "preserve_gaps" },
                { "dry_run", false } } },
    };
    for (const Case &c : refused) {
        const Reply reply = backend.json(c.method, c.path, c.body, fay);
        EXPECT_EQ(reply.status, 404) << c.name << ": " << reply.bytes.toStdString();
    }
    // Checking Fay's own visit as well catches a batch that was applied in part before it failed.
    for (const QString &id : { hers, others }) {
        const Reply kept = backend.get(u"/activities/"_s + id, ann);
        ASSERT_EQ(kept.status, 200) << id.toStdString();
        EXPECT_EQ(rightsValueText(kept.data()["scheduled_date"]).left(10), u"2026-03-03"_s);
    }

    // Her own go through.
    const Reply movedHers = backend.json("PATCH", u"/activities/batch/reschedule"_s,
        Json { { "updates", Json::array({ moved(hers) }) }, { "force_schedule", true } }, fay);
    // The same request without the other's id goes through, so that id alone caused the refusal
    // above.
    EXPECT_EQ(movedHers.status, 200) << movedHers.bytes.toStdString();
    EXPECT_EQ(rightsValueText(backend.get(u"/activities/"_s + hers, ann).data()["scheduled_date"])
                  .left(10),
        u"2026-03-04"_s);
    EXPECT_EQ(
        backend.json("POST", u"/activities/bulk-delete"_s, Json { { "ids", ids({ along }) } }, fay)
            .status,
        200);
    // Even Ann gets 404 now, so the visit is really deleted and not just hidden from Fay. Being a
    // participant was enough to delete it.
    EXPECT_EQ(backend.get(u"/activities/"_s + along, ann).status, 404);

    // A job of hers followed by another member's visit and one more of her own.
    const std::string project
        = backend.json("POST", u"/projects"_s, Json { { "title", "Kitchen" } }, ann).data()["id"];
    const qint64 fayId = backend.userId(fay).toLongLong();
    // Posts directly because addActivity would overwrite the date. The shared project id is what
    // makes these visits one sequence for the cascade.
    const auto visit = [&](const char *date, qint64 assignee) {
        const Reply made = backend.json("POST", u"/activities"_s,
            Json { { "project_id", project }, { "type", "install" }, { "status", "scheduled" },
                { "scheduled_date", date }, { "scheduled_time", "09:00" },
                { "assigned_to", assignee }, { "force_schedule", true } },
            ann);
        return rightsValueText(made.data()["id"]);
    };
    const QString lead = visit("2026-03-10", fayId);
    const QString theirs = visit("2026-03-11", 1);
    const QString next = visit("2026-03-12", fayId);
    // Moves the first visit from the 10th to the 17th, seven days on. With dry_run false the plan
    // is also carried out, which the dates read at the end confirm.
    const Json cascade { { "scheduled_date", "2026-03-17" }, { "mode", "preserve_gaps" },
        { "dry_run", false } };
    const Reply plan
        = backend.json("POST", u"/activities/"_s + lead + u"/reschedule-cascade"_s, cascade, fay);
    ASSERT_EQ(plan.status, 200) << plan.bytes.toStdString();
    const Json planned = plan.data();
    QStringList named;
    // Both lists are read, since naming the other member's visit as skipped would also reveal it.
    // The visit being moved is expected in neither.
    for (const char *list : { "changes", "skipped" }) {
        for (const Json &entry : planned[list])
            named.append(rightsValueText(entry["id"]));
    }
    EXPECT_EQ(named, QStringList { next });
    const auto dayOf = [&](const QString &id) {
        return rightsValueText(backend.get(u"/activities/"_s + id, ann).data()["scheduled_date"])
            .left(10);
    };
    // The gap of two days between Fay's visits is kept: 10 and 12 become 17 and 19. The visit on
    // the 11th stays where it was, although it lies between them.
    EXPECT_EQ(dayOf(lead), u"2026-03-17"_s);
    EXPECT_EQ(dayOf(theirs), u"2026-03-11"_s);
    EXPECT_EQ(dayOf(next), u"2026-03-19"_s);
}

} // namespace
