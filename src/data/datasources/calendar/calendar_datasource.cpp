/*
 * Turns calendar calls into HTTP requests and the replies into models or raw JSON. A method builds
 * a `DatasourceRequest` from a route, a body and a query, then passes it to `send`, which awaits
 * the shared client and hands back the reply's body. The helpers at the top leave absent optional
 * values out, so a field left untouched differs on the wire from one that is cleared. Nothing here
 * catches a failure, and no state besides the client is kept, so the calls need no particular
 * order.
 */
#include "data/datasources/calendar/calendar_datasource.h"

#include "core/utils/json/json_io.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/calendar/calendar_api.h"
#include "data/datasources/datasource_request.h"
#include "data/models/calendar/activity_photo.h"
#include "data/models/calendar/schedule_template.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/quotes/order.h"
#include "data/wire/given.h"
#include "data/wire/reply_shapes.h"

#include "http/client.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Joins the ids into one comma-separated parameter: "a" and "b" go out as `a,b`. An absent list
// and an empty one are treated alike, so an empty selection does not narrow the result.
void appendIds(http::Query &query, const QString &name, const std::optional<QStringList> &ids)
{
    if (ids && !ids->isEmpty())
        query.append({ name, ids->join(u',') });
}

// Absent filters add no parameter. `paginate` is the exception: it goes out in every case, so the
// backend's own default never decides.
http::Query activityListQuery(const ActivityListFilter &filter)
{
    http::Query query;
    given::put(query, u"type"_s, filter.type);
    given::put(query, u"assigned_to"_s, filter.assignedTo);
    appendIds(query, u"salesperson_id"_s, filter.salespersonIds);
    given::put(query, u"project_id"_s, filter.projectId);
    given::put(query, u"client_id"_s, filter.clientId);
    given::put(query, u"account_id"_s, filter.accountId);
    given::put(query, u"q"_s, filter.q);
    // The test is for presence, not for value: a given 0 is still sent as "0".
    if (filter.perPage)
        query.append({ u"per_page"_s, QString::number(*filter.perPage) });
    query.append({ u"paginate"_s, filter.paginate ? u"true"_s : u"false"_s });
    return query;
}

// A field action: POST below the activity, answered with the updated activity.
DatasourceRequest activityPost(const QString &activityId, const QString &action, http::Body body)
{
    // The action fills the second placeholder of the route. No idempotency header is set here, so
    // a caller that needs one has to add it to the returned request.
    return { "POST", calendarapi::activityStep.path(activityId, action), std::move(body) };
}

// Shared by creating and updating. An update passes no description, which keeps the key out of the
// body and the stored text as it is.
Json scheduleTemplateBody(const QString &name, const QList<ScheduleTemplateItem> &items,
    const std::optional<QString> &description = std::nullopt)
{
    Json body = Json::object();
    body["name"] = name.toStdString();
    given::put(body, "description", description);
    // Started as an array because a default `Json` is null: a template without items then sends
    // `[]`.
    Json list = Json::array();
    for (const ScheduleTemplateItem &item : items)
        list.push_back(scheduleTemplateItemPayload(item));
    body["items"] = std::move(list);
    return body;
}

// A new type states all its properties; the default assignee alone may be missing.
Json companyActivityTypeBody(const NewCompanyActivityType &type)
{
    Json body = Json::object();
    body["name"] = type.name.toStdString();
    body["color_hex"] = type.colorHex.toStdString();
    body["icon_name"] = type.iconName.toStdString();
    body["default_duration_minutes"] = type.defaultDurationMinutes;
    body["tracks_time"] = type.tracksTime;
    body["requires_travel"] = type.requiresTravel;
    given::put(body, "default_assignee_id", type.defaultAssigneeId);
    body["counts_as"] = jsonio::write(type.countsAs);
    return body;
}

// The overload for a partial update: a field that was not set stays out of the body, and with no
// change at all the body is `{}`.
Json companyActivityTypeBody(const CompanyActivityTypeChanges &changes)
{
    Json body = Json::object();
    given::put(body, "name", changes.name);
    given::put(body, "color_hex", changes.colorHex);
    given::put(body, "icon_name", changes.iconName);
    given::put(body, "default_duration_minutes", changes.defaultDurationMinutes);
    given::put(body, "tracks_time", changes.tracksTime);
    given::put(body, "requires_travel", changes.requiresTravel);
    // Two nested optionals give three cases. Outer empty: no key, the assignee stays. Outer set,
    // inner empty: an explicit null, which clears the assignee. Both set: the new id. Flattening
    // them would lose the difference between keeping and clearing.
    if (changes.defaultAssigneeId)
        body["default_assignee_id"]
            = *changes.defaultAssigneeId ? Json(**changes.defaultAssigneeId) : Json(nullptr);
    given::put(body, "counts_as", changes.countsAs);
    given::put(body, "is_active", changes.isActive);
    return body;
}

} // namespace

