/*
 * Carries out what a stage sets off when a project is moved to it and answers with a list of
 * results. `run` decides who acts, gathers what the actions share in a Run, and goes through the
 * stage's enabled actions, the move's additional ones and at last any activity overrides not yet
 * used. runOne applies the move's skip flags and repeats checks of the save; carryOut picks the
 * method for the type. Writes that match a member's request go through writeAs as the actor, while
 * notices go straight to the records and mails to the outbox. Refusals are thrown; other outcomes
 * become results.
 */
#include "backend/projects/stage_actions.h"

#include "backend/calendar/unconfirmed_bump.h"
#include "backend/projects/stage_action_checks.h"
#include "backend/projects/stage_plans.h"
#include "backend/projects/stage_recipients.h"
#include "backend/quotes/sales_support.h"
#include "backend/reviews/review_requests.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/client_contacts.h"
#include "backend/team/people.h"
#include "backend/team/rights.h"

#include <QDate>
#include <QString>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Ties an action type to the field of the move's body that turns it off.
struct StageActionKind {
    const char *type;
    const char *skipFlag;
};

// notify_client and send_email share one flag, so skipping the client's notification also stops a
// send_email that would go to members. A type added here also needs its branch in carryOut.
const std::array<StageActionKind, 9> kStageActionKinds { {
    { "notify_client", "skip_client_notification" },
    { "send_email", "skip_client_notification" },
    { "notify_team", "skip_notify_team" },
    { "create_activity", "skip_auto_scheduling" },
    { "update_field", "skip_update_field" },
    { "request_review", "skip_review_request" },
    { "send_contract", "skip_send_contract" },
    { "create_task", "skip_create_task" },
    { "request_deposit", "skip_request_deposit" },
} };

// The pointer leads into the constant table and stays valid for the whole run of the program. Null
// means the type is unknown, which checkBody refuses and runOne reports as an error result.
const StageActionKind *stageActionKindOf(const std::string &type)
{
    for (const StageActionKind &kind : kStageActionKinds) {
        if (type == kind.type)
            return &kind;
    }
    return nullptr;
}

// What became of one action: its `status`, its `code` with the `params` the program writes
// the outcome from in the user's language, and the same in English as `message`.
Json actionResult(const std::string &type, const char *status, const char *code,
    const std::string &message, Json params = Json::object())
{
    // The status is one of success, skipped or error at the calls below. The code is what
    // distinguishes the outcomes within one status.
    return Json { { "type", type }, { "status", status }, { "code", code },
        { "params", std::move(params) }, { "message", message } };
}

void checkObjectList(const Json &body, const char *key)
{
    // Absent and null both mean that nothing was given, and an empty list passes too. Code that
    // reads the key later must still test is_array(), because null gets through.
    const auto found = body.find(key);
    if (found == body.end() || found->is_null())
        return;
    const bool objects = found->is_array()
        && std::all_of(found->begin(), found->end(), [](const Json &e) { return e.is_object(); });
    if (!objects)
        throw refusal(key, std::string("The field ") + key + " must be a list of objects.");
}

// The most members one notice goes to, and the longest text it carries, as a group message's.
constexpr std::size_t kMostNotified = 50;
constexpr qsizetype kLongestNotice = 10000;

// The texts this server writes for a company, in the company's language.
struct StageWords {
    const char *depositTask; // the deposit, the project
    const char *teamNotice; // the project, the stage
};

// Matched on the start of the locale, so regional forms share their language's texts. Other
// languages, and an empty locale, get English.
const StageWords &stageWordsOf(const std::string &locale)
{
    // The numbers carry the meaning: %1 and %2 must stand for the same things in each language,
    // since the callers fill them by position.
    static const StageWords kEnglish { "Collect the deposit of %1 for %2", "%1 moved to %2" };
    static const StageWords kPortuguese { "Receber o sinal de %1 de %2", "%1 passou para %2" };
    static const StageWords kSpanish { "Cobrar el anticipo de %1 de %2", "%1 pasó a %2" };
    if (locale.starts_with("pt"))
        return kPortuguese;
    if (locale.starts_with("es"))
        return kSpanish;
    return kEnglish;
}

// A refusal of the direct request as the move's answer: its status and code stay, its message
// says which action it was, and its fields are named under the action's place in the move.
ApiError refusedAction(const ApiError &refused, const std::string &where, const std::string &type)
{
    // A refusal on "title" by the third action of a stage is answered on "auto_actions.2.title",
    // which tells the caller which action to look at.
    FieldErrors errors;
    for (const auto &[field, message] : refused.errors())
        errors.emplace_back(where + "." + field, message);
    // Without a field of its own, the refusal is put on the action as a whole, so the answer still
    // points at its place.
    if (errors.empty())
        errors.emplace_back(where, refused.what());
    ApiError error(refused.status(), refused.errorCode(),
        "The stage's action " + type + " was refused: " + refused.what(), std::move(errors));
    // The constructor does not take the extra data, so it is carried over separately.
    error.extra = refused.extra;
    return error;
}

