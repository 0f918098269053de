#pragma once

#include "data/models/calendar/calendar_requests.h"
#include "presentation/common/calendar/completion_extras.h"
#include "presentation/common/calendar/follow_up_submission.h"

#include "state/state.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class CalendarDatasource;
struct FieldAction;
struct CascadePlan;
struct ScheduleTemplateItem;

/// The activity actions carry no data: their state never changes.
struct ActivityActionsIdle {
    bool operator==(const ActivityActionsIdle &) const = default;
};

/// Every change to an activity from its page, the calendar or the field work, and to the
/// company's schedule templates that book them. Each sends one
/// request; a failure is logged under the operation's name and reaches the caller. The write's
/// change notice then reloads what shows the activity, the running-activities poll included.
/// The crew's field steps (start, travel, check-in and out, pause, resume, completion, checklist
/// ticks, notes, photos) that cannot reach the backend wait in the offline queue instead
/// (`FieldActionQueue`) and answer as done.
class ActivityActionsNotifier final : public state::Notifier<ActivityActionsIdle> {
public:
    ActivityActionsIdle build() override { return {}; }

    QCoro::Task<> startActivity(QString activityId);
    QCoro::Task<> undoActivityStart(QString activityId);
    QCoro::Task<> startTravel(QString activityId);
    QCoro::Task<> checkIn(
        QString activityId, std::optional<double> latitude, std::optional<double> longitude);
    /// The check-in made now, shown as made at once: it goes with where the crew is once
    /// `locate` has found it (the fields `latitude` and `longitude`, or none).
    QCoro::Task<> checkInWhereFound(
        QString activityId, std::function<QCoro::Task<nlohmann::ordered_json>()> locate);
    QCoro::Task<> pauseActivity(QString activityId);
    QCoro::Task<> resumeActivity(QString activityId);
    /// The check-out made at `madeAt` (the tap: the position and the sign-off come after it).
    QCoro::Task<> checkOut(QString activityId, std::optional<double> latitude,
        std::optional<double> longitude, bool skipSignOff,
        std::optional<DateTime> madeAt = std::nullopt);
    QCoro::Task<> completeActivity(
        QString activityId, bool skipSignOff, CompletionExtras extras = {});
    QCoro::Task<> reopenActivity(QString activityId);
    QCoro::Task<> confirmActivity(QString activityId);
    QCoro::Task<> unconfirmActivity(QString activityId);
    QCoro::Task<> cancelActivity(QString activityId, std::optional<QString> reason);
    QCoro::Task<> deleteActivity(QString activityId);
    QCoro::Task<> deleteActivities(QStringList activityIds);

    /// The new activity's fields as the form built them (`force_schedule` true to book past the
    /// calendar's warnings).
    QCoro::Task<ScheduledActivity> createActivity(nlohmann::ordered_json fields);
    /// A new schedule template of the company, or the template `templateId` changed.
    QCoro::Task<> saveScheduleTemplate(
        std::optional<QString> templateId, QString name, QList<ScheduleTemplateItem> items);

    /// The changed fields as the caller built them (`force_schedule` true to book past the
    /// calendar's warnings). A refusal with warnings is read by `calendarWarningsOf`.
    QCoro::Task<> updateActivity(QString activityId, nlohmann::ordered_json changes);
    /// Nothing is sent when neither text is given.
    QCoro::Task<> updateActivityNotes(
        QString activityId, std::optional<QString> notes, std::optional<QString> internalNotes);
    QCoro::Task<> rescheduleActivity(QString activityId, ActivityReschedule move);
    /// Several moves at once (`id`, `scheduled_date`, `scheduled_time`, `assigned_to` each):
    /// all go through or none. `changeReason`, when given, is the reason of every move.
    QCoro::Task<> moveActivities(nlohmann::ordered_json updates, QString changeReason = {});
    /// The followers a move would take along, asked as a dry run that moves nothing.
    QCoro::Task<CascadePlan> previewCascade(QString activityId, CascadeRequest request);
    /// Moves the activity and its followers; answers how many followers moved.
    QCoro::Task<int> applyCascade(QString activityId, CascadeRequest request);

    /// `signature` is the drawn image as a PNG data URL.
    QCoro::Task<> saveSignature(QString activityId, QString signerName, QString signature);
    /// Sends the picked file under its own name; a file that cannot be read fails the upload.
    QCoro::Task<> uploadActivityPhoto(QString activityId, QString filePath, QString photoType);
    QCoro::Task<> deleteActivityPhoto(QString photoId);
    QCoro::Task<> addChecklistItem(QString activityId, QString title);
    /// The note of the activity's project, edited from the activity's page.
    QCoro::Task<> updateProjectNote(QString activityId, QString projectId, QString note);
    /// `activityId` names the activity the item belongs to and `itemTitle` the item, for
    /// showing the tick while it waits.
    QCoro::Task<> toggleChecklistItem(QString itemId, std::optional<QString> note,
        QString activityId = {}, QString itemTitle = {});

    /// The follow-up of an activity that had issues: creates the task (once, however often it is
    /// tried), uploads its photos, then the return visit and the paperwork release when asked;
    /// while the backend cannot be reached they wait in the offline queue, in that order. A
    /// refusal of the task or its photos is thrown; one of the visits is logged and answered in
    /// `returnVisitFailed`, the task standing.
    QCoro::Task<FollowUpOutcome> sendFollowUp(
        ScheduledActivity activity, FollowUpInput input, QDate today);

    /// A note of text alone waits in the offline queue while the backend cannot be reached; one
    /// with attachments is sent at once.
    QCoro::Task<> createInternalNote(
        QString activityId, std::optional<QString> body, QList<InternalNoteFile> attachments = {});
    QCoro::Task<> updateInternalNote(
        QString activityId, QString noteId, std::optional<QString> body);
    QCoro::Task<> deleteInternalNote(QString activityId, QString noteId);

private:
    using CalendarWork = std::function<QCoro::Task<>(CalendarDatasource &)>;

    QCoro::Task<> run(QString logName, CalendarWork work);
    /// A step of the crew's work: sent, or queued while the backend cannot be reached.
    QCoro::Task<> submitField(QString logName, FieldAction action);
    /// A crew's step, made at `madeAt` (when it is submitted, when not given).
    QCoro::Task<> step(QString logName, QString activityId, QString step,
        nlohmann::ordered_json body, std::optional<DateTime> madeAt = std::nullopt);
    /// A step of the crew's work: sent, or queued while the backend cannot be reached; with
    /// `completing`, shown as made at once and sent once its fields are in.
    QCoro::Task<> submitField(QString logName, FieldAction action,
        std::function<QCoro::Task<nlohmann::ordered_json>()> completing);
    QCoro::Task<> post(
        QString logName, QString activityId, QString action, nlohmann::ordered_json body);
};

/// Kept for the session: a flow holds the notifier across several writes (a repair's photos,
/// then its note), which a holder disposed after the first could not send.
inline const auto activityActionsProvider
    = state::notifierProvider<ActivityActionsNotifier>(state::Lifetime::KeepAlive);
