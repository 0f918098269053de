/*
 * Hands each calendar request to a shared datasource and gives its answer back unchanged: no
 * caching, retrying, checking or reshaping happens at this layer. Every method is a coroutine that
 * takes its arguments by value, so the coroutine frame owns them while the request is pending, and
 * then passes them on in the datasource call. An exception from the awaited call passes through to
 * whoever awaits the method's task. The class keeps no state between calls, so no method here
 * relies on another having run first.
 */
#include "data/repositories/calendar/calendar_repository.h"

#include "data/datasources/calendar/calendar_datasource.h"
#include "data/models/calendar/activity_checklist_item.h"
#include "data/models/calendar/activity_internal_note.h"
#include "data/models/calendar/activity_photo.h"
#include "data/models/calendar/cascade_plan.h"
#include "data/models/calendar/schedule_template.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/quotes/order.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// The datasource is shared and must not be null: every method calls through it without a check.
CalendarRepository::CalendarRepository(std::shared_ptr<CalendarDatasource> datasource)
    : _datasource(std::move(datasource))
{ }

// Wraps the client in a datasource of its own and delegates, so `_datasource` is set in a single
// constructor.
CalendarRepository::CalendarRepository(std::shared_ptr<http::Client> client)
    : CalendarRepository(std::make_shared<CalendarDatasource>(std::move(client)))
{ }

QCoro::Task<Json> CalendarRepository::getCalendar(QString startDate, QString endDate,
    std::optional<QStringList> assignedTo, std::optional<QStringList> salespersonIds)
{
    // An absent `assignedTo` or `salespersonIds` is passed on as absent, distinct from an empty
    // list, so the datasource can tell the two apart.
    co_return co_await _datasource->getCalendar(
        std::move(startDate), std::move(endDate), std::move(assignedTo), std::move(salespersonIds));
}

QCoro::Task<QList<ScheduledActivity>> CalendarRepository::getActivities(ActivityListFilter filter)
{
    co_return co_await _datasource->getActivities(std::move(filter));
}

QCoro::Task<Json> CalendarRepository::getSchedule(QString startDate, QString endDate)
{
    co_return co_await _datasource->getSchedule(std::move(startDate), std::move(endDate));
}

QCoro::Task<ScheduledActivity> CalendarRepository::getActivity(QString activityId)
{
    co_return co_await _datasource->getActivity(std::move(activityId));
}

QCoro::Task<QList<ProjectActivityPhotoGroup>> CalendarRepository::getProjectActivityPhotos(
    QString projectId)
{
    co_return co_await _datasource->getProjectActivityPhotos(std::move(projectId));
}

QCoro::Task<Order> CalendarRepository::getOrder(QString orderId)
{
    co_return co_await _datasource->getOrder(std::move(orderId));
}

// `fields` goes on as given: its keys and value types are not checked here, so a mistake surfaces
// no earlier than in the datasource.
QCoro::Task<ScheduledActivity> CalendarRepository::createActivity(Json fields)
{
    co_return co_await _datasource->createActivity(std::move(fields));
}

QCoro::Task<QList<ScheduleTemplate>> CalendarRepository::getScheduleTemplates()
{
    co_return co_await _datasource->getScheduleTemplates();
}

// Yields no value: completion without an exception is the only sign of success the caller gets.
QCoro::Task<> CalendarRepository::createScheduleTemplate(
    QString name, QList<ScheduleTemplateItem> items)
{
    co_await _datasource->createScheduleTemplate(std::move(name), std::move(items));
}

QCoro::Task<> CalendarRepository::updateScheduleTemplate(
    QString templateId, QString name, QList<ScheduleTemplateItem> items)
{
    co_await _datasource->updateScheduleTemplate(
        std::move(templateId), std::move(name), std::move(items));
}

QCoro::Task<> CalendarRepository::batchReschedule(Json updates)
{
    co_await _datasource->batchReschedule(std::move(updates));
}

QCoro::Task<ScheduledActivity> CalendarRepository::startTravel(QString activityId)
{
    co_return co_await _datasource->startTravel(std::move(activityId));
}

// The two coordinates are independent optionals: one can be present without the other, and this
// method does not pair or range-check them.
QCoro::Task<ScheduledActivity> CalendarRepository::checkIn(
    QString activityId, std::optional<double> latitude, std::optional<double> longitude)
{
    co_return co_await _datasource->checkIn(
        std::move(activityId), std::move(latitude), std::move(longitude));
}

QCoro::Task<ScheduledActivity> CalendarRepository::checkOut(QString activityId,
    std::optional<double> latitude, std::optional<double> longitude, bool skipSignOff)
{
    co_return co_await _datasource->checkOut(
        std::move(activityId), std::move(latitude), std::move(longitude), skipSignOff);
}

QCoro::Task<ScheduledActivity> CalendarRepository::pauseActivity(QString activityId)
{
    co_return co_await _datasource->pauseActivity(std::move(activityId));
}

