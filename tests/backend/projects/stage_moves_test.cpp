#include "backend_process.h"

#include "support/case_call.h"
#include "support/temporary_data_folder.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace stagemovestest {

/// One stand-in for the whole program, whose "now" the cases set through its clock file.
struct ClockedBackend {
    // The order of these members matters: the path is built from the folder, and the backend is
    // started with the path. Destruction runs the other way round, so the backend goes before the
    // folder that holds its clock file.
    testsupport::TemporaryDataFolder clockFolder;
    QString clockFile = clockFolder.filePath(u"now"_s);
    BackendProcess backend { QString(), QStringList { u"--clock-file"_s, clockFile } };

    /// Moves the stand-in's clock `days` ahead of the real one (0: back to the real clock).
    void daysAhead(int days)
    {
        // An empty file stands for the real clock; otherwise the file holds a UTC time with
        // milliseconds. The offset is counted from the real time at each call, so daysAhead(5)
        // followed by daysAhead(8) ends 8 days ahead, not 13.
        clockFolder.write(u"now"_s,
            days == 0 ? QByteArray()
                      : QDateTime::currentDateTimeUtc()
                            .addDays(days)
                            .toString(Qt::ISODateWithMs)
                            .toUtf8());
    }
};

// Ties the shared process to the test program: googletest calls TearDown after the tests have run,
// so the backend ends there and not during the destruction of statics.
class SharedBackend : public testing::Environment {
public:
    std::unique_ptr<ClockedBackend> held;
    void TearDown() override { held.reset(); }
};

// Gives the one backend, started on first use. Googletest takes ownership of the registered
// environment, so the pointer must not be deleted here, and the static keeps it from being
// registered twice.
ClockedBackend &clocked()
{
    static auto *const shared
        = static_cast<SharedBackend *>(testing::AddGlobalTestEnvironment(new SharedBackend()));
    // Tested on every call and not only when the static is set up, because TearDown empties
    // `held`.
    if (!shared->held)
        shared->held = std::make_unique<ClockedBackend>();
    return *shared->held;
}

// Expects the id as a string; an id of another type, or a null record, throws and so ends the
// test.
QString textId(const Json &record)
{
    return QString::fromStdString(record["id"].get<std::string>());
}

/// A company of its own, with the default stages, for each case.
struct Shop {
    ClockedBackend &stand = clocked();
    QString owner;

    // The process outlives the single test, so the address must differ from that of every other
    // Shop.
    explicit Shop(const QString &email)
        : owner(stand.backend.ownerWithCompany(email, u"Elm"_s))
    {
        // An earlier test that stopped at a failed assertion may have left the clock ahead.
        stand.daysAhead(0);
    }

    // Sends as the shop's owner and returns the whole reply, so that callers can also look at
    // refusals and their error codes.
    Reply send(const QByteArray &method, const QString &path, const Json &body = Json::object())
    {
        return stand.backend.json(method, path, body, owner);
    }
    // Reads the list anew at each call and so sees earlier changes; null when no stage has the
    // slug.
    Json stage(const std::string &slug)
    {
        for (const Json &stage : send("GET", u"/kanban-stages"_s).data()) {
            if (stage["slug"] == slug)
                return stage;
        }
        return nullptr;
    }
    QString stageId(const std::string &slug) { return textId(stage(slug)); }
    // The changes are merged by PATCH, so a test names only the fields it needs. A failed ASSERT
    // leaves only this helper: the calling test is marked as failed but goes on.
    void setStage(const std::string &slug, const Json &changes)
    {
        const Reply reply = send("PATCH", u"/kanban-stages/"_s + stageId(slug), changes);
        ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    }
    // Fields in `more` are merged over the title and win where both name the same key. No stage is
    // given, and the tests count on a new project standing in lead.
    QString project(const std::string &title, const Json &more = Json::object())
    {
        Json body { { "title", title } };
        body.update(more);
        return textId(send("POST", u"/projects"_s, body).data());
    }
    /// A new project of a new client, Lia Moss, at `email`.
    QString clientsProject(const std::string &title, const char *email)
    {
        const QString client = textId(send("POST", u"/clients"_s,
            Json { { "name", "Lia Moss" },
                { "email", email } }).data());
        return project(title, Json { { "client_id", client.toStdString() } });
    }
    Json projectRecord(const QString &id) { return send("GET", u"/projects/"_s + id).data(); }
    /// Splits the project into one phase, standing in the project's stage; gives its id.
    QString phaseOf(const QString &projectId)
    {
        const Json phases = send("POST", u"/projects/"_s + projectId + u"/phases"_s,
            Json { { "phases", Json::array({ Json { { "name", "Upper" } } }) } })
                                .data();
        return textId(phases.at(0));
    }
    // `more` is taken by value so the target can be added to it; a "stage" already in it is
    // overwritten.
    Reply move(const QString &id, const std::string &slug, Json more = Json::object())
    {
        more["stage"] = slug;
        return send("PATCH", u"/projects/"_s + id + u"/stage"_s, more);
    }
    /// The titles of the stage's projects by `kanban_order`.
    std::vector<std::string> column(const std::string &slug)
    {
        // Asks the server for the stage's cards and sorts them here, so the result does not depend
        // on the order of the reply.
        const Json projects
            = send("GET", u"/projects?all=true&kanban_stage_id="_s + stageId(slug)).data();
        // Pairs compare by order first and by title second: cards without a `kanban_order` get -1
        // and come first, and two cards with the same number stand alphabetically.
        std::vector<std::pair<std::int64_t, std::string>> ordered;
        for (const Json &project : projects)
            ordered.emplace_back(project.value("kanban_order", std::int64_t(-1)),
                project["title"].get<std::string>());
        std::sort(ordered.begin(), ordered.end());
        std::vector<std::string> titles;
        for (const auto &entry : ordered)
            titles.push_back(entry.second);
        return titles;
    }
};

