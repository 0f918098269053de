#pragma once

#include "core/utils/time/date_time.h"
#include "data/models/calendar/calendar_requests.h"

#include <nlohmann/json_fwd.hpp>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <utility>

namespace http {
class Client;
}

struct ActivityChecklistItem;
struct ActivityInternalNote;
struct ActivityPhoto;
struct CascadePlan;
struct Order;
struct ProjectActivityPhotoGroup;
struct DatasourceRequest;
struct ScheduledActivity;
struct ScheduleTemplate;
struct ScheduleTemplateItem;

// Scheduled activities on the backend: the calendar, the field workflow of a crew on site, photos,
// checklist, internal notes and the week schedule. Failures reach the caller as they happened:
// the HTTP client's own (a 422 carries the schedule warnings of its body), or the type failure of
// a reply of the wrong shape.
class CalendarDatasource {
public:
    using Json = nlohmann::ordered_json;

    explicit CalendarDatasource(std::shared_ptr<http::Client> client);

    // Dates in the API's date form; empty id lists are not sent.
    QCoro::Task<Json> getCalendar(QString startDate, QString endDate,
        std::optional<QStringList> assignedTo = std::nullopt,
        std::optional<QStringList> salespersonIds = std::nullopt);
    QCoro::Task<QList<ScheduledActivity>> getActivities(ActivityListFilter filter = {});
    QCoro::Task<Json> getSchedule(QString startDate, QString endDate);
    // The activities under way, every page at once, as the backend answers them.
    QCoro::Task<Json> getActivitiesInProgress();
    // The company's activity types, as the backend answers them.
    QCoro::Task<Json> getCompanyActivityTypes();
    QCoro::Task<> createCompanyActivityType(NewCompanyActivityType type);
    QCoro::Task<> updateCompanyActivityType(QString typeId, CompanyActivityTypeChanges changes);
    // The reply's body: deleting a type that activities use deactivates it and says so.
    QCoro::Task<Json> deleteCompanyActivityType(QString typeId);
    QCoro::Task<ScheduledActivity> getActivity(QString activityId);
    QCoro::Task<QList<ProjectActivityPhotoGroup>> getProjectActivityPhotos(QString projectId);
    QCoro::Task<Order> getOrder(QString orderId);

    /// A new activity; a write sent again under the same `idempotencyKey` makes none.
    QCoro::Task<ScheduledActivity> createActivity(Json fields, QByteArray idempotencyKey = {});
    QCoro::Task<QList<ScheduleTemplate>> getScheduleTemplates();
    // A new template, or the new name and items of an existing one (its description stays).
    QCoro::Task<> createScheduleTemplate(QString name, QList<ScheduleTemplateItem> items,
        std::optional<QString> description = std::nullopt);
    QCoro::Task<> updateScheduleTemplate(
        QString templateId, QString name, QList<ScheduleTemplateItem> items);
    QCoro::Task<> deleteScheduleTemplate(QString templateId);
    // One update object per moved activity, sent as they are.
    /// `changeReason` goes with every move when given.
    QCoro::Task<> batchReschedule(Json updates, QString changeReason = {});
    // `signature` is the image as the signature pad encodes it.
    QCoro::Task<ScheduledActivity> saveSignature(
        QString activityId, QString customerName, QString signature);
    QCoro::Task<ScheduledActivity> rescheduleActivity(
        QString activityId, ActivityReschedule reschedule);
    // The changed fields only; a 422 carries the calendar's warnings.
    QCoro::Task<ScheduledActivity> updateActivity(QString activityId, Json changes);
    QCoro::Task<CascadePlan> rescheduleCascade(QString activityId, CascadeRequest cascade);
    // A life-cycle step without a record in the reply that the caller reads (start, undo-start,
    // travel, check-in and out, pause, resume, complete, reopen, confirm, unconfirm, cancel).
    /// One action of the activity; one sent again under the same `idempotencyKey` is carried out
    /// once.
    QCoro::Task<> postActivityAction(
        QString activityId, QString action, Json body, QByteArray idempotencyKey = {});
    // `notes` and `internal_notes`, each only when given.
    QCoro::Task<> updateActivityNotes(QString activityId, std::optional<QString> notes,
        std::optional<QString> internalNotes, QByteArray idempotencyKey = {});
    QCoro::Task<> deleteActivity(QString activityId);
    QCoro::Task<> deleteActivities(QStringList activityIds);

    QCoro::Task<ActivityPhotoGroups> getActivityPhotos(QString activityId);
    /// `moments`: when the photo was taken, for one sent later than that.
    QCoro::Task<ActivityPhoto> uploadActivityPhotoBytes(QString activityId, QByteArray bytes,
        QString fileName, QString photoType, QByteArray idempotencyKey = {},
        StepMoments moments = {});
    QCoro::Task<> deleteActivityPhoto(QString photoId);
    QCoro::Task<ChecklistPhases> getActivityChecklist(QString activityId);
    /// `moments`: when the item was added and ticked, for one sent later than that.
    QCoro::Task<ActivityChecklistItem> addChecklistItem(QString activityId, QString title,
        QByteArray idempotencyKey = {}, StepMoments moments = {});
    QCoro::Task<ActivityChecklistItem> toggleChecklistItemCompletion(QString itemId,
        std::optional<QString> note = std::nullopt, QByteArray idempotencyKey = {},
        StepMoments moments = {});
    QCoro::Task<QList<ActivityInternalNote>> listInternalNotes(QString activityId);
    /// `moments`: when the note was written, for one sent later than that.
    QCoro::Task<ActivityInternalNote> createInternalNote(QString activityId,
        QList<InternalNoteFile> attachments = {}, std::optional<QString> body = std::nullopt,
        QByteArray idempotencyKey = {}, StepMoments moments = {});
    QCoro::Task<ActivityInternalNote> updateInternalNote(
        QString activityId, QString noteId, std::optional<QString> body);
    QCoro::Task<> deleteInternalNote(QString activityId, QString noteId);

private:
    // The reply's body.
    QCoro::Task<Json> send(DatasourceRequest request);

    std::shared_ptr<http::Client> _client;
};
