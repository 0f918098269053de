/*
 * Turns calls about daily routes into backend requests and their replies into models. Each public
 * method builds its query or body inside a lambda, hands that to apiCall and awaits the resulting
 * task. Methods that answer a single route read it through routeIn, so they agree on the reply's
 * shape; the list methods use replyshape::readEach instead. Between calls the class holds nothing
 * but the client, so a caller that keeps routes must replace its copy with the route each change
 * answers, or fetch again after those that answer none.
 */
#include "data/datasources/calendar/daily_routes_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/calendar/calendar_api.h"
#include "data/datasources/datasource_request.h"
#include "data/wire/reply_shapes.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// The response may be a temporary, as in `routeIn(co_await ...)`: it lives until the full
// expression ends, and the route is returned by value.
DailyRoute routeIn(const http::Response &response)
{
    return DailyRoute::fromJson(replyshape::dataObject(response.data));
}

} // namespace

DailyRoutesDatasource::DailyRoutesDatasource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<DailyRoute>> DailyRoutesDatasource::getRoutes(
    QString startDate, std::optional<QString> endDate, std::optional<qint64> assignedTo)
{
    // The lambda captures by reference, here and in the methods below. That works because the
    // parameters are taken by value and live in this coroutine's frame, which lasts until the
    // awaited call is done. With reference parameters, the request could read a caller's string
    // that is already gone.
    auto call = apiCall([&]() -> QCoro::Task<QList<DailyRoute>> {
        http::Query query { { u"start_date"_s, startDate } };
        // Absent filters are left out rather than sent empty: a start of 2030-05-06, no end and
        // user 12 give start_date=2030-05-06 and assigned_to=12.
        if (endDate)
            query.append({ u"end_date"_s, *endDate });
        if (assignedTo)
            query.append({ u"assigned_to"_s, QString::number(*assignedTo) });
        auto fetching = _client->get(calendarapi::dailyRoutes.path(), query);
        const http::Response response = co_await std::move(fetching);
        co_return replyshape::readEach<DailyRoute>(replyshape::dataList(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<DailyRoute> DailyRoutesDatasource::getRoute(QString id)
{
    auto call = apiCall([&]() -> QCoro::Task<DailyRoute> {
        auto fetching = _client->get(calendarapi::dailyRouteById.path(id));
        co_return routeIn(co_await std::move(fetching));
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<ScheduledActivity>> DailyRoutesDatasource::getAvailableActivities(
    QString date, std::optional<qint64> assignedTo)
{
    auto call = apiCall([&]() -> QCoro::Task<QList<ScheduledActivity>> {
        http::Query query { { u"date"_s, date } };
        // Without a user the query holds the date alone, so the request isn't narrowed to anyone.
        if (assignedTo)
            query.append({ u"assigned_to"_s, QString::number(*assignedTo) });
        auto fetching = _client->get(calendarapi::dailyRouteAvailableActivities.path(), query);
        const http::Response response = co_await std::move(fetching);
        co_return replyshape::readEach<ScheduledActivity>(replyshape::dataList(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<DailyRouteSummary> DailyRoutesDatasource::getSummary(QString date)
{
    auto call = apiCall([&]() -> QCoro::Task<DailyRouteSummary> {
        auto fetching
            = _client->get(calendarapi::dailyRouteSummary.path(), { { u"date"_s, date } });
        const http::Response response = co_await std::move(fetching);
        co_return DailyRouteSummary::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<DailyRoute> DailyRoutesDatasource::createRoute(NewDailyRoute route)
{
    auto call = apiCall([&]() -> QCoro::Task<DailyRoute> {
        // The doubled braces make an object with one key, not an array: nlohmann reads a list of
        // pairs that start with a string as an object.
        Json body { { "route_date", route.routeDate.toStdString() } };
        if (route.assignedTo)
            body["assigned_to"] = *route.assignedTo;
        // An empty crew leaves the key out instead of sending []. Members 4 and 9 give
        // "crew_user_ids": [4, 9], in the list's order.
        if (!route.crewUserIds.isEmpty()) {
            Json crew = Json::array();
            for (const qint64 member : route.crewUserIds)
                crew.push_back(member);
            body["crew_user_ids"] = std::move(crew);
        }
        // These two are fixed for every new route and don't come from `route`; updateRoute can
        // change return_to_start later.
        body["auto_populate"] = true;
        body["return_to_start"] = true;
        auto posting = _client->post(calendarapi::dailyRoutes.path(), body);
        co_return routeIn(co_await std::move(posting));
    });
    co_return co_await std::move(call);
}

QCoro::Task<DailyRoute> DailyRoutesDatasource::updateRoute(QString id, DailyRouteChanges changes)
{
    auto call = apiCall([&]() -> QCoro::Task<DailyRoute> {
        // Only the fields that are set go into the body, so an unset one is absent, not null. A
        // change of the notes alone sends just {"notes": "..."}, and no change at all still sends
        // {}. A name set to an empty string is sent as such.
        Json body = Json::object();
        if (changes.name)
            body["name"] = changes.name->toStdString();
        if (changes.returnToStart)
            body["return_to_start"] = *changes.returnToStart;
        if (changes.notes)
            body["notes"] = changes.notes->toStdString();
        if (changes.assignedTo)
            body["assigned_to"] = *changes.assignedTo;
        auto putting = _client->put(calendarapi::dailyRouteById.path(id), body);
        co_return routeIn(co_await std::move(putting));
    });
    co_return co_await std::move(call);
}

QCoro::Task<> DailyRoutesDatasource::deleteRoute(QString id)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        auto deleting = _client->deleteRequest(calendarapi::dailyRouteById.path(id));
        co_await std::move(deleting);
    });
    co_await std::move(call);
}

QCoro::Task<DailyRoute> DailyRoutesDatasource::routeAction(QString id, QString action)
{
    auto call = apiCall([&]() -> QCoro::Task<DailyRoute> {
        // The action becomes part of the path, the same path routeStep uses, but here without a
        // body or an idempotency key.
        auto posting = _client->post(calendarapi::dailyRouteStep.path(id, action));
        co_return routeIn(co_await std::move(posting));
    });
    co_return co_await std::move(call);
}

QCoro::Task<DailyRoute> DailyRoutesDatasource::routeStep(
    QString id, QString action, Json body, QByteArray idempotencyKey)
{
    auto call = apiCall([&]() -> QCoro::Task<DailyRoute> {
        // The key travels as a request header, apart from `body`. To repeat the same step, a
        // caller passes the same key again; a fresh key marks a new step.
        const http::RequestOptions options
            = idempotentWrite(http::Headers { { "Idempotency-Key", idempotencyKey } });
        auto posting
            = _client->post(calendarapi::dailyRouteStep.path(id, action), body, {}, options);
        co_return routeIn(co_await std::move(posting));
    });
    co_return co_await std::move(call);
}

QCoro::Task<DailyRoute> DailyRoutesDatasource::reorderStops(QString id, QStringList stopIds)
{
    auto call = apiCall([&]() -> QCoro::Task<DailyRoute> {
        // The array's order is the new order of the stops: ids "7", "3" are sent as {"stop_ids":
        // ["7", "3"]}.
        Json ids = Json::array();
        for (const QString &stopId : stopIds)
            ids.push_back(stopId.toStdString());
        auto posting
            = _client->post(calendarapi::dailyRouteReorder.path(id), Json { { "stop_ids", ids } });
        co_return routeIn(co_await std::move(posting));
    });
    co_return co_await std::move(call);
}

QCoro::Task<DailyRoute> DailyRoutesDatasource::addStop(QString id, QString activityId)
{
    auto call = apiCall([&]() -> QCoro::Task<DailyRoute> {
        auto posting = _client->post(calendarapi::dailyRouteStops.path(id),
            Json { { "activity_id", activityId.toStdString() } });
        co_return routeIn(co_await std::move(posting));
    });
    co_return co_await std::move(call);
}

QCoro::Task<DailyRoute> DailyRoutesDatasource::removeStop(QString id, QString stopId)
{
    auto call = apiCall([&]() -> QCoro::Task<DailyRoute> {
        auto deleting = _client->deleteRequest(calendarapi::dailyRouteStop.path(id, stopId));
        // The reply to this delete is read as the route, unlike in deleteRoute, which drops its
        // reply.
        co_return routeIn(co_await std::move(deleting));
    });
    co_return co_await std::move(call);
}

QCoro::Task<DailyRouteStop> DailyRoutesDatasource::stopAction(
    QString id, QString stopId, QString action, Json body, QByteArray idempotencyKey)
{
    auto call = apiCall([&]() -> QCoro::Task<DailyRouteStop> {
        // With an empty key, which is the default, the options stay unset and the post goes out as
        // an ordinary one, without the header.
        std::optional<http::RequestOptions> options;
        if (!idempotencyKey.isEmpty())
            options = idempotentWrite(http::Headers { { "Idempotency-Key", idempotencyKey } });
        auto posting = _client->post(
            calendarapi::dailyRouteStopStep.path(id, stopId, action), body, {}, options);
        const http::Response response = co_await std::move(posting);
        // The reply's object is read as the stop, not the route, so routeIn doesn't fit here. A
        // caller that needs the whole route after the action fetches it with getRoute.
        co_return DailyRouteStop::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<> DailyRoutesDatasource::autoPlanDay(QString date)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        auto posting = _client->post(
            calendarapi::dailyRouteAutoPlan.path(), Json { { "date", date.toStdString() } });
        // The reply isn't read, so the planned routes have to be fetched with getRoutes.
        co_await std::move(posting);
    });
    co_await std::move(call);
}
