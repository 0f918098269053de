/*
 * Carries a user's changes to scheduled activities to the backend along one of two paths. Field
 * work such as check-in, completion, photos and notes is wrapped in a FieldAction and submitted to
 * the FieldActionQueue, while the other changes call the CalendarDatasource directly. Most methods
 * go through the helpers submitField and run, which log a failure under a given name and throw it
 * on, so the caller still has to handle it. Completion and follow-up also share CompletionKeys,
 * which gives each request a key by activity and purpose. The notifier keeps no data of its own
 * and reads its providers anew for each call.
 */
#include "presentation/common/calendar/activity_actions_notifier.h"

#include "core/errors/failure_log.h"
#include "data/datasources/calendar/calendar_datasource.h"
#include "data/datasources/calendar/calendar_datasource_provider.h"
#include "data/models/calendar/activity_checklist_item.h"
#include "data/models/calendar/activity_internal_note.h"
#include "data/models/calendar/activity_photo.h"
#include "data/models/calendar/cascade_plan.h"
#include "data/models/calendar/schedule_template.h"
#include "data/models/calendar/scheduled_activity.h"
#include "presentation/common/calendar/calendar_refusal.h"
#include "presentation/common/calendar/completion_dates.h"
#include "presentation/common/calendar/completion_keys.h"
#include "presentation/common/calendar/field_action_queue_manager.h"

#include <QDebug>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Each coordinate is added on its own, so a latitude of 52.5 alone gives {"latitude": 52.5}. With
// neither, the result is an empty object and not null.
Json positionFields(std::optional<double> latitude, std::optional<double> longitude)
{
    Json fields = Json::object();
    if (latitude)
        fields["latitude"] = *latitude;
    if (longitude)
        fields["longitude"] = *longitude;
    return fields;
}

// The return visit and, when asked, the paperwork release, sent or queued; false when either
// was refused.
QCoro::Task<bool> createReturnVisit(std::shared_ptr<FieldActionQueue> queue, QString projectId,
    FollowUpInput input, QDate today, std::shared_ptr<CompletionKeys> keys, QString activityId)
{
    // Without a chosen return date the visit falls on the next workday after today. The paperwork
    // date below is worked out from this same day, so both follow one decision.
    const QDate day = input.returnDate.value_or(nextWorkdayAfter(today));
    try {
        // Named: a temporary built inside a co_await expression is not safe with our compiler.
        FieldAction visit { .kind = FieldAction::Kind::ReturnVisit,
            .activityId = activityId,
            .body = returnVisitFields(projectId, input, day),
            .key = keys->keyFor(activityId, "visit") };
        // The visit goes first. If it throws, the paperwork is not tried; if only the paperwork
        // throws, the visit stays submitted and the answer is still false.
        co_await queue->submit(std::move(visit));
        if (input.paperwork) {
            // The purposes "visit" and "paperwork" give the two requests of one activity separate
            // keys, so the second does not pass for a repeat of the first.
            const Json release = paperworkReleaseFields(
                projectId, input.title.trimmed(), input.problem, paperworkDateFor(day, today));
            FieldAction paperwork { .kind = FieldAction::Kind::Paperwork,
                .activityId = activityId,
                .body = release,
                .key = keys->keyFor(activityId, "paperwork") };
            co_await queue->submit(std::move(paperwork));
        }
    } catch (...) {
        // The failure ends here and becomes false, because the caller has already submitted the
        // follow-up task and must still be able to report it.
        qDebug().noquote() << u"[RETURN VISIT] failed: "_s
                + describeFailure(std::current_exception());
        co_return false;
    }
    // The calendar and the project's schedule reload on the creation's change notice.
    co_return true;
}

} // namespace

// Kept: the holder only writes; it keeps nothing the backend sends, so its build reads nothing.
QCoro::Task<> ActivityActionsNotifier::run(QString logName, CalendarWork work)
{
    try {
        const auto calendar = read(calendarDatasourceProvider);
        // The work is a coroutine lambda, which reads its captures from the lambda object itself.
        // That object must outlive the suspension; it does because run takes it by value and
        // awaits it here. Starting the work without awaiting it would leave the captures dangling.
        co_await work(*calendar);
    } catch (...) {
        qDebug().noquote() << logName + u" error: "_s + describeFailure(std::current_exception());
        // Rethrows the same exception, so callers can still tell its type; the log line is only an
        // addition.
        throw;
    }
}

