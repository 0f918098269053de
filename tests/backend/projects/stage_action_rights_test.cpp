/*
 * Checks that an action attached to a stage move gets the same answer as the equivalent direct
 * request by the same person. Each BreakCase pairs an action with that request and is tried four
 * ways: directly, passed in a move, saved on the stage, and written straight into the database
 * before a move. All tests share one lazily built TwoShops, and therefore one design stage.
 * Whatever a case stores in that stage's auto_actions must be cleared again before the next move,
 * while projects are created fresh for each attempt.
 */
#include "backend_process.h"
#include "stand_in_database.h"

#include <QDate>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace stageactionrightstest {

// Accepts an id sent either as a string or as an integer, so "42" and 42 both give the text "42".
// Any other JSON type makes the integer get throw.
QString idText(const Json &record)
{
    const Json id = record["id"];
    return id.is_string() ? QString::fromStdString(id.get<std::string>())
                          : QString::number(id.get<std::int64_t>());
}

// Oak, where Ann owns the shop and Sam keeps its projects and stages but may not schedule
// anyone's work; and Elm, whose client, owner, facility and contract template Oak's stages must
// never reach. Tom is Oak's client.
struct TwoShops {
    // Members are initialised in the order they are declared: the backend has to come before the
    // tokens, and the tokens before the user ids looked up from them.
    BackendProcess backend;
    QString ann = backend.ownerWithCompany(u"ann@oak-stages.example.com"_s, u"Oak"_s);
    QString cat = backend.ownerWithCompany(u"cat@elm-stages.example.com"_s, u"Elm"_s);
    // Filled in the constructor body, as joining the shop needs the owner's token first.
    QString sam;
    QString annId = backend.userId(ann);
    QString catId = backend.userId(cat);
    QString oakClient, elmClient, elmFacility, elmTemplate, design;

    // Creates the other shop's records with that shop's own token, which is what makes their ids
    // foreign to the first shop.
    TwoShops()
    {
        sam = backend.memberOf(ann, u"sam@oak-stages.example.com"_s, u"member"_s);
        // Both calendar rights that would allow booking are switched off, while editing projects
        // and managing stages stay on. A 403 in the cases therefore points to scheduling and not
        // to the move or the stage save itself.
        const Reply rights = backend.json("PUT",
            u"/companies/"_s + backend.companyId(ann) + u"/team/"_s + backend.userId(sam),
            Json { { "permissions",
                Json { { "projects.view", true }, { "projects.edit", true },
                    { "projects.manage_stages", true }, { "calendar.view", true },
                    { "calendar.create", false }, { "calendar.manage", false } } } },
            ann);
        // GoogleTest's ASSERT macros return from the function and can't be used in a constructor,
        // so a failure here is recorded and the setup goes on.
        EXPECT_EQ(rights.status, 200) << rights.bytes.toStdString();
        oakClient = idText(send(ann, "POST", u"/clients"_s,
            Json { { "name", "Tom Hill" }, { "email", "tom@example.com" } }));
        elmClient = idText(send(cat, "POST", u"/clients"_s, Json { { "name", "Eve Elm" } }));
        elmFacility = idText(send(cat, "POST", u"/facilities"_s, Json { { "name", "Elm yard" } }));
        elmTemplate = idText(send(cat, "POST", u"/contract-templates"_s,
            Json { { "name", "Elm terms" }, { "body_html", "<p>Terms</p>" } }));
        // The stage is found by slug because saving needs its id, while a move names it by the
        // slug "design".
        for (const Json &stage : backend.get(u"/kanban-stages"_s, ann).data()) {
            if (stage["slug"] == "design")
                design = idText(stage);
        }
    }

    // For setup requests that have to succeed. A status of 300 or more fails the running test with
    // the path and the reply, but the call still returns the reply's data, so a later step may
    // fail as well.
    Json send(const QString &token, const QByteArray &method, const QString &path,
        const Json &body = Json::object())
    {
        const Reply reply = backend.json(method, path, body, token);
        EXPECT_LT(reply.status, 300) << path.toStdString() << ": " << reply.bytes.toStdString();
        return reply.data();
    }

