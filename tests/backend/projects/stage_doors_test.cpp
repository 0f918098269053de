// Every way the kanban stages act for a person (the move's preview, the mails and notices of a
// stage, a status its action sets, a general write naming a stage, the actions a stage keeps)
// answers as the requests that person would send by hand for the same thing: the same right, the
// same bounds, and the client's details only for who may read the client.

#include "backend_process.h"
#include "stand_in_database.h"

#include <QDate>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace stagedoorstest {

constexpr const char *kTomsPhone = "+1 515 555 0147";
constexpr const char *kTomsAddress = "tom@hill-kitchens.example";

QString idText(const Json &record)
{
    const Json id = record["id"];
    return id.is_string() ? QString::fromStdString(id.get<std::string>())
                          : QString::number(id.get<std::int64_t>());
}

int taken(int status)
{
    return status < 300 ? 200 : status;
}

// Oak: Ann owns it, Ivo installs for it (he may move his projects and mail, not read clients),
// Mia is a member (she may read projects and mail, not edit them). Tom is Oak's client, reached
// at his address and phone. Elm's owner is no one Oak's stages may reach.
struct Oak {
    BackendProcess backend;
    QString ann = backend.ownerWithCompany(u"ann@oak-doors.example"_s, u"Oak"_s);
    QString elm = backend.ownerWithCompany(u"eli@elm-doors.example"_s, u"Elm"_s);
    QString ivo = backend.memberOf(ann, u"ivo@oak-doors.example"_s, u"fabricator"_s);
    QString mia = backend.memberOf(ann, u"mia@oak-doors.example"_s, u"member"_s);
    QString company = backend.companyId(ann);
    QString tom;
    QString cardTemplate;
    QString quoted; // the stage the cases keep their actions on
    QString design; // a stage without actions

    Oak()
    {
        tom = idText(send(ann, "POST", u"/clients"_s,
            Json { { "name", "Tom Hill" }, { "email", kTomsAddress }, { "phone", kTomsPhone } }));
        cardTemplate = idText(send(ann, "POST", u"/workflow-email-templates"_s,
            Json { { "slug", "stage-card" }, { "name", "Stage card" },
                { "trigger_event", "stage_changed" }, { "subject", "Your kitchen moved" },
                { "body_html", "<p>{{client_name}}, {{client_email}}, {{client_phone}}</p>" } }));
        for (const Json &stage : backend.get(u"/kanban-stages"_s, ann).data()) {
            if (stage["slug"] == "quoted")
                quoted = idText(stage);
            if (stage["slug"] == "design")
                design = idText(stage);
        }
        // A project with open work waits for it before it is completed.
        send(ann, "PUT", u"/companies/"_s + company + u"/settings/crm-workflow"_s,
            Json { { "automatic_transitions",
                Json { { "all_activities_completed",
                    Json { { "enabled", true }, { "from_slug", nullptr },
                        { "to_slug", "completed" }, { "require_confirmation", false } } } } } });
    }

    Json send(const QString &token, const QByteArray &method, const QString &path,
        const Json &body = Json::object())
    {
        const Reply reply = backend.json(method, path, body, token);
        EXPECT_LT(reply.status, 300) << path.toStdString() << ": " << reply.bytes.toStdString();
        return reply.data();
    }

    // A new project of Tom's, assigned to `assignee`, with an activity still open and a quote of
    // 4,820.75 (which take it to the design stage).
    QString project(const QString &assignee)
    {
        const QString id = idText(send(ann, "POST", u"/projects"_s,
            Json { { "title", "Hill kitchen" }, { "client_id", tom.toStdString() },
                { "assigned_to", backend.userId(assignee).toStdString() } }));
        send(ann, "POST", u"/activities"_s,
            Json { { "type", "appointment" }, { "title", "Measure" },
                { "project_id", id.toStdString() },
                { "scheduled_date",
                    QDate::currentDate().addDays(2).toString(Qt::ISODate).toStdString() },
                { "scheduled_time", "10:00" }, { "force_schedule", true } });
        send(ann, "POST", u"/quotes"_s,
            Json { { "project_id", id.toStdString() }, { "client_id", tom.toStdString() },
                { "total", 4820.75 }, { "currency", "USD" } });
        return id;
    }