CalendarDatasource::CalendarDatasource(std::shared_ptr<http::Client> client)
    : _client(std::move(client))
{ }

// The one way out to the network for the whole class. The request is taken by value so that it
// lives in this coroutine's frame until the reply has arrived.
QCoro::Task<Json> CalendarDatasource::send(DatasourceRequest request)
{
    // Handed on, not copied: a calendar reply can hold thousands of activities.
    http::Response response = co_await sendDatasourceRequest(*_client, request);
    co_return std::move(response.data);
}

QCoro::Task<Json> CalendarDatasource::getCalendar(QString startDate, QString endDate,
    std::optional<QStringList> assignedTo, std::optional<QStringList> salespersonIds)
{
    http::Query query { { u"start_date"_s, startDate }, { u"end_date"_s, endDate } };
    appendIds(query, u"assigned_to"_s, assignedTo);
    appendIds(query, u"salesperson_id"_s, salespersonIds);
    // The third member is the body, left empty for a GET; the query comes fourth.
    const DatasourceRequest request { "GET", calendarapi::activityCalendar.path(), {}, query };
    Json body = co_await send(request);
    // Called for its shape check alone, the result being unused: the caller gets the whole body,
    // not a part of it.
    replyshape::bodyObject(body);
    co_return body;
}

// The filter's paging changes how much is asked for, but the return value holds just the
// activities: page details of the reply are dropped here.
QCoro::Task<QList<ScheduledActivity>> CalendarDatasource::getActivities(ActivityListFilter filter)
{
    const DatasourceRequest request { "GET", calendarapi::activities.path(), {},
        activityListQuery(filter) };
    const Json body = co_await send(request);
    co_return replyshape::readEach<ScheduledActivity>(replyshape::pageDataList(body));
}

// Takes no filters beyond the two dates, and checks the reply's shape before returning it raw, as
// `getCalendar` does.
QCoro::Task<Json> CalendarDatasource::getSchedule(QString startDate, QString endDate)
{
    const DatasourceRequest request { "GET", calendarapi::activitySchedule.path(), {},
        { { u"start_date"_s, startDate }, { u"end_date"_s, endDate } } };
    Json body = co_await send(request);
    replyshape::bodyObject(body);
    co_return body;
}

QCoro::Task<Json> CalendarDatasource::getActivitiesInProgress()
{
    // Uses the same route as `getActivities` with a fixed filter. Pagination is switched off so
    // that one reply covers all running activities.
    const DatasourceRequest request { "GET", calendarapi::activities.path(), {},
        { { u"status"_s, u"in_progress"_s }, { u"paginate"_s, u"false"_s } } };
    co_return co_await send(request);
}

QCoro::Task<Json> CalendarDatasource::getCompanyActivityTypes()
{
    co_return co_await send(DatasourceRequest { "GET", calendarapi::companyActivityTypes.path() });
}

// The reply's body is discarded, so a caller that needs the stored type has to read the list
// again.
QCoro::Task<> CalendarDatasource::createCompanyActivityType(NewCompanyActivityType type)
{
    const DatasourceRequest request { "POST", calendarapi::companyActivityTypes.path(),
        companyActivityTypeBody(type) };
    co_await send(request);
}

QCoro::Task<> CalendarDatasource::updateCompanyActivityType(
    QString typeId, CompanyActivityTypeChanges changes)
{
    const DatasourceRequest request { "PATCH", calendarapi::companyActivityTypeById.path(typeId),
        companyActivityTypeBody(changes) };
    co_await send(request);
}

// Returned without a shape check; the caller has to look into the body itself.
QCoro::Task<Json> CalendarDatasource::deleteCompanyActivityType(QString typeId)
{
    const DatasourceRequest request { "DELETE", calendarapi::companyActivityTypeById.path(typeId) };
    co_return co_await send(request);
}

QCoro::Task<QList<ProjectActivityPhotoGroup>> CalendarDatasource::getProjectActivityPhotos(
    QString projectId)
{
    const DatasourceRequest request { "GET", calendarapi::projectActivityPhotos.path(projectId) };
    const Json body = co_await send(request);
    co_return replyshape::readEach<ProjectActivityPhotoGroup>(replyshape::dataListOrEmpty(body));
}

// The order's route comes from `ApiConstants`, not from the calendar's own table.
QCoro::Task<Order> CalendarDatasource::getOrder(QString orderId)
{
    const DatasourceRequest request { "GET", ApiConstants::orderById(orderId) };
    const Json body = co_await send(request);
    co_return replyshape::readRecord<Order>(body);
}