QCoro::Task<> ActivityActionsNotifier::submitField(QString logName, FieldAction action)
{
    // The empty function says that the action's body is already complete.
    co_await submitField(std::move(logName), std::move(action), {});
}

QCoro::Task<> ActivityActionsNotifier::submitField(QString logName, FieldAction action,
    std::function<QCoro::Task<nlohmann::ordered_json>()> completing)
{
    try {
        // Read inside the try, so a failure to get the queue is logged under the same name as a
        // failure to submit.
        const auto queue = read(fieldActionQueueProvider);
        co_await queue->submit(std::move(action), std::move(completing));
    } catch (...) {
        qDebug().noquote() << logName + u" error: "_s + describeFailure(std::current_exception());
        throw;
    }
}

QCoro::Task<> ActivityActionsNotifier::step(QString logName, QString activityId, QString stepName,
    Json body, std::optional<DateTime> madeAt)
{
    // No kind is named, so the action keeps the default of FieldAction and is told apart by its
    // step. Without madeAt the field stays empty.
    co_await submitField(std::move(logName),
        FieldAction { .activityId = std::move(activityId),
            .step = std::move(stepName),
            .body = std::move(body),
            .madeAt = madeAt });
}

QCoro::Task<> ActivityActionsNotifier::post(
    QString logName, QString activityId, QString action, Json body)
{
    // Bypasses the queue, so the caller learns of a refusal from this very call. The captures are
    // copies, because the work goes on after the first suspension.
    co_await run(std::move(logName),
        [activityId, action, body](CalendarDatasource &calendar) -> QCoro::Task<> {
            co_await calendar.postActivityAction(activityId, action, body);
        });
}

QCoro::Task<> ActivityActionsNotifier::startActivity(QString activityId)
{
    // Json() is null, not an empty object: this step has no fields to send. checkIn without a
    // position sends {} instead.
    co_await step(u"startActivity"_s, activityId, u"start"_s, Json());
}

QCoro::Task<> ActivityActionsNotifier::undoActivityStart(QString activityId)
{
    // Starting goes through the queue, but undoing the start is posted directly.
    co_await post(u"undoActivityStart"_s, activityId, u"undo-start"_s, Json());
}

QCoro::Task<> ActivityActionsNotifier::startTravel(QString activityId)
{
    co_await step(u"startTravel"_s, activityId, u"travel"_s, Json());
}

QCoro::Task<> ActivityActionsNotifier::checkIn(
    QString activityId, std::optional<double> latitude, std::optional<double> longitude)
{
    co_await step(u"checkIn"_s, activityId, u"check-in"_s, positionFields(latitude, longitude));
}

QCoro::Task<> ActivityActionsNotifier::checkInWhereFound(
    QString activityId, std::function<QCoro::Task<nlohmann::ordered_json>()> locate)
{
    // The position is not looked up here. The body starts as an empty object and the locate
    // function is handed to the queue along with the action, so the caller need not wait for a
    // position before submitting.
    co_await submitField(u"checkIn"_s,
        FieldAction {
            .activityId = std::move(activityId), .step = u"check-in"_s, .body = Json::object() },
        std::move(locate));
}

QCoro::Task<> ActivityActionsNotifier::pauseActivity(QString activityId)
{
    co_await step(u"pauseActivity"_s, activityId, u"pause"_s, Json());
}

QCoro::Task<> ActivityActionsNotifier::resumeActivity(QString activityId)
{
    co_await step(u"resumeActivity"_s, activityId, u"resume"_s, Json());
}

QCoro::Task<> ActivityActionsNotifier::checkOut(QString activityId, std::optional<double> latitude,
    std::optional<double> longitude, bool skipSignOff, std::optional<DateTime> madeAt)
{
    // Latitude 52.5 with skipSignOff gives {"latitude": 52.5, "skip_sign_off": true}. The flag is
    // sent only when set and is absent otherwise, never false.
    Json body = positionFields(latitude, longitude);
    if (skipSignOff)
        body["skip_sign_off"] = true;
    co_await step(u"checkOut"_s, activityId, u"check-out"_s, body, madeAt);
}

