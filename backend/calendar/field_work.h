#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;
class Resources;
class StageAutomation;
class Uploads;

/// The calendar's activities in the field: the crew's actions (start, travel, check-in, pause,
/// resume, check-out, complete, reopen, cancel, confirm, signature) stamping their times, the
/// checklist, internal notes that only their author may change, rescheduling with its calendar
/// warnings, the cascade of a project's following activities, and install sign-offs.
class FieldWork {
public:
    FieldWork(Database &db, Records &records, Resources &resources, Uploads &uploads,
        StageAutomation &automation)
        : _db(db)
        , _records(records)
        , _resources(resources)
        , _uploads(uploads)
        , _automation(automation)
    { }

    /// POST /activities/{id}/start, /undo-start, /travel, /check-in, /pause, /resume,
    /// /check-out, /complete, /reopen, /cancel, /confirm, /unconfirm and /signature (`word`);
    /// completing, reopening, cancelling, confirming and unconfirming change the job: 403 for
    /// a member off it without `calendar.edit`.
    Response action(
        const Session &session, std::int64_t id, const QString &word, const Request &request);
    /// Books (POST /activities) or changes (PUT, PATCH /activities/{id}) an activity, with the
    /// calendar warnings of a new slot unless `force_schedule` is true.
    Response book(const Session &session, std::optional<std::int64_t> id, const Request &request);
    Response reschedule(const Session &session, std::int64_t id, const Request &request);
    /// PATCH /activities/batch/reschedule: every one of `updates` (id, day, time, assignee) or
    /// none, with the calendar warnings of each unless `force_schedule` is true.
    Response batchReschedule(const Session &session, const Request &request);
    /// PATCH /activities/{id}/notes: `notes` and `internal_notes`, each only when sent.
    Response notes(const Session &session, std::int64_t id, const Request &request);
    /// POST /activities/bulk-delete: every id of `ids`, or none when one is not the company's.
    Response bulkDelete(const Session &session, const Request &request);
    Response cascade(const Session &session, std::int64_t id, const Request &request);
    Response checklist(const Session &session, std::int64_t id, const Request &request, bool add);
    Response toggleItem(const Session &session, std::int64_t itemId, const Request &request);
    /// /activities/{id}/internal-notes and /activities/{id}/internal-notes/{note} (`note`); a
    /// note that is no note of the activity is absent.
    Response internalNotes(const Session &session, std::int64_t id, const Request &request,
        const std::optional<QString> &note);
    Response signOffOf(const Session &session, std::int64_t activityId);
    /// GET /projects/{id}/install-sign-offs: the sign-offs of the project's activities that the
    /// member sees, newest first.
    Response projectSignOffs(const Session &session, std::int64_t projectId);
    Response createSignOff(const Session &session, const Request &request);
    Response sign(const Session &session, std::int64_t signOffId, const Request &request);

    /// GET /scheduled_activities/{id}/audit-logs: the trail's first 50 entries.
    Response auditTrail(const Session &session, std::int64_t id);

private:
    /// Moves the activity's project to the `project_stage` of a completion's body, if any: 403
    /// for a member who may not move projects (`projects.edit`).
    void moveProjectOnCompletion(const Session &session, const Json &activity, const Json &body);
    /// An installation is completed only with its client's accepted sign-off while the company
    /// asks for one, unless the completion says the sign-off is left for later (409).
    void requireInstallSignOff(
        std::int64_t companyId, std::int64_t activityId, const Json &activity, const Json &body);
    // Keeps the activity's checklist counters in step with its items.
    void recountChecklist(std::int64_t companyId, std::int64_t activityId);
    /// A form posted in place of a PATCH (its `_method` field says so).
    static bool isPatchForm(const Request &request);
    /// A note's text from a JSON body or a form's `body` field; nothing when none was sent.
    std::optional<std::string> noteBody(const Request &request);
    /// A text field of a form, or of a JSON body, named `name`.
    static std::optional<QString> formText(const Request &request, const QString &name);
    /// The form's `attachments[]` files, stored as uploads.
    Json attachments(std::int64_t companyId, const Request &request);
    Json activity(std::int64_t companyId, std::int64_t id);
    /// The activity as `activity` finds it, absent (404) as well for a member who sees only
    /// her own activities and for whom it is not one.
    Json visibleActivity(const Session &session, std::int64_t id);
    /// Refuses (404) a record that belongs to an activity the member may not see; its activity's
    /// id is `key` of the record.
    void requireVisibleActivity(const Session &session, const Json &record, const char *key);
    /// Saves the changes and records them, with who made them and the values they replace, in
    /// the activity's audit trail.
    Json saveChange(const Session &session, std::int64_t id, const std::string &event,
        const Json &before, const Json &changes);
    void recordAudit(const Session &session, std::int64_t id, const std::string &event,
        const Json &before, const Json &changes);
    /// Refuses a booking that breaks a calendar rule: the activity's own warnings under
    /// `schedule`, those of each linked one under `linked_activities.N.schedule`.
    void refuseWarnings(std::int64_t companyId, const std::vector<std::string> &warnings,
        const Json &main, const std::vector<Json> &linked);
    /// The trimmed `change_reason` of a move, none when blank; refuses (422, under `key`) a
    /// move of the day or time (`movesSchedule`) without one when the company requires a reason
    /// to reschedule.
    std::optional<std::string> rescheduleReason(std::int64_t companyId, const Json &body,
        const std::string &key, bool movesSchedule = true);
    std::vector<std::string> calendarWarnings(std::int64_t companyId, std::int64_t id,
        const Json &activity, const std::string &date, const Json &time);

    Database &_db;
    Records &_records;
    Resources &_resources;
    Uploads &_uploads;
    StageAutomation &_automation;
};

} // namespace backend
