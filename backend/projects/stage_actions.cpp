#include "backend/projects/stage_actions.h"

#include "backend/projects/stage_plans.h"
#include "backend/quotes/sales_support.h"
#include "backend/reviews/review_requests.h"
#include "backend/server/records.h"

#include <QDate>
#include <QString>

#include <array>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

struct StageActionKind {
    const char *type;
    const char *skipFlag;
    const char *notSent; // the message when this server cannot carry it out; null when it can
};

const std::array<StageActionKind, 9> kStageActionKinds { {
    { "notify_client", "skip_client_notification",
        "E-mail not sent: this server sends no e-mail." },
    { "send_email", "skip_client_notification", "E-mail not sent: this server sends no e-mail." },
    { "notify_team", "skip_notify_team", "Team not notified: this server sends no notifications." },
    { "create_activity", "skip_auto_scheduling", nullptr },
    { "update_field", "skip_update_field", nullptr },
    { "request_review", "skip_review_request", nullptr },
    { "send_contract", "skip_send_contract", "Contract not sent: this server sends no e-mail." },
    { "create_task", "skip_create_task", nullptr },
    { "request_deposit", "skip_request_deposit",
        "Deposit request not sent: this server sends no e-mail." },
} };

const StageActionKind *stageActionKindOf(const std::string &type)
{
    for (const StageActionKind &kind : kStageActionKinds) {
        if (type == kind.type)
            return &kind;
    }
    return nullptr;
}

// Members a field update may not set: the record's identity, its stage and its place.
bool isProtectedByStages(const std::string &field)
{
    static const char *const kProtected[] = { "id", "company_id", "created_at", "updated_at",
        "deleted_at", "kanban_stage_id", "kanban_stage", "stage", "stage_changed_at",
        "kanban_order", "days_in_stage", "phases", "code" };
    for (const char *key : kProtected) {
        if (field == key)
            return true;
    }
    return field.empty() || isServerKey(field);
}

Json actionResult(const std::string &type, const char *status, const std::string &message)
{
    return Json { { "type", type }, { "status", status }, { "message", message } };
}

void checkObjectList(const Json &body, const char *key)
{
    const auto found = body.find(key);
    if (found == body.end() || found->is_null())
        return;
    const bool objects = found->is_array()
        && std::all_of(found->begin(), found->end(), [](const Json &e) { return e.is_object(); });
    if (!objects)
        throw refusal(key, std::string("The field ") + key + " must be a list of objects.");
}

std::string activityTimeOf(const Json &activity)
{
    const std::string time = textOf(activity, "time");
    return time.size() >= 4 && time.find(':') != std::string::npos ? time : std::string("09:00");
}

} // namespace

void StageActions::checkBody(const Json &body)
{
    for (const StageActionKind &kind : kStageActionKinds) {
        const auto flag = body.find(kind.skipFlag);
        if (flag != body.end() && !flag->is_boolean())
            throw refusal(kind.skipFlag,
                std::string("The field ") + kind.skipFlag + " must be true or false.");
    }
    checkObjectList(body, "activity_overrides");
    checkObjectList(body, "additional_actions");
    if (const auto extra = body.find("additional_actions");
        extra != body.end() && extra->is_array()) {
        for (const Json &action : *extra) {
            if (!stageActionKindOf(textOf(action, "type")))
                throw refusal("additional_actions", "Each additional action needs a known type.");
        }
    }
    const auto recipients = body.find("recipient_overrides");
    if (recipients != body.end() && !recipients->is_null() && !recipients->is_object())
        throw refusal("recipient_overrides", "The recipient overrides must be an object.");
    const auto overrides = body.find("activity_overrides");
    if (overrides != body.end() && overrides->is_array()) {
        for (const Json &activity : *overrides) {
            const std::string date = textOf(activity, "scheduled_date");
            if (!date.empty() && !isDateText(date))
                throw refusal("activity_overrides", "Each scheduled date must be a date.");
        }
    }
}

Json StageActions::run(
    std::int64_t companyId, const Json &project, const Json &stage, const Json &body)
{
    Json results = Json::array();
    bool activitiesDone = false;
    for (const Json &action : enabledActions(stage))
        results.push_back(runOne(companyId, project, stage, action, body, activitiesDone));
    if (const auto extra = body.find("additional_actions");
        extra != body.end() && extra->is_array()) {
        for (const Json &action : *extra)
            results.push_back(runOne(companyId, project, stage, action, body, activitiesDone));
    }
    const auto overrides = body.find("activity_overrides");
    if (!activitiesDone && overrides != body.end() && overrides->is_array() && !overrides->empty()
        && !flagOf(body, "skip_auto_scheduling"))
        results.push_back(createActivities(companyId, project, Json::object(), body));
    return results;
}

