/*
 * Carries a scheduled activity from booking through the crew's steps, moves, checklist and notes
 * to the client's sign-off. The handlers take the company from the session, read the stored
 * record, check the request and then write, and a refusal leaves as an ApiError. Changes made
 * through saveChange are paired with an audit entry built from the record as it stood before.
 * Bookings and moves ask calendarWarnings for broken calendar rules, which the client can override
 * with force_schedule. Checklist counts are kept as a copy on the activity, and completing an
 * installation looks for the accepted sign-off that createSignOff and sign leave behind.
 */
#include "backend/calendar/field_work.h"

#include "backend/messaging/template_fill.h"

#include "backend/calendar/activity_people.h"
#include "backend/calendar/daily_routes.h"
#include "backend/calendar/linked_activities.h"
#include "backend/calendar/step_moments.h"
#include "backend/projects/stage_automation.h"
#include "backend/projects/stage_moves.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/html_text.h"
#include "backend/server/json_text.h"
#include "backend/server/multipart.h"
#include "backend/server/references.h"
#include "backend/server/resources.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"
#include "backend/team/activity_rights.h"
#include "backend/team/people.h"
#include "backend/team/rights.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The first `length` characters of a text field, or empty: a stored date may carry a time and a
// stored time seconds.
std::string leading(const Json &record, const char *field, std::size_t length)
{
    const auto found = record.find(field);
    return found != record.end() && found->is_string() ? found->get<std::string>().substr(0, length)
                                                       : std::string();
}

// Looks only at what the changes carry, so a field that is not sent is no move. "09:00" against a
// stored "09:00:00" is the same time, while null against a stored time counts as a move because it
// reads as empty.
bool movesDayOrTime(const Json &before, const Json &changes)
{
    if (changes.contains("scheduled_date")
        && leading(changes, "scheduled_date", 10) != leading(before, "scheduled_date", 10))
        return true;
    return changes.contains("scheduled_time")
        && leading(changes, "scheduled_time", 5) != leading(before, "scheduled_time", 5);
}

// Activities sit directly under the company, so the scope names no owning record, unlike the
// internal notes, whose scope carries their activity's id.
RecordScope activities(std::int64_t companyId)
{
    return { companyId, "activities", std::nullopt };
}

RecordScope signOffs(std::int64_t companyId)
{
    return { companyId, "install-sign-offs", std::nullopt };
}

// Anything but readable ISO text gives an invalid QDateTime, so the result must be tested with
// isValid before it is used.
QDateTime parseTime(const Json &value)
{
    return value.is_string()
        ? QDateTime::fromString(fromStd(value.get<std::string>()), Qt::ISODateWithMs)
        : QDateTime();
}

// The seconds from the stored moment to `until`; 0 when it cannot be read or lies after it.
std::int64_t secondsBetween(const Json &value, const QDateTime &until)
{
    const QDateTime then = parseTime(value);
    // From 10:00:00 to 10:05:30 gives 330. The floor of 0 keeps a moment that lies before the
    // stored one from shortening a pause or a duration.
    return then.isValid() ? std::max<qint64>(0, then.secsTo(until)) : 0;
}

// These words take the moment the step was made and write last_step_at. "undo-start" is not among
// them: it runs on the clock and leaves last_step_at as it was.
bool isCrewStep(const QString &word)
{
    return word == u"start" || word == u"travel" || word == u"check-in" || word == u"pause"
        || word == u"resume" || word == u"check-out" || word == u"complete";
}

// An absent key and a stored null mean the same, because steps are taken back by writing null and
// not by removing the field.
bool isSet(const Json &record, const char *key)
{
    const auto found = record.find(key);
    return found != record.end() && !found->is_null();
}

// The default covers an activity stored without a status; such a record behaves as scheduled in
// the checks.
std::string statusOf(const Json &record)
{
    return record.value("status", std::string("scheduled"));
}

// A step the job's state does not allow, with the reason's word a program shows in its own
// language.
ApiError refused(const char *reason, const std::string &message)
{
    ApiError error(422, "invalid_state", message);
    error.extra["reason"] = reason;
    return error;
}

// Records carry their id as text, so it is turned into a number before it is compared with an id
// from the request. Text that does not begin with a number makes std::stoll throw.
std::int64_t idOf(const Json &record)
{
    return std::stoll(record["id"].get<std::string>());
}

// Lets a client send 42 or "42" alike. Any other kind of value gives empty text, which
// batchReschedule then passes to parseId.
std::string idTextOf(const Json &value)
{
    if (value.is_string())
        return value.get<std::string>();
    return value.is_number_integer() ? std::to_string(value.get<std::int64_t>()) : std::string();
}

// An absent or null field reads as empty, so a missing date becomes an invalid QDate further on
// and not an exception from the JSON library.
std::string textIn(const Json &record, const char *key)
{
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The refusal a broken calendar rule gets: the client shows the warnings and may send the
// same change again with `force_schedule`.
ApiError calendarWarning(const std::vector<std::string> &warnings)
{
    // The list must not be empty, since front() needs an element. The message holds the first
    // warning and `errors.schedule` the whole list.
    ApiError warning(422, "calendar_warning", warnings.front());
    warning.extra["calendar_warning"] = true;
    Json errors = Json::object();
    errors["schedule"] = warnings;
    warning.extra["errors"] = errors;
    return warning;
}

// The sign-off's text of a company without a template of its own, in its language.
const Words kDefaultSignOffBody { "<p>I, {{client_name}}, confirm that the installation of "
                                  "{{project_title}} on {{install_date}} was completed by "
                                  "{{company_name}}.</p>",
    "<p>Eu, {{client_name}}, confirmo que a instalação de {{project_title}} em {{install_date}} "
    "foi concluída por {{company_name}}.</p>",
    "<p>Yo, {{client_name}}, confirmo que la instalación de {{project_title}} del "
    "{{install_date}} fue terminada por {{company_name}}.</p>" };

} // namespace

// Callers get a record that exists or an exception, so they use the result without a test. It
// looks at the company alone; visibleActivity adds the check on the member.
Json FieldWork::activity(std::int64_t companyId, std::int64_t id)
{
    auto found = _records.find(activities(companyId), id);
    if (!found)
        throw ApiError::notFound();
    return std::move(*found);
}

Json FieldWork::visibleActivity(const Session &session, std::int64_t id)
{
    Json found = activity(requireCompany(session), id);
    // A hidden activity gets the same answer as one that does not exist, so the reply does not
    // reveal that the id is taken.
    if (seesOnlyAssignedActivities(session) && !isOwnActivity(session, found))
        throw ApiError::notFound();
    return found;
}

void FieldWork::requireVisibleActivity(const Session &session, const Json &record, const char *key)
{
    // The id may be stored as text or as an integer, and both forms lead to the same check.
    // visibleActivity is called for its exception, not for its result.
    const Json &given = record.value(key, Json());
    const std::optional<std::int64_t> id = given.is_string()
        ? parseId(fromStd(given.get<std::string>()))
        : (given.is_number_integer() ? std::optional(given.get<std::int64_t>()) : std::nullopt);
    if (id)
        visibleActivity(session, *id);
}