    // Each call gives a new project for the first shop's own client. Attempts can't share one,
    // because a move that is taken leaves the project in another stage.
    QString project()
    {
        return idText(send(ann, "POST", u"/projects"_s,
            Json { { "title", "Hill kitchen" }, { "client_id", oakClient.toStdString() } }));
    }

    // The text with the fixture's ids and the day after today in place of their names.
    QString filledText(const char *text, const QString &projectId) const
    {
        // Replaces the names wherever they occur, so the same function serves paths and JSON: with
        // project 12, "/projects/{project}" becomes "/projects/12". Names it doesn't know stay in
        // the text as they are.
        QString filled = QString::fromUtf8(text);
        filled.replace(u"{project}"_s, projectId);
        filled.replace(u"{ann}"_s, annId);
        filled.replace(u"{outsider}"_s, catId);
        filled.replace(u"{elmClient}"_s, elmClient);
        filled.replace(u"{elmFacility}"_s, elmFacility);
        filled.replace(u"{elmTemplate}"_s, elmTemplate);
        // Matches the actions' "days_from_now":1, so the direct request and the action ask for the
        // same day.
        filled.replace(u"{tomorrow}"_s, QDate::currentDate().addDays(1).toString(Qt::ISODate));
        return filled;
    }
    // Fills in the ids before parsing. The placeholders stand inside quoted JSON strings, so ids
    // reach the backend as strings even when they are digits. Malformed case text makes parse
    // throw.
    Json filled(const char *text, const QString &projectId) const
    {
        return Json::parse(filledText(text, projectId).toStdString());
    }
};

// Built on first use, inside a running test, so failed expectations in the constructor count
// against that test. The static pointer keeps the backend alive until the program ends, and later
// tests get the same shops with whatever state was left in them.
TwoShops &shops()
{
    static std::unique_ptr<TwoShops> held = std::make_unique<TwoShops>();
    return *held;
}

// One action together with the direct request that would have the same effect, and the answers
// both must give. All the texts may hold the placeholders that filledText replaces.
struct BreakCase {
    const char *name;
    // The action as a stage keeps it or a move passes it.
    const char *action;
    // The request a person would send for what the action does.
    const char *method;
    const char *path;
    const char *body;
    // A taken request is written as 200 here whatever its exact success code, since the tests fold
    // all codes below 300 into 200.
    int owner; // what the direct request answers the shop's owner
    int member; // and the member who may not schedule others' work
};

class StageActionBreaks : public testing::TestWithParam<BreakCase> {
protected:
    // What the direct request answers `token`, rolled back from nothing: it changes the project
    // only when it is taken, and then the case's moves below start from there again.
    int direct(const QString &token, const QString &project)
    {
        const BreakCase &c = GetParam();
        return shops()
            .backend
            .json(c.method, shops().filledText(c.path, project), shops().filled(c.body, project),
                token)
            .status;
    }

    // Switches the action on for all cases in one place, so the table's texts leave "enabled" out.
    Json action(const QString &project) const
    {
        Json parsed = shops().filled(GetParam().action, project);
        parsed["enabled"] = true;
        return parsed;
    }

    // Reads with the owner's token whoever made the move, so the check doesn't depend on the
    // mover's rights.
    static std::string stageOf(const QString &project)
    {
        return shops()
            .backend.get(u"/projects/"_s + project, shops().ann)
            .data()["kanban_stage"]["slug"];
    }

    // Adds the target stage to a copy of the options, so callers pass only what is special about
    // their move. An empty object is a plain move to design. Success codes fold into 200, so 204
    // gives 200 while 403 stays 403.
    static int move(const QString &token, const QString &project, const Json &options)
    {
        Json body = options;
        body["stage"] = "design";
        const Reply moved
            = shops().backend.json("PATCH", u"/projects/"_s + project + u"/stage"_s, body, token);
        return moved.status < 300 ? 200 : moved.status;
    }
};