// One move of Pantry out of lead: what is set up before it, where it goes, and the expected
// answer. A status other than 200 also means that the card must still be in lead.
struct MoveCase {
    const char *name;
    testsupport::CaseCall<void(Shop &)> arrange; // before the "Pantry" project moves from lead
    const char *target;
    int status;
    const char *errorCode; // when refused
};

class StageMoveRules : public testing::TestWithParam<MoveCase> { };

TEST_P(StageMoveRules, AMoveIsCarriedOutOnlyWhenTheStagesAllowIt)
{
    const MoveCase &c = GetParam();
    // The case's name becomes part of the owner's address, so names must be unique within the
    // suite and usable in an address.
    Shop shop(QString::fromUtf8(c.name) + u"@moves.example.com"_s);
    const QString project = shop.project("Pantry");
    // Runs after Pantry was created, so a limit or transition list set here applies to a card that
    // already stands in lead.
    c.arrange(shop);
    const Reply reply = shop.move(project, c.target);
    ASSERT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    const Json stored = shop.projectRecord(project);
    // A refusal must carry a code for programs and a text for people, and must leave the stored
    // project untouched. The early return keeps the checks for a successful move from running.
    if (c.status != 200) {
        EXPECT_EQ(reply.json["error_code"], c.errorCode);
        EXPECT_FALSE(reply.json.value("message", std::string()).empty());
        EXPECT_EQ(stored["kanban_stage"]["slug"], "lead");
        return;
    }
    // The stored record and the project in the reply are compared separately, so a reply that
    // claims a move without saving it is caught.
    EXPECT_EQ(stored["kanban_stage"]["slug"], c.target);
    EXPECT_EQ(reply.data()["project"]["kanban_stage"]["slug"], c.target);
    EXPECT_TRUE(reply.data()["action_results"].is_array());
}

// The cases come in pairs around each rule: design is listed or not, and the limit of 1 is used up
// or still free. The last one names a slug that is no real target and expects a validation error,
// not a transition error.
INSTANTIATE_TEST_SUITE_P(StageMovesStandIn, StageMoveRules,
    testing::Values(MoveCase { "every_move_allowed", [](Shop &) {}, "design", 200, "" },
        MoveCase { "listed_transition",
            [](Shop &shop) {
                shop.setStage("lead",
                    Json { { "allowed_transitions",
                        Json::array({ shop.stageId("design").toStdString() }) } });
            },
            "design", 200, "" },
        MoveCase { "unlisted_transition",
            [](Shop &shop) {
                shop.setStage("lead",
                    Json { { "allowed_transitions",
                        Json::array({ shop.stageId("quoted").toStdString() }) } });
            },
            "design", 422, "transition_not_allowed" },
        MoveCase { "no_transition_at_all",
            [](Shop &shop) {
                // An empty list forbids every move out of the stage, unlike a stage left as it was
                // created, from which the first case reaches design.
                shop.setStage("lead", Json { { "allowed_transitions", Json::array() } });
            },
            "design", 422, "transition_not_allowed" },
        MoveCase { "wip_limit_full",
            [](Shop &shop) {
                // Vanity fills the single place, so Pantry would be card 2 of 1. The limit is set
                // first, which also shows that the first card still gets in.
                shop.setStage("design", Json { { "wip_limit", 1 } });
                shop.move(shop.project("Vanity"), "design");
            },
            "design", 422, "wip_limit_reached" },
        MoveCase { "wip_limit_with_room",
            [](Shop &shop) {
                // The same limit with design still empty: Pantry becomes card 1 of 1 and is let
                // in.
                shop.setStage("design", Json { { "wip_limit", 1 } });
            },
            "design", 200, "" },
        MoveCase { "orphaned_pseudo_stage", [](Shop &) {}, "_orphaned", 422, "validation_error" }),
    [](const testing::TestParamInfo<MoveCase> &info) { return info.param.name; });

