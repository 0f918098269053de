/*
 * Turns the dialog's choices into the options that go with a stage move. The toggles are copied as
 * they are, blank addresses are dropped once, and the details are split in three: activities to
 * create, replacement recipients for actions the stage has, and complete actions for what it
 * lacks. For most actions the `has...` flags decide between the last two. When the choices were
 * just saved as defaults, the lacking actions count as present, so their recipients move to the
 * overrides.
 */
#include "presentation/common/projects/stage_move/stage_move_result.h"

#include "core/utils/json/json_io.h"
#include "presentation/common/projects/stage_move/move_stage_choices.h"

using namespace Qt::StringLiterals;

namespace {

using ResultJson = nlohmann::ordered_json;

// The typed recipients after blank entries were dropped, so an empty list here means that no
// usable address was given.
struct CleanAddresses {
    QStringList client;
    QStringList contract;
    QStringList review;
};

ResultJson enabledAction(const char *type)
{
    return ResultJson { { "type", type }, { "enabled", true } };
}

ResultJson clientNotificationAction(const MoveStageChoices &choices, const QStringList &client)
{
    ResultJson action = enabledAction("notify_client");
    action["channels"] = ResultJson::array({ "email" });
    if (choices.emailTemplateSlug)
        action["template_slug"] = *choices.emailTemplateSlug;
    // An empty list is left out, so the action never carries a recipient list that names nobody.
    if (!client.isEmpty())
        action["recipient_emails"] = jsonio::write(client);
    return action;
}

ResultJson teamNoticeAction(const MoveStageChoices &choices)
{
    ResultJson action = enabledAction("notify_team");
    action["channels"] = ResultJson::array({ "in_app" });
    // Ids go out together with an empty `roles` list; without ids neither member is set.
    if (!choices.teamMemberIds.isEmpty()) {
        action["member_ids"] = jsonio::write(choices.teamMemberIds);
        action["roles"] = ResultJson::array();
    }
    return action;
}

// Reads `contractTemplateId` without a check, so the caller must have made sure it is set, as
// additionalActionsFor does.
ResultJson contractAction(const MoveStageChoices &choices, const QStringList &contract)
{
    ResultJson action = enabledAction("send_contract");
    action["contract_template_id"] = *choices.contractTemplateId;
    if (choices.contractEmailTemplateSlug)
        action["email_template_slug"] = *choices.contractEmailTemplateSlug;
    if (!contract.isEmpty())
        action["recipient_emails"] = jsonio::write(contract);
    return action;
}

// Builds an action only where the toggle is on and the stage has none of that kind. With
// `notifyTeam` on and `hasNotifyTeam` false a notify_team action is added; with both true nothing
// is added here and recipientOverridesFor handles the members.
QList<OpaqueJson> additionalActionsFor(const MoveStageChoices &choices, const CleanAddresses &to)
{
    QList<OpaqueJson> actions;
    if (choices.notifyClient && !choices.hasClientNotification)
        actions.append(OpaqueJson(clientNotificationAction(choices, to.client)));
    if (choices.notifyTeam && !choices.hasNotifyTeam)
        actions.append(OpaqueJson(teamNoticeAction(choices)));
    // Without a value there is nothing to set, so the action is left out even though the toggle is
    // on.
    if (choices.updateField && !choices.hasUpdateFields && choices.updateFieldValue) {
        ResultJson action = enabledAction("update_field");
        action["field"] = choices.updateFieldName;
        action["value"] = *choices.updateFieldValue;
        actions.append(OpaqueJson(action));
    }
    if (choices.requestReview && !choices.hasReviewRequest) {
        ResultJson action = enabledAction("request_review");
        action["delay_hours"] = 24;
        if (!to.review.isEmpty())
            action["recipient_emails"] = jsonio::write(to.review);
        actions.append(OpaqueJson(action));
    }
    if (choices.sendContract && !choices.hasSendContract && choices.contractTemplateId)
        actions.append(OpaqueJson(contractAction(choices, to.contract)));
    return actions;
}

ResultJson emailsOverride(const QStringList &emails)
{
    return ResultJson { { "emails", jsonio::write(emails) } };
}

ResultJson recipientOverridesFor(
    const MoveStageChoices &choices, const CleanAddresses &to, bool persisted)
{
    ResultJson overrides = ResultJson::object();
    // Unlike the address lists below, the member ids are sent even when empty.
    if (choices.notifyTeam && (choices.hasNotifyTeam || persisted))
        overrides["notify_team"]
            = ResultJson { { "member_ids", jsonio::write(choices.teamMemberIds) } };
    // Saving the defaults gives a stage without a client notification an e-mail one, so after
    // saving it counts as configured. A stage that had a client notification counts only if
    // `hasEmailNotification` is set, saved or not.
    const bool clientConfigured
        = choices.hasEmailNotification || (persisted && !choices.hasClientNotification);
    if (choices.notifyClient && clientConfigured && !to.client.isEmpty())
        overrides["notify_client"] = emailsOverride(to.client);
    if (choices.sendContract && (choices.hasSendContract || persisted) && !to.contract.isEmpty())
        overrides["send_contract"] = emailsOverride(to.contract);
    if (choices.requestReview && (choices.hasReviewRequest || persisted) && !to.review.isEmpty())
        overrides["request_review"] = emailsOverride(to.review);
    return overrides;
}

std::optional<QList<OpaqueJson>> activityOverridesFor(const MoveStageChoices &choices)
{
    // Unset and empty differ: with scheduling on and an empty activity list the result is a set,
    // empty list, while scheduling off or no list at all gives an unset one.
    if (!choices.autoSchedule || !choices.activities)
        return std::nullopt;
    QList<OpaqueJson> overrides;
    for (const ActivityPreviewItem &activity : *choices.activities)
        overrides.append(OpaqueJson(activity.toOverrideJson()));
    return overrides;
}

} // namespace

StageAutomationOptions buildStageAutomationOptions(const MoveStageChoices &choices, bool persisted)
{
    // Done before the emptiness checks in the helpers, so a list holding only blank entries counts
    // as no recipients.
    const CleanAddresses to { nonBlankAddresses(choices.clientRecipientEmails),
        nonBlankAddresses(choices.contractRecipientEmails),
        nonBlankAddresses(choices.reviewRecipientEmails) };
    StageAutomationOptions options { .notifyClient = choices.notifyClient,
        .notifyTeam = choices.notifyTeam,
        .autoSchedule = choices.autoSchedule,
        .requestReview = choices.requestReview,
        .updateField = choices.updateField,
        .sendContract = choices.sendContract,
        .createTask = choices.createTask,
        .requestDeposit = choices.requestDeposit };
    options.activityOverrides = activityOverridesFor(choices);
    const ResultJson overrides = recipientOverridesFor(choices, to, persisted);
    // The option stays unset when no recipient is replaced, instead of carrying an empty object.
    if (!overrides.empty())
        options.recipientOverrides = OpaqueJson(overrides);
    // Saved choices are already among the stage's own actions, and sending them here would list
    // them a second time.
    if (!persisted) {
        const QList<OpaqueJson> additional = additionalActionsFor(choices, to);
        if (!additional.isEmpty())
            options.additionalActions = additional;
    }
    return options;
}