Response FieldWork::action(
    const Session &session, std::int64_t id, const QString &word, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    // The state before the step. The branches below test it and the audit entry takes its old
    // values from it, so it must stay untouched while `changes` is filled.
    const Json current = activity(companyId, id);
    // These change the job rather than record a step of the crew's visit, so seeing the
    // calendar is not enough: a member off the job needs the right to edit it.
    if (word == u"cancel" || word == u"reopen" || word == u"confirm" || word == u"unconfirm"
        || word == u"complete")
        requireJobChange(session, current);
    const Json body = parseObjectBody(request.body);
    // The crew's steps are stamped with when they were made, by the device's word or else the
    // stand-in's clock, which tests may set.
    const QDateTime clock = clockNow();
    // For a crew step the later of the last step and the creation is handed on together with the
    // clock. For the other words the body has no say and the clock alone counts.
    const QDateTime moment = isCrewStep(word)
        ? stepMoment(body, laterMoment(current, "last_step_at", "created_at"), clock)
        : clock;
    const std::string now = moment.toString(Qt::ISODateWithMs).toStdString();
    const std::string status = statusOf(current);
    const bool closed = status == "completed" || status == "cancelled";
    // A user without a person record still gets the step recorded, under an empty name.
    const auto person = findPerson(_db, session.userId);
    const std::string byName = person ? person->name : std::string();
    // Collects the fields to write; the activity itself is not touched until saveChange, so a
    // refusal in a branch leaves it as it was.
    Json changes = Json::object();

    // Adds the open pause to the total and clears it. With 300 seconds stored and a pause from
    // 10:00 to 10:10, the total becomes 900. Without an open pause it does nothing, which lets
    // check-out and cancel call it without a test.
    auto closePause = [&] {
        if (!isSet(current, "paused_at"))
            return;
        changes["total_paused_seconds"] = current.value("total_paused_seconds", 0)
            + secondsBetween(current["paused_at"], moment);
        changes["paused_at"] = nullptr;
    };
    auto checkOut = [&] {
        // Has to run first: it puts the new pause total into `changes`, where the duration below
        // looks for it. Otherwise a pause still open at check-out would count as work.
        closePause();
        changes["checked_out_at"] = now;
        changes["check_out_latitude"] = body.value("latitude", Json());
        changes["check_out_longitude"] = body.value("longitude", Json());
        // Takes the total just closed if there is one, else the stored total, else 0.
        const std::int64_t paused
            = changes.value("total_paused_seconds", current.value("total_paused_seconds", 0));
        // Checked in at 09:00:00, out at 11:30:30 with 1800 seconds paused: 9030 - 1800 = 7230
        // seconds, stored as 120 because the division drops the half minute. More pause than
        // presence gives 0.
        changes["actual_duration_minutes"]
            = std::max<std::int64_t>(0, secondsBetween(current["checked_in_at"], moment) - paused)
            / 60;
    };

    // A completed or cancelled activity takes no further word but "reopen", and that includes a
    // signature or a confirmation. This stands before the branches, so they can assume an open
    // activity.
    if (word != u"reopen" && closed)
        throw refused(status == "completed" ? "activity_completed" : "activity_cancelled",
            "The activity is " + status + ".");
    if (word == u"start") {
        // A second start would overwrite the time and the name of the first.
        if (isSet(current, "started_at"))
            throw refused("already_started", "The activity has already started.");
        changes["status"] = "in_progress";
        changes["started_at"] = now;
        changes["started_by_name"] = byName;
    } else if (word == u"undo-start") {
        // The page offers the undo to a crew on its way too, before anyone checked in.
        if ((!isSet(current, "started_at") && !isSet(current, "travel_started_at"))
            || isSet(current, "checked_in_at"))
            throw refused(
                "start_not_undone", "Only a started activity without a check-in can be undone.");
        // The status before the start is not kept anywhere, so it is worked out again from whether
        // the client's confirmation is still set.
        changes["status"] = isSet(current, "confirmed_at") ? "confirmed" : "scheduled";
        for (const char *key : { "started_at", "started_by_name", "travel_started_at" })
            changes[key] = nullptr;
    } else if (word == u"travel") {
        if (isSet(current, "checked_in_at"))
            throw refused("already_checked_in", "The crew has already checked in.");
        // A crew on its way is not at work yet: the status stays until the check-in, and a
        // repeated travel keeps the time the crew first left.
        if (!isSet(current, "travel_started_at"))
            changes["travel_started_at"] = now;
    } else if (word == u"check-in") {
        if (isSet(current, "checked_in_at"))
            throw refused("already_checked_in", "The crew has already checked in.");
        // The check-in is what puts a travelling crew to work, so the status changes here even
        // when nobody pressed start.
        changes["status"] = "in_progress";
        changes["checked_in_at"] = now;
        changes["arrived_at"] = now;
        changes["check_in_latitude"] = body.value("latitude", Json());
        changes["check_in_longitude"] = body.value("longitude", Json());
        // A check-in without a start counts as the start too; an earlier start keeps its own time
        // and name.
        if (!isSet(current, "started_at")) {
            changes["started_at"] = now;
            changes["started_by_name"] = byName;
        }
        // Leaving at 08:10:00 and arriving at 08:55:40 gives 2740 seconds, stored as 45 whole
        // minutes. Without a recorded departure the field is not written.
        if (isSet(current, "travel_started_at"))
            changes["travel_duration_minutes"]
                = secondsBetween(current["travel_started_at"], moment) / 60;
    } else if (word == u"pause") {
        // On site means checked in and not yet checked out; time outside that span is not part of
        // the duration, so there is nothing to pause.
        if (!isSet(current, "checked_in_at") || isSet(current, "checked_out_at"))
            throw refused("not_on_site", "Only an activity on site can be paused.");
        // Pausing again would replace paused_at and lose the time already spent in the open pause.
        if (isSet(current, "paused_at"))
            throw refused("already_paused", "The activity is already paused.");
        changes["paused_at"] = now;
    } else if (word == u"resume") {
        if (!isSet(current, "paused_at"))
            throw refused("not_paused", "The activity is not paused.");
        // Resuming is nothing more than closing the pause: the status was left alone when it
        // began, so there is none to restore.
        closePause();
    } else if (word == u"check-out") {
        if (!isSet(current, "checked_in_at") || isSet(current, "checked_out_at"))
            throw refused("not_checked_in", "Check in before checking out.");
        checkOut();
    } else if (word == u"complete") {
        // A crew that completes without checking out is checked out at the same moment, so the
        // duration is still worked out. An activity without a check-in completes without one.
        if (isSet(current, "checked_in_at") && !isSet(current, "checked_out_at"))
            checkOut();
        changes["status"] = "completed";
        changes["completed_at"] = now;
        changes["completed_by_name"] = byName;
        // The order matters: the sign-off is checked before the project is moved, so a missing
        // sign-off cannot leave the project in a new stage. Both come before saveChange, so either
        // refusal leaves the activity uncompleted.
        requireInstallSignOff(companyId, id, current, body);
        moveProjectOnCompletion(session, current, body);
    } else if (word == u"reopen") {
        if (!closed)
            throw refused("not_closed", "Only a completed or cancelled activity can be reopened.");
        changes["status"] = "scheduled";
        // The fields of both endings are cleared together, because this one branch serves
        // completed and cancelled activities alike.
        for (const char *key : { "completed_at", "completed_by_name", "cancelled_at",
                 "cancellation_reason", "cancelled_by" })
            changes[key] = nullptr;
    } else if (word == u"cancel") {
        changes["status"] = "cancelled";
        changes["cancelled_at"] = now;
        changes["cancelled_by"] = session.userId;
        changes["cancellation_reason"] = body.value("reason", Json());
        // Ends an open pause so that a cancelled activity is not left paused, and keeps its time
        // in the total. No check-out is written.
        closePause();
    } else if (word == u"confirm" || word == u"unconfirm") {
        const bool confirm = word == u"confirm";
        changes["confirmed_at"] = confirm ? Json(now) : Json();
        // Only the two states before work change with the confirmation. An activity in progress
        // gets or loses confirmed_at but keeps its status.
        if (status == "scheduled" || status == "confirmed")
            changes["status"] = confirm ? "confirmed" : "scheduled";
    } else if (word == u"signature") {
        FieldReader reader(body);
        const auto signature = reader.requiredText("signature", 2'000'000);
        const auto name = reader.requiredText("customer_name");
        // Must come before the values are dereferenced: the reader gathers the failures, and a
        // field that failed has no value.
        reader.throwIfFailed();
        changes["customer_signature"] = *signature;
        changes["customer_signature_name"] = *name;
        changes["signed_at"] = now;
    }
    // The next crew step reads this back as the time it is measured against.
    if (isCrewStep(word))
        changes["last_step_at"] = now;
    // Uses the clock and not the step's moment: a step made at 09:00 and sent at 11:00 has
    // last_step_at 09:00 but last_changed_at 11:00.
    changes["last_changed_at"] = clock.toString(Qt::ISODateWithMs).toStdString();
    changes["last_changed_by"] = session.userId;
    const Json saved = saveChange(session, id, word.toStdString(), current, changes);
    // Runs after the save, so stops are closed only for a completion that went through.
    if (word == u"complete")
        completeStopsOf(_records, companyId, std::to_string(id), now);
    // The stage the crew chose on completing (the one the project stands in, when kept) is the
    // project's: no rule of the completion moves it past that choice.
    const bool stageChosen
        = word == u"complete" && body.contains("project_stage") && !body["project_stage"].is_null();
    if ((word == u"complete" && !stageChosen) || word == u"confirm")
        _automation.onActivityEvent(&session, companyId, saved, word == u"complete", true);
    return Response::ok(saved);
}