// One reorder within a column that starts as A, B, C. `newOrder` counts from 0 and is the card's
// place after it has been taken out of the column.
struct ReorderCase {
    const char *name;
    const char *moved;
    int newOrder;
    std::vector<std::string> column;
};

class ColumnOrder : public testing::TestWithParam<ReorderCase> { };

TEST_P(ColumnOrder, AReorderNumbersTheColumnAnew)
{
    const ReorderCase &c = GetParam();
    Shop shop(QString::fromUtf8(c.name) + u"@order.example.com"_s);
    std::map<std::string, QString> ids;
    // Each move puts its card on top: the column reads A, B, C.
    for (const char *title : { "C", "B", "A" }) {
        // Created and moved in the order C, B, A, so that A, the last to arrive, ends on top.
        ids[title] = shop.project(title);
        ASSERT_EQ(shop.move(ids[title], "design").status, 200);
    }
    // The expected columns only make sense from this starting order, so the test stops here if it
    // differs.
    ASSERT_EQ(shop.column("design"), (std::vector<std::string> { "A", "B", "C" }));
    const Reply reply = shop.send("PATCH", u"/projects/"_s + ids[c.moved] + u"/reorder"_s,
        Json { { "new_order", c.newOrder } });
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    EXPECT_EQ(shop.column("design"), c.column);
}

// Moving A to 2 leaves B, C and puts A behind them; moving C to 0 puts it before A, B. B at 1
// returns to its own place, and 9 is beyond the two remaining cards, so A lands at the end instead
// of being refused.
INSTANTIATE_TEST_SUITE_P(StageMovesStandIn, ColumnOrder,
    testing::Values(ReorderCase { "first_to_last", "A", 2, { "B", "C", "A" } },
        ReorderCase { "last_to_first", "C", 0, { "C", "A", "B" } },
        ReorderCase { "middle_stays", "B", 1, { "A", "B", "C" } },
        ReorderCase { "past_the_end", "A", 9, { "B", "C", "A" } }),
    [](const testing::TestParamInfo<ReorderCase> &info) { return info.param.name; });

TEST(StageMovesStandIn, AReorderIntoAnotherStageChecksItAndPlacesTheCard)
{
    Shop shop(u"reorder-into@order.example.com"_s);
    const QString a = shop.project("A");
    const QString b = shop.project("B");
    ASSERT_EQ(shop.move(a, "design").status, 200);
    // One request changes both stage and place. Position 1 puts B behind A, whereas a plain move
    // would have put it on top.
    const Reply placed = shop.send("PATCH", u"/projects/"_s + b + u"/reorder"_s,
        Json { { "new_order", 1 }, { "stage", "design" } });
    ASSERT_EQ(placed.status, 200) << placed.bytes.toStdString();
    EXPECT_EQ(shop.column("design"), (std::vector<std::string> { "A", "B" }));
    EXPECT_TRUE(shop.column("lead").empty());

    // Set only now, when both cards are already in design, so it is the way back to lead that gets
    // refused: a reorder that names another stage obeys the same transitions as a move.
    shop.setStage("design", Json { { "allowed_transitions", Json::array() } });
    const Reply refused = shop.send("PATCH", u"/projects/"_s + a + u"/reorder"_s,
        Json { { "new_order", 0 }, { "stage", "lead" } });
    EXPECT_EQ(refused.status, 422);
    EXPECT_EQ(refused.json["error_code"], "transition_not_allowed");
    // No stage is named here, so the empty transition list plays no part: the text in place of a
    // number is what gets refused.
    const Reply badOrder = shop.send(
        "PATCH", u"/projects/"_s + a + u"/reorder"_s, Json { { "new_order", "first" } });
    EXPECT_EQ(badOrder.status, 422);
}

// Gives the first result of the type, or null if the action reported none. Reading "status" from
// that null gives null again, so a missing result fails the comparison in the test without
// throwing.
Json actionOf(const Json &results, const std::string &type)
{
    for (const Json &result : results) {
        if (result["type"] == type)
            return result;
    }
    return nullptr;
}