QCoro::Task<ScheduledActivity> CalendarDatasource::createActivity(
    Json fields, QByteArray idempotencyKey)
{
    DatasourceRequest request { "POST", calendarapi::activities.path(), fields };
    // Without a key no header is sent, and the backend then has nothing by which to recognise a
    // repeated write. The request is not const because the header is added after it is built.
    if (!idempotencyKey.isEmpty())
        request.headers.set("Idempotency-Key", idempotencyKey);
    const Json body = co_await send(request);
    co_return replyshape::readRecord<ScheduledActivity>(body);
}

QCoro::Task<QList<ScheduleTemplate>> CalendarDatasource::getScheduleTemplates()
{
    // Asked for no page, the company's templates come whole.
    const DatasourceRequest request { "GET", calendarapi::scheduleTemplates.path() };
    const Json body = co_await send(request);
    co_return replyshape::readEach<ScheduleTemplate>(replyshape::pageDataList(body));
}

QCoro::Task<> CalendarDatasource::createScheduleTemplate(
    QString name, QList<ScheduleTemplateItem> items, std::optional<QString> description)
{
    const DatasourceRequest request { "POST", calendarapi::scheduleTemplates.path(),
        scheduleTemplateBody(name, items, description) };
    co_await send(request);
}

QCoro::Task<> CalendarDatasource::deleteScheduleTemplate(QString templateId)
{
    const DatasourceRequest request { "DELETE",
        calendarapi::scheduleTemplateById.path(templateId) };
    co_await send(request);
}

// Name and items are both required and both sent, so the caller passes the complete item list even
// when just the name changes.
QCoro::Task<> CalendarDatasource::updateScheduleTemplate(
    QString templateId, QString name, QList<ScheduleTemplateItem> items)
{
    const DatasourceRequest request { "PATCH", calendarapi::scheduleTemplateById.path(templateId),
        scheduleTemplateBody(name, items) };
    co_await send(request);
}

QCoro::Task<> CalendarDatasource::batchReschedule(Json updates, QString changeReason)
{
    Json body = Json::object();
    // Moved, as the list may be long; `updates` must not be read after this.
    body["updates"] = std::move(updates);
    // The reason stands once beside the list, not inside the single updates.
    if (!changeReason.isEmpty())
        body["change_reason"] = changeReason.toStdString();
    const DatasourceRequest request { "PATCH", calendarapi::activityBatchReschedule.path(), body };
    co_await send(request);
}

QCoro::Task<ScheduledActivity> CalendarDatasource::getActivity(QString activityId)
{
    const DatasourceRequest request { "GET", calendarapi::activityById.path(activityId) };
    const Json body = co_await send(request);
    co_return replyshape::readRecord<ScheduledActivity>(body);
}

QCoro::Task<ScheduledActivity> CalendarDatasource::rescheduleActivity(
    QString activityId, ActivityReschedule reschedule)
{
    // A braced list of key and value pairs becomes a JSON object, here with the date as its first
    // field.
    Json fields { { "scheduled_date", reschedule.newDate.toStdString() } };
    // Clearing wins over a new time: with `clearTime` set and a `newTime` of 09:00, null is sent.
    // With neither, the key is absent and the request says nothing about the time.
    if (reschedule.clearTime)
        fields["scheduled_time"] = nullptr;
    else if (reschedule.newTime)
        fields["scheduled_time"] = reschedule.newTime->toStdString();
    if (!reschedule.changeReason.isEmpty())
        fields["change_reason"] = reschedule.changeReason.toStdString();
    // Sent just when true; a normal move does not mention forcing at all.
    if (reschedule.force)
        fields["force_schedule"] = true;
    const DatasourceRequest request = activityPost(activityId, u"reschedule"_s, fields);
    const Json body = co_await send(request);
    co_return replyshape::readRecord<ScheduledActivity>(body);
}

// `changes` goes out as the caller built it, without a check here, although the verb is PUT.
QCoro::Task<ScheduledActivity> CalendarDatasource::updateActivity(QString activityId, Json changes)
{
    const DatasourceRequest request { "PUT", calendarapi::activityById.path(activityId), changes };
    const Json body = co_await send(request);
    co_return replyshape::readRecord<ScheduledActivity>(body);
}

// The signature travels as text in a JSON field, not as a file upload, and takes the same POST
// route as the other activity steps.
QCoro::Task<ScheduledActivity> CalendarDatasource::saveSignature(
    QString activityId, QString customerName, QString signature)
{
    Json fields = Json::object();
    fields["signature"] = signature;
    fields["customer_name"] = customerName;
    const DatasourceRequest request = activityPost(activityId, u"signature"_s, fields);
    const Json body = co_await send(request);
    co_return replyshape::readRecord<ScheduledActivity>(body);
}