TEST_P(StageActionBreaks, AnswerAsTheDirectRequestDoesPassedSavedAndStored)
{
    const BreakCase &c = GetParam();
    TwoShops &oak = shops();
    // The owner and the member take turns within one test on the same design stage, so each round
    // has to leave the stage without actions for the next.
    for (const auto &[who, token, expected] :
        { std::tuple { "owner", oak.ann, c.owner }, std::tuple { "member", oak.sam, c.member } }) {
        SCOPED_TRACE(who);
        const auto taken = [](int status) { return status < 300 ? 200 : status; };
        // Uses a project of its own, because a direct request that is taken changes it.
        EXPECT_EQ(taken(direct(token, oak.project())), expected);

        // Passed in the move: refused whole, the project left where it was.
        const QString passed = oak.project();
        // The stage holds no action at this point, so the answer is decided by the passed action
        // alone.
        EXPECT_EQ(
            move(token, passed, Json { { "additional_actions", Json::array({ action(passed) }) } }),
            expected);
        // A refused move must not be half done: the project stays in "lead", the stage it started
        // in.
        EXPECT_EQ(stageOf(passed), expected == 200 ? "design" : "lead");

        // Saved on a stage by that person.
        const Reply saved = oak.backend.json("PATCH", u"/kanban-stages/"_s + oak.design,
            Json { { "auto_actions", Json::array({ action(passed) }) } }, token);
        // When the save is taken, the action now sits on the shared stage; the database write
        // below replaces it.
        EXPECT_EQ(taken(saved.status), expected) << saved.bytes.toStdString();

        // Stored past the save's checks, as an older run or a saver who held more rights left
        // it: checked again when it runs.
        const QString stored = oak.project();
        // Writes around the HTTP checks. The database object is a temporary that is destroyed at
        // the end of this statement, before the move is sent.
        backendtest::StandInDatabase(oak.backend.dataFolder())
            .setMember(oak.design, "auto_actions", Json::array({ action(stored) }));
        // Passes no options, so the only action that can decide the answer is the stored one,
        // judged by the rights of the person who moves.
        EXPECT_EQ(move(token, stored, Json::object()), expected);
        EXPECT_EQ(stageOf(stored), expected == 200 ? "design" : "lead");
        // Empties the stage again; otherwise the next person's passed move would meet this action
        // as well. The checks above don't end the test when they fail, so a failed expectation
        // still gets here.
        backendtest::StandInDatabase(oak.backend.dataFolder())
            .setMember(oak.design, "auto_actions", Json::array());
    }
}