    QString quoteOf(const QString &project)
    {
        return idText(backend.get(u"/quotes?project_id="_s + project, ann).data().front());
    }

    QString filled(const char *text, const QString &project)
    {
        QString out = QString::fromUtf8(text);
        out.replace(u"{project}"_s, project);
        out.replace(u"{quote}"_s, out.contains(u"{quote}"_s) ? quoteOf(project) : QString());
        out.replace(u"{tom}"_s, tom);
        out.replace(u"{template}"_s, cardTemplate);
        out.replace(u"{quoted}"_s, quoted);
        out.replace(u"{ann}"_s, backend.userId(ann));
        out.replace(u"{mia}"_s, backend.userId(mia));
        out.replace(u"{outsider}"_s, backend.userId(elm));
        for (const int count : { 40, 120 }) {
            QStringList many;
            for (int index = 0; index < count; ++index)
                many.append(u"\"guest%1@hill-kitchens.example\""_s.arg(index));
            out.replace(u"{%1 addresses}"_s.arg(count), many.join(u','));
        }
        return out;
    }

    void keep(const Json &actions)
    {
        backendtest::StandInDatabase(backend.dataFolder())
            .setMember(quoted, "auto_actions", actions);
    }

    // What the company logged and noticed for the project: its mails' bodies and its
    // notifications' texts.
    std::string traces(const QString &project)
    {
        std::string all;
        for (const Json &mail :
            backend.get(u"/email-logs?all=true&project_id="_s + project, ann).data())
            all += mail.value("body_html", std::string()) + "\n";
        return all;
    }
};

Oak &oak()
{
    static std::unique_ptr<Oak> held = std::make_unique<Oak>();
    return *held;
}

enum class Door {
    preview, // POST /projects/{id}/stage-preview into the stage
    move, // PATCH /projects/{id}/stage into the stage
    write, // the door's own request
    save, // PATCH /kanban-stages/{quoted} with the door's actions
    keptAndRun, // the door's actions kept on the stage past the save, then a move into it
};

struct Request {
    const char *method;
    const char *path;
    const char *body;
};

struct DoorCase {
    const char *name;
    // The actions the stage keeps ("[]" for none), or those the door saves.
    const char *actions;
    Door door;
    Request request; // the door's request for Door::write
    // The requests a person sends by hand for the same thing: the door answers as the first of
    // them that is refused, else as a taken one.
    std::vector<Request> byHand;
    // What the door answers the owner, the installer and the member.
    int owner, installer, member;
    // Whether what it writes or shows carries the client's details only for who may read him.
    bool clientDetails = false;
    // Whether the notice it makes names who sent it.
    bool namesSender = false;
};

const Request kMoveByHand { "PATCH", "/projects/{project}/stage", R"({"stage":"layout"})" };
const Request kMailByHand { "POST", "/workflow-email-templates/{template}/send",
    R"({"recipient_email":"tom@hill-kitchens.example"})" };
const Request kStageRight { "PATCH", "/kanban-stages/{quoted}", R"({"auto_actions":[]})" };

class StageDoors : public testing::TestWithParam<DoorCase> {
protected:
    Oak &o = oak();

    int byHand(const QString &token)
    {
        for (const Request &request : GetParam().byHand) {
            const QString project = o.project(token);
            const Reply reply = o.backend.json(request.method, o.filled(request.path, project),
                Json::parse(o.filled(request.body, project).toStdString()), token);
            if (reply.status >= 300)
                return reply.status;
        }
        return 200;
    }