QCoro::Task<> ActivityActionsNotifier::completeActivity(
    QString activityId, bool skipSignOff, CompletionExtras extras)
{
    // The nested braces make an object, {"force": true}, and the optional fields join it only when
    // they are given.
    Json body { { "force", true } };
    if (skipSignOff)
        body["skip_sign_off"] = true;
    if (extras.followUpTaskId)
        body["follow_up_task_id"] = extras.followUpTaskId->toStdString();
    if (extras.projectStage)
        body["project_stage"] = extras.projectStage->toStdString();
    // A completion whose answer was lost is answered again, not refused as already complete.
    const std::shared_ptr<CompletionKeys> keys = read(completionKeysProvider);
    // Taken before submitting, so that the key travels with the request.
    const QByteArray key = keys->keyFor(activityId, "complete");
    co_await submitField(u"completeActivity"_s,
        FieldAction { .activityId = activityId,
            .step = u"complete"_s,
            .body = body,
            .key = key,
            .madeAt = extras.madeAt,
            .followUpTaskKey = extras.followUpTaskKey });
    // Reached only when the submission did not throw. After a failure the keys stay unsettled, so
    // another attempt can still go out under the same one. This settles the activity as a whole
    // and not the "complete" key alone.
    keys->settle(activityId);
}

QCoro::Task<> ActivityActionsNotifier::reopenActivity(QString activityId)
{
    co_await post(u"reopenActivity"_s, activityId, u"reopen"_s, Json());
}

QCoro::Task<> ActivityActionsNotifier::confirmActivity(QString activityId)
{
    co_await post(u"confirmActivity"_s, activityId, u"confirm"_s, Json());
}

QCoro::Task<> ActivityActionsNotifier::unconfirmActivity(QString activityId)
{
    co_await post(u"unconfirmActivity"_s, activityId, u"unconfirm"_s, Json());
}

QCoro::Task<> ActivityActionsNotifier::cancelActivity(
    QString activityId, std::optional<QString> reason)
{
    Json body = Json::object();
    // Without a reason the body is {}. An empty reason is still sent, as "".
    if (reason)
        body["reason"] = reason->toStdString();
    co_await post(u"cancelActivity"_s, activityId, u"cancel"_s, body);
}

QCoro::Task<> ActivityActionsNotifier::deleteActivity(QString activityId)
{
    co_await run(u"deleteActivity"_s, [activityId](CalendarDatasource &calendar) -> QCoro::Task<> {
        co_await calendar.deleteActivity(activityId);
    });
}

QCoro::Task<> ActivityActionsNotifier::deleteActivities(QStringList activityIds)
{
    co_await run(
        u"deleteActivities"_s, [activityIds](CalendarDatasource &calendar) -> QCoro::Task<> {
            // The whole list goes into one call, so there is a single outcome for all the
            // activities and no report for each.
            co_await calendar.deleteActivities(activityIds);
        });
}

QCoro::Task<ScheduledActivity> ActivityActionsNotifier::createActivity(Json fields)
{
    // No handler and no log here: a failure reaches the caller as it was thrown. On success the
    // caller gets the activity as the datasource returned it.
    const auto calendar = read(calendarDatasourceProvider);
    ScheduledActivity created = co_await calendar->createActivity(fields);
    co_return created;
}

QCoro::Task<> ActivityActionsNotifier::saveScheduleTemplate(
    std::optional<QString> templateId, QString name, QList<ScheduleTemplateItem> items)
{
    const auto calendar = read(calendarDatasourceProvider);
    // The presence of an id alone decides: with one the existing template is updated with this
    // name and these items, without one a new template is created.
    if (templateId)
        co_await calendar->updateScheduleTemplate(*templateId, name, items);
    else
        co_await calendar->createScheduleTemplate(name, items);
}

// Neither an update nor the notes logs its failure: the calendar's warnings reach the user as a
// question, any other failure in the one failure text.
QCoro::Task<> ActivityActionsNotifier::updateActivity(QString activityId, Json changes)
{
    const auto calendar = read(calendarDatasourceProvider);
    co_await calendar->updateActivity(activityId, changes);
}