void FieldWork::requireInstallSignOff(
    std::int64_t companyId, std::int64_t activityId, const Json &activity, const Json &body)
{
    // Only installations need a sign-off, and the request can put it off with skip_sign_off.
    if (textIn(activity, "type") != "install" || body.value("skip_sign_off", false))
        return;
    // Calendar settings never saved read as their defaults, which ask for the sign-off.
    const Json calendar
        = loadCompanyDocument(_db, companyId, "settings/calendar").value_or(Json::object());
    if (calendar.value("require_install_sign_off", true) != true)
        return;
    ListQuery query;
    query.equals = { { "scheduled_activity_id", std::to_string(activityId) } };
    // One record is enough, because createSignOff refuses a second sign-off for the same activity.
    query.limit = 1;
    const auto found = _records.list(signOffs(companyId), query).items;
    // A signed sign-off is not enough: one the client rejected has is_signed true and is_accepted
    // false, and does not let the completion through.
    if (!found.empty() && found.front().value("is_accepted", false) == true)
        return;
    throw ApiError(409, "install_sign_off_required",
        "The installation needs its client's sign-off, or to be completed with the sign-off left "
        "for later.");
}

void FieldWork::moveProjectOnCompletion(
    const Session &session, const Json &activity, const Json &body)
{
    // The stage chosen in the completion dialog moves the activity's project there, under the
    // same right and rules as a move on the board; a refused move fails the completion before it
    // is saved.
    const auto stage = body.find("project_stage");
    // An absent or null stage leaves the project where it is, and no project right is needed.
    if (stage == body.end() || stage->is_null())
        return;
    requirePermission(session, "projects.edit");
    if (!stage->is_string() || stage->get<std::string>().empty())
        throw ApiError::validation(
            { { "project_stage", "Name the stage to move the project to." } });
    const auto projectId = idOf(activity, "project_id");
    // An activity without a project has nothing to move, so a valid stage is ignored and the
    // completion goes on.
    if (!projectId)
        return;
    _automation.moves().move(
        &session, requireCompany(session), *projectId, Json { { "stage", *stage } }, false);
}

Json FieldWork::saveChange(const Session &session, std::int64_t id, const std::string &event,
    const Json &before, const Json &changes)
{
    // The result is dereferenced at once, so callers must have read the activity beforehand. The
    // update comes before the audit entry, so an update that throws leaves no entry for a change
    // that did not happen.
    Json saved = *_records.update(activities(requireCompany(session)), id, changes);
    recordAudit(session, id, event, before, changes);
    return saved;
}

void FieldWork::recordAudit(const Session &session, std::int64_t id, const std::string &event,
    const Json &before, const Json &changes)
{
    Json attributes = Json::object();
    Json old = Json::object();
    for (const auto &[key, value] : changes.items()) {
        // These two go with the save itself and say nothing about what was changed; the entry
        // names its causer separately.
        if (key == "last_changed_at" || key == "last_changed_by")
            continue;
        attributes[key] = value;
        // A field the record did not have before gets null as its old value. For a new activity
        // `before` is an empty object, so every old value is null.
        old[key] = before.value(key, Json());
    }
    // The name is copied into the entry as it is now. A user without a person record gives a null
    // causer, and the entry is still written.
    const auto person = findPerson(_db, session.userId);
    _records.insert({ requireCompany(session), "activity-audit-logs", std::nullopt },
        Json { { "activity_id", std::to_string(id) }, { "event", event }, { "description", event },
            { "subject_type", "ScheduledActivity" }, { "subject_id", std::to_string(id) },
            { "causer_name", person ? Json(person->name) : Json() },
            { "properties", Json { { "attributes", attributes }, { "old", old } } } });
}

Response FieldWork::auditTrail(const Session &session, std::int64_t id)
{
    const std::int64_t companyId = requireCompany(session);
    // Called for its exception: the trail may be read only by those who can see the activity.
    visibleActivity(session, id);
    ListQuery query;
    query.equals = { { "activity_id", std::to_string(id) } };
    // The answer holds at most 50 entries.
    query.limit = 50;
    Json entries = Json::array();
    for (Json &entry :
        _records.list({ companyId, "activity-audit-logs", std::nullopt }, query).items) {
        // Entries written before the record kind was named as the audit tile reads it.
        if (entry.value("subject_type", std::string()) == "scheduled_activity")
            entry["subject_type"] = "ScheduledActivity";
        entries.push_back(std::move(entry));
    }
    return Response::ok(entries);
}

Response FieldWork::notes(const Session &session, std::int64_t id, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json current = activity(companyId, id);
    const Json body = parseObjectBody(request.body);
    Json changes = Json::object();
    // The two fields are independent: one not sent keeps its stored text, null clears it, and
    // other fields in the body are ignored.
    for (const char *key : { "notes", "internal_notes" }) {
        const auto value = body.find(key);
        if (value == body.end())
            continue;
        if (!value->is_string() && !value->is_null())
            throw ApiError(422, "validation_error", std::string(key) + " must be text.");
        changes[key] = *value;
    }
    changes["last_changed_at"] = nowText();
    changes["last_changed_by"] = session.userId;
    return Response::ok(saveChange(session, id, "notes", current, changes));
}

Response FieldWork::bulkDelete(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json body = parseObjectBody(request.body);
    const auto ids = body.find("ids");
    if (ids == body.end() || !ids->is_array())
        throw ApiError(422, "validation_error", "ids must be a list.");
    std::vector<std::int64_t> found;
    for (const Json &value : *ids) {
        const auto id = value.is_string() ? parseId(fromStd(value.get<std::string>()))
            : value.is_number_integer()   ? std::optional(value.get<std::int64_t>())
                                          : std::nullopt;
        // An unreadable id ends the whole request, as an unknown one does, before anything has
        // been removed.
        if (!id)
            throw ApiError::notFound();
        // Every id is checked before any is removed: one she may not see deletes none.
        visibleActivity(session, *id);
        found.push_back(*id);
    }
    // A separate pass, so that removal begins only after the last id has passed its check.
    for (const std::int64_t id : found)
        _records.remove(activities(companyId), id, session.userId);
    return Response::ok(Json { { "deleted", found.size() } });
}

