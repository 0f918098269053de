/*
 * Checks how the choices made in the move dialog turn into data, without opening a dialog. A
 * preview in JSON is applied to a MoveStageChoices, a case may then change it as a user would, and
 * the result is compared as JSON text. One table covers the answer for a single move, the other
 * the merge of the choices into the stage's saved actions. The tests between them cover how a
 * preview fills the choices and when these differ from it enough to be worth saving. A fixed time
 * keeps the results independent of the day they run on.
 */
#include "presentation/common/projects/stage_move/move_stage_choices.h"
#include "presentation/common/projects/stage_move/stage_defaults.h"
#include "presentation/common/projects/stage_move/stage_move_result.h"

#include "data/models/projects/stage_transition_preview.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>

using namespace Qt::StringLiterals;

namespace stagemoveresulttest {

using Json = nlohmann::ordered_json;

// Friday, 7 March 2025, 16:00 local time, with milliseconds multiplied by 1000 to give
// microseconds. The date goes with kActivityPreview: its activity on 10 March is 3 days later,
// which matches its days_from_now of 3.
DateTime fixedNow()
{
    const QDateTime at(QDate(2025, 3, 7), QTime(16, 0));
    return DateTime::fromMicrosecondsSinceEpoch(at.toMSecsSinceEpoch() * 1000, false);
}

// The starting point of nearly all the tests here: the choices as they stand right after a
// preview, before a user touches them. Malformed JSON makes the parse throw, which fails the test.
MoveStageChoices choicesFrom(const char *preview)
{
    MoveStageChoices choices;
    applyPreview(choices, StageTransitionPreview::fromJson(Json::parse(preview)), fixedNow());
    return choices;
}

// Keeps a missing list apart from an empty one: no list becomes null, an empty list becomes [].
// The cases rely on this, because "nothing to override" and "everything was removed" are different
// answers.
Json listJson(const std::optional<QList<OpaqueJson>> &list)
{
    if (!list)
        return nullptr;
    Json json = Json::array();
    for (const OpaqueJson &item : *list)
        json.push_back(item.json());
    return json;
}

// The answer in one JSON value, so a row states it in one line.
Json answerJson(const StageAutomationOptions &o)
{
    // The position in this array is the only label a toggle has in the expected strings.
    // [false,true,false,...] means that notifyTeam alone is on, so a change of order here would
    // shift the meaning of every row.
    return Json { { "toggles",
                      Json::array({ o.notifyClient, o.notifyTeam, o.autoSchedule, o.requestReview,
                          o.updateField, o.sendContract, o.createTask, o.requestDeposit }) },
        { "activities", listJson(o.activityOverrides) },
        { "recipients", o.recipientOverrides ? o.recipientOverrides->json() : Json() },
        { "additional", listJson(o.additionalActions) } };
}

// The member u3 is marked off and so doesn't start out selected; the cases expect u1 and u2.
const char *const kTeamPreview
    = R"({"notify_team":{"recipients":[{"member_id":"u1"},{"member_id":"u2"},
         {"member_id":"u3","on":false}]}})";
const char *const kClientPreview
    = R"({"email_notification":{"recipients":[{"email":"ana@x.io"},{"email":"  "},
         {"email":"off@x.io","on":false}]}})";
// Has send_email but no email_notification. That is enough to switch the client toggle on, yet its
// recipient must not appear as an override.
const char *const kTemplatedEmailPreview
    = R"({"send_email":{"subject":"Quote #","recipients":[{"email":"ana@x.io"}]}})";
const char *const kActivityPreview
    = R"({"scheduled_activities":[{"scheduled_date":"2025-03-10","title":"Measure",
         "days_from_now":3}]})";

// One row: a preview, an optional change to the choices and the expected answer. An empty change
// leaves the choices as the preview set them. The persisted flag is passed on to
// buildStageAutomationOptions.
struct ResultCase {
    const char *name;
    const char *preview;
    testsupport::CaseCall<void(MoveStageChoices &)> change;
    bool persisted;
    const char *expected;
};