// Turns an empty id into null, so that the callers can test for nobody with is_null() alone.
Json userIdJson(const Json &value)
{
    const std::string text = idText(value);
    return text.empty() ? Json() : Json(text);
}

// The ids of a list of people, given as texts or numbers.
std::vector<std::string> idList(const Json &value)
{
    // Keeps the order given, which matters to assigneesOf: it takes the first of them as the one
    // person responsible. Entries without an id are left out, and a value that is no list gives
    // nobody.
    std::vector<std::string> ids;
    if (!value.is_array())
        return ids;
    for (const Json &item : value) {
        if (const std::string id = idText(item); !id.empty())
            ids.push_back(id);
    }
    return ids;
}

// An activity of no kind named is an appointment, as the designer's first activity is.
std::string activityTypeKey(const Json &entry)
{
    const std::string type = textOf(entry, "activity_type");
    return type.empty() ? std::string("appointment") : type;
}

} // namespace

// What the actions of one move share. It mostly refers to objects the caller of StageActions::run
// owns, so it must not outlive that call. Methods receive it as const, which is why the mail
// counter is mutable.
struct StageActions::Run {
    const Session &actor;
    std::int64_t companyId;
    const Json &project;
    const Json &stage;
    const Json &body;
    Json client;
    QDate today;
    bool seesClients; // whether the actor may read the client's record
    std::string where; // the action's place in the move: "auto_actions.2"
    // The people the move's mails went to so far: one move mails no more than a hand mail.
    mutable std::size_t mailed = 0;

    /// `text` with the stage's variables filled with the project's values.
    [[nodiscard]] std::string filled(const std::string &text) const
    {
        // Replaces each occurrence, one variable after the other: ":stage - :project" with the
        // stage Survey and the project Roof becomes "Survey - Roof".
        return toStd(fromStd(text)
                         .replace(u":client"_s, fromStd(clientNameOf(client)))
                         .replace(u":project"_s, fromStd(projectNameOf(project)))
                         .replace(u":stage"_s, fromStd(textOf(stage, "name"))));
    }
    [[nodiscard]] Json recipientOverride(const char *type) const
    {
        // The overrides are keyed by action type. Null comes back when the move gives none for
        // this type, and the action's own recipients then count.
        const Json overrides = body.value("recipient_overrides", Json());
        return overrides.is_object() ? overrides.value(type, Json()) : Json();
    }
};

// Refuses a malformed body by the name of its key and changes nothing. What it accepts is what the
// later steps depend on when they read these lists without testing each entry.
void StageActions::checkBody(const Json &body)
{
    for (const StageActionKind &kind : kStageActionKinds) {
        // An explicit null is refused here, unlike for the lists below; a flag has to be a boolean
        // or be left out.
        const auto flag = body.find(kind.skipFlag);
        if (flag != body.end() && !flag->is_boolean())
            throw refusal(kind.skipFlag,
                std::string("The field ") + kind.skipFlag + " must be true or false.");
    }
    // Must come before the loops below, which read keys from the entries and need them to be
    // objects.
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
            // A missing date is fine: createActivities then plans the activity from its own
            // settings. Only a date that is given and does not read as one is refused.
            if (!date.empty() && !isDateText(date))
                throw refusal("activity_overrides", "Each scheduled date must be a date.");
        }
    }
}

Json StageActions::run(const Session *mover, std::int64_t companyId, const Json &project,
    const Json &stage, const Json &body)
{
    // A move no person made acts as the member who saved the stage's actions, as far as that
    // member still may.
    std::optional<Session> saver;
    if (!mover) {
        saver = actionsSaverOf(_db, stage, companyId);
        if (!saver && (!enabledActions(stage).empty() || body.contains("additional_actions")))
            throw ApiError(403, "permission_denied",
                "No member of the company may carry out this stage's actions.");
    }
    const Session &actor = mover ? *mover : *saver;
    // The client, the day and the actor's view of client contacts are read once before the first
    // action, so they stay the same for the whole move even when an action changes the project.
    Run run { actor, companyId, project, stage, body, clientOf(_records, companyId, project),
        companyToday(_db, companyId), seesClientContacts(actor), {} };
    Json results = Json::array();
    // Shared by both lists, so that a single create_activity books the activities however many the
    // stage and the move hold together.
    bool activitiesDone = false;
    const std::vector<Json> stored = enabledActions(stage);
    for (std::size_t index = 0; index < stored.size(); ++index) {
        // Set before each action, because runOne names a refusal by it. The index is the place in
        // the list of enabled actions.
        run.where = "auto_actions." + std::to_string(index);
        results.push_back(runOne(run, stored[index], activitiesDone));
    }
    if (const auto extra = body.find("additional_actions");
        extra != body.end() && extra->is_array()) {
        // These run after the stage's own, under the same flags and checks and against the same
        // bound on mails.
        for (std::size_t index = 0; index < extra->size(); ++index) {
            run.where = "additional_actions." + std::to_string(index);
            results.push_back(runOne(run, (*extra)[index], activitiesDone));
        }
    }
    const auto overrides = body.find("activity_overrides");
    // Activities the move names are booked even when no create_activity action took them. runOne
    // is not passed through here, so the skip flag is tested directly; an empty list books nothing
    // and adds no result.
    if (!activitiesDone && overrides != body.end() && overrides->is_array() && !overrides->empty()
        && !flagOf(body, "skip_auto_scheduling")) {
        run.where = "activity_overrides";
        results.push_back(createActivities(run, Json::object()));
    }
    return results;
}