// The two numbers closing each row are the owner's and the member's answers. With another
// company's person in an activity they are 422 and 403: the owner gets as far as the check of the
// person, while the member is turned away for lacking the right to schedule. Rows that don't book
// activities expect 422 from both, as the value itself is refused.
INSTANTIATE_TEST_SUITE_P(StageMoves, StageActionBreaks,
    testing::Values(
        BreakCase { "ActivityForAnotherCompanysPeople",
            R"({"type":"create_activity","activities":[{"title":"Visit","days_from_now":1,
                "assign_to":"specific_members","member_ids":["{outsider}"]}]})",
            "POST", "/activities",
            R"({"type":"appointment","title":"Visit","project_id":"{project}",
                "scheduled_date":"{tomorrow}","assigned_to":"{outsider}",
                "participant_ids":["{outsider}"]})",
            422, 403 },
        BreakCase { "ActivityWithoutTheRightToSchedule",
            R"({"type":"create_activity","activities":[{"title":"Visit","days_from_now":1,
                "assign_to":"specific_members","member_ids":["{ann}"]}]})",
            "POST", "/activities",
            R"({"type":"appointment","title":"Visit","project_id":"{project}",
                "scheduled_date":"{tomorrow}","assigned_to":"{ann}","participant_ids":["{ann}"]})",
            200, 403 },
        BreakCase { "ClientOfAnotherCompany",
            R"({"type":"update_field","field":"client_id","value":"{elmClient}"})", "PATCH",
            "/projects/{project}", R"({"client_id":"{elmClient}"})", 422, 422 },
        BreakCase { "SalespersonOfAnotherCompany",
            R"({"type":"update_field","field":"salesperson_id","value":"{outsider}"})", "PATCH",
            "/projects/{project}", R"({"salesperson_id":"{outsider}"})", 422, 422 },
        BreakCase { "AssigneeOfAnotherCompany",
            R"({"type":"update_field","field":"assigned_to","value":"{outsider}"})", "PATCH",
            "/projects/{project}", R"({"assigned_to":"{outsider}"})", 422, 422 },
        BreakCase { "FacilityOfAnotherCompany",
            R"({"type":"update_field","field":"facility_id","value":"{elmFacility}"})", "PATCH",
            "/projects/{project}", R"({"facility_id":"{elmFacility}"})", 422, 422 },
        BreakCase { "ALock", R"({"type":"update_field","field":"is_locked","value":true})", "PATCH",
            "/projects/{project}", R"({"is_locked":true})", 422, 422 },
        BreakCase { "APaidTotal", R"({"type":"update_field","field":"total_paid","value":1e6})",
            "PATCH", "/projects/{project}", R"({"total_paid":1000000})", 422, 422 },
        BreakCase { "ADeleter",
            R"({"type":"update_field","field":"deleted_by","value":"{outsider}"})", "PATCH",
            "/projects/{project}", R"({"deleted_by":"{outsider}"})", 422, 422 },
        BreakCase { "TaskForAnotherCompanysMember",
            R"({"type":"create_task","title":"Call Tom","assign_to":"specific_user",
                "assign_to_user_id":"{outsider}"})",
            "POST", "/tasks",
            R"({"title":"Call Tom","project_id":"{project}","assigned_to":"{outsider}"})", 422,
            422 },
        BreakCase { "ContractOfAnotherCompany",
            R"({"type":"send_contract","contract_template_id":"{elmTemplate}"})", "POST",
            "/contracts", R"({"contract_template_id":"{elmTemplate}","project_id":"{project}"})",
            422, 422 }),
    [](const auto &info) { return std::string(info.param.name); });

// What the move dialog passes as the move's own activities is booked as POST /activities would
// book it for the person who moves.
TEST(StageActionBreaksOverrides, ActivitiesPassedInTheMoveAnswerAsTheirDirectBooking)
{
    TwoShops &oak = shops();
    // Crosses both movers with an outsider and a colleague. The member gets 403 either way, and
    // only the owner's choice of person makes a difference: 422 for the outsider, 200 for the
    // colleague.
    for (const auto &[who, token, people, expected] :
        { std::tuple { "owner", oak.ann, oak.catId, 422 },
            std::tuple { "member", oak.sam, oak.catId, 403 },
            std::tuple { "owner", oak.ann, oak.annId, 200 },
            std::tuple { "member", oak.sam, oak.annId, 403 } }) {
        // Both names are needed in the trace, since "owner" and "member" each occur twice in the
        // list.
        SCOPED_TRACE(std::string(who) + " with " + people.toStdString());
        const QString project = oak.project();
        const Json overrides = Json::array({ Json { { "title", "Visit" },
            { "scheduled_date",
                QDate::currentDate().addDays(1).toString(Qt::ISODate).toStdString() },
            { "assigned_to", people.toStdString() },
            { "participant_ids", Json::array({ people.toStdString() }) } } });
        const Reply moved = oak.backend.json("PATCH", u"/projects/"_s + project + u"/stage"_s,
            Json { { "stage", "design" }, { "activity_overrides", overrides } }, token);
        EXPECT_EQ(moved.status < 300 ? 200 : moved.status, expected) << moved.bytes.toStdString();
        // Looks the activities up by the new project's id, so bookings from other rounds can't be
        // counted.
        const Json booked
            = oak.backend.get(u"/activities?all=true&project_id="_s + project, oak.ann).data();
        // A refused move must book nothing, and a taken one exactly the single activity it passed.
        EXPECT_EQ(booked.size(), expected == 200 ? 1u : 0u);
    }
}

} // namespace stageactionrightstest