class StageMoveResult : public testing::TestWithParam<ResultCase> { };

TEST_P(StageMoveResult, BuildsTheAnswer)
{
    const ResultCase &c = GetParam();
    MoveStageChoices choices = choicesFrom(c.preview);
    if (c.change)
        c.change(choices);
    // The expected text is parsed and dumped again so that its line breaks and spaces don't count.
    // The order of keys does count, because ordered_json keeps them as written, so a row must list
    // them in the order the code produces.
    EXPECT_EQ(answerJson(buildStageAutomationOptions(choices, c.persisted)).dump(),
        Json::parse(c.expected).dump());
}

INSTANTIATE_TEST_SUITE_P(Choices, StageMoveResult,
    testing::Values(
        ResultCase { "noActionsNothingChanged", "{}", {}, false,
            R"({"toggles":[false,false,false,false,false,false,false,false],"activities":null,
                "recipients":null,"additional":null})" },
        ResultCase { "teamNoticeSwitchedOnIsAdditional", "{}",
            [](MoveStageChoices &c) {
                // The preview is empty, so there is no configured notice to override. The notice
                // therefore goes out as a whole action under "additional", with the in_app channel
                // and an empty list of roles. Compare the rows with kTeamPreview, where the
                // members go under "recipients".
                c.notifyTeam = true;
                c.teamMemberIds = { u"u1"_s, u"u2"_s };
            },
            false,
            R"({"toggles":[false,true,false,false,false,false,false,false],"activities":null,
                "recipients":null,"additional":[{"type":"notify_team","enabled":true,
                "channels":["in_app"],"member_ids":["u1","u2"],"roles":[]}]})" },
        ResultCase { "clientNotificationKeepsNonBlankPreselected", kClientPreview, {}, false,
            R"({"toggles":[true,false,false,false,false,false,false,false],"activities":null,
                "recipients":{"notify_client":{"emails":["ana@x.io"]}},"additional":null})" },
        ResultCase { "templatedEmailOnlyHasNoClientOverride", kTemplatedEmailPreview, {}, false,
            R"({"toggles":[true,false,false,false,false,false,false,false],"activities":null,
                "recipients":null,"additional":null})" },
        ResultCase { "configuredTeamNoticeOverridesMembers", kTeamPreview, {}, false,
            R"({"toggles":[false,true,false,false,false,false,false,false],"activities":null,
                "recipients":{"notify_team":{"member_ids":["u1","u2"]}},"additional":null})" },
        ResultCase { "everyMemberDeselectedSendsEmptyList", kTeamPreview,
            [](MoveStageChoices &c) { c.teamMemberIds.clear(); }, false,
            R"({"toggles":[false,true,false,false,false,false,false,false],"activities":null,
                "recipients":{"notify_team":{"member_ids":[]}},"additional":null})" },
        ResultCase { "activitiesOffSendsNoOverrides", kActivityPreview,
            [](MoveStageChoices &c) {
                (*c.activities)[0].title = u"Edited"_s;
                // The title was edited first, but with the toggle off the edit must not be sent:
                // "activities" is null rather than a list.
                c.autoSchedule = false;
            },
            false,
            R"({"toggles":[false,false,false,false,false,false,false,false],"activities":null,
                "recipients":null,"additional":null})" },
        ResultCase { "activitiesOnSendTheMoveForm", kActivityPreview, {}, false,
            R"({"toggles":[false,false,true,false,false,false,false,false],
                "activities":[{"title":"Measure","days_from_now":3,"activity_type":"appointment",
                "scheduled_date":"2025-03-10","initial_status":"unconfirmed","bump_enabled":false,
                "bump_check_time":"03:00","bump_days":1}],"recipients":null,"additional":null})" },
        ResultCase { "everyActivityRemovedSendsEmptyList", kActivityPreview,
            [](MoveStageChoices &c) { c.activities->clear(); }, false,
            R"({"toggles":[false,false,true,false,false,false,false,false],"activities":[],
                "recipients":null,"additional":null})" },
        ResultCase { "adHocFieldWithoutValueIsNotSent", "{}",
            [](MoveStageChoices &c) { c.updateField = true; }, false,
            R"({"toggles":[false,false,false,false,true,false,false,false],"activities":null,
                "recipients":null,"additional":null})" },
        ResultCase { "adHocClientReviewContractAndField", "{}",
            [](MoveStageChoices &c) {
                c.notifyClient = true;
                c.emailTemplateSlug = u"welcome"_s;
                c.clientRecipientEmails = { u"ana@x.io"_s, u" "_s };
                c.updateField = true;
                // No field name is set in this row, yet "priority" is expected, which is therefore
                // the default name. The value is what makes the action go out: the row
                // adHocFieldWithoutValueIsNotSent has the toggle on but no additional action.
                c.updateFieldValue = u"high"_s;
                // Nothing sets a delay here, so the expected delay_hours of 24 is the default.
                c.requestReview = true;
                c.sendContract = true;
                // The template id is required for the action to be sent. Without it, as in
                // contractWithoutTemplateIsNotSent, the toggle stays true but "additional" is
                // null.
                c.contractTemplateId = u"t1"_s;
                c.contractRecipientEmails = { u"sign@x.io"_s };
            },
            false,
            R"({"toggles":[true,false,false,true,true,true,false,false],"activities":null,
                "recipients":null,"additional":[
                {"type":"notify_client","enabled":true,"channels":["email"],
                 "template_slug":"welcome","recipient_emails":["ana@x.io"]},
                {"type":"update_field","enabled":true,"field":"priority","value":"high"},
                {"type":"request_review","enabled":true,"delay_hours":24},
                {"type":"send_contract","enabled":true,"contract_template_id":"t1",
                 "recipient_emails":["sign@x.io"]}]})" },
        ResultCase { "contractWithoutTemplateIsNotSent", "{}",
            [](MoveStageChoices &c) { c.sendContract = true; }, false,
            R"({"toggles":[false,false,false,false,false,true,false,false],"activities":null,
                "recipients":null,"additional":null})" },
        ResultCase { "persistedSendsOverridesInsteadOfActions", "{}",
            [](MoveStageChoices &c) {
                // These choices would be additional actions in a row with persisted false. With
                // persisted true they become entries under "recipients" and "additional" is null.
                // No team member was picked, so notify_team still appears, with an empty
                // member_ids list.
                c.notifyClient = true;
                c.clientRecipientEmails = { u"ana@x.io"_s };
                c.notifyTeam = true;
                c.requestReview = true;
                c.reviewRecipientEmails = { u"r@x.io"_s };
            },
            true,
            R"({"toggles":[true,true,false,true,false,false,false,false],"activities":null,
                "recipients":{"notify_team":{"member_ids":[]},
                "notify_client":{"emails":["ana@x.io"]},"request_review":{"emails":["r@x.io"]}},
                "additional":null})" }),
    [](const auto &info) { return std::string(info.param.name); });