std::optional<std::string> FieldWork::rescheduleReason(
    std::int64_t companyId, const Json &body, const std::string &key, bool movesSchedule)
{
    const auto given = body.find("change_reason");
    // Trimmed first, so a reason made of spaces counts as none.
    const std::string reason = given != body.end() && given->is_string()
        ? QString::fromStdString(given->get<std::string>()).trimmed().toStdString()
        : std::string();
    const Json calendar
        = loadCompanyDocument(_db, companyId, "settings/calendar").value_or(Json::object());
    // Settings without this entry do not ask for a reason. `key` names the field in the error, so
    // that the client can show it at the right input.
    if (reason.empty() && movesSchedule
        && calendar.value("require_reschedule_reason", false) == true)
        throw ApiError::validation({ { key, "A reason is required to reschedule." } });
    // nullopt tells the caller that no reason was given; the moves then store null in its place.
    if (reason.empty())
        return std::nullopt;
    return reason;
}

// Returns the warnings and leaves the refusal to the caller, so that several activities can be
// checked before one answer is given. `current` supplies the assignee, and `id` keeps the activity
// from clashing with itself.
std::vector<std::string> FieldWork::calendarWarnings(std::int64_t companyId, std::int64_t id,
    const Json &current, const std::string &date, const Json &time)
{
    std::vector<std::string> warnings;
    const Json calendar
        = loadCompanyDocument(_db, companyId, "settings/calendar").value_or(Json::object());
    for (const Json &holiday : calendar.value("holidays", Json::array())) {
        // The dates are compared as plain text, which is why book cuts a stored date to its first
        // ten characters before it calls this.
        if (holiday.is_object() && holiday.value("date", std::string()) == date) {
            warnings.push_back(
                date + " is a holiday (" + holiday.value("name", std::string("holiday")) + ").");
        }
    }
    const Json assignee = current.value("assigned_to", Json());
    // Without both an assignee and a time there is nothing to clash, and only the holidays count.
    if (!assignee.is_null() && time.is_string()) {
        ListQuery query;
        // The search is for an equal start time: with 09:00 asked for, an activity at 09:30 is not
        // found, however long either one lasts.
        query.equals
            = { { "scheduled_date", date }, { "scheduled_time", time.get<std::string>() } };
        query.limit = 1000;
        for (const Json &other : _records.list(activities(companyId), query).items) {
            // The activity itself and cancelled ones do not occupy the slot; a completed one still
            // does.
            if (idOf(other) != id && other.value("assigned_to", Json()) == assignee
                && statusOf(other) != "cancelled") {
                warnings.push_back("The assignee already has an activity at this time.");
                // One clash is enough for the warning, so two activities in the same slot do not
                // repeat it.
                break;
            }
        }
    }
    return warnings;
}

// Creates an activity when there is no id and edits one when there is. The body is checked in
// full, including linked activities, before the first write.
Response FieldWork::book(
    const Session &session, std::optional<std::int64_t> id, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    Json fields = _resources.readBody(request, companyId, "activities");
    // Null passes as a way to leave the activity without a date. Text has to look like a date,
    // because the calendar check below takes its first ten characters.
    if (const auto date = fields.find("scheduled_date"); date != fields.end() && !date->is_null()
        && !(date->is_string() && isDateText(date->get<std::string>()))) {
        throw ApiError::validation(
            { { "scheduled_date", "The scheduled date must be a date (YYYY-MM-DD)." } });
    }
    const bool force = fields.value("force_schedule", false) == true;
    // The flag steers this request and is taken out so that it is not stored with the activity.
    fields.erase("force_schedule");
    requireReferences(_db, _records, companyId, fields);
    // Becomes the activity as it would look after the change: the stored record, or nothing for a
    // new one, with the sent fields laid over it further down.
    Json planned = id ? activity(companyId, *id) : Json::object();
    assignFromParticipants(planned, fields);
    if (!id)
        fields["created_by"] = session.userId;
    // A change of day or time needs the reason the company asks for, as every other move does.
    if (id) {
        // Has to run before the fields are laid over `planned`. Afterwards the old and new day
        // would be equal, no move would be seen and no reason asked for.
        const std::optional<std::string> reason
            = rescheduleReason(companyId, fields, "change_reason", movesDayOrTime(planned, fields));
        // Stores the trimmed reason, or null for a blank one. When the field is not sent, the
        // stored reason stays.
        if (fields.contains("change_reason"))
            fields["change_reason"] = reason ? Json(*reason) : Json();
    }
    for (const auto &[key, value] : fields.items())
        planned[key] = value;
    // An edit that touches neither day, time nor assignee skips the calendar check, so correcting
    // a title is not held up by a clash that was accepted earlier.
    const bool moves = !id || fields.contains("scheduled_date") || fields.contains("scheduled_time")
        || fields.contains("assigned_to");
    const Json date = planned.value("scheduled_date", Json());
    // Linked activities are read only while creating; an edit takes none, and the field is dropped
    // from it below.
    std::vector<Json> linked = id ? std::vector<Json>()
                                  : readLinkedActivities(fields.value("linked_activities", Json()));
    for (std::size_t index = 0; index < linked.size(); ++index) {
        // The prefix points an error at its entry: for the second one it is
        // "linked_activities.1.", counted from 0.
        requireReferences(_db, _records, companyId, linked[index],
            "linked_activities." + std::to_string(index) + ".");
        assignFromParticipants(Json::object(), linked[index]);
        linked[index]["created_by"] = session.userId;
    }
    // They become records of their own, so the main activity must not store the list as well.
    fields.erase("linked_activities");
    std::vector<std::string> warnings;
    if (moves && !force && date.is_string()) {
        // A new booking has no id yet, so 0 stands in for it. The merged record is checked, so an
        // edit that sends only a new time is still tested with the stored day and assignee.
        warnings = calendarWarnings(companyId, id.value_or(0), planned,
            date.get<std::string>().substr(0, 10), planned.value("scheduled_time", Json()));
    }
    // Stands before the first insert, so a warning on a linked activity also keeps the main one
    // from being stored.
    if (!force)
        refuseWarnings(companyId, warnings, planned, linked);
    // The record is read again for the audit entry, because `planned` already holds the new values
    // and would show no difference.
    if (id)
        return Response::ok(saveChange(session, *id, "updated", activity(companyId, *id), fields));
    // The main activity goes in first, because the linked ones store its id.
    Json created = _records.insert(activities(companyId), fields);
    recordAudit(session, idOf(created), "created", Json::object(), created);
    _automation.onActivityEvent(&session, companyId, created, false);
    Json createdLinked = Json::array();
    for (Json entry : linked) {
        // Linked activities belong to the same project and client as the main one, and its values
        // replace any they brought. What the main activity does not carry is left as sent.
        for (const char *shared : { "project_id", "client_id" }) {
            if (fields.contains(shared))
                entry[shared] = fields[shared];
        }
        // Set here whatever the entry asked for, so a linked activity cannot begin as completed or
        // confirmed.
        entry["status"] = "scheduled";
        entry["linked_to_activity_id"] = created["id"];
        Json stored = _records.insert(activities(companyId), entry);
        recordAudit(session, idOf(stored), "created", Json::object(), stored);
        createdLinked.push_back(std::move(stored));
    }
    // Added to the answer after the main record was stored, so the list is seen by the client but
    // is not part of that record.
    if (!linked.empty())
        created["linked_activities"] = std::move(createdLinked);
    Response response = Response::ok(std::move(created), 201);
    response.body["message"] = "Created";
    return response;
}