Json StageActions::runOne(const Run &run, const Json &action, bool &activitiesDone)
{
    const std::string type = textOf(action, "type");
    const StageActionKind *kind = stageActionKindOf(type);
    // Answered as a result, so an unknown type among the stored actions does not stop the others.
    if (!kind)
        return actionResult(type, "error", "unknown_action", "Unknown action.");
    // Tested before the rights and settings, so an action switched off for this move cannot refuse
    // it.
    if (flagOf(run.body, kind->skipFlag))
        return actionResult(type, "skipped", "skipped_for_move", "Skipped for this move.");
    if (type == "create_activity") {
        // The move's overrides replace the activities of whichever action runs, so a second one
        // would book the same list again.
        if (activitiesDone)
            return actionResult(type, "skipped", "activities_already_scheduled",
                "The activities were already scheduled.");
        // Set only for an action that was not skipped.
        activitiesDone = true;
    }
    try {
        // As when it is saved: the rights of its direct requests, then what it holds.
        checkActionRights(run.actor, action);
        // The rights, mail settings and people are judged again at this moment, because a member
        // may have left since the save and an additional action was not part of the saved stage.
        checkActionMail(action);
        checkActionPeople(_db, _records, run.companyId, action);
        return carryOut(run, type, action);
    } catch (const ApiError &refused) {
        // A refusal from the checks or from the carrying out ends the move's run here, renamed to
        // the action's place. Exceptions of other kinds pass through as they are.
        throw refusedAction(refused, run.where, type);
    }
}

// Expects a type that runOne found in the table.
Json StageActions::carryOut(const Run &run, const std::string &type, const Json &action)
{
    if (type == "create_activity")
        return createActivities(run, action);
    if (type == "create_task")
        return createTasks(run, action);
    if (type == "update_field")
        return updateField(run, action);
    if (type == "notify_client")
        return mailClient(run, action, "notify_client");
    if (type == "send_email")
        return sendEmail(run, action);
    if (type == "notify_team")
        return notifyTeam(run, action);
    if (type == "send_contract")
        return sendContract(run, action);
    if (type == "request_deposit")
        return requestDeposit(run, action);
    // The one type of the table left over is request_review. A new type without a branch above
    // would end up here as a review request.
    return requestReview(run, action);
}

Json StageActions::writeAs(
    const Run &run, const QByteArray &method, const QStringList &segments, const Json &body)
{
    // Hands over the method, the path in segments and the body as a direct request would have
    // them, in the actor's name. A refusal thrown on the way reaches runOne, which adds the
    // action's place.
    return _writeAs(run.actor, method, segments, body);
}

// Finds the one person responsible and, where a group was named, everyone in it. Names given
// outright come first, then the rule in assign_to, then the project's people, and last the actor,
// so assignedTo is not null on return.
StageActions::Assignees StageActions::assigneesOf(const Run &run, const Json &entry)
{
    Assignees people;
    // What the move's own activities name stands as given.
    if (entry.contains("assigned_to") || entry.contains("participant_ids")) {
        people.assignedTo = userIdJson(entry.value("assigned_to", Json()));
        for (const std::string &id : idList(entry.value("participant_ids", Json())))
            people.everyone.push_back(id);
        if (people.assignedTo.is_null() && !people.everyone.empty())
            people.assignedTo = people.everyone.front();
        // When both keys are present but empty, nobody was really named, and the rule below
        // decides after all.
        if (!people.assignedTo.is_null() || !people.everyone.empty())
            return people;
    }
    const std::string rule = textOf(entry, "assign_to");
    const Json mover = Json(std::to_string(run.actor.userId));
    // On a move no person made, the actor is the member who saved the actions, so that member is
    // the current user here.
    if (rule == "current_user") {
        people.assignedTo = mover;
    } else if (rule == "salesperson") {
        people.assignedTo = userIdJson(run.project.value("salesperson_id", Json()));
    } else if (rule == "assigned_user") {
        people.assignedTo = userIdJson(run.project.value("assigned_to", Json()));
    } else if (rule == "specific_user") {
        people.assignedTo = userIdJson(entry.value("assign_to_user_id", Json()));
    } else if (rule == "specific_members") {
        for (const std::string &id : idList(entry.value("member_ids", Json())))
            people.everyone.push_back(id);
    } else if (rule == "department") {
        // The members are looked up when the action runs, so whoever is in the department at that
        // time is taken.
        for (const std::int64_t member : departmentMembers(
                 _db, run.companyId, idText(entry.value("assign_to_department_id", Json()))))
            people.everyone.push_back(std::to_string(member));
    }
    // A group still needs one person in charge: member_ids 7 and 9 give assignedTo 7, with both in
    // everyone.
    if (people.assignedTo.is_null() && !people.everyone.empty())
        people.assignedTo = people.everyone.front();
    // The project's owner is the member it is assigned to, else its salesperson; a project of
    // neither is the mover's.
    if (people.assignedTo.is_null()) {
        // project_owner has no branch above and arrives here, as do an empty rule and a rule that
        // found nobody. With no assigned member and salesperson 4, the result is 4.
        people.assignedTo = userIdJson(run.project.value("assigned_to", Json()));
        if (people.assignedTo.is_null())
            people.assignedTo = userIdJson(run.project.value("salesperson_id", Json()));
        if (people.assignedTo.is_null())
            people.assignedTo = mover;
    }
    return people;
}

