/*
 * Checks which settings a stage's automatic actions may hold, that a move's own actions can't name
 * another company's people, and what a notification preview shows. A single ActionShop, built on
 * first use, supplies two companies with their templates and people. The parameterised suite fills
 * the fixture's ids into a JSON text, saves it on the design stage and compares the answer. The
 * later tests use the same shop, so their checks on notifications depend on what has run before
 * them.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace stageactionsettingstest {

// One company with a template of each kind and a member, and a second company whose templates
// and people must not be taken.
struct ActionShop {
    // Declared first because the owner tokens below are initialised from it. The unique_ptr is
    // handed over to keptForTheRun, and only a reference stays here.
    SalesShop &shop = salestest::keptForTheRun(std::make_unique<SalesShop>());
    QString owner = shop.backend.ownerWithCompany(u"owner@cedar-actions.example.com"_s, u"Cedar"_s);
    QString other = shop.backend.ownerWithCompany(u"owner@birch-actions.example.com"_s, u"Birch"_s);
    std::string member;
    std::string outsider;
    std::string contract;
    std::string foreignContract;
    // The design stage's id, needed in the paths for saving and previewing; moves name the stage
    // by its slug.
    std::string stage;

    ActionShop()
    {
        // Only the new member's user id is kept, not the token: the tests name this person in
        // actions but send no request as them.
        member = shop.backend
                     .userId(shop.backend.memberOf(
                         owner, u"fitter@cedar-actions.example.com"_s, u"member"_s))
                     .toStdString();
        outsider = shop.backend.userId(other).toStdString();
        // The slug "stage-moved" belongs to an email template alone. The cases rely on that: it is
        // accepted as template_slug but refused as sms_template_slug.
        send(owner, "/workflow-email-templates",
            Json { { "slug", "stage-moved" }, { "name", "Stage moved" },
                { "trigger_event", "stage_changed" }, { "subject", "Moved" },
                { "body_html", "<p>Moved</p>" } });
        // Exists only in the second company, so a save by the first company's owner that names
        // "birch-only" must fail although the slug is in use.
        send(other, "/workflow-email-templates",
            Json { { "slug", "birch-only" }, { "name", "Birch" }, { "trigger_event", "custom" },
                { "subject", "Birch" }, { "body_html", "<p>Birch</p>" } });
        send(owner, "/sms-templates",
            Json { { "slug", "stage-text" }, { "name", "Stage text" },
                { "trigger_event", "stage_changed" }, { "body", "Your project moved" } });
        // One contract template per company, so the accepted and the refused contract case differ
        // only in whose template they name.
        contract = salestest::idOf(
            send(owner, "/contract-templates",
                Json { { "name", "Cabinet contract" }, { "body_html", "<p>Terms</p>" } }))
                       .toStdString();
        foreignContract = salestest::idOf(
            send(other, "/contract-templates",
                Json { { "name", "Birch contract" }, { "body_html", "<p>Terms</p>" } }))
                              .toStdString();
        // Takes the stage's id as a JSON string; get would throw on a number.
        for (const Json &row : send(owner, "/kanban-stages").data()) {
            if (row["slug"] == "design")
                stage = row["id"].get<std::string>();
        }
    }

    // The body selects the method: a null Json, the default, sends a GET with an empty object, and
    // anything else is a POST. An empty object is not null, so passing Json::object() would post.
    Reply send(const QString &token, const char *path, const Json &body = Json())
    {
        return shop.backend.json(body.is_null() ? "GET" : "POST", QString::fromUtf8(path),
            body.is_null() ? Json::object() : body, token);
    }
    // Sends the whole auto_actions list for the design stage as the owner. A taken save therefore
    // leaves only its own actions there, and successive cases don't add up.
    Reply saveActions(const Json &actions)
    {
        return shop.backend.json("PATCH", u"/kanban-stages/"_s + QString::fromStdString(stage),
            Json { { "auto_actions", actions } }, owner);
    }
};

// A function-local static, so the companies are set up once, by whichever test asks first, and
// shared by all the others in this file.
ActionShop &actionShop()
{
    static ActionShop shop;
    return shop;
}

// One action text and the status that saving it must give: 200 when it is taken, 422 when it is
// refused.
struct SettingsCase {
    const char *name;
    // The action as the designer would save it; "{member}", "{outsider}", "{contract}" and
    // "{foreign_contract}" stand for the fixture's ids.
    const char *action;
    int status;
};

class ActionSettings : public testing::TestWithParam<SettingsCase> { };

TEST_P(ActionSettings, AreTakenWhenTheyHoldForTheirTypeAndRefusedOtherwise)
{
    ActionShop &shop = actionShop();
    // The order of the replacements doesn't matter: the opening brace is part of each name, so
    // "{contract}" is not found inside "{foreign_contract}".
    QString text = QString::fromUtf8(GetParam().action);
    text.replace(u"{member}"_s, QString::fromStdString(shop.member));
    text.replace(u"{outsider}"_s, QString::fromStdString(shop.outsider));
    text.replace(u"{contract}"_s, QString::fromStdString(shop.contract));
    text.replace(u"{foreign_contract}"_s, QString::fromStdString(shop.foreignContract));
    const Json action = Json::parse(text.toStdString());
    const Reply reply = shop.saveActions(Json::array({ action }));
    // Has to stop the test on a mismatch, because the branch below picks its checks by the status
    // that came back.
    ASSERT_EQ(reply.status, GetParam().status) << reply.bytes.toStdString();
    if (reply.status == 422) {
        // The error must be filed under the field that was sent, so that a 422 for some unrelated
        // reason doesn't pass.
        EXPECT_TRUE(reply.json["errors"].contains("auto_actions")) << reply.bytes.toStdString();
        return;
    }
    // The action must come back exactly as sent: nulls, empty lists and empty times are kept, and
    // a missing "enabled" is not filled in.
    EXPECT_EQ(reply.data()["auto_actions"], Json::array({ action }));
}

// Rows come in near pairs that mark the limits. For days, 0 is taken, -1 is refused, and so is "2"
// as text. For times, "09:00" is taken, "9" and "24:00" are refused, and null or an empty string
// stands for the whole day. Empty or null lists are taken where they occur, but one outsider
// beside a valid member is enough for a refusal.
INSTANTIATE_TEST_SUITE_P(KanbanStagesStandIn, ActionSettings,
    testing::Values(
        SettingsCase { "activity_two_days_on_at_nine_for_a_member",
            R"({"type":"create_activity","enabled":true,"activities":[{"activity_type":"measurement",
               "title":"Measure - :project","days_from_now":2,"time":"09:00",
               "assign_to":"specific_members","member_ids":["{member}"],
               "bump_check_time":"03:00","bump_days":1}]})",
            200 },
        SettingsCase { "activity_all_day",
            R"({"type":"create_activity","activities":[{"time":null},{"time":""}]})", 200 },
        SettingsCase { "activity_today",
            R"({"type":"create_activity","activities":[{"days_from_now":0}]})", 200 },
        SettingsCase { "activity_in_the_past",
            R"({"type":"create_activity","activities":[{"days_from_now":-1}]})", 422 },
        SettingsCase { "activity_days_as_text",
            R"({"type":"create_activity","activities":[{"days_from_now":"2"}]})", 422 },
        SettingsCase { "activity_time_without_minutes",
            R"({"type":"create_activity","activities":[{"time":"9"}]})", 422 },
        SettingsCase { "activity_time_past_midnight",
            R"({"type":"create_activity","activities":[{"time":"24:00"}]})", 422 },
        SettingsCase { "bump_check_time_malformed",
            R"({"type":"create_activity","activities":[{"bump_check_time":"3:00"}]})", 422 },
        SettingsCase { "activity_for_another_companys_user",
            R"({"type":"create_activity","activities":[{"member_ids":["{outsider}"]}]})", 422 },
        SettingsCase { "activity_assigned_to_another_companys_user",
            R"({"type":"create_activity","activities":[{"assigned_to":"{outsider}"}]})", 422 },
        SettingsCase { "activity_with_another_companys_participant",
            R"({"type":"create_activity","activities":[{"participant_ids":["{member}","{outsider}"]}]})",
            422 },
        SettingsCase { "activity_assigned_to_a_member_with_nobody_else",
            R"({"type":"create_activity","activities":[{"assigned_to":"{member}","participant_ids":[]}]})",
            200 },
        SettingsCase { "task_due_today_for_a_member",
            R"({"type":"create_task","days_from_now":0,"assign_to":"specific_user","assign_to_user_id":"{member}"})",
            200 },
        SettingsCase { "task_in_the_past", R"({"type":"create_task","days_from_now":-3})", 422 },
        SettingsCase { "task_for_another_companys_user",
            R"({"type":"create_task","assign_to_user_id":"{outsider}"})", 422 },
        SettingsCase { "task_assigned_to_another_companys_user",
            R"({"type":"create_task","assigned_to":"{outsider}"})", 422 },
        SettingsCase { "client_notice_with_templates",
            R"({"type":"notify_client","channels":["email","sms"],"template_slug":"stage-moved","sms_template_slug":"stage-text"})",
            200 },
        SettingsCase { "client_notice_by_default_templates",
            R"({"type":"notify_client","channels":[],"template_slug":null,"sms_template_slug":null})",
            200 },
        SettingsCase { "client_notice_with_an_unknown_template",
            R"({"type":"notify_client","template_slug":"no-such-template"})", 422 },
        SettingsCase { "client_notice_with_another_companys_template",
            R"({"type":"notify_client","template_slug":"birch-only"})", 422 },
        SettingsCase { "client_notice_with_an_unknown_sms",
            R"({"type":"notify_client","sms_template_slug":"stage-moved"})", 422 },
        SettingsCase {
            "client_notice_by_fax", R"({"type":"notify_client","channels":["fax"]})", 422 },
        SettingsCase { "team_notice_to_roles_and_a_member",
            R"({"type":"notify_team","channels":["in_app"],"roles":["owner","member"],"member_ids":["{member}"],"message":"Check :project"})",
            200 },
        SettingsCase { "team_notice_to_no_role",
            R"({"type":"notify_team","roles":[],"member_ids":null})", 200 },
        SettingsCase { "team_notice_to_an_unknown_role",
            R"({"type":"notify_team","roles":["janitor"]})", 422 },
        SettingsCase { "team_notice_to_an_outsider",
            R"({"type":"notify_team","member_ids":["{outsider}"]})", 422 },
        SettingsCase { "contract_of_the_company",
            R"({"type":"send_contract","contract_template_id":"{contract}","email_template_slug":"stage-moved"})",
            200 },
        SettingsCase { "contract_of_another_company",
            R"({"type":"send_contract","contract_template_id":"{foreign_contract}"})", 422 },
        SettingsCase { "review_with_an_unknown_template",
            R"({"type":"request_review","email_template_slug":"nope"})", 422 }),
    [](const testing::TestParamInfo<SettingsCase> &info) { return info.param.name; });

// What a move brings of its own is held to the same people as a saved action: a notice or an
// activity for someone of another company refuses the move, names the field, and tells nobody.
TEST(KanbanStagesStandIn, AMovesOwnActionsNamingAnotherCompanysPeopleAreRefused)
{
    ActionShop &shop = actionShop();
    // One project serves both bodies, which works because neither move may change it.
    const QString project
        = salestest::idOf(shop.send(shop.owner, "/projects", Json { { "title", "Cedar pantry" } }));
    const QString outsider = QString::fromStdString(shop.outsider);
    // The first body puts an outsider next to a valid member in a team notice, so one wrong person
    // has to refuse the whole move. The second names the outsider through assigned_to inside an
    // activity.
    for (const Json &body :
        { Json { { "stage", "design" },
              { "additional_actions",
                  Json::array({ Json { { "type", "notify_team" }, { "enabled", true },
                      { "member_ids", Json::array({ shop.member, shop.outsider }) } } }) } },
            Json { { "stage", "design" },
                { "additional_actions",
                    Json::array({ Json { { "type", "create_activity" }, { "enabled", true },
                        { "activities",
                            Json::array({ Json { { "activity_type", "measurement" },
                                { "assigned_to", shop.outsider } } }) } } }) } } }) {
        const Reply moved = shop.shop.backend.json(
            "PATCH", u"/projects/"_s + project + u"/stage"_s, body, shop.owner);
        EXPECT_EQ(moved.status, 422) << moved.bytes.toStdString();
        // Here the key starts with the action's place in the list, index 0 as each body passes a
        // single action, unlike the plain "auto_actions" of a stage save.
        EXPECT_TRUE(moved.json["errors"].contains("additional_actions.0.auto_actions"))
            << moved.bytes.toStdString();
    }
    // Read once after both attempts: the project must still be in the stage it started in.
    EXPECT_EQ(shop.shop.backend.get(u"/projects/"_s + project, shop.owner).data()["stage"], "lead");
    // Both inboxes must be entirely empty, not just free of this project's notices. The shop is
    // shared, so a test that runs earlier and notifies either owner would make these two checks
    // fail.
    EXPECT_TRUE(shop.shop.backend.get(u"/notifications"_s, shop.other).data().empty());
    EXPECT_TRUE(shop.shop.backend.get(u"/notifications"_s, shop.owner).data().empty());
}

// Asks the same endpoint three times: with a named template, with none, and with a real project.
// The first and last also check the sample_data flag, which tells the caller whether the values
// are made up.
TEST(KanbanStagesStandIn, APreviewWithoutAProjectIsFilledWithSampleValuesAndSaysSo)
{
    ActionShop &shop = actionShop();
    const QString path
        = u"/kanban-stages/"_s + QString::fromStdString(shop.stage) + u"/notification-preview"_s;
    // Leaves out project_id, which is what makes the preview fall back to sample values.
    const Reply sample = shop.shop.backend.json("POST", path,
        Json { { "action_type", "notify_client" }, { "template_slug", "stage-moved" } },
        shop.owner);
    ASSERT_EQ(sample.status, 200) << sample.bytes.toStdString();
    EXPECT_EQ(sample.data()["sample_data"], true);
    const std::string subject = sample.data()["previews"]["email"]["subject"];
    // The template's subject holds no placeholder, so it must come through unchanged.
    EXPECT_EQ(subject, "Moved");
    // An action naming no template takes the company's first active one of its event.
    const Reply byDefault = shop.shop.backend.json(
        "POST", path, Json { { "action_type", "notify_client" } }, shop.owner);
    // This is the body the fixture gave "stage-moved", whose trigger_event is stage_changed.
    // Adding another email template for that event to the company could change which one is picked
    // here.
    EXPECT_EQ(byDefault.data()["previews"]["email"]["html"], "<p>Moved</p>");

    // Created with a title only, so the preview has to cope with a project that was given no
    // client.
    const QString project = salestest::idOf(shop.shop.backend.json(
        "POST", u"/projects"_s, Json { { "title", "Maple pantry" } }, shop.owner));
    const Reply real = shop.shop.backend.json("POST", path,
        Json { { "action_type", "notify_client" }, { "project_id", project.toStdString() } },
        shop.owner);
    ASSERT_EQ(real.status, 200) << real.bytes.toStdString();
    EXPECT_EQ(real.data()["sample_data"], false);
    // The conversion to a string throws if the preview has no html text, for example a null, so
    // this line also requires that an email preview was made.
    const std::string realHtml = real.data()["previews"]["email"]["html"];
    // With a real project this name must not show up in the html; npos is what find returns when
    // there is no match.
    EXPECT_EQ(realHtml.find("Maria Santos"), std::string::npos) << realHtml;
}

} // namespace stageactionsettingstest