// The presence of a section is enough to switch its toggle on: one empty task, an empty
// deposit_request and an update_fields entry without a value all count.
TEST(MoveStageChoicesApply, TakesThePreviewOnce)
{
    const MoveStageChoices choices = choicesFrom(
        R"({"send_contract":{"contract_template_id":"t1","email_template_slug":"c",
            "recipients":[{"email":"s@x.io"}]},"review_request":{"recipients":[{"email":""}]},
            "tasks":[{}],"deposit_request":{},"update_fields":[{"field":"priority"}]})");
    EXPECT_TRUE(choices.sendContract && choices.requestReview && choices.createTask
        && choices.requestDeposit && choices.updateField);
    // These three have no section in the preview and must stay off.
    EXPECT_FALSE(choices.notifyClient || choices.notifyTeam || choices.autoSchedule);
    EXPECT_EQ(choices.contractTemplateId, u"t1"_s);
    EXPECT_EQ(choices.contractEmailTemplateSlug, u"c"_s);
    EXPECT_EQ(choices.contractRecipientEmails, QStringList { u"s@x.io"_s });
    // The review section has one recipient with an empty address, which is left out.
    EXPECT_TRUE(choices.reviewRecipientEmails.isEmpty());
    // Filling the choices from a preview is not a change by itself, so there is nothing to save
    // yet.
    EXPECT_FALSE(hasPersistableChanges(choices, fixedNow()));
}