std::string daysAheadText(int days)
{
    return QDateTime::currentDateTimeUtc().date().addDays(days).toString(Qt::ISODate).toStdString();
}

TEST(StageMovesStandIn, TheStagesActionsAreCarriedOutOrSayWhyNot)
{
    Shop shop(u"actions@moves.example.com"_s);
    // A field no stage may set is refused when the stage is saved.
    const Reply foreignField = shop.send("PATCH", u"/kanban-stages/"_s + shop.stageId("design"),
        Json { { "auto_actions",
            Json::array({ Json { { "type", "update_field" }, { "enabled", true },
                { "field", "company_id" }, { "value", "1" } } }) } });
    EXPECT_EQ(foreignField.status, 422) << foreignField.bytes.toStdString();
    // Six actions, chosen so that the outcomes differ: some need only the project, some need a
    // client, and one is switched off.
    shop.setStage("design",
        Json { { "auto_actions",
            Json::array({ Json { { "type", "create_activity" }, { "enabled", true },
                              { "title", "Site visit" }, { "activity_type", "site_visit" },
                              { "days_from_now", 2 }, { "time", "10:30" } },
                Json { { "type", "notify_client" }, { "enabled", true } },
                Json { { "type", "create_task" }, { "enabled", true }, { "title", "Measure" },
                    { "due_days", 3 } },
                Json { { "type", "update_field" }, { "enabled", true }, { "field", "priority" },
                    { "value", "high" } },
                Json { { "type", "request_deposit" }, { "enabled", false } },
                Json { { "type", "send_contract" }, { "enabled", true } } }) } });
    const QString project = shop.project("Pantry");

    // One action is left out for this move and one is added to it. A skip flag of false changes
    // nothing, so the contract is still attempted.
    const Reply reply = shop.move(project, "design",
        Json { { "skip_create_task", true }, { "skip_send_contract", false },
            { "additional_actions",
                Json::array({ Json { { "type", "request_review" }, { "enabled", true } } }) } });
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    const Json results = reply.data()["action_results"];
    // Of the stage's six actions the disabled deposit gives no result, leaving five, and the added
    // review request makes six. The skipped task still counts, because it is reported as skipped.
    ASSERT_EQ(results.size(), 6u) << results.dump();
    EXPECT_EQ(actionOf(results, "create_activity")["status"], "success");
    EXPECT_EQ(actionOf(results, "create_task")["status"], "skipped");
    EXPECT_EQ(actionOf(results, "update_field")["status"], "success");
    // Pantry has no client to mail, to ask for a review or to send a contract to, and the
    // stage names no contract.
    for (const char *unmade : { "notify_client", "request_review", "send_contract" })
        EXPECT_EQ(actionOf(results, unmade)["status"], "error") << unmade;
    // A disabled action is absent from the results, unlike one skipped for this move, which is
    // listed as "skipped".
    EXPECT_TRUE(actionOf(results, "request_deposit").is_null());

    const Json activities
        = shop.send("GET", u"/activities?all=true&project_id="_s + project).data();
    // The activity carries the values of the action: two days from now in `days_from_now` becomes
    // a calendar date, and the time is kept as written.
    ASSERT_EQ(activities.size(), 1u);
    EXPECT_EQ(activities[0]["title"], "Site visit");
    EXPECT_EQ(activities[0]["type"], "site_visit");
    EXPECT_EQ(activities[0]["status"], "scheduled");
    EXPECT_EQ(activities[0]["scheduled_date"], daysAheadText(2));
    EXPECT_EQ(activities[0]["scheduled_time"], "10:30");
    // Shows that "skipped" was not just a label: no task was stored.
    EXPECT_TRUE(shop.send("GET", u"/tasks?all=true&project_id="_s + project).data().empty());
    const Json stored = shop.projectRecord(project);
    EXPECT_EQ(stored["priority"], "high");
    EXPECT_EQ(stored["kanban_stage"]["slug"], "design");
}