QCoro::Task<ScheduledActivity> CalendarRepository::resumeActivity(QString activityId)
{
    co_return co_await _datasource->resumeActivity(std::move(activityId));
}

QCoro::Task<ScheduledActivity> CalendarRepository::saveSignature(
    QString activityId, QString customerName, QString signature)
{
    co_return co_await _datasource->saveSignature(
        std::move(activityId), std::move(customerName), std::move(signature));
}

QCoro::Task<ScheduledActivity> CalendarRepository::rescheduleActivity(
    QString activityId, ActivityReschedule reschedule)
{
    co_return co_await _datasource->rescheduleActivity(
        std::move(activityId), std::move(reschedule));
}

QCoro::Task<ScheduledActivity> CalendarRepository::updateActivity(QString activityId, Json changes)
{
    co_return co_await _datasource->updateActivity(std::move(activityId), std::move(changes));
}

// Answers with a CascadePlan where rescheduleActivity answers with one ScheduledActivity, so a
// caller cannot swap one call for the other and keep its handling of the result.
QCoro::Task<CascadePlan> CalendarRepository::rescheduleCascade(
    QString activityId, CascadeRequest cascade)
{
    co_return co_await _datasource->rescheduleCascade(std::move(activityId), std::move(cascade));
}

// `action` is free text at this point; no list of permitted names is consulted. Nothing is
// returned, so a caller that needs the activity as it stands afterwards must read it again.
QCoro::Task<> CalendarRepository::postActivityAction(QString activityId, QString action, Json body)
{
    co_await _datasource->postActivityAction(
        std::move(activityId), std::move(action), std::move(body));
}

QCoro::Task<> CalendarRepository::updateActivityNotes(
    QString activityId, std::optional<QString> notes, std::optional<QString> internalNotes)
{
    // Either text may be absent on its own, and it reaches the datasource as absent rather than as
    // empty text. The order matters, as both have the same type.
    co_await _datasource->updateActivityNotes(
        std::move(activityId), std::move(notes), std::move(internalNotes));
}

QCoro::Task<> CalendarRepository::deleteActivity(QString activityId)
{
    co_await _datasource->deleteActivity(std::move(activityId));
}

// An empty list is not caught here: it is sent on to the datasource like any other.
QCoro::Task<> CalendarRepository::deleteActivities(QStringList activityIds)
{
    co_await _datasource->deleteActivities(std::move(activityIds));
}

QCoro::Task<ActivityPhotoGroups> CalendarRepository::getActivityPhotos(QString activityId)
{
    co_return co_await _datasource->getActivityPhotos(std::move(activityId));
}

// QByteArray shares its data implicitly, so taking the bytes by value and moving them on does not
// duplicate the picture in memory.
QCoro::Task<ActivityPhoto> CalendarRepository::uploadActivityPhotoBytes(
    QString activityId, QByteArray bytes, QString fileName, QString photoType)
{
    co_return co_await _datasource->uploadActivityPhotoBytes(
        std::move(activityId), std::move(bytes), std::move(fileName), std::move(photoType));
}

QCoro::Task<> CalendarRepository::deleteActivityPhoto(QString photoId)
{
    co_await _datasource->deleteActivityPhoto(std::move(photoId));
}

QCoro::Task<ChecklistPhases> CalendarRepository::getActivityChecklist(QString activityId)
{
    co_return co_await _datasource->getActivityChecklist(std::move(activityId));
}

QCoro::Task<ActivityChecklistItem> CalendarRepository::addChecklistItem(
    QString activityId, QString title)
{
    co_return co_await _datasource->addChecklistItem(std::move(activityId), std::move(title));
}

// No local copy of the item is kept, so the returned item is the caller's way to see the new
// state.
QCoro::Task<ActivityChecklistItem> CalendarRepository::toggleChecklistItemCompletion(
    QString itemId, std::optional<QString> note)
{
    co_return co_await _datasource->toggleChecklistItemCompletion(
        std::move(itemId), std::move(note));
}

QCoro::Task<QList<ActivityInternalNote>> CalendarRepository::listInternalNotes(QString activityId)
{
    co_return co_await _datasource->listInternalNotes(std::move(activityId));
}

QCoro::Task<ActivityInternalNote> CalendarRepository::createInternalNote(
    QString activityId, QList<InternalNoteFile> attachments, std::optional<QString> body)
{
    co_return co_await _datasource->createInternalNote(
        std::move(activityId), std::move(attachments), std::move(body));
}

// A note is addressed by its activity and its own id together, activity first; both are QStrings,
// so the compiler would accept them the other way round.
QCoro::Task<ActivityInternalNote> CalendarRepository::updateInternalNote(
    QString activityId, QString noteId, std::optional<QString> body)
{
    co_return co_await _datasource->updateInternalNote(
        std::move(activityId), std::move(noteId), std::move(body));
}

QCoro::Task<> CalendarRepository::deleteInternalNote(QString activityId, QString noteId)
{
    co_await _datasource->deleteInternalNote(std::move(activityId), std::move(noteId));
}