// The check compares the current choices with those the preview gave and doesn't remember that
// something was touched. Switching the team notice off counts as a change, and switching it back
// on removes it.
TEST(MoveStageChoicesApply, UndoingAChangeLeavesNothingToSave)
{
    MoveStageChoices choices = choicesFrom(kTeamPreview);
    choices.teamMemberIds = { u"u2"_s, u"u1"_s };
    EXPECT_FALSE(hasPersistableChanges(choices, fixedNow())) << "the order of members is no change";
    choices.clientRecipientEmails = { u"new@x.io"_s };
    EXPECT_FALSE(hasPersistableChanges(choices, fixedNow())) << "addresses are not kept";
    choices.notifyTeam = false;
    EXPECT_TRUE(hasPersistableChanges(choices, fixedNow()));
    choices.notifyTeam = true;
    EXPECT_FALSE(hasPersistableChanges(choices, fixedNow()));
}

// No preview was applied, so there is nothing to compare with, and even a switched toggle doesn't
// count as a change.
TEST(MoveStageChoicesApply, NothingToSaveBeforeThePreview)
{
    MoveStageChoices choices;
    choices.notifyTeam = true;
    EXPECT_FALSE(hasPersistableChanges(choices, fixedNow()));
}

// Here stageActions is the JSON array of actions the stage already has, and expected is the whole
// array after the merge, including the entries that stay as they were.
struct DefaultsCase {
    const char *name;
    const char *stageActions;
    const char *preview;
    testsupport::CaseCall<void(MoveStageChoices &)> change;
    const char *expected;
};

class StageDefaultsMerge : public testing::TestWithParam<DefaultsCase> { };

TEST_P(StageDefaultsMerge, SavesTheChoicesIntoTheStageActions)
{
    const DefaultsCase &c = GetParam();
    QList<OpaqueJson> current;
    // The parsed array is a temporary, but the range-based for keeps it alive until the loop ends,
    // so the references into it stay valid.
    for (const Json &action : Json::parse(c.stageActions))
        current.append(OpaqueJson(action));
    MoveStageChoices choices = choicesFrom(c.preview);
    if (c.change)
        c.change(choices);
    // Takes the same fixed time as choicesFrom, so the 3 days to the activity come out the same on
    // both sides of the merge.
    EXPECT_EQ(listJson(buildDefaultAutoActions(current, choices, fixedNow())).dump(),
        Json::parse(c.expected).dump());
}