    Reply door(const QString &token, const QString &project)
    {
        const DoorCase &c = GetParam();
        const Json actions = Json::parse(o.filled(c.actions, project).toStdString());
        switch (c.door) {
        case Door::preview:
        case Door::move:
            o.keep(actions);
            break;
        case Door::keptAndRun:
            o.keep(actions);
            return o.backend.json("PATCH", u"/projects/"_s + project + u"/stage"_s,
                Json { { "stage", "quoted" } }, token);
        case Door::save:
            o.keep(Json::array());
            return o.backend.json("PATCH", u"/kanban-stages/"_s + o.quoted,
                Json { { "auto_actions", actions } }, token);
        case Door::write:
            o.keep(Json::array());
            return o.backend.json(c.request.method, o.filled(c.request.path, project),
                Json::parse(o.filled(c.request.body, project).toStdString()), token);
        }
        if (c.door == Door::preview)
            return o.backend.json("POST", u"/projects/"_s + project + u"/stage-preview"_s,
                Json { { "target_stage", "quoted" } }, token);
        return o.backend.json("PATCH", u"/projects/"_s + project + u"/stage"_s,
            Json { { "stage", "quoted" } }, token);
    }
};

TEST_P(StageDoors, AnswerAsTheRequestsTheyStandFor)
{
    const DoorCase &c = GetParam();
    for (const auto &[who, token, expected] :
        { std::tuple { "owner", o.ann, c.owner }, std::tuple { "installer", o.ivo, c.installer },
            std::tuple { "member", o.mia, c.member } }) {
        SCOPED_TRACE(who);
        EXPECT_EQ(byHand(token), expected);
        const QString project = o.project(token);
        const auto stageOf = [&] {
            return o.backend.get(u"/projects/"_s + project, o.ann)
                .data()["kanban_stage"]["slug"]
                .get<std::string>();
        };
        const std::string before = stageOf();
        const Reply answered = door(token, project);
        EXPECT_EQ(taken(answered.status), expected) << answered.bytes.toStdString();
        const bool readsClients = o.backend.get(u"/clients/"_s + o.tom, token).status == 200;
        const std::string shown = answered.bytes.toStdString() + o.traces(project);
        if (c.clientDetails && expected == 200) {
            EXPECT_EQ(shown.find(kTomsAddress) != std::string::npos
                    || shown.find(kTomsPhone) != std::string::npos,
                readsClients)
                << shown;
            if (c.door != Door::preview)
                EXPECT_NE(shown.find("Tom Hill"), std::string::npos) << shown;
        }
        if (c.namesSender && expected == 200) {
            const Json notices = o.backend.get(u"/notifications"_s, o.ann).data();
            ASSERT_FALSE(notices.empty());
            const Json &notice = notices.front();
            EXPECT_EQ(notice["data"]["sender_id"], o.backend.userId(token).toStdString());
            EXPECT_NE(notice.value("body", std::string()).find("Call Tom Hill"), std::string::npos);
        }
        // A refused move leaves the project where it was.
        if (c.door != Door::preview && c.door != Door::save && expected != 200)
            EXPECT_EQ(stageOf(), before);
    }
    o.keep(Json::array());
}