// Books either the move's activities or the action's, one request each. The caller for leftover
// overrides passes an empty action, which works because the overrides are then a list.
Json StageActions::createActivities(const Run &run, const Json &action)
{
    // A list in the move replaces the action's own activities completely; when it is empty,
    // nothing is booked and the result counts 0.
    const auto overrides = run.body.find("activity_overrides");
    std::vector<Json> planned;
    if (overrides != run.body.end() && overrides->is_array()) {
        for (const Json &activity : *overrides) {
            Json entry = activity;
            // An override with its date missing is planned the way a stage's activity is, relative
            // to today, and the first planned entry takes its place. One with a date is used as
            // given.
            if (textOf(activity, "scheduled_date").empty())
                entry = plannedActivities(activity, run.today).front();
            planned.push_back(std::move(entry));
        }
    } else {
        planned = plannedActivities(action, run.today);
    }
    const std::string projectId = textOf(run.project, "id");
    for (const Json &activity : planned) {
        const Assignees people = assigneesOf(run, activity);
        const std::string time = textOf(activity, "time");
        // The designer's choice of status is whether the client confirmed the booking.
        const bool confirmed = textOf(activity, "initial_status") == "confirmed";
        // The date is cut to its first ten characters, which drops a time of day that may follow
        // it. A status other than "confirmed" is booked as scheduled.
        Json request { { "type", activityTypeKey(activity) },
            { "title", run.filled(textOf(activity, "title")) },
            { "status", confirmed ? "confirmed" : "scheduled" }, { "project_id", projectId },
            { "scheduled_date", textOf(activity, "scheduled_date").substr(0, 10) },
            // An activity of no time lasts the whole day.
            { "scheduled_time", time.empty() ? Json() : Json(time) },
            { "assigned_to", people.assignedTo } };
        // The list is sent only for a group; a single person is covered by assigned_to.
        if (!people.everyone.empty())
            request["participant_ids"] = people.everyone;
        // A project without a client leaves the key out of the request instead of sending null.
        if (const Json client = userIdJson(run.project.value("client_id", Json()));
            !client.is_null())
            request["client_id"] = client;
        // The work is done at the job: the day's route of whoever does it visits the project.
        if (const std::string site = textOf(run.project, "address"); !site.empty())
            request["address"] = site;
        if (confirmed)
            request["confirmed_at"] = run.today.toString(Qt::ISODate).toStdString();
        // The answer is kept for its id, which the bump settings below are stored under. A
        // confirmed booking gets none, as there is nothing left to confirm.
        const Json created = writeAs(run, "POST", { u"activities"_s }, request);
        // The bump is the stage's rule, which no member sets on an activity: it is kept on the
        // booked one for the calendar's sweep to carry out.
        if (const std::optional<UnconfirmedBump> bump = unconfirmedBumpOf(activity);
            bump && !confirmed && created.contains("id"))
            _records.update({ run.companyId, "activities", std::nullopt }, recordId(created),
                Json { { "auto_action_config", autoActionConfigOf(*bump) } });
    }
    return actionResult("create_activity", "success", "activities_scheduled",
        "Scheduled " + std::to_string(planned.size()) + " activit"
            + (planned.size() == 1 ? "y." : "ies."),
        Json { { "count", planned.size() } });
}