// The activity editor keeps its chosen people as `assign_to` "specific_members" with their ids,
// and names the project in a title as ":project".
TEST(StageMovesStandIn, AnActivityForChosenMembersIsAssignedToTheFirstWithAllTakingPart)
{
    Shop shop(u"members@moves.example.com"_s);
    const Json owner = shop.send("GET", u"/auth/user"_s).json["data"]["user"]["id"];
    // Without this check a null id would equal the null assignee of an unassigned activity, and
    // the comparisons below would prove nothing.
    ASSERT_FALSE(owner.is_null());
    // Here the activities are listed inside the action, each with its own time and people, instead
    // of standing as fields of the action itself.
    shop.setStage("design",
        Json { { "auto_actions",
            Json::array({ Json { { "type", "create_activity" }, { "enabled", true },
                { "activities",
                    Json::array({ Json { { "title", "Survey - :project" }, { "days_from_now", 2 },
                        { "time", "09:00" }, { "assign_to", "specific_members" },
                        { "member_ids", Json::array({ owner }) } } }) } } }) } });
    const QString project = shop.project("Pantry");
    ASSERT_EQ(shop.move(project, "design").status, 200);
    const Json activities
        = shop.send("GET", u"/activities?all=true&project_id="_s + project).data();
    ASSERT_EQ(activities.size(), 1u);
    // The only chosen member is both the assignee and the sole participant.
    EXPECT_EQ(activities[0]["assigned_to"], owner);
    EXPECT_EQ(activities[0]["participant_ids"], Json::array({ owner }));
    EXPECT_EQ(activities[0]["scheduled_time"], "09:00");
    EXPECT_EQ(activities[0]["title"], "Survey - Pantry");
}

// An activity a stage books is at the project's address, so the route its member makes for the
// day takes it as a stop.
TEST(StageMovesStandIn, AnActivityIsAtTheJobAndTheDaysRouteVisitsIt)
{
    // Three things must agree for the stop to appear: the activity's address, its date and its
    // member. The test sets the address on the project and takes the other two over into the
    // route.
    Shop shop(u"route@moves.example.com"_s);
    const Json owner = shop.send("GET", u"/auth/user"_s).json["data"]["user"]["id"];
    shop.setStage("design",
        Json { { "auto_actions",
            Json::array({ Json { { "type", "create_activity" }, { "enabled", true },
                { "activities",
                    Json::array({ Json { { "title", "Installation - :project" },
                        { "activity_type", "installation" }, { "days_from_now", 1 },
                        { "time", "08:00" }, { "assign_to", "specific_members" },
                        { "member_ids", Json::array({ owner }) } } }) } } }) } });
    const QString project
        = shop.project("Madrid kitchen", Json { { "address", "Calle Mayor 10, Madrid" } });
    ASSERT_EQ(shop.move(project, "design").status, 200);
    const Json activities
        = shop.send("GET", u"/activities?all=true&project_id="_s + project).data();
    ASSERT_EQ(activities.size(), 1u);
    // The action names no address, so this one can only come from the project.
    EXPECT_EQ(activities[0]["address"], "Calle Mayor 10, Madrid");

    // The date is copied from the booked activity and not worked out again, so the route is
    // certain to be for the same day. Nothing is passed as a stop: `auto_populate` has to find it.
    const Reply route = shop.send("POST", u"/daily-routes"_s,
        Json { { "route_date", activities[0]["scheduled_date"] }, { "assigned_to", owner },
            { "auto_populate", true } });
    ASSERT_EQ(route.status, 201) << route.bytes.toStdString();
    EXPECT_EQ(route.data()["total_stops"], 1) << route.data().dump();
}

