// The life-cycle steps of an activity whose replies the caller does not read.

#include "data/datasources/calendar/calendar_datasource.h"

#include "data/datasources/calendar/calendar_api.h"
#include "data/datasources/datasource_request.h"
#include "data/wire/given.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

// `action` goes into the path unchecked, so the caller must pass a step the backend knows. The
// reply is awaited, so a failure still surfaces, but its content is dropped.
QCoro::Task<> CalendarDatasource::postActivityAction(
    QString activityId, QString action, Json body, QByteArray idempotencyKey)
{
    // A null `body` becomes a request without a body, not the JSON text `null`. An empty object is
    // not null and is sent as `{}`.
    DatasourceRequest request { "POST", calendarapi::activityStep.path(activityId, action),
        body.is_null() ? http::Body {} : http::Body(body) };
    if (!idempotencyKey.isEmpty())
        request.headers.set("Idempotency-Key", idempotencyKey);
    co_await send(request);
}

QCoro::Task<> CalendarDatasource::updateActivityNotes(QString activityId,
    std::optional<QString> notes, std::optional<QString> internalNotes, QByteArray idempotencyKey)
{
    // With neither note given the body stays `{}`, and the PATCH is still sent.
    Json body = Json::object();
    given::put(body, "notes", notes);
    given::put(body, "internal_notes", internalNotes);
    DatasourceRequest request { "PATCH", calendarapi::activityNotes.path(activityId), body };
    if (!idempotencyKey.isEmpty())
        request.headers.set("Idempotency-Key", idempotencyKey);
    co_await send(request);
}

QCoro::Task<> CalendarDatasource::deleteActivity(QString activityId)
{
    const DatasourceRequest request { "DELETE", calendarapi::activityById.path(activityId) };
    co_await send(request);
}

// Deletes in one request instead of one for each activity. An empty list is not filtered out: it
// is sent as `"ids": []`.
QCoro::Task<> CalendarDatasource::deleteActivities(QStringList activityIds)
{
    Json ids = Json::array();
    for (const QString &id : activityIds)
        ids.push_back(id.toStdString());
    const DatasourceRequest request { "POST", calendarapi::activityBulkDelete.path(),
        Json { { "ids", ids } } };
    co_await send(request);
}