// An action that is switched off stays in the list with enabled set to false, and its other keys
// are kept. The notifyClient choice governs notify_client and send_email together. For
// create_activity the entry is replaced as a whole: the first one loses its "extra" key, while a
// second one of the same type is left alone.
INSTANTIATE_TEST_SUITE_P(Stages, StageDefaultsMerge,
    testing::Values(DefaultsCase { "clientNotificationSwitchedOffIsDisabled",
                        R"([{"type":"notify_client","enabled":true,"channels":["email"]},
                {"type":"send_email","enabled":true,"template_id":"e1"}])",
                        R"({"email_notification":{},"send_email":{}})",
                        [](MoveStageChoices &c) { c.notifyClient = false; },
                        R"([{"type":"notify_client","enabled":false,"channels":["email"]},
                {"type":"send_email","enabled":false,"template_id":"e1"}])" },
        DefaultsCase { "clientNotificationAddedWithTemplate", "[]", "{}",
            [](MoveStageChoices &c) {
                // The stage has no actions, so a new one is appended, with the email channel and
                // the chosen template.
                c.notifyClient = true;
                c.emailTemplateSlug = u"welcome"_s;
            },
            R"([{"type":"notify_client","enabled":true,"channels":["email"],
                "template_slug":"welcome"}])" },
        DefaultsCase { "activitiesReplaceTheWholeAction",
            R"([{"type":"create_activity","enabled":false,"activities":[],"extra":1},
                {"type":"create_activity","enabled":true}])",
            kActivityPreview, {},
            R"([{"type":"create_activity","enabled":true,"activities":[
                {"activity_type":"appointment","title":"Measure","days_from_now":3,
                "initial_status":"unconfirmed","bump_enabled":false,"bump_check_time":"03:00",
                "bump_days":1,"assign_to":"project_owner"}]},
                {"type":"create_activity","enabled":true}])" },
        DefaultsCase { "teamMembersWrittenOnlyWhenChanged",
            R"([{"type":"notify_team","enabled":true,"channels":["in_app"],"roles":["sales"]}])",
            kTeamPreview,
            [](MoveStageChoices &c) {
                // The same two members in another order are no change, so the saved action keeps
                // its roles and gets no member_ids. In the next row u3 replaces them: member_ids
                // is written and roles is emptied.
                c.teamMemberIds = { u"u2"_s, u"u1"_s };
            },
            R"([{"type":"notify_team","enabled":true,"channels":["in_app"],"roles":["sales"]}])" },
        DefaultsCase { "teamMembersChangedAreWritten",
            R"([{"type":"notify_team","enabled":true,"channels":["in_app"],"roles":["sales"]}])",
            kTeamPreview, [](MoveStageChoices &c) { c.teamMemberIds = { u"u3"_s }; },
            R"([{"type":"notify_team","enabled":true,"channels":["in_app"],"roles":[],
                "member_ids":["u3"]}])" },
        DefaultsCase { "contractUpsertedWithSlugEvenWhenNone",
            R"([{"type":"send_contract","enabled":false,"contract_template_id":"old","x":1}])",
            "{}",
            [](MoveStageChoices &c) {
                // The existing action is updated in place: "old" becomes "t2", it is switched on
                // and the key "x" survives. No e-mail template was chosen, and email_template_slug
                // is still written, as null.
                c.sendContract = true;
                c.contractTemplateId = u"t2"_s;
            },
            R"([{"type":"send_contract","enabled":true,"contract_template_id":"t2","x":1,
                "email_template_slug":null}])" },
        DefaultsCase { "untickedTasksDepositReviewAndFieldAreDisabled",
            R"([{"type":"create_task","enabled":true},{"type":"request_deposit","enabled":true},
                {"type":"request_review","enabled":true},{"type":"update_field","enabled":true}])",
            "{}", {},
            R"([{"type":"create_task","enabled":false},{"type":"request_deposit","enabled":false},
                {"type":"request_review","enabled":false},{"type":"update_field","enabled":false}])" },
        DefaultsCase { "adHocReviewAndFieldAreAdded", "[]", "{}",
            [](MoveStageChoices &c) {
                // The review is set first, yet update_field comes first in the result: the order
                // of new actions comes from the merge, not from the order of the choices. The
                // delay is again the default of 24 hours.
                c.requestReview = true;
                c.updateField = true;
                c.updateFieldName = u"status"_s;
                c.updateFieldValue = u"on_hold"_s;
            },
            R"([{"type":"update_field","enabled":true,"field":"status","value":"on_hold"},
                {"type":"request_review","enabled":true,"delay_hours":24}])" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace stagemoveresulttest