// The stand-in delivers no mail: a stage's mails go to the company's e-mail log, queued and
// never sent, the client's in the words of the stage's template, the owner's too.
TEST(StageMovesStandIn, TheStagesMailsAreQueuedInTheOutbox)
{
    Shop shop(u"mail@moves.example.com"_s);
    // The template is created first because the stage refers to it by slug; the placeholders in
    // subject and body are filled in when the mail is written.
    ASSERT_EQ(shop.send("POST", u"/workflow-email-templates"_s,
                      Json { { "name", "Design started" }, { "slug", "design-started" },
                          { "trigger_event", "stage_changed" },
                          { "subject", "{{project_name}} is in {{stage_name}}" },
                          { "body_html", "<p>Hello {{client_name}}</p>" } })
                  .status,
        201);
    // The client's notice names a template and the owner's mail does not, so both ways of making a
    // mail are covered.
    shop.setStage("design",
        Json { { "auto_actions",
            Json::array({ Json { { "type", "notify_client" }, { "enabled", true },
                              { "template_slug", "design-started" } },
                Json { { "type", "send_email" }, { "enabled", true },
                    { "recipient", "owner" } } }) } });
    const QString project = shop.clientsProject("Pantry", "lia@example.com");
    const Reply moved = shop.move(project, "design");
    ASSERT_EQ(moved.status, 200) << moved.bytes.toStdString();
    // Writing to the outbox counts as success for the action, even though nobody receives the
    // mail; the message is what tells the difference.
    for (const Json &result : moved.data()["action_results"])
        EXPECT_EQ(result["status"], "success") << result.dump();
    // Without a mail server of the company's the move says where the mail went, and that it
    // reached nobody.
    EXPECT_EQ(actionOf(moved.data()["action_results"], "notify_client")["message"],
        "E-mail for lia@example.com written to the outbox only: no mail server is set up, so it "
        "was not delivered.");

    const Json mails = shop.send("GET", u"/email-logs?all=true&project_id="_s + project).data();
    // The checks below go by position: the client's mail is first and the owner's second, in the
    // order of the stage's actions.
    ASSERT_EQ(mails.size(), 2u) << mails.dump();
    EXPECT_EQ(mails[0]["recipient_email"], "lia@example.com");
    // The placeholder takes the stage's display name, "Design", not its slug "design".
    EXPECT_EQ(mails[0]["subject"], "Pantry is in Design");
    EXPECT_EQ(mails[0]["body_html"], "<p>Hello Lia Moss</p>");
    EXPECT_EQ(mails[0]["status"], "queued");
    // Queued and without a sending time, so the log cannot be taken for a record of delivery.
    EXPECT_TRUE(mails[0]["sent_at"].is_null());
    // The project has no one assigned: its owner is the member who moved it.
    EXPECT_EQ(mails[1]["recipient_email"], "mail@moves.example.com");
}

// A client's mail that cannot go (an address at a domain that cannot exist) is reported as not
// sent, with the reason the e-mail log gives, and the move stands.
TEST(StageMovesStandIn, AStageMailThatFailsIsReportedNotSent)
{
    Shop shop(u"failed-mail@moves.example.com"_s);
    shop.setStage("design",
        Json { { "auto_actions",
            Json::array({ Json { { "type", "notify_client" }, { "enabled", true } } }) } });
    // The top-level domain "invalid" is reserved and never exists, so the failure does not depend
    // on a real mail host.
    const QString project = shop.clientsProject("Pantry", "lia@moss.invalid");
    const Reply moved = shop.move(project, "design");
    // The move answers 200 although its only action fails; the failure is found in that action's
    // own result.
    ASSERT_EQ(moved.status, 200) << moved.bytes.toStdString();
    const Json result = actionOf(moved.data()["action_results"], "notify_client");
    EXPECT_EQ(result["status"], "error");
    EXPECT_EQ(result["message"],
        "Not sent to lia@moss.invalid (The recipient's domain does not exist: mail to "
        "lia@moss.invalid cannot be delivered.).");
    EXPECT_EQ(shop.projectRecord(project)["kanban_stage"]["slug"], "design");
}

TEST(StageMovesStandIn, ActivityOverridesReplaceTheStagesOwnAndTasksAreCreated)
{
    Shop shop(u"overrides@moves.example.com"_s);
    // The stage would book a visit and create a task; the move below replaces only the activity,
    // which shows that overrides do not touch other actions.
    shop.setStage("design",
        Json { { "auto_actions",
            Json::array({ Json { { "type", "create_activity" }, { "enabled", true },
                              { "title", "Site visit" }, { "days_from_now", 2 } },
                Json { { "type", "create_task" }, { "enabled", true }, { "title", "Measure" },
                    { "due_days", 3 } } }) } });
    const QString project = shop.project("Pantry");
    // The override gives a fixed date, where the stage counts days from the move, so the expected
    // date needs no calculation.
    const Reply reply = shop.move(project, "design",
        Json { { "activity_overrides",
            Json::array({ Json { { "title", "Call" }, { "activity_type", "call" },
                { "scheduled_date", "2031-05-06" }, { "time", "08:15" } } }) } });
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    const Json activities
        = shop.send("GET", u"/activities?all=true&project_id="_s + project).data();
    // Exactly one activity: "Call" took the place of "Site visit" and was not added to it.
    ASSERT_EQ(activities.size(), 1u);
    EXPECT_EQ(activities[0]["title"], "Call");
    EXPECT_EQ(activities[0]["scheduled_date"], "2031-05-06");
    const Json tasks = shop.send("GET", u"/tasks?all=true&project_id="_s + project).data();
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0]["title"], "Measure");
    EXPECT_EQ(tasks[0]["due_date"], daysAheadText(3));

    // One kind of bad input each: a text where a yes or no belongs, a number where an activity
    // belongs, an action type that does not exist, and a date that cannot be read.
    for (const Json &bad : { Json { { "skip_create_task", "yes" } },
             Json { { "activity_overrides", Json::array({ 3 }) } },
             Json { { "additional_actions", Json::array({ Json { { "type", "launch" } } }) } },
             Json { { "activity_overrides",
                 Json::array({ Json { { "scheduled_date", "someday" } } }) } } }) {
        EXPECT_EQ(shop.move(project, "quoted", bad).status, 422) << bad.dump();
    }
    // None of the four refused requests moved the card to quoted, so the options are checked
    // before the move is carried out.
    EXPECT_EQ(shop.projectRecord(project)["kanban_stage"]["slug"], "design");
}