INSTANTIATE_TEST_SUITE_P(Oak, StageDoors,
    testing::Values(
        DoorCase { "ThePreview",
            R"([{"type":"notify_client","enabled":true,"channels":["email"]},
                {"type":"send_email","enabled":true,"recipient":"client"},
                {"type":"request_review","enabled":true,"delay_hours":24},
                {"type":"request_deposit","enabled":true}])",
            Door::preview, {},
            { { "POST", "/projects/{project}/stage-preview", R"({"target_stage":"layout"})" } },
            200, 200, 403, true },
        DoorCase { "TheNotificationPreview", "[]", Door::write,
            { "POST", "/kanban-stages/{quoted}/notification-preview",
                R"({"action_type":"notify_client","project_id":"{project}",
                    "template_slug":"stage-card"})" },
            { { "POST", "/projects/{project}/stage-preview", R"({"target_stage":"layout"})" } },
            200, 200, 403, true },
        DoorCase { "TheClientsNotice",
            R"([{"type":"notify_client","enabled":true,"template_slug":"stage-card"}])", Door::move,
            {}, { kMoveByHand, kMailByHand }, 200, 200, 403, true },
        DoorCase { "AMailToTheProjectsOwner",
            R"([{"type":"send_email","enabled":true,"recipient":"owner",
                "template_slug":"stage-card"}])",
            Door::move, {}, { kMoveByHand, kMailByHand }, 200, 200, 403, true },
        DoorCase { "AReviewRequest",
            R"([{"type":"request_review","enabled":true,"delay_hours":0}])", Door::move, {},
            { kMoveByHand, kMailByHand }, 200, 200, 403 },
        DoorCase { "ATeamNotice",
            R"([{"type":"notify_team","enabled":true,"channels":["in_app"],"roles":["owner"],
                "message":"Call :client"}])",
            Door::move, {},
            { kMoveByHand,
                { "POST", "/conversations/group",
                    R"({"message":"Call Tom Hill","user_ids":["{ann}","{mia}"]})" } },
            200, 200, 403, false, true },
        DoorCase { "AStatusTheStageSets",
            R"([{"type":"update_field","enabled":true,"field":"stage","value":"completed"}])",
            Door::move, {},
            { kMoveByHand, { "PATCH", "/projects/{project}/stage", R"({"stage":"completed"})" } },
            422, 422, 403 },
        DoorCase { "AGeneralWriteNamingAStage", "[]", Door::write,
            { "PATCH", "/projects/{project}", R"({"stage":"completed","priority":"high"})" },
            { { "PATCH", "/projects/{project}/stage", R"({"stage":"completed"})" } }, 422, 422,
            403 },
        DoorCase { "AGeneralWriteTakenToAStageOfRoom", "[]", Door::write,
            { "PATCH", "/projects/{project}", R"({"stage":"layout","priority":"high"})" },
            { kMoveByHand }, 200, 200, 403 },
        DoorCase { "SavedWithAnotherCompanysMember",
            R"([{"type":"notify_team","enabled":true,"member_ids":["{outsider}"]}])", Door::save,
            {},
            { kStageRight,
                { "POST", "/conversations/group",
                    R"({"message":"Hello","user_ids":["{outsider}"]})" } },
            422, 403, 403 },
        DoorCase { "SavedWithADepositOfFiveTimesTheQuote",
            R"([{"type":"request_deposit","enabled":true,"percentage":500}])", Door::save, {},
            { kStageRight, { "PATCH", "/quotes/{quote}", R"({"deposit_amount":24103.75})" } }, 422,
            403, 403 },
        DoorCase { "SavedWith120Recipients",
            R"([{"type":"notify_client","enabled":true,"recipient_emails":[{120 addresses}]}])",
            Door::save, {},
            { kStageRight,
                { "POST", "/email-logs/send",
                    R"({"recipient_email":"tom@hill-kitchens.example","subject":"Hello",
                        "body":"Hello","cc":[{120 addresses}]})" } },
            422, 403, 403 },
        DoorCase { "SavedWithALineBreakInARecipient",
            R"([{"type":"notify_client","enabled":true,
                "recipient_emails":["tom@hill-kitchens.example\r\nBcc: eli@elm-doors.example"]}])",
            Door::save, {},
            { kStageRight,
                { "POST", "/email-logs/send",
                    R"({"recipient_email":"tom@hill-kitchens.example\r\nBcc: eli@elm-doors.example",
                        "subject":"Hello","body":"Hello"})" } },
            422, 403, 403 },
        DoorCase { "KeptWith120RecipientsAndRun",
            R"([{"type":"notify_client","enabled":true,"recipient_emails":[{120 addresses}]}])",
            Door::keptAndRun, {},
            { kMoveByHand,
                { "POST", "/email-logs/send",
                    R"({"recipient_email":"tom@hill-kitchens.example","subject":"Hello",
                        "body":"Hello","cc":[{120 addresses}]})" } },
            422, 422, 403 },
        DoorCase { "KeptWithADepositOfFiveTimesTheQuoteAndRun",
            R"([{"type":"request_deposit","enabled":true,"percentage":500,
                "notify_client":false,"create_task":false}])",
            Door::keptAndRun, {},
            { kMoveByHand, { "PATCH", "/quotes/{quote}", R"({"deposit_amount":24103.75})" } }, 422,
            403, 403 },
        // Three mail actions of 40 people each: each is one mail of fewer than 50, the move
        // would mail 120.
        DoorCase { "KeptWithThreeMailsOf40AndRun",
            R"([{"type":"notify_client","enabled":true,"recipient_emails":[{40 addresses}]},
                {"type":"send_contract","enabled":false},
                {"type":"notify_client","enabled":true,"recipient_emails":[{40 addresses}]},
                {"type":"notify_client","enabled":true,"recipient_emails":[{40 addresses}]}])",
            Door::keptAndRun, {},
            { kMoveByHand,
                { "POST", "/email-logs/send",
                    R"({"recipient_email":"tom@hill-kitchens.example","subject":"Hello",
                        "body":"Hello","cc":[{120 addresses}]})" } },
            422, 422, 403 }),
    [](const auto &info) { return std::string(info.param.name); });