Json StageActions::runOne(std::int64_t companyId, const Json &project, const Json &stage,
    const Json &action, const Json &body, bool &activitiesDone)
{
    const std::string type = textOf(action, "type");
    const StageActionKind *kind = stageActionKindOf(type);
    if (!kind)
        return actionResult(type, "error", "Unknown action.");
    if (flagOf(body, kind->skipFlag))
        return actionResult(type, "skipped", "Skipped for this move.");
    if (kind->notSent) {
        if (type == "notify_client"
            || (type == "send_email"
                && action.value("recipient", Json("client")) == Json("client")))
            logClientMail(companyId, project, stage, action);
        return actionResult(type, "skipped", kind->notSent);
    }
    if (type == "create_activity") {
        if (activitiesDone)
            return actionResult(type, "skipped", "The activities were already scheduled.");
        activitiesDone = true;
        return createActivities(companyId, project, action, body);
    }
    if (type == "create_task")
        return createTasks(companyId, project, action);
    if (type == "request_review")
        return requestReview(companyId, project);
    return updateField(companyId, project, action);
}

void StageActions::logClientMail(
    std::int64_t companyId, const Json &project, const Json &stage, const Json &action)
{
    const Json client = clientOf(_records, companyId, project);
    const std::string email = client.is_object() ? textOf(client, "email") : std::string();
    if (email.empty())
        return;
    const FilledTemplate mail = _preview.mailOf(companyId, stage, project, action);
    try {
        _outbox.send(companyId,
            OutgoingMail { .type = textOf(action, "type"),
                .recipient = email,
                .subject = mail.subject,
                .body = mail.html,
                .projectId = project.value("id", Json()),
                .clientId = project.value("client_id", Json()),
                .replyToMode = mail.replyToMode,
                .replyToEmail = mail.replyToEmail });
    } catch (const ApiError &) {
        // A subject the template made unfit for a header: the move stands, reported as unsent.
    }
}

Json StageActions::requestReview(std::int64_t companyId, const Json &project)
{
    switch (requestReviewFromStage(_db, _records, companyId, project)) {
    case StageReviewRequest::planned:
        return actionResult("request_review", "success",
            "Review request queued: the client is mailed after the company's delay.");
    case StageReviewRequest::alreadyAsked:
        return actionResult(
            "request_review", "skipped", "This project's client was already asked for a review.");
    case StageReviewRequest::turnedOff:
        return actionResult(
            "request_review", "skipped", "Review requests are turned off for this company.");
    case StageReviewRequest::noAddress:
        break;
    }
    return actionResult("request_review", "error", "The project's client has no e-mail address.");
}

Json StageActions::createActivities(
    std::int64_t companyId, const Json &project, const Json &action, const Json &body)
{
    const QDate today = companyToday(_db, companyId);
    const auto overrides = body.find("activity_overrides");
    std::vector<Json> planned;
    if (overrides != body.end() && overrides->is_array()) {
        for (const Json &activity : *overrides) {
            Json entry = activity;
            if (textOf(activity, "scheduled_date").empty()) {
                entry = plannedActivities(activity, today).front();
            }
            planned.push_back(std::move(entry));
        }
    } else {
        planned = plannedActivities(action, today);
    }
    const std::string projectId = textOf(project, "id");
    const QString projectName = QString::fromStdString(textOf(project, "title"));
    for (const Json &activity : planned) {
        // A stage's titles name the project they are made for as ":project".
        const std::string title = QString::fromStdString(textOf(activity, "title"))
                                      .replace(u":project"_s, projectName)
                                      .toStdString();
        Json fields { { "title", title },
            { "activity_type", activity.value("activity_type", Json("appointment")) },
            { "scheduled_date", textOf(activity, "scheduled_date").substr(0, 10) },
            { "scheduled_time", activityTimeOf(activity) },
            { "status", activity.value("initial_status", Json("unconfirmed")) },
            { "project_id", projectId }, { "client_id", project.value("client_id", Json()) },
            { "assigned_to", activity.value("assigned_to", Json()) },
            { "participant_ids", activity.value("participant_ids", Json::array()) },
            { "source", "stage_automation" } };
        _records.insert(scopeOf(companyId, "activities"), fields);
    }
    return actionResult("create_activity", "success",
        "Scheduled " + std::to_string(planned.size()) + " activit"
            + (planned.size() == 1 ? "y." : "ies."));
}

Json StageActions::createTasks(std::int64_t companyId, const Json &project, const Json &action)
{
    const auto tasks = plannedTasks(action, companyToday(_db, companyId));
    for (Json task : tasks) {
        task["project_id"] = textOf(project, "id");
        task["status"] = "pending";
        task["source"] = "stage_automation";
        _records.insert(scopeOf(companyId, "tasks"), task);
    }
    return actionResult("create_task", "success",
        "Created " + std::to_string(tasks.size()) + " task" + (tasks.size() == 1 ? "." : "s."));
}

Json StageActions::updateField(std::int64_t companyId, const Json &project, const Json &action)
{
    const std::string field = textOf(action, "field");
    if (isProtectedByStages(field) || !action.contains("value"))
        return actionResult("update_field", "error", "This field cannot be set by a stage.");
    const auto id = idOf(project, "id");
    _records.update(scopeOf(companyId, "projects"), *id, Json { { field, action["value"] } });
    const std::string label = textOf(action, "label");
    return actionResult("update_field", "success", "Set " + (label.empty() ? field : label) + ".");
}

} // namespace backend