QCoro::Task<> ActivityActionsNotifier::updateActivityNotes(
    QString activityId, std::optional<QString> notes, std::optional<QString> internalNotes)
{
    // nullopt means that a text was not touched, while an empty string is a change and is sent.
    // With notes "" and no internal notes the body is {"notes": ""}; with neither there is nothing
    // to submit.
    if (!notes && !internalNotes)
        co_return;
    Json body = Json::object();
    if (notes)
        body["notes"] = notes->toStdString();
    if (internalNotes)
        body["internal_notes"] = internalNotes->toStdString();
    // Submitted to the queue directly and not through submitField, which would log the failure.
    const auto queue = read(fieldActionQueueProvider);
    co_await queue->submit(
        FieldAction { .kind = FieldAction::Kind::Notes, .activityId = activityId, .body = body });
}

QCoro::Task<> ActivityActionsNotifier::rescheduleActivity(
    QString activityId, ActivityReschedule move)
{
    try {
        const auto calendar = read(calendarDatasourceProvider);
        co_await calendar->rescheduleActivity(activityId, move);
    } catch (...) {
        // The calendar's warnings are a question for the user, not a fault.
        const std::exception_ptr failure = std::current_exception();
        if (!calendarWarningsOf(failure))
            qDebug().noquote() << u"rescheduleActivity error: "_s + describeFailure(failure);
        // Warnings and real failures are both thrown on. Only the logging differs, so the caller
        // must tell the two apart itself.
        throw;
    }
}

QCoro::Task<> ActivityActionsNotifier::moveActivities(Json updates, QString changeReason)
{
    const auto calendar = read(calendarDatasourceProvider);
    co_await calendar->batchReschedule(updates, changeReason);
}

QCoro::Task<CascadePlan> ActivityActionsNotifier::previewCascade(
    QString activityId, CascadeRequest request)
{
    // Preview and apply share one datasource call and differ only in this flag. It is overwritten
    // whatever the caller set, and since the request is a copy the caller's own stays unchanged.
    request.dryRun = true;
    try {
        const auto calendar = read(calendarDatasourceProvider);
        CascadePlan plan = co_await calendar->rescheduleCascade(activityId, request);
        co_return plan;
    } catch (...) {
        qDebug().noquote() << u"rescheduleCascadePreview error: "_s
                + describeFailure(std::current_exception());
        throw;
    }
}

QCoro::Task<int> ActivityActionsNotifier::applyCascade(QString activityId, CascadeRequest request)
{
    // Without this, a request reused from a preview would still be a dry run and change nothing.
    request.dryRun = false;
    try {
        const auto calendar = read(calendarDatasourceProvider);
        const CascadePlan plan = co_await calendar->rescheduleCascade(activityId, request);
        // Answers how many changes the returned plan lists, which is 0 when the plan is empty.
        co_return int(plan.changes.size());
    } catch (...) {
        qDebug().noquote() << u"rescheduleCascadeApply error: "_s
                + describeFailure(std::current_exception());
        throw;
    }
}

QCoro::Task<> ActivityActionsNotifier::saveSignature(
    QString activityId, QString signerName, QString signature)
{
    co_await run(u"saveSignature"_s,
        [activityId, signerName, signature](CalendarDatasource &calendar) -> QCoro::Task<> {
            co_await calendar.saveSignature(activityId, signerName, signature);
        });
}

QCoro::Task<> ActivityActionsNotifier::uploadActivityPhoto(
    QString activityId, QString filePath, QString photoType)
{
    // The action carries the path and not the picture's bytes, which are not read here. The name
    // is the last part of the path: "/tmp/visit/site.jpg" gives "site.jpg".
    co_await submitField(u"uploadActivityPhotoX"_s,
        FieldAction { .kind = FieldAction::Kind::Photo,
            .activityId = activityId,
            .filePath = filePath,
            .fileName = QFileInfo(filePath).fileName(),
            .photoType = photoType });
}

QCoro::Task<> ActivityActionsNotifier::deleteActivityPhoto(QString photoId)
{
    co_await run(
        u"deleteActivityPhoto"_s, [photoId](CalendarDatasource &calendar) -> QCoro::Task<> {
            co_await calendar.deleteActivityPhoto(photoId);
        });
}

QCoro::Task<> ActivityActionsNotifier::addChecklistItem(QString activityId, QString title)
{
    // The title travels in itemTitle and the body is left at its default, unlike the other note
    // and checklist actions, which fill a JSON body.
    co_await submitField(u"addChecklistItem"_s,
        FieldAction { .kind = FieldAction::Kind::ChecklistItem,
            .activityId = activityId,
            .itemTitle = title });
}