Json StageActions::createTasks(const Run &run, const Json &action)
{
    // The due dates are worked out from the company's today, not from the server's clock.
    const std::vector<Json> tasks = plannedTasks(action, run.today);
    for (const Json &task : tasks) {
        const Assignees people = assigneesOf(run, task);
        const std::string title = run.filled(textOf(task, "title"));
        // A task needs a title, so an empty one is made from the names of the stage and the
        // project.
        Json request { { "title", title.empty() ? run.filled(":stage - :project") : title },
            { "priority", task.value("priority", Json("medium")) },
            { "due_date", task.value("due_date", Json()) },
            { "project_id", textOf(run.project, "id") }, { "assigned_to", people.assignedTo },
            { "source_type", "stage_automation" }, { "source_action", "create_task" } };
        if (const std::string description = textOf(task, "description"); !description.empty())
            request["description"] = run.filled(description);
        // A group shares one task that lists all its people; no task is written per person.
        if (!people.everyone.empty())
            request["assigned_to_ids"] = people.everyone;
        writeAs(run, "POST", { u"tasks"_s }, request);
    }
    return actionResult("create_task", "success", "tasks_created",
        "Created " + std::to_string(tasks.size()) + " task" + (tasks.size() == 1 ? "." : "s."),
        Json { { "count", tasks.size() } });
}

Json StageActions::updateField(const Run &run, const Json &action)
{
    const StageFieldUpdate update = stageFieldUpdateOf(action, run.today);
    // An update without a value is a skip and not an error: the stage names a field but leaves
    // nothing to put in it.
    if (!update.value)
        return actionResult("update_field", "skipped", "field_without_value",
            "No value is set for " + update.field + ".", Json { { "field", update.field } });
    // Written as a change of the project in the actor's name, so it meets the same rules as an
    // edit by hand.
    writeAs(run, "PATCH", { u"projects"_s, fromStd(textOf(run.project, "id")) },
        Json { { update.field, *update.value } });
    return actionResult("update_field", "success", "field_set", "Set " + update.field + ".",
        Json { { "field", update.field } });
}

// Sends one text to each recipient separately and gathers what became of each, so one bad address
// does not keep the others from being mailed. `note` is added to the message, and its presence is
// reported as no_texts.
Json StageActions::mail(const Run &run, const std::string &type, const Json &action,
    const std::vector<std::string> &recipients, const std::string &note)
{
    // Must stand before the first send: it throws when the move would mail too many, and by then
    // no mail of this action may have left.
    countMails(run, recipients);
    // Filled once for all recipients. Whether the actor sees clients is passed along, so the
    // filled text can respect it.
    const FilledTemplate filled
        = _preview.mailOf(run.companyId, run.stage, run.project, action, run.seesClients);
    std::vector<std::string> queued;
    std::vector<std::string> failed;
    for (const std::string &recipient : recipients) {
        try {
            const Json entry = _outbox.send(run.companyId,
                OutgoingMail { .type = textOf(action, "type"),
                    .recipient = recipient,
                    .subject = filled.subject,
                    .body = filled.html,
                    .projectId = run.project.value("id", Json()),
                    .clientId = run.project.value("client_id", Json()),
                    .replyToMode = filled.replyToMode,
                    .replyToEmail = filled.replyToEmail });
            // A failure can come back as the entry's status or as a thrown refusal; both end in
            // the same list with their reason.
            if (textOf(entry, "status") == "failed")
                failed.push_back(recipient + " (" + textOf(entry, "error_message") + ")");
            else
                queued.push_back(recipient);
        } catch (const ApiError &refused) {
            // The mail is the user's own to send: the move inside an impersonation is refused.
            if (refused.errorCode() == "impersonation")
                throw;
            // A subject the template made unfit for a header: the move stands, this one unsent.
            failed.push_back(recipient + " (" + refused.what() + ")");
        }
    }
    // Who was mailed is named to who may see the client; to others, how many.
    const auto listed = [&run](const std::vector<std::string> &people) {
        // Whoever may not see client contacts reads a number in place of the addresses, so "3"
        // stands where three would be listed.
        if (!run.seesClients)
            return std::to_string(people.size());
        std::string text;
        for (std::size_t index = 0; index < people.size(); ++index)
            text += (index ? ", " : "") + people[index];
        return text;
    };
    // Decides how the message describes the queued mails: waiting on the company's server, or only
    // written down.
    const bool throughServer = _outbox.throughServer(run.companyId);
    std::string message;
    if (!queued.empty())
        message = throughServer ? "E-mail queued on the company's mail server for " + listed(queued)
                + "; the e-mail log shows when it is sent."
                                : "E-mail for " + listed(queued)
                + " written to the outbox only: no mail server is set up, so it was not "
                  "delivered.";
    if (!failed.empty())
        message += std::string(message.empty() ? "" : " ") + "Not sent to " + listed(failed) + ".";
    // The addresses are named to who may see the client; the counts to everyone.
    const auto named = [&](const std::vector<std::string> &people) {
        return run.seesClients && !people.empty() ? Json(listed(people)) : Json();
    };
    // Null in recipients or failed means either that there were none or that the actor may not see
    // them; the counts beside them tell which.
    Json params { { "recipients", named(queued) }, { "count", queued.size() },
        { "failed", named(failed) }, { "failed_count", failed.size() },
        { "no_texts", !note.empty() } };
    // The code follows the mails that were accepted, the status those that failed. With two queued
    // on a server and one failed, the code is mail_queued, the status error, count 2 and
    // failed_count 1.
    const char *code = queued.empty() ? "mail_not_sent"
        : throughServer               ? "mail_queued"
                                      : "mail_outbox_only";
    return actionResult(
        type, failed.empty() ? "success" : "error", code, message + note, std::move(params));
}