// Returns quietly when nothing is wrong, else throws one refusal covering the main activity and
// its linked ones, so the user sees the warnings together and not one per attempt.
void FieldWork::refuseWarnings(std::int64_t companyId, const std::vector<std::string> &warnings,
    const Json &main, const std::vector<Json> &linked)
{
    Json errors = Json::object();
    std::string first = warnings.empty() ? std::string() : warnings.front();
    if (!warnings.empty())
        errors["schedule"] = warnings;
    for (std::size_t index = 0; index < linked.size(); ++index) {
        Json planned = linked[index];
        // An entry without an assignee of its own is checked as if the main activity's assignee
        // did it. This works on a copy, since the list itself must not change here.
        if (!planned.contains("assigned_to") && main.contains("assigned_to"))
            planned["assigned_to"] = main["assigned_to"];
        // The entry must already have a text date, or get throws. Linked activities are not stored
        // yet, so the id is 0 as for any new booking.
        const auto found = calendarWarnings(companyId, 0, planned,
            planned["scheduled_date"].get<std::string>().substr(0, 10),
            planned.value("scheduled_time", Json()));
        if (found.empty())
            continue;
        // A clash of the second entry is filed under "linked_activities.1.schedule", beside the
        // main activity's "schedule".
        errors["linked_activities." + std::to_string(index) + ".schedule"] = found;
        // The message is the main activity's first warning, or the first linked one when the main
        // activity has none.
        if (first.empty())
            first = found.front();
    }
    if (errors.empty())
        return;
    ApiError warning(422, "calendar_warning", first);
    warning.extra["calendar_warning"] = true;
    warning.extra["errors"] = errors;
    throw warning;
}

// Works in two passes: the first checks the updates and gathers the moves, the second writes them.
// An update refused in the first pass therefore leaves the whole batch unmoved.
Response FieldWork::batchReschedule(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json body = parseObjectBody(request.body);
    const Json updates = body.value("updates", Json());
    if (!updates.is_array() || updates.empty())
        throw ApiError::validation({ { "updates", "The updates must be a non-empty list." } });
    const bool force = body.value("force_schedule", false) == true;
    // Holds one checked move until the second pass, with the record as it was, which the reason
    // rule and the audit entry both need.
    struct Move {
        std::int64_t id;
        Json before;
        Json changes;
    };
    std::vector<Move> moves;
    std::vector<std::string> warnings;
    for (std::size_t index = 0; index < updates.size(); ++index) {
        const Json &update = updates[index];
        const std::string key = "updates." + std::to_string(index);
        // An entry that is not an object reads as having neither date nor id, so it gets the
        // validation error below and not a JSON exception.
        const Json date = update.is_object() ? update.value("scheduled_date", Json()) : Json();
        const auto id = update.is_object() && update.contains("id")
            ? parseId(fromStd(idTextOf(update["id"])))
            : std::nullopt;
        if (!id)
            throw ApiError::validation({ { key + ".id", "The activity id is missing." } });
        if (!date.is_string()
            || !QDate::fromString(fromStd(date.get<std::string>()), Qt::ISODate).isValid())
            throw ApiError::validation(
                { { key + ".scheduled_date", "The scheduled date is not a valid date." } });
        Move move { *id, visibleActivity(session, *id), Json::object() };
        for (const char *field : { "scheduled_date", "scheduled_time", "assigned_to" }) {
            if (update.contains(field))
                move.changes[field] = update[field];
        }
        requireReferences(_db, _records, companyId, move.changes, key + ".");
        // The stored record with the new values over it, so the calendar check uses the stored
        // time or assignee where the update sends none.
        Json planned = move.before;
        for (const auto &[field, value] : move.changes.items())
            planned[field] = value;
        if (!force) {
            // Warnings are collected over the batch, so the client can show them together and ask
            // once whether to force the move.
            for (const std::string &line : calendarWarnings(companyId, *id, planned,
                     date.get<std::string>(), planned.value("scheduled_time", Json())))
                warnings.push_back(line);
        }
        moves.push_back(std::move(move));
    }
    // Only a change of day or time needs the reason; another assignee alone does not.
    const bool movesSchedule = std::any_of(moves.begin(), moves.end(),
        [](const Move &move) { return movesDayOrTime(move.before, move.changes); });
    const std::optional<std::string> reason
        = rescheduleReason(companyId, body, "change_reason", movesSchedule);
    // Comes after the reason, so a missing reason is reported first, and a forced move does not
    // get round it.
    if (!warnings.empty())
        throw calendarWarning(warnings);
    Json moved = Json::array();
    for (const Move &move : moves) {
        Json changes = move.changes;
        changes["rolled_from_date"] = nullptr;
        // An earlier reason stays when this move gives none and keeps the day and time.
        if (reason || movesDayOrTime(move.before, move.changes))
            changes["change_reason"] = reason ? Json(*reason) : Json();
        changes["last_changed_at"] = nowText();
        changes["last_changed_by"] = session.userId;
        // One audit entry for each activity, as if it had been moved on its own.
        moved.push_back(saveChange(session, move.id, "rescheduled", move.before, changes));
    }
    return Response::ok(Json { { "updated", moved.size() }, { "activities", moved } });
}

Response FieldWork::reschedule(const Session &session, std::int64_t id, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json current = activity(companyId, id);
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    // Ten characters are exactly a date such as 2024-03-05, so a time cannot follow it.
    const auto date = reader.requiredText("scheduled_date", 10);
    reader.throwIfFailed();
    if (!QDate::fromString(fromStd(*date), Qt::ISODate).isValid())
        throw ApiError::validation(
            { { "scheduled_date", "The scheduled date is not a valid date." } });
    // A time that is not sent keeps the stored one, while an explicit null removes it.
    const Json time = body.contains("scheduled_time") ? body["scheduled_time"]
                                                      : current.value("scheduled_time", Json());
    const std::optional<std::string> reason = rescheduleReason(companyId, body, "change_reason");
    if (body.value("force_schedule", false) != true) {
        // The new date and time are passed separately, because `current` still holds the old ones
        // and serves here only for the assignee.
        const auto warnings = calendarWarnings(companyId, id, current, *date, time);
        if (!warnings.empty())
            throw calendarWarning(warnings);
    }
    Json changes = Json { { "scheduled_date", *date }, { "scheduled_time", time },
        { "rolled_from_date", nullptr }, { "change_reason", reason ? Json(*reason) : Json() },
        { "last_changed_at", nowText() }, { "last_changed_by", session.userId } };
    // The client confirmed the old date, so the confirmation does not carry over to the new one.
    // An activity in another state keeps its status.
    if (statusOf(current) == "confirmed") {
        changes["status"] = "scheduled";
        changes["confirmed_at"] = nullptr;
    }
    return Response::ok(saveChange(session, id, "rescheduled", current, changes));
}