// The preview names for each action the people it reaches as the move will send it: a mail to
// the project's owner goes to that member, a notice kept with its own addresses to those, the
// client's other addresses offered unticked.
TEST(StageDoorsPreview, ListsWhoEachActionReachesAsItWillRun)
{
    Oak &o = oak();
    const QString project = o.project(o.ivo);
    o.keep(Json::parse(R"([{"type":"notify_client","enabled":true,
            "recipient_emails":["dana@hill-kitchens.example"]},
        {"type":"send_email","enabled":true,"recipient":"owner"},
        {"type":"request_review","enabled":true,"delay_hours":0}])"));
    const Reply preview = o.backend.json("POST", u"/projects/"_s + project + u"/stage-preview"_s,
        Json { { "target_stage", "quoted" } }, o.ann);
    o.keep(Json::array());
    ASSERT_EQ(preview.status, 200) << preview.bytes.toStdString();
    const Json data = preview.data();
    const auto reached = [](const Json &recipients) {
        std::vector<std::string> on;
        for (const Json &recipient : recipients) {
            if (recipient["on"] == true)
                on.push_back(recipient["email"]);
        }
        return on;
    };
    using Addresses = std::vector<std::string>;
    EXPECT_EQ(reached(data["email_notification"]["recipients"]),
        Addresses { "dana@hill-kitchens.example" });
    EXPECT_EQ(data["email_notification"]["recipients"].size(), 2u) << "Tom, offered unticked";
    EXPECT_EQ(data["send_email"]["recipient"], "owner");
    EXPECT_EQ(data["send_email"]["recipient_email"], "ivo@oak-doors.example");
    EXPECT_EQ(reached(data["send_email"]["recipients"]), Addresses { "ivo@oak-doors.example" });
    EXPECT_EQ(reached(data["review_request"]["recipients"]), Addresses { kTomsAddress });

    // Who may not see clients is told that the client is mailed, not at which address.
    o.keep(Json::parse(R"([{"type":"notify_client","enabled":true}])"));
    for (const auto &[token, shown, hidden] : { std::tuple { o.ann, Addresses { kTomsAddress }, 0 },
             std::tuple { o.ivo, Addresses {}, 1 } }) {
        const Json seen = o.backend
                              .json("POST", u"/projects/"_s + project + u"/stage-preview"_s,
                                  Json { { "target_stage", "quoted" } }, token)
                              .data()["email_notification"];
        EXPECT_EQ(reached(seen["recipients"]), shown) << seen.dump();
        EXPECT_EQ(seen["hidden_recipients"], hidden) << seen.dump();
    }
    o.keep(Json::array());
}

} // namespace stagedoorstest