// Serves notify_client as well as a send_email meant for the client. `override` is the key under
// which the move may name other recipients; both callers pass "notify_client", while the type in
// the result stays the action's own.
Json StageActions::mailClient(const Run &run, const Json &action, const char *override)
{
    const std::string type = textOf(action, "type");
    // The client's mail is one a member could send from a template by hand.
    requirePermission(run.actor, "messages.send");
    // Without channels the action is a mail, and a value that is no list is read as a mail too.
    const Json channels = action.value("channels", Json::array({ "email" }));
    const bool byMail = !channels.is_array()
        || std::find(channels.begin(), channels.end(), Json("email")) != channels.end();
    const bool byText = channels.is_array()
        && std::find(channels.begin(), channels.end(), Json("sms")) != channels.end();
    const std::vector<std::string> recipients
        = clientMailAddresses(action, run.recipientOverride(override), run.client);
    // When texts were chosen beside the mail, the mail still goes out and this sentence tells the
    // user that the other half did not.
    const std::string textNote = byText ? " Text messages are not set up: no text was sent." : "";
    // Stands before the recipients are judged: an action for texts only is skipped, whether or not
    // the client has an address.
    if (!byMail)
        return actionResult(
            type, "skipped", "texts_not_set_up", "Text messages are not set up: nothing was sent.");
    if (recipients.empty())
        return actionResult(
            type, "error", "no_client_email", "The project's client has no e-mail address.");
    return mail(run, type, action, recipients, textNote);
}

Json StageActions::sendEmail(const Run &run, const Json &action)
{
    // The same type can address the client or members; the client's case is handed on, with the
    // recipients the move chose for the client.
    if (!mailsMembers(action))
        return mailClient(run, action, "notify_client");
    requirePermission(run.actor, "messages.send");
    // The actor's id goes along with the project and the action, for finding which members to
    // mail.
    const std::vector<std::string> addresses
        = memberMailAddresses(_db, run.companyId, run.project, action, run.actor.userId);
    if (addresses.empty())
        return actionResult(
            "send_email", "error", "no_member_email", "No member to mail has an e-mail address.");
    return mail(run, "send_email", action, addresses);
}

// Guards the bound on one move's mails. It has to be called before the mails are sent or the
// records for them are written, as it stops the action by throwing.
void StageActions::countMails(const Run &run, const std::vector<std::string> &recipients)
{
    Json listed = Json::array();
    for (const std::string &recipient : recipients)
        listed.push_back(recipient);
    checkMailAddresses(listed, "recipients");
    // Counts across actions: after 30 mailed, 20 more are let through and 21 are refused. The
    // total grows only when both checks have passed.
    if (run.mailed + recipients.size() > kMostRecipients)
        throw refusal("recipients", "One move mails at most 50 people.");
    run.mailed += recipients.size();
}