// Moves an activity and shifts the later ones of its project by the same number of days. The plan
// is worked out first and is the same for a preview and for the move, so what the preview lists is
// what the move applies to the same records.
Response FieldWork::cascade(const Session &session, std::int64_t id, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json moved = activity(companyId, id);
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto date = reader.requiredText("scheduled_date", 10);
    const auto mode = reader.requiredText("mode", 64);
    reader.throwIfFailed();
    const QDate newDate = QDate::fromString(fromStd(*date), Qt::ISODate);
    const QDate oldDate
        = QDate::fromString(fromStd(textIn(moved, "scheduled_date")).left(10), Qt::ISODate);
    if (!newDate.isValid())
        throw ApiError::validation(
            { { "scheduled_date", "The scheduled date is not a valid date." } });
    // A mode that is known but not carried out here gets its own answer, apart from the validation
    // error for an unknown one.
    if (*mode == "recompute_workflow")
        throw ApiError(501, "not_implemented",
            "The local backend places followers by preserving their gaps only.");
    if (*mode != "preserve_gaps")
        throw ApiError::validation({ { "mode", "The selected mode is invalid." } });
    // Only an explicit false moves anything; a request that leaves the field out gets the preview.
    const bool dryRun = body.value("dry_run", true) != false;
    // Ids of confirmed activities that may be moved all the same. They are compared with text ids
    // below, so entries that are not text are passed over.
    std::vector<std::string> included;
    for (const Json &value : body.value("include_confirmed_ids", Json::array())) {
        if (value.is_string())
            included.push_back(value.get<std::string>());
    }
    // Moving from 10 to 13 March gives 3, so a follower on 15 March goes to 18 March and the gap
    // of five days stays. A move to an earlier day gives a negative shift.
    const qint64 shift = oldDate.isValid() ? oldDate.daysTo(newDate) : 0;

    std::vector<Json> followers;
    // A member who sees only her own activities takes none of the others' along: they are
    // neither moved nor named in the plan.
    const bool ownOnly = seesOnlyAssignedActivities(session);
    // Without a project or a readable old date there is nothing to measure followers against, and
    // the activity moves alone.
    if (moved.contains("project_id") && moved["project_id"].is_string() && oldDate.isValid()) {
        ListQuery query;
        query.equals = { { "project_id", moved["project_id"].get<std::string>() } };
        query.limit = 1000;
        for (Json &other : _records.list(activities(companyId), query).items) {
            const QDate when
                = QDate::fromString(fromStd(textIn(other, "scheduled_date")).left(10), Qt::ISODate);
            // Activities on the old day itself count as followers too; those before it, or without
            // a readable date, stay where they are.
            if (idOf(other) != id && when.isValid() && when >= oldDate
                && (!ownOnly || isOwnActivity(session, other)))
                followers.push_back(std::move(other));
        }
    }
    // ISO dates sort correctly as text, and the stable sort leaves activities with the same date
    // text in list order.
    std::stable_sort(followers.begin(), followers.end(), [](const Json &a, const Json &b) {
        return textIn(a, "scheduled_date") < textIn(b, "scheduled_date");
    });

    Json changes = Json::array();
    Json skipped = Json::array();
    for (const Json &follower : followers) {
        const QDate when
            = QDate::fromString(fromStd(textIn(follower, "scheduled_date")).left(10), Qt::ISODate);
        const bool confirmed = isSet(follower, "confirmed_at");
        const std::string status = statusOf(follower);
        Json entry = Json { { "id", follower["id"] }, { "type", follower.value("type", Json("")) },
            // Without a title of its own the client names the type in the user's language.
            { "label", follower.value("title", Json("")) },
            { "old_date", textIn(follower, "scheduled_date") },
            { "new_date", toStd(when.addDays(shift).toString(Qt::ISODate)) },
            { "old_time", follower.value("scheduled_time", Json()) },
            { "new_time", follower.value("scheduled_time", Json()) }, { "status", status },
            { "is_confirmed", confirmed }, { "reason", nullptr } };
        const bool locked
            = status == "completed" || status == "cancelled" || status == "in_progress";
        const bool picked
            = std::find(included.begin(), included.end(), entry["id"].get<std::string>())
            != included.end();
        // The state is tested before the confirmation, so naming a completed, cancelled or started
        // activity in include_confirmed_ids does not move it.
        if (locked) {
            // Cleared even if the client had confirmed: the state is what holds this activity, and
            // picking it would change nothing.
            entry["is_confirmed"] = false;
            entry["reason"] = "The activity is " + status + ".";
            skipped.push_back(std::move(entry));
        } else if (confirmed && !picked) {
            entry["reason"] = "The client confirmed this date.";
            skipped.push_back(std::move(entry));
        } else {
            changes.push_back(std::move(entry));
        }
    }
    if (!dryRun) {
        // A preview moves nothing; the move itself needs the reason the company asks for.
        const std::optional<std::string> reason
            = rescheduleReason(companyId, body, "change_reason");
        const Json reasonValue = reason ? Json(*reason) : Json();
        const std::string now = nowText();
        // The activity itself is written here, since the plan holds only its followers. A time not
        // sent keeps the stored one.
        _records.update(activities(companyId), id,
            Json { { "scheduled_date", *date },
                { "scheduled_time",
                    body.value("scheduled_time", moved.value("scheduled_time", Json())) },
                { "change_reason", reasonValue }, { "last_changed_at", now },
                { "last_changed_by", session.userId } });
        for (const Json &change : changes) {
            // Followers change their date and keep their time, as the equal old and new times in
            // the plan show.
            _records.update(activities(companyId), std::stoll(change["id"].get<std::string>()),
                Json { { "scheduled_date", change["new_date"] }, { "change_reason", reasonValue },
                    { "last_changed_at", now }, { "last_changed_by", session.userId } });
        }
    }
    return Response::ok(
        Json { { "dry_run", dryRun }, { "changes", changes }, { "skipped", skipped } });
}

// With `add` it stores a new item; otherwise it lists the items grouped by phase. The activity is
// read in both cases, so an unknown id is refused even when only listing.
Response FieldWork::checklist(
    const Session &session, std::int64_t id, const Request &request, bool add)
{
    const std::int64_t companyId = requireCompany(session);
    const Json job = activity(companyId, id);
    const RecordScope items { companyId, "checklist-items", std::nullopt };
    if (add) {
        const Json body = parseObjectBody(request.body);
        // An item added offline keeps when it was added, after the job was made.
        const std::string added = stepMoment(body, storedMoment(job, "created_at"), clockNow())
                                      .toString(Qt::ISODateWithMs)
                                      .toStdString();
        FieldReader reader(body);
        const auto title = reader.requiredText("title");
        reader.throwIfFailed();
        const Json phase = body.value("phase", Json());
        static const std::vector<Json> kPhases { "before", "during", "after" };
        // Null is allowed and means no particular phase; the listing puts such an item under
        // "general".
        if (!phase.is_null() && std::find(kPhases.begin(), kPhases.end(), phase) == kPhases.end())
            throw ApiError(422, "validation_error", "phase must be before, during or after.");
        Json item = _records.insert(items,
            Json { { "activity_id", std::to_string(id) }, { "title", *title }, { "phase", phase },
                { "is_required", body.value("is_required", false) },
                { "requires_photo", body.value("requires_photo", false) },
                { "requires_note", body.value("requires_note", false) }, { "is_completed", false },
                { "completed_at", nullptr }, { "completed_by", nullptr }, { "note", nullptr },
                { "added_at", added } });
        // After the insert, so that the new item is part of the activity's totals.
        recountChecklist(companyId, id);
        Response response = Response::ok(std::move(item), 201);
        return response;
    }
    ListQuery query;
    query.equals = { { "activity_id", std::to_string(id) } };
    query.limit = 1000;
    Json phases = Json::object();
    std::int64_t done = 0;
    const auto page = _records.list(items, query);
    for (const Json &item : page.items) {
        const Json phase = item.value("phase", Json());
        // The first item of a phase creates its list, because push_back turns the new null entry
        // into an array. A phase without items is therefore missing from the answer, not empty.
        phases[phase.is_string() ? phase.get<std::string>() : std::string("general")].push_back(
            item);
        done += item.value("is_completed", false) == true ? 1 : 0;
    }
    return Response::ok(
        Json { { "items", phases }, { "total", page.total }, { "completed", done } });
}