TEST(StageMovesStandIn, DaysInStageCountFromWhenTheCardEnteredItsStage)
{
    // The timeline: created on day 0, read on day 5 as 5, moved to design that same day and back
    // to 0. The phase changes stage on day 5 too, so on day 8 both read 8 - 5 = 3.
    Shop shop(u"days@moves.example.com"_s);
    const QString project = shop.project("Pantry");
    const QString phase = shop.phaseOf(project);
    EXPECT_EQ(shop.projectRecord(project)["days_in_stage"], 0);
    shop.stand.daysAhead(5);
    EXPECT_EQ(shop.projectRecord(project)["days_in_stage"], 5);
    ASSERT_EQ(shop.move(project, "design").status, 200);
    EXPECT_EQ(shop.projectRecord(project)["days_in_stage"], 0);
    // The phase is moved on its own, to quoted, while its project stays in design; each keeps its
    // own entry time.
    ASSERT_EQ(shop.send("PATCH", u"/phases/"_s + phase,
                      Json { { "kanban_stage_id", shop.stageId("quoted").toStdString() } })
                  .status,
        200);
    shop.stand.daysAhead(8);
    EXPECT_EQ(shop.projectRecord(project)["days_in_stage"], 3);
    const Json phases = shop.send("GET", u"/projects/"_s + project + u"/phases"_s).data();
    ASSERT_EQ(phases.size(), 1u);
    EXPECT_EQ(phases[0]["days_in_stage"], 3);
    // The clock belongs to the whole process, so it is put back for whatever runs next.
    shop.stand.daysAhead(0);
}

TEST(StageMovesStandIn, APhaseMoveKeepsToTheTransitionsAndTheLimit)
{
    Shop shop(u"phases@moves.example.com"_s);
    const QString project = shop.project("Pantry");
    const QString phase = shop.phaseOf(project);
    // Returns the whole reply and not just a status, because the calls below compare error codes
    // and data. The stage's id is looked up at each call.
    auto movePhase = [&](const std::string &slug) {
        return shop.send("PATCH", u"/phases/"_s + phase,
            Json { { "kanban_stage_id", shop.stageId(slug).toStdString() } });
    };
    // The phase stands in lead like its project, so lead's list applies to it: design is allowed,
    // quoted is not.
    shop.setStage("lead",
        Json { { "allowed_transitions", Json::array({ shop.stageId("design").toStdString() }) } });
    const Reply refused = movePhase("quoted");
    EXPECT_EQ(refused.status, 422);
    EXPECT_EQ(refused.json["error_code"], "transition_not_allowed");

    // Vanity, a project, uses up the limit of 1 and so blocks a phase: both kinds of card share
    // the stage's places. At a limit of 2 there is one place left and the same request goes
    // through.
    shop.setStage("design", Json { { "wip_limit", 1 } });
    ASSERT_EQ(shop.move(shop.project("Vanity"), "design").status, 200);
    EXPECT_EQ(movePhase("design").json["error_code"], "wip_limit_reached");
    shop.setStage("design", Json { { "wip_limit", 2 } });
    const Reply moved = movePhase("design");
    ASSERT_EQ(moved.status, 200) << moved.bytes.toStdString();
    EXPECT_EQ(moved.data()["stage"], "design");
}