Json StageActions::notifyTeam(const Run &run, const Json &action)
{
    // A notice to members with the mover's words is a message to them, as a group
    // conversation's is: the same right and the same bounds.
    requirePermission(run.actor, "messages.send");
    std::vector<std::int64_t> members;
    // An object given by the move replaces the action's roles and members altogether. If it names
    // nobody, the notice ends as skipped and does not fall back to the action's choice.
    if (const Json given = run.recipientOverride("notify_team"); given.is_object()) {
        for (const std::string &id : idList(given.value("member_ids", Json()))) {
            const auto user = parseId(fromStd(id));
            // One id that is not a member's refuses the whole notice, before anyone has been told.
            if (!user || !membershipOf(_db, *user, run.companyId))
                throw refusal("member_ids", "Each member to notify must be one of the company's.");
            members.push_back(*user);
        }
    } else {
        // With no roles set, the notice goes to owners and admins.
        members = teamMembersOf(_db, run.companyId,
            action.value("roles", Json::array({ "owner", "admin" })),
            action.value("member_ids", Json()));
    }
    // Checked on the people found and not on the list given, since a single role can stand for
    // many members.
    if (members.size() > kMostNotified)
        throw refusal("member_ids", "A notice goes to at most 50 members.");
    const std::string message = textOf(action, "message");
    // Measured on the text as written, before its variables are filled.
    if (fromStd(message).size() > kLongestNotice)
        throw refusal("message", "A notice has at most 10000 characters.");
    const StageWords &words = stageWordsOf(companyLocale(_db, run.companyId));
    const std::string title
        = toStd(QString::fromUtf8(words.teamNotice)
                    .arg(fromStd(projectNameOf(run.project)), fromStd(textOf(run.stage, "name"))));
    // Whose words the notice carries is said with them.
    const std::string sender = userName(_db, run.actor.userId);
    // Without words of the actor, the body repeats the title. Otherwise it reads "Ana: ..." for a
    // sender called Ana, with the stage's variables filled.
    const std::string body = message.empty() ? title : sender + ": " + run.filled(message);
    std::size_t told = 0;
    for (const std::int64_t member : members) {
        // Only the company's own members hear of its projects.
        if (!membershipOf(_db, member, run.companyId))
            continue;
        // Written directly to the company's records, one per member, and unread to begin with
        // since read_at is null.
        _records.insert({ run.companyId, "notifications", std::nullopt },
            Json { { "user_id", std::to_string(member) }, { "type", "project_stage_changed" },
                { "title", title }, { "body", body },
                { "data",
                    Json { { "project_id", textOf(run.project, "id") },
                        { "kanban_stage_id", std::to_string(recordId(run.stage)) },
                        { "sender_id", std::to_string(run.actor.userId) },
                        { "sender_name", sender } } },
                { "read_at", nullptr } });
        // Counts the notices really stored, so members passed over above do not appear in the
        // answer.
        ++told;
    }
    if (!told)
        return actionResult(
            "notify_team", "skipped", "no_team_member", "No team member to notify.");
    return actionResult("notify_team", "success", "team_notified",
        "Notified " + std::to_string(told) + " team member" + (told == 1 ? "." : "s."),
        Json { { "count", told } });
}

// Creates the contract and then sends it, as two requests of the actor. What can be judged
// beforehand, a missing template or address and the bound on mails, is settled first, so that
// these cases leave no contract behind.
Json StageActions::sendContract(const Run &run, const Json &action)
{
    const Json templateId = action.value("contract_template_id", Json());
    if (templateId.is_null())
        return actionResult(
            "send_contract", "error", "no_contract_template", "No contract template is chosen.");
    const std::vector<std::string> recipients
        = clientMailAddresses(action, run.recipientOverride("send_contract"), run.client);
    if (recipients.empty())
        return actionResult("send_contract", "error", "no_client_email",
            "The project's client has no e-mail address.");
    // The contract goes to its first recipient, as its send does.
    countMails(run, { recipients.front() });
    const Json contract = writeAs(run, "POST", { u"contracts"_s },
        Json {
            { "contract_template_id", templateId }, { "project_id", textOf(run.project, "id") } });
    // The second request needs the id of the contract just created.
    const QString contractId = fromStd(idText(contract.value("id", Json())));
    Json send { { "email", recipients.front() } };
    // The key is left out when no template is chosen, which leaves that choice to the send itself.
    if (const std::string slug = textOf(action, "email_template_slug"); !slug.empty())
        send["template_slug"] = slug;
    writeAs(run, "POST", { u"contracts"_s, contractId, u"send"_s }, send);
    // The address is replaced by a general word for an actor who may not see client contacts.
    const std::string to = run.seesClients ? recipients.front() : std::string("the client");
    return actionResult("send_contract", "success", "contract_sent",
        "Contract " + textOf(contract, "number") + " sent to " + to + ".",
        Json { { "number", textOf(contract, "number") },
            { "recipients", run.seesClients ? Json(to) : Json() } });
}