Response FieldWork::toggleItem(const Session &session, std::int64_t itemId, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const RecordScope items { companyId, "checklist-items", std::nullopt };
    const auto item = _records.find(items, itemId);
    if (!item)
        throw ApiError::notFound();
    // An item is reached by its own id, so the right to see it has to be taken from the activity
    // it belongs to.
    requireVisibleActivity(session, *item, "activity_id");
    const Json body = parseObjectBody(request.body);
    // The stored state is flipped and the body does not name the wanted one, so sending the
    // request twice brings the item back to where it was.
    const bool completed = item->value("is_completed", false) != true;
    // The note has to come with the request that ticks the item; one stored earlier is not looked
    // at. Unticking needs none.
    if (completed && item->value("requires_note", false) == true
        && body.value("note", std::string()).empty()) {
        throw ApiError::validation({ { "note", "This item needs a note to be completed." } });
    }
    // A tick made offline keeps when it was made, after the item was added (or the job made).
    const QDateTime added = storedMoment(*item, "added_at");
    const QDateTime floor = added.isValid() ? added : storedMoment(*item, "created_at");
    const std::string ticked
        = stepMoment(body, floor, clockNow()).toString(Qt::ISODateWithMs).toStdString();
    // Unticking clears the time and the person as well, so an open item does not show who once
    // finished it.
    Json changes = Json { { "is_completed", completed },
        { "completed_at", completed ? Json(ticked) : Json() },
        { "completed_by", completed ? Json(std::to_string(session.userId)) : Json() } };
    // A note that is not sent stays as stored, in both directions of the switch.
    if (body.contains("note"))
        changes["note"] = body["note"];
    Json updated = *_records.update(items, itemId, changes);
    // Read from the item as it was before the update; the activity's counts are renewed only after
    // the item is saved, or they would miss this tick.
    if (const auto activityId = parseId(QString::fromStdString(item->value("activity_id", ""))))
        recountChecklist(companyId, *activityId);
    return Response::ok(std::move(updated));
}

// Counts the stored items afresh instead of adding or subtracting one, so the activity's numbers
// do not drift if an earlier update was missed.
void FieldWork::recountChecklist(std::int64_t companyId, std::int64_t activityId)
{
    ListQuery query;
    query.equals = { { "activity_id", std::to_string(activityId) } };
    query.limit = 1000;
    const auto page = _records.list({ companyId, "checklist-items", std::nullopt }, query);
    std::int64_t done = 0;
    for (const Json &item : page.items)
        done += item.value("is_completed", false) == true ? 1 : 0;
    _records.update(activities(companyId), activityId,
        Json { { "checklist_total_items", page.total }, { "checklist_completed_items", done } });
}

// Serves the list, a new note and a single note. Without a note id, GET lists and POST creates;
// with one, the author check stands between reading and changing it.
Response FieldWork::internalNotes(const Session &session, std::int64_t id, const Request &request,
    const std::optional<QString> &note)
{
    const std::int64_t companyId = requireCompany(session);
    const Json job = activity(companyId, id);
    // The activity's id is part of the scope, so notes are listed, stored and looked up beneath
    // their own activity.
    const RecordScope notes { companyId, "activities/internal-notes", id };
    const std::string me = std::to_string(session.userId);
    // The author's id is a number; notes stored before kept it as text.
    auto isMine = [&](const Json &note) {
        const Json author = note.value("user_id", Json());
        return author == Json(session.userId) || author == Json(me);
    };
    // Whether the reader may change a note is the reader's own answer, never stored.
    auto forReader = [&](Json note) {
        const bool mine = isMine(note);
        note["can_edit"] = mine;
        note["can_delete"] = mine;
        return note;
    };
    if (!note && request.method == "GET") {
        ListQuery query;
        query.limit = 1000;
        Json list = Json::array();
        for (Json &note : _records.list(notes, query).items)
            list.push_back(forReader(std::move(note)));
        return Response::ok(list);
    }
    if (!note && request.method == "POST") {
        const auto person = findPerson(_db, session.userId);
        // A note sent later than it was written (kept while the server was away) keeps when.
        const std::string written = momentMade(formText(request, u"written_at"_s), "written_at",
            formText(request, u"sent_at"_s), storedMoment(job, "created_at"), clockNow())
                                        .toString(Qt::ISODateWithMs)
                                        .toStdString();
        // The files are stored while these fields are put together, so the note is inserted with
        // their addresses already in it. A note without a text gets an empty one.
        Json fields = Json { { "body", noteBody(request).value_or("") },
            { "attachments", attachments(companyId, request) }, { "user_id", session.userId },
            { "author_name", person ? person->name : std::string() }, { "written_at", written } };
        return Response::ok(forReader(_records.insert(notes, fields)), 201);
    }
    // An unreadable id ends as not found, and so does a method other than GET or POST sent without
    // a note id.
    const auto noteId = note ? parseId(*note) : std::nullopt;
    const auto found = noteId ? _records.find(notes, *noteId) : std::nullopt;
    if (!found)
        throw ApiError::notFound();
    // Reading stands before the author check, so others can open the note but see can_edit and
    // can_delete as false.
    if (request.method == "GET")
        return Response::ok(forReader(*found));
    if (!isMine(*found))
        throw ApiError(403, "forbidden", "Only the author can change this note.");
    // An edit with files arrives as a POST form, which isPatchForm recognises, so it is treated as
    // the PATCH it stands for.
    if (request.method == "PATCH" || request.method == "PUT" || isPatchForm(request)) {
        Json changes = Json { { "edited_at", nowText() } };
        // The text is replaced only when it was sent, but edited_at is set either way.
        if (const auto body = noteBody(request))
            changes["body"] = *body;
        return Response::ok(forReader(*_records.update(notes, *noteId, changes)));
    }
    // What remains, such as a removal, goes to the general record handling, and gets there only
    // after the author check above.
    return _resources.item(notes, *noteId, request, session.userId);
}

// A form sent as POST can name the method it means in a `_method` field. The first such field
// decides, and " patch " counts as PATCH because the value is trimmed and put in capitals.
bool FieldWork::isPatchForm(const Request &request)
{
    if (request.method != "POST" || !request.form)
        return false;
    for (const FormPart &part : *request.form) {
        if (!part.fileName && part.name == u"_method")
            return part.data.trimmed().toUpper() == "PATCH";
    }
    return false;
}

// Reads one text field from either kind of request, a form or a JSON body. nullopt means the field
// is absent or, in JSON, not text.
std::optional<QString> FieldWork::formText(const Request &request, const QString &name)
{
    if (!request.form) {
        const Json body = parseObjectBody(request.body);
        const auto found = body.find(toStd(name));
        return found != body.end() && found->is_string()
            ? std::optional(fromStd(found->get<std::string>()))
            : std::nullopt;
    }
    for (const FormPart &part : *request.form) {
        // Forty bytes are ample for a moment such as 2024-03-05T09:30:00.000+00:00, which takes
        // 29, and keep a long form part from being decoded whole.
        if (!part.fileName && part.name == name)
            return QString::fromUtf8(part.data.left(40));
    }
    return std::nullopt;
}

// Tells an absent text from an empty one: an edit leaves the stored text alone for nullopt but
// replaces it with an empty one if that was sent.
std::optional<std::string> FieldWork::noteBody(const Request &request)
{
    if (!request.form) {
        const Json body = parseObjectBody(request.body);
        const auto found = body.find("body");
        return found != body.end() && found->is_string() ? std::optional(found->get<std::string>())
                                                         : std::nullopt;
    }
    for (const FormPart &part : *request.form) {
        if (!part.fileName && part.name == u"body")
            return part.data.toStdString();
    }
    return std::nullopt;
}