TEST(StageMovesStandIn, ThePreviewShowsWhatTheTargetStageWouldDoForTheProject)
{
    Shop shop(u"preview@moves.example.com"_s);
    const QString client
        = textId(shop.send("POST", u"/clients"_s,
                         Json { { "name", "Ada Lane" }, { "email", "ada@example.com" } })
                     .data());
    const QString project = shop.project("Pantry", Json { { "client_id", client.toStdString() } });
    // The action below names no percentage, so the preview must take it from this quote: 30 % of
    // 2000 is 600.
    shop.send("POST", u"/quotes"_s,
        Json { { "project_id", project.toStdString() }, { "total", 2000 },
            { "deposit_percentage", 30 } });
    // A mix of actions that each fill a different part of the preview, plus a disabled task that
    // must leave no trace in it.
    shop.setStage("design",
        Json { { "auto_actions",
            Json::array({ Json { { "type", "notify_client" }, { "enabled", true } },
                Json { { "type", "create_activity" }, { "enabled", true },
                    { "activities",
                        Json::array({ Json { { "title", "Visit" }, { "days_from_now", 4 },
                            { "time", "14:05" } } }) } },
                Json { { "type", "request_deposit" }, { "enabled", true } },
                Json { { "type", "create_task" }, { "enabled", false }, { "title", "Off" } },
                Json { { "type", "notify_team" }, { "enabled", true },
                    { "roles", Json::array({ "owner" }) } } }) } });

    const Reply reply = shop.send("POST", u"/projects/"_s + project + u"/stage-preview"_s,
        Json { { "target_stage", "design" } });
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    const Json preview = reply.data();
    const Json recipients = preview["email_notification"]["recipients"];
    // The project's client is the only recipient, and is ticked from the start.
    ASSERT_EQ(recipients.size(), 1u);
    EXPECT_EQ(recipients[0]["email"], "ada@example.com");
    EXPECT_EQ(recipients[0]["on"], true);
    ASSERT_EQ(preview["scheduled_activities"].size(), 1u);
    EXPECT_EQ(preview["scheduled_activities"][0]["scheduled_date"], daysAheadText(4));
    EXPECT_EQ(preview["scheduled_activities"][0]["time"], "14:05");
    // The list of tasks is present but empty, because the stage's only task is disabled.
    EXPECT_TRUE(preview["tasks"].empty());
    EXPECT_EQ(preview["deposit_request"]["amount"], 600.0);
    EXPECT_EQ(preview["quote_info"]["has_quote"], true);
    EXPECT_EQ(preview["quote_info"]["quote_total"], 2000.0);
    ASSERT_EQ(preview["notify_team"]["recipients"].size(), 1u);
    EXPECT_EQ(preview["notify_team"]["recipients"][0]["role"], "owner");
    // The stage has no contract action, so the preview leaves the key out altogether.
    EXPECT_FALSE(preview.contains("send_contract"));

    // Nothing was configured for this stage, so no mail is previewed, yet the quote is still
    // shown: it belongs to the project and not to the stage's actions.
    const Reply empty = shop.send("POST", u"/projects/"_s + project + u"/stage-preview"_s,
        Json { { "target_stage", "lost" } });
    ASSERT_EQ(empty.status, 200);
    EXPECT_FALSE(empty.data().contains("email_notification"));
    EXPECT_EQ(empty.data()["quote_info"]["has_quote"], true);
    EXPECT_EQ(shop.send("GET", u"/projects/"_s + project + u"/travel-info"_s).data(),
        (Json { { "available", false } }));
}

TEST(StageMovesStandIn, TheNotificationPreviewEscapesTheProjectsValues)
{
    Shop shop(u"notify@moves.example.com"_s);
    // The title holds angle brackets, an ampersand and quotation marks, the characters that would
    // change the page if they were inserted as they are.
    const QString project = shop.project("<b>Bad & \"bold\"</b>");
    shop.send("POST", u"/workflow-email-templates"_s,
        Json { { "slug", "moved" }, { "name", "Moved" }, { "trigger_event", "stage_changed" },
            { "subject", "{{project_name}} moved" },
            { "body", "<p>{{project_name}} is in {{stage_name}}</p>" } });
    // The stage editor's list of templates is read through its own route, which must offer the
    // template just created with its trigger.
    const Json options = shop.send("GET", u"/kanban-stages/workflow-email-templates"_s).data();
    ASSERT_EQ(options.size(), 1u);
    EXPECT_EQ(options[0]["slug"], "moved");
    EXPECT_EQ(options[0]["trigger_event"], "stage_changed");

    const Reply reply = shop.send("POST",
        u"/kanban-stages/"_s + shop.stageId("design") + u"/notification-preview"_s,
        Json { { "action_type", "notify_client" }, { "project_id", project.toStdString() },
            { "template_slug", "moved" } });
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    const std::string html = reply.data()["previews"]["email"]["html"];
    // Only the inserted value is escaped: its "<b>" becomes "&lt;b&gt;", while the template's own
    // paragraph tags remain markup.
    EXPECT_EQ(html, "<p>&lt;b&gt;Bad &amp; &quot;bold&quot;&lt;/b&gt; is in Design</p>");
    EXPECT_EQ(reply.data()["type"], "notify_client");
}

} // namespace stagemovestest
