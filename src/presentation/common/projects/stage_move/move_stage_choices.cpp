/*
 * Turns a stage's preview into the dialog's starting choices and later tells whether the user has
 * moved away from them. applyPreview fills in the switches, templates, activities and recipients,
 * and then stores a JSON text of the result as the baseline. hasPersistableChanges writes the same
 * text from the current choices and compares the two strings. A choice left out of that text can
 * therefore change without being noticed.
 */
#include "presentation/common/projects/stage_move/move_stage_choices.h"

#include "core/utils/json/json_io.h"
#include "data/models/projects/stage_transition_preview.h"

#include <algorithm>

namespace {

QStringList preselectedAddresses(const QList<EmailRecipient> &recipients)
{
    QStringList addresses;
    for (const EmailRecipient &recipient : recipients) {
        // Trimming serves only the test for blanks; the address is kept with the spaces it came
        // with.
        if (recipient.on && !recipient.email.trimmed().isEmpty())
            addresses.append(recipient.email);
    }
    return addresses;
}

QStringList preselectedMembers(const QList<NotifyTeamRecipient> &recipients)
{
    QStringList ids;
    for (const NotifyTeamRecipient &recipient : recipients) {
        if (recipient.on)
            ids.append(recipient.memberId);
    }
    return ids;
}

// Sets what the stage configures first and then turns on the matching switches. Each one is
// assigned, off as well as on, so applying a preview replaces earlier settings of the user.
void takePreviewActions(MoveStageChoices &choices, const StageTransitionPreview &preview)
{
    choices.hasEmailNotification = preview.emailNotification.has_value();
    // Uses the flag set just above, so the order matters. A stage with only a templated e-mail
    // gets hasClientNotification true and hasEmailNotification false.
    choices.hasClientNotification = choices.hasEmailNotification || preview.sendEmail.has_value();
    choices.hasNotifyTeam = preview.notifyTeam.has_value();
    choices.hasActivities = !preview.scheduledActivities.isEmpty();
    choices.hasUpdateFields = !preview.updateFields.isEmpty();
    choices.hasTasks = !preview.tasks.isEmpty();
    choices.hasReviewRequest = preview.reviewRequest.has_value();
    choices.hasSendContract = preview.sendContract.has_value();
    choices.hasDepositRequest = preview.depositRequest.has_value();

    choices.notifyClient = choices.hasClientNotification;
    choices.notifyTeam = choices.hasNotifyTeam;
    choices.autoSchedule = choices.hasActivities;
    choices.requestReview = choices.hasReviewRequest;
    choices.updateField = choices.hasUpdateFields;
    choices.sendContract = choices.hasSendContract;
    choices.createTask = choices.hasTasks;
    choices.requestDeposit = choices.hasDepositRequest;
}

// A list whose action is missing from the preview is left as it was, not emptied.
void takePreviewRecipients(MoveStageChoices &choices, const StageTransitionPreview &preview)
{
    if (preview.notifyTeam)
        choices.teamMemberIds = preselectedMembers(preview.notifyTeam->recipients);
    // The e-mail notification wins if both are present, even when none of its recipients is
    // preselected; the two lists are never merged.
    if (preview.emailNotification)
        choices.clientRecipientEmails = preselectedAddresses(preview.emailNotification->recipients);
    else if (preview.sendEmail)
        choices.clientRecipientEmails = preselectedAddresses(preview.sendEmail->recipients);
    if (preview.sendContract)
        choices.contractRecipientEmails = preselectedAddresses(preview.sendContract->recipients);
    if (preview.reviewRequest)
        choices.reviewRecipientEmails = preselectedAddresses(preview.reviewRequest->recipients);
}

// An absent value becomes JSON null, which stays distinct from an empty text in the comparison.
nlohmann::ordered_json snapshotText(const std::optional<QString> &text)
{
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json();
}

} // namespace

void applyPreview(
    MoveStageChoices &choices, const StageTransitionPreview &preview, const DateTime &now)
{
    takePreviewActions(choices, preview);
    if (preview.sendContract) {
        choices.contractTemplateId = preview.sendContract->contractTemplateId;
        choices.contractEmailTemplateSlug = preview.sendContract->emailTemplateSlug;
    }
    // From here on the list is present, though it may be empty, so the baseline holds an array and
    // not null.
    choices.activities = preview.scheduledActivities;
    takePreviewRecipients(choices, preview);
    choices.initialTeamMemberIds = choices.teamMemberIds;
    // Has to come last. A baseline taken before the recipients were filled in would make the
    // preview's own team members look like a change by the user.
    choices.initialSnapshot = persistableSnapshot(choices, now);
}

QString persistableSnapshot(const MoveStageChoices &choices, const DateTime &now)
{
    // Sorts a copy, so the order of picking does not count: members B, A give the same text as A,
    // B, and the choices keep their own order.
    QStringList teamIds = choices.teamMemberIds;
    std::sort(teamIds.begin(), teamIds.end());
    nlohmann::ordered_json json;
    json["notify_client"] = choices.notifyClient;
    json["notify_team"] = choices.notifyTeam;
    json["auto_schedule"] = choices.autoSchedule;
    json["request_review"] = choices.requestReview;
    json["update_field"] = choices.updateField;
    json["send_contract"] = choices.sendContract;
    json["create_task"] = choices.createTask;
    json["request_deposit"] = choices.requestDeposit;
    json["email_template"] = snapshotText(choices.emailTemplateSlug);
    json["team_ids"] = jsonio::write(teamIds);
    json["field_name"] = choices.updateFieldName;
    json["field_value"] = snapshotText(choices.updateFieldValue);
    json["contract_template"] = snapshotText(choices.contractTemplateId);
    json["contract_email"] = snapshotText(choices.contractEmailTemplateSlug);
    if (choices.activities) {
        json["activities"] = nlohmann::ordered_json::array();
        // Activities are written in list order, unlike the team, so the same ones in another order
        // count as a change.
        for (const ActivityPreviewItem &activity : *choices.activities)
            json["activities"].push_back(activity.toConfigJson(now));
    } else {
        json["activities"] = nullptr;
    }
    return QString::fromStdString(json.dump());
}

// Without a baseline, before a preview has been applied, the answer is false whatever has been
// chosen.
bool hasPersistableChanges(const MoveStageChoices &choices, const DateTime &now)
{
    return choices.initialSnapshot && *choices.initialSnapshot != persistableSnapshot(choices, now);
}

// Duplicates are kept, and a list of nothing but blanks gives an empty one.
QStringList nonBlankAddresses(const QStringList &addresses)
{
    QStringList kept;
    for (const QString &address : addresses) {
        if (!address.trimmed().isEmpty())
            kept.append(address);
    }
    return kept;
}
