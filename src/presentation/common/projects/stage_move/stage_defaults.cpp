/*
 * Rewrites a stage's list of automatic actions so that it matches the choices made in the move
 * dialog. The list is copied into a DefaultActions, edited there by one step per group of choices,
 * and returned as a new list, so the caller's list stays as it was. A step finds its action by the
 * "type" member and then disables, enables, merges or replaces it; switching an action off keeps
 * its other members. The steps work on different types, so their order only decides where newly
 * appended actions end up.
 */
#include "presentation/common/projects/stage_move/stage_defaults.h"

#include "core/utils/json/json_io.h"
#include "presentation/common/projects/stage_move/move_stage_choices.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using DefaultsJson = nlohmann::ordered_json;

// The stage's actions being rewritten, in their order.
class DefaultActions {
public:
    explicit DefaultActions(const QList<OpaqueJson> &current)
    {
        for (const OpaqueJson &action : current)
            _actions.append(action.json());
    }

    // An absent type is ignored, so an action the stage never had is not added merely to be off.
    void disable(const char *type)
    {
        if (DefaultsJson *found = find(type))
            (*found)["enabled"] = false;
    }
    void enable(const char *type)
    {
        if (DefaultsJson *found = find(type))
            (*found)["enabled"] = true;
    }
    void upsert(const char *type, const DefaultsJson &members)
    {
        DefaultsJson *found = find(type);
        if (!found) {
            DefaultsJson action { { "type", type }, { "enabled", true } };
            action.update(members);
            _actions.append(action);
            return;
        }
        // A shallow merge: members not named in `members` survive, while a named one is
        // overwritten whole. Merging { channels: ["in_app"] } into a disabled action that also
        // holds `roles` keeps the roles, replaces the channels array and leaves the action
        // enabled.
        found->update(members);
        (*found)["enabled"] = true;
    }
    // Replaces the first action of the type whole, or appends it.
    void replace(const char *type, const DefaultsJson &action)
    {
        if (DefaultsJson *found = find(type))
            *found = action;
        else
            _actions.append(action);
    }
    [[nodiscard]] QList<OpaqueJson> result() const
    {
        QList<OpaqueJson> actions;
        for (const DefaultsJson &action : _actions)
            actions.append(OpaqueJson(action));
        return actions;
    }

private:
    // Returns the first action of the type; later duplicates are never reached. Entries without a
    // string "type" are skipped. The pointer leads into `_actions` and must not be used after an
    // append, which may move the elements.
    DefaultsJson *find(const char *type)
    {
        for (DefaultsJson &action : _actions) {
            const auto found = action.find("type");
            if (found != action.end() && found->is_string() && *found == type)
                return &action;
        }
        return nullptr;
    }

    QList<DefaultsJson> _actions;
};

// Sorts its own copy so that two selections compare equal whatever the order of picking: ["b",
// "a"] and ["a", "b"] both give "a,b".
QString sortedJoined(QStringList ids)
{
    std::sort(ids.begin(), ids.end());
    return ids.join(u',');
}

void saveClientNotification(DefaultActions &actions, const MoveStageChoices &choices)
{
    if (!choices.notifyClient) {
        actions.disable("notify_client");
        actions.disable("send_email");
    } else if (choices.hasClientNotification) {
        // Both types are switched because the stage may hold either one; the missing one is
        // ignored.
        actions.enable("notify_client");
        actions.enable("send_email");
    } else {
        DefaultsJson members { { "channels", DefaultsJson::array({ "email" }) } };
        if (choices.emailTemplateSlug)
            members["template_slug"] = *choices.emailTemplateSlug;
        actions.upsert("notify_client", members);
    }
}

void saveTeamNotice(DefaultActions &actions, const MoveStageChoices &choices)
{
    if (!choices.notifyTeam) {
        actions.disable("notify_team");
        return;
    }
    DefaultsJson members { { "channels", DefaultsJson::array({ "in_app" }) } };
    // Ids are written only for a new notice or a changed selection. With initial ids [a, b] and
    // chosen ids [b, a] nothing changed, so the merge leaves the stored `member_ids` and `roles`
    // alone. Once ids are written, the roles are emptied with them.
    const bool changed = !choices.hasNotifyTeam
        || sortedJoined(choices.teamMemberIds) != sortedJoined(choices.initialTeamMemberIds);
    if (!choices.teamMemberIds.isEmpty() && changed) {
        members["member_ids"] = jsonio::write(choices.teamMemberIds);
        members["roles"] = DefaultsJson::array();
    }
    actions.upsert("notify_team", members);
}

void saveActivities(DefaultActions &actions, const MoveStageChoices &choices, const DateTime &now)
{
    // With nothing to schedule the action is only disabled, so the activities stored in it remain
    // there.
    if (!choices.autoSchedule || !choices.activities || choices.activities->isEmpty()) {
        actions.disable("create_activity");
        return;
    }
    DefaultsJson activities = DefaultsJson::array();
    for (const ActivityPreviewItem &activity : *choices.activities)
        activities.push_back(activity.toConfigJson(now));
    // Replaced rather than merged, so no member of the earlier action remains beside the new
    // activities.
    actions.replace("create_activity",
        DefaultsJson {
            { "type", "create_activity" }, { "enabled", true }, { "activities", activities } });
}

void saveFieldReviewAndContract(DefaultActions &actions, const MoveStageChoices &choices)
{
    // When the toggle is on and the stage already has the action, nothing is written; the same
    // holds for the review request below.
    if (!choices.updateField)
        actions.disable("update_field");
    else if (!choices.hasUpdateFields && choices.updateFieldValue)
        actions.upsert("update_field",
            DefaultsJson {
                { "field", choices.updateFieldName }, { "value", *choices.updateFieldValue } });

    if (!choices.requestReview)
        actions.disable("request_review");
    else if (!choices.hasReviewRequest)
        actions.upsert("request_review", DefaultsJson { { "delay_hours", 24 } });

    if (choices.sendContract && choices.contractTemplateId) {
        // A missing slug is written as an explicit null. Leaving the member out would let the
        // merge keep a slug stored earlier.
        const DefaultsJson slug = choices.contractEmailTemplateSlug
            ? DefaultsJson(*choices.contractEmailTemplateSlug)
            : DefaultsJson();
        actions.upsert("send_contract",
            DefaultsJson { { "contract_template_id", *choices.contractTemplateId },
                { "email_template_slug", slug } });
    } else if (!choices.sendContract) {
        actions.disable("send_contract");
    }
}

} // namespace

QList<OpaqueJson> buildDefaultAutoActions(
    const QList<OpaqueJson> &current, const MoveStageChoices &choices, const DateTime &now)
{
    DefaultActions actions(current);
    saveClientNotification(actions, choices);
    saveTeamNotice(actions, choices);
    saveActivities(actions, choices, now);
    saveFieldReviewAndContract(actions, choices);
    // Tasks and deposits can only be switched off here; with the toggle on, the stored action is
    // left as it is.
    if (!choices.createTask)
        actions.disable("create_task");
    if (!choices.requestDeposit)
        actions.disable("request_deposit");
    return actions.result();
}