// Works on the project's latest quote in up to three steps, each with its own switch that counts
// as on when missing: record the deposit on the quote, create a task to collect it, mail the
// client the request.
Json StageActions::requestDeposit(const Run &run, const Json &action)
{
    const Json quote = latestQuote(_records, run.companyId, recordId(run.project));
    if (!quote.is_object())
        return actionResult("request_deposit", "skipped", "no_quote", "The project has no quote.");
    // The action's settings take part in the amount, so it can differ from what the quote itself
    // asks for; that difference matters below.
    const double amount = depositOf(action, quote);
    if (amount <= 0)
        return actionResult(
            "request_deposit", "skipped", "no_deposit", "The quote asks for no deposit.");
    const QString quoteId = fromStd(std::to_string(recordId(quote)));
    // These phrases serve twice: they make up the message, and their first words decide the params
    // at the end. Rewording one means changing the test there too.
    std::vector<std::string> done;
    if (action.value("create_payment", true) == true) {
        Json pending { { "deposit_required", true } };
        // The amount is sent only when it differs from the quote's own deposit.
        if (requiredDeposit(quote) != amount)
            pending["deposit_amount"] = amount;
        // A quote that already requires exactly this deposit is left untouched, and no receivable
        // is reported.
        if (!flagOf(quote, "deposit_required") || pending.contains("deposit_amount")) {
            writeAs(run, "PATCH", { u"quotes"_s, quoteId }, pending);
            done.push_back("receivable recorded");
        }
    }
    if (action.value("create_task", true) == true) {
        const StageWords &words = stageWordsOf(companyLocale(_db, run.companyId));
        const std::string currency = documentCurrency(_db, run.companyId, quote);
        // Two decimals and then the currency: 250 in euros is written "250.00 EUR".
        const QString due = QString::number(amount, 'f', 2) + u' ' + fromStd(currency);
        // The empty entry given to assigneesOf holds no names and no rule, so the task goes to the
        // project's assigned member, else its salesperson, else the actor. It is due the same day.
        Json task { { "title",
                        toStd(QString::fromUtf8(words.depositTask)
                                  .arg(due, fromStd(projectNameOf(run.project)))) },
            { "priority", "high" }, { "due_date", run.today.toString(Qt::ISODate).toStdString() },
            { "project_id", textOf(run.project, "id") },
            { "assigned_to", assigneesOf(run, Json::object()).assignedTo },
            { "source_type", "stage_automation" }, { "source_action", "request_deposit" } };
        writeAs(run, "POST", { u"tasks"_s }, task);
        done.push_back("collection task created");
    }
    if (action.value("notify_client", true) == true) {
        if (!run.client.is_object() || textOf(run.client, "email").empty())
            return actionResult("request_deposit", "error", "no_client_email",
                "The project's client has no e-mail address to send the deposit request to.");
        // Counted before the request is made, because that request is what mails the client.
        countMails(run, { textOf(run.client, "email") });
        Json request = Json::object();
        if (const std::string slug = textOf(action, "email_template_slug"); !slug.empty())
            request["template_slug"] = slug;
        writeAs(run, "POST", { u"quotes"_s, quoteId, u"deposit-request"_s }, request);
        done.push_back("payment link mailed to "
            + (run.seesClients ? textOf(run.client, "email") : std::string("the client")));
    }
    std::string message = "Deposit of " + QString::number(amount, 'f', 2).toStdString() + ":";
    // Gives, for example, "Deposit of 250.00: receivable recorded, collection task created."
    for (std::size_t index = 0; index < done.size(); ++index)
        message += (index ? ", " : " ") + done[index];
    Json params { { "amount", amount }, { "currency", textOf(quote, "currency") },
        { "receivable", false }, { "task", false }, { "mailed", false } };
    // Sets the flag of each step that was done; a phrase that starts neither with "receivable" nor
    // with "collection" is the mailed link.
    for (const std::string &step : done) {
        params[step.starts_with("receivable")    ? "receivable"
                : step.starts_with("collection") ? "task"
                                                 : "mailed"]
            = true;
    }
    return actionResult(
        "request_deposit", "success", "deposit_requested", message + ".", std::move(params));
}

// Plans the request and translates the outcome into a result; the mail itself is not sent by this
// method.
Json StageActions::requestReview(const Run &run, const Json &action)
{
    // The review request is a mail to the client, as a hand mail is.
    requirePermission(run.actor, "messages.send");
    // Refused before anything is planned, as a mail to the client is an effect outside the program
    // that someone acting for another user may not cause.
    if (run.actor.impersonatorId)
        refuseEffectInsideImpersonation();
    StageReviewChoices choices;
    // Left unset unless the action holds a whole number, which keeps "no delay chosen" apart from
    // a delay of 0.
    if (const Json delay = action.value("delay_hours", Json()); delay.is_number_integer())
        choices.delayHours = delay.get<std::int64_t>();
    choices.templateSlug = textOf(action, "email_template_slug");
    choices.recipients
        = clientMailAddresses(action, run.recipientOverride("request_review"), run.client);
    // The addresses count towards the move's bound even if the client turns out to have been asked
    // already. An empty list is passed on uncounted.
    if (!choices.recipients.empty())
        countMails(run, choices.recipients);
    switch (requestReviewFromStage(_db, _records, run.companyId, run.project, choices)) {
    case StageReviewRequest::planned:
        // An unset delay does not equal 0, so it is answered as queued after the delay, with
        // delay_hours null; only a chosen 0 says that the client is mailed now.
        return choices.delayHours == 0
            ? actionResult("request_review", "success", "review_queued_now",
                "Review request queued: the client is mailed now.")
            : actionResult("request_review", "success", "review_queued",
                "Review request queued: the client is mailed after the delay.",
                Json {
                    { "delay_hours", choices.delayHours ? Json(*choices.delayHours) : Json() } });
    case StageReviewRequest::alreadyAsked:
        return actionResult("request_review", "skipped", "review_already_asked",
            "This project's client was already asked for a review.");
    case StageReviewRequest::turnedOff:
        return actionResult("request_review", "skipped", "reviews_turned_off",
            "Review requests are turned off for this company.");
    case StageReviewRequest::noAddress:
        // Leaves the switch for the error result below it.
        break;
    }
    return actionResult("request_review", "error", "no_client_email",
        "The project's client has no e-mail address.");
}

} // namespace backend