QCoro::Task<> ActivityActionsNotifier::updateProjectNote(
    QString activityId, QString projectId, QString note)
{
    // The itemId field carries the project's id here, while activityId still tells from which
    // activity the note was written. The text is sent under the name "description".
    co_await submitField(u"updateProjectNote"_s,
        FieldAction { .kind = FieldAction::Kind::ProjectNote,
            .activityId = activityId,
            .body = Json { { "description", note.toStdString() } },
            .itemId = projectId });
}

QCoro::Task<> ActivityActionsNotifier::toggleChecklistItem(
    QString itemId, std::optional<QString> note, QString activityId, QString itemTitle)
{
    // The body stays {} when no note is given. The item is found by itemId; the activity and the
    // title go along with the action beside the body.
    Json body = Json::object();
    if (note)
        body["note"] = note->toStdString();
    co_await submitField(u"toggleChecklistItem"_s,
        FieldAction { .kind = FieldAction::Kind::ChecklistTick,
            .activityId = activityId,
            .body = body,
            .itemId = itemId,
            .itemTitle = itemTitle });
}

QCoro::Task<FollowUpOutcome> ActivityActionsNotifier::sendFollowUp(
    ScheduledActivity activity, FollowUpInput input, QDate today)
{
    const auto queue = read(fieldActionQueueProvider);
    const std::shared_ptr<CompletionKeys> keys = read(completionKeysProvider);
    // The key goes into the outcome as well as into the task, so the caller can refer to the task
    // by it afterwards.
    FollowUpOutcome outcome { .taskKey = keys->keyFor(activity.id, "task") };
    // Named: a temporary built inside a co_await expression is not safe with our compiler.
    FieldAction task { .kind = FieldAction::Kind::FollowUpTask,
        .activityId = activity.id,
        .body = followUpTaskFields(activity, input),
        .key = outcome.taskKey,
        .taskPhotos = input.photos };
    // The task comes first, and its failure is thrown to the caller before any return visit is
    // tried. A failure of the visit is only marked in the outcome, since throwing then would make
    // a submitted task look lost.
    co_await queue->submit(std::move(task));
    const QString projectId = activity.projectId.value_or(QString());
    // An activity without a project gets no return visit even when one was asked for, and
    // returnVisitFailed keeps its default because nothing was tried.
    if (input.returnVisit && !projectId.isEmpty())
        outcome.returnVisitFailed
            = !co_await createReturnVisit(queue, projectId, input, today, keys, activity.id);
    co_return outcome;
}

QCoro::Task<> ActivityActionsNotifier::createInternalNote(
    QString activityId, std::optional<QString> body, QList<InternalNoteFile> attachments)
{
    // Only a note of text alone goes to the queue. The same text with one attachment goes straight
    // to the datasource, and so does a call with neither text nor files.
    if (attachments.isEmpty() && body) {
        co_await submitField(u"createInternalNote"_s,
            FieldAction { .kind = FieldAction::Kind::InternalNote,
                .activityId = activityId,
                .body = Json { { "body", body->toStdString() } } });
    } else {
        co_await run(u"createInternalNote"_s,
            [activityId, body, attachments](CalendarDatasource &calendar) -> QCoro::Task<> {
                co_await calendar.createInternalNote(activityId, attachments, body);
            });
    }
}

QCoro::Task<> ActivityActionsNotifier::updateInternalNote(
    QString activityId, QString noteId, std::optional<QString> body)
{
    co_await run(u"updateInternalNote"_s,
        [activityId, noteId, body](CalendarDatasource &calendar) -> QCoro::Task<> {
            // The text is passed on even when it is nullopt; no check is made here, unlike in
            // updateActivityNotes.
            co_await calendar.updateInternalNote(activityId, noteId, body);
        });
}

QCoro::Task<> ActivityActionsNotifier::deleteInternalNote(QString activityId, QString noteId)
{
    co_await run(u"deleteInternalNote"_s,
        [activityId, noteId](CalendarDatasource &calendar) -> QCoro::Task<> {
            // Both ids are needed, as the note is addressed through its activity;
            // deleteActivityPhoto above gets by with the photo's id alone.
            co_await calendar.deleteInternalNote(activityId, noteId);
        });
}