Json FieldWork::attachments(std::int64_t companyId, const Request &request)
{
    Json list = Json::array();
    if (!request.form)
        return list;
    for (const FormPart &part : *request.form) {
        // Takes only file parts under this name; the text and method fields of the same form are
        // passed over.
        if (!part.fileName || part.name != u"attachments[]")
            continue;
        const Json stored = _uploads.store(companyId, part, u"activity_notes"_s);
        const std::string mime = stored.value("mime_type", std::string());
        // is_image follows from the stored type: "image/png" gives true and "application/pdf"
        // false. A file without a known type is listed as no image.
        list.push_back(Json { { "url", stored["url"] }, { "original_name", stored["name"] },
            { "mime_type", mime }, { "size", stored["size"] },
            { "is_image", mime.starts_with("image/") } });
    }
    return list;
}

Response FieldWork::signOffOf(const Session &session, std::int64_t activityId)
{
    const std::int64_t companyId = requireCompany(session);
    // Checked before the search, so a member who may not see the activity cannot learn whether it
    // has a sign-off.
    visibleActivity(session, activityId);
    ListQuery query;
    query.equals = { { "scheduled_activity_id", std::to_string(activityId) } };
    query.limit = 1;
    const auto page = _records.list(signOffs(companyId), query);
    if (page.items.empty())
        throw ApiError::notFound();
    return Response::ok(page.items.front());
}

Response FieldWork::projectSignOffs(const Session &session, std::int64_t projectId)
{
    const std::int64_t companyId = requireCompany(session);
    if (!_records.find({ companyId, "projects", std::nullopt }, projectId))
        throw ApiError::notFound();
    ListQuery query;
    query.limit = 1000;
    const std::string project = std::to_string(projectId);
    const bool ownOnly = seesOnlyAssignedActivities(session);
    Json found = Json::array();
    for (Json &signOff : _records.list(signOffs(companyId), query).items) {
        const Json &of = signOff.value("project_id", Json());
        // A text id is compared as it is and a number through dump, so "12" and 12 both match
        // project 12. Dumping the text would add quotes, and it would not match.
        if ((of.is_string() ? of.get<std::string>() : of.dump()) != project)
            continue;
        // For a member who sees only her own activities, a sign-off follows its activity: if that
        // is someone else's or cannot be found, the sign-off is left out.
        if (ownOnly) {
            const auto activityId = parseId(fromStd(textIn(signOff, "scheduled_activity_id")));
            const auto job
                = activityId ? _records.find(activities(companyId), *activityId) : std::nullopt;
            if (!job || !isOwnActivity(session, *job))
                continue;
        }
        found.push_back(std::move(signOff));
    }
    std::reverse(found.begin(), found.end());
    return Response::ok(std::move(found));
}

Response FieldWork::createSignOff(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json body = parseObjectBody(request.body);
    const Json given = body.value("scheduled_activity_id", Json());
    const auto activityId = given.is_string() ? parseId(fromStd(given.get<std::string>()))
        : given.is_number_integer()           ? std::optional(given.get<std::int64_t>())
                                              : std::nullopt;
    if (!activityId)
        throw ApiError::validation({ { "scheduled_activity_id", "The activity is required." } });
    const Json target = visibleActivity(session, *activityId);
    ListQuery existing;
    existing.equals = { { "scheduled_activity_id", std::to_string(*activityId) } };
    existing.limit = 1;
    // Keeps the rule of one sign-off per activity, on which signOffOf and requireInstallSignOff
    // rely when they read a single record.
    if (!_records.list(signOffs(companyId), existing).items.empty())
        throw ApiError(409, "conflict", "This activity already has a sign-off.");

    // Both stay empty objects when the activity has no project or the project no client. The
    // sign-off is still created, with null in place of their ids.
    Json project = Json::object();
    Json client = Json::object();
    if (const auto projectId = parseId(fromStd(textIn(target, "project_id")))) {
        if (auto found = _records.find({ companyId, "projects", std::nullopt }, *projectId))
            project = std::move(*found);
    }
    // The client is taken from the project, not from the activity, so without a project there is
    // no client either.
    if (const auto clientId = parseId(fromStd(textIn(project, "client_id")))) {
        if (auto found = _records.find({ companyId, "clients", std::nullopt }, *clientId))
            client = std::move(*found);
    }

    // The company's first active template in list order, else the default text.
    TemplateFill fill(_db, _records);
    const Json templ = fill.templateFor(companyId, "install-sign-off-templates", "");
    FillSource source;
    source.client = client;
    source.project = project;
    source.activity = target;
    // Every value comes from what users typed, so it is escaped before it joins the HTML.
    const MailReader company = companyReader(_db, companyId);
    // The company's template supplies the wording if there is one; the default text is used only
    // without it.
    const std::string html
        = fill.fill(companyId, kSignOffDocument, {},
                  templ.is_object() ? textIn(templ, "body_html") : company.say(kDefaultSignOffBody),
                  source, company)
              .html;

    // The filled text is stored with the sign-off, so a later change to the template, project or
    // client does not alter what the client is asked to sign.
    Json signOff = _records.insert(signOffs(companyId),
        Json { { "project_id", project.value("id", Json()) },
            { "client_id", client.value("id", Json()) },
            { "scheduled_activity_id", std::to_string(*activityId) },
            { "install_sign_off_template_id", templ.is_object() ? templ["id"] : Json() },
            { "title",
                templ.is_object()
                    ? templ.value("name", Json(""))
                    : Json(company.say({ "Installation sign-off", "Termo de aceite da instalação",
                        "Conformidad de la instalación" })) },
            { "body_html", html }, { "status", "draft" }, { "is_signed", false },
            { "is_accepted", false }, { "can_be_signed", true },
            { "created_by", std::to_string(session.userId) } });
    return Response::ok(std::move(signOff), 201);
}

// Records the client's answer once. Acceptance and rejection both close the sign-off, and only
// acceptance lets the installation be completed without skipping the sign-off.
Response FieldWork::sign(const Session &session, std::int64_t signOffId, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const auto current = _records.find(signOffs(companyId), signOffId);
    if (!current)
        throw ApiError::notFound();
    requireVisibleActivity(session, *current, "scheduled_activity_id");
    // Covers a rejected sign-off as well, since a rejection also sets is_signed.
    if (current->value("is_signed", false) == true)
        throw ApiError(409, "conflict", "This sign-off has already been signed.");
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto acceptance = reader.requiredText("acceptance_type", 16);
    const auto name = reader.requiredText("name");
    // The result is not kept: the call makes the reader note a missing or overlong signature, so
    // that after throwIfFailed the value can be taken straight from the body.
    reader.requiredText("signature", 2'000'000);
    reader.throwIfFailed();
    if (*acceptance != "accepted" && *acceptance != "rejected")
        throw ApiError::validation({ { "acceptance_type", "The acceptance type is invalid." } });
    const bool accepted = *acceptance == "accepted";
    // A rejection has to say why; an acceptance needs no reason.
    if (!accepted && body.value("rejection_reason", std::string()).empty())
        throw ApiError::validation({ { "rejection_reason", "Say why the work is rejected." } });
    // The status takes the answer's own word, "accepted" or "rejected". A reason sent along with
    // an acceptance is dropped and null is stored.
    Json changes = Json { { "status", *acceptance }, { "acceptance_type", *acceptance },
        { "rejection_reason", accepted ? Json() : body["rejection_reason"] },
        { "satisfaction_confirmed", body.value("satisfaction_confirmed", false) == true },
        { "signed_at", nowText() }, { "signed_by_name", *name }, { "signature", body["signature"] },
        { "is_signed", true }, { "is_accepted", accepted }, { "can_be_signed", false } };
    return Response::ok(*_records.update(signOffs(companyId), signOffId, changes));
}

} // namespace backend
