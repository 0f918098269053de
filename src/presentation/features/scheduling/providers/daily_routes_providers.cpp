/*
 * Loads daily routes and sends the changes made to them. The fetch functions back the header's
 * provider families: each names the backend resources it reads, watches the datasource and awaits
 * one request. DailyRoutesNotifier writes along two paths. Planning calls such as updateRoute,
 * addStop or optimizeRoute go straight to the datasource, while the crew's steps are packed by
 * routeStep or stopStep into a FieldAction and submitted to the queue. routeAsMade matches on the
 * step names used here, so the two must change together.
 */
#include "presentation/features/scheduling/providers/daily_routes_providers.h"

#include "core/network/backend_resources.h"
#include "core/utils/provider_registry.h"
#include "presentation/common/calendar/field_action_queue_manager.h"

#include <QHash>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// Both are set up during static initialisation. The providers they name are inline variables from
// the header, defined ahead of them, so they exist by then.
const ProviderRegistration kDailyRoutesRegistration(u"dailyRoutesProvider"_s, dailyRoutesProvider);
const ProviderRegistration kDailyRoutesNotifierRegistration(
    u"dailyRoutesNotifierProvider"_s, dailyRoutesNotifierProvider);

std::size_t optionalHash(const std::optional<qint64> &value, std::size_t seed)
{
    return value ? qHash(*value, seed) : seed;
}

} // namespace

std::size_t qHash(const DailyRoutesParams &params, std::size_t seed)
{
    // An absent and an empty end date hash alike while == tells them apart. That is only a
    // collision: equal params still give equal hashes.
    return qHash(params.startDate, seed) ^ qHash(params.endDate.value_or(QString()), seed)
        ^ optionalHash(params.assignedTo, seed);
}

std::size_t qHash(const AvailableActivitiesParams &params, std::size_t seed)
{
    return qHash(params.date, seed) ^ optionalHash(params.assignedTo, seed);
}

// `params` is taken by value so that it lives in the coroutine's frame; a reference could be left
// dangling once the task suspends. The same holds for the ids and dates taken by the coroutines
// below.
QCoro::Task<QList<DailyRoute>> fetchDailyRoutes(state::Ref &ref, DailyRoutesParams params)
{
    ref.reads({ backendresource::dailyRoutes });
    const auto datasource = ref.watch(dailyRoutesDatasourceProvider);
    co_return co_await datasource->getRoutes(params.startDate, params.endDate, params.assignedTo);
}

QCoro::Task<DailyRoute> fetchDailyRoute(state::Ref &ref, QString routeId)
{
    // Activities are named as well, because the route's stops carry activity data that an activity
    // write can change.
    ref.reads({ backendresource::dailyRoutes, backendresource::activities });
    const auto datasource = ref.watch(dailyRoutesDatasourceProvider);
    co_return co_await datasource->getRoute(routeId);
}

QCoro::Task<QList<ScheduledActivity>> fetchAvailableActivities(
    state::Ref &ref, AvailableActivitiesParams params)
{
    ref.reads({ backendresource::dailyRoutes, backendresource::activities });
    const auto datasource = ref.watch(dailyRoutesDatasourceProvider);
    co_return co_await datasource->getAvailableActivities(params.date, params.assignedTo);
}

QCoro::Task<DailyRouteSummary> fetchRouteSummary(state::Ref &ref, QString date)
{
    ref.reads({ backendresource::dailyRoutes, backendresource::activities });
    const auto datasource = ref.watch(dailyRoutesDatasourceProvider);
    co_return co_await datasource->getSummary(date);
}

DailyRoutesNotifier::DailyRoutesNotifier(std::shared_ptr<DailyRoutesDatasource> datasource,
    std::function<std::shared_ptr<FieldActionQueue>()> queue)
    : _datasource(std::move(datasource))
    , _queue(std::move(queue))
{ }

std::shared_ptr<DailyRoutesNotifier> createDailyRoutesNotifier(state::Ref &ref)
{
    // The queue is looked up through the container at each step, not here. The lambda keeps a raw
    // pointer, so the container must outlive the notifier.
    return std::make_shared<DailyRoutesNotifier>(ref.watch(dailyRoutesDatasourceProvider),
        [container = &ref.container()] { return container->read(fieldActionQueueProvider); });
}

QCoro::Task<DailyRoute> DailyRoutesNotifier::createRoute(
    std::optional<qint64> assignedTo, QString routeDate, QList<qint64> crewUserIds)
{
    // Named, not a braced temporary: the coroutine takes it by value.
    NewDailyRoute route;
    route.routeDate = routeDate;
    route.assignedTo = assignedTo;
    route.crewUserIds = crewUserIds;
    auto creating = _datasource->createRoute(route);
    // Awaiting the task as an rvalue lets the DailyRoute be moved out of it.
    co_return co_await std::move(creating);
}

QCoro::Task<DailyRoute> DailyRoutesNotifier::updateRoute(QString routeId, DailyRouteChanges changes)
{
    co_return co_await _datasource->updateRoute(routeId, changes);
}

QCoro::Task<> DailyRoutesNotifier::deleteRoute(QString routeId)
{
    co_await _datasource->deleteRoute(routeId);
}

QCoro::Task<> DailyRoutesNotifier::startRoute(QString routeId)
{
    co_await routeStep(routeId, u"start"_s);
}

QCoro::Task<> DailyRoutesNotifier::completeRoute(QString routeId)
{
    co_await routeStep(routeId, u"complete"_s);
}

QCoro::Task<> DailyRoutesNotifier::routeStep(QString routeId, QString step)
{
    // Named: a temporary built inside a co_await expression is not safe with our compiler.
    FieldAction action { .kind = FieldAction::Kind::Route,
        .step = step,
        .routeId = routeId,
        .body = nlohmann::ordered_json::object() };
    // The local shared_ptr keeps the queue alive until submit has finished.
    const std::shared_ptr<FieldActionQueue> queue = _queue();
    co_await queue->submit(std::move(action));
}

QCoro::Task<DailyRoute> DailyRoutesNotifier::optimizeRoute(QString routeId)
{
    // Goes straight to the datasource, unlike start and complete, so the caller gets the route
    // back.
    co_return co_await _datasource->routeAction(routeId, u"optimize"_s);
}

QCoro::Task<DailyRoute> DailyRoutesNotifier::reorderStops(QString routeId, QStringList stopIds)
{
    co_return co_await _datasource->reorderStops(routeId, stopIds);
}

QCoro::Task<DailyRoute> DailyRoutesNotifier::addStop(QString routeId, QString activityId)
{
    co_return co_await _datasource->addStop(routeId, activityId);
}

QCoro::Task<DailyRoute> DailyRoutesNotifier::removeStop(QString routeId, QString stopId)
{
    co_return co_await _datasource->removeStop(routeId, stopId);
}

// The path shared by the four stop steps. The stop's id travels as itemId, which routeAsMade
// compares with DailyRouteStop::id to find the stop to change.
QCoro::Task<> DailyRoutesNotifier::stopStep(QString routeId, QString stopId, QString activityId,
    QString step, nlohmann::ordered_json body, std::optional<DateTime> madeAt)
{
    // Named: a temporary built inside a co_await expression is not safe with our compiler.
    FieldAction action { .kind = FieldAction::Kind::RouteStop,
        .activityId = activityId,
        .step = step,
        .routeId = routeId,
        .body = body,
        .itemId = stopId,
        .madeAt = madeAt };
    const std::shared_ptr<FieldActionQueue> queue = _queue();
    co_await queue->submit(std::move(action));
}

QCoro::Task<> DailyRoutesNotifier::navigateToStop(
    QString routeId, QString stopId, QString activityId)
{
    // An explicit empty object, since a default-constructed JSON value would be null.
    co_await stopStep(routeId, stopId, activityId, u"navigate"_s, nlohmann::ordered_json::object());
}

QCoro::Task<> DailyRoutesNotifier::startWorkAtStop(
    QString routeId, QString stopId, QString activityId)
{
    co_await stopStep(routeId, stopId, activityId, u"start"_s, nlohmann::ordered_json::object());
}

QCoro::Task<> DailyRoutesNotifier::completeStop(QString routeId, QString stopId, QString activityId,
    bool skipSignOff, std::optional<DateTime> madeAt)
{
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    // The key is added only when true; otherwise the body stays an empty object.
    if (skipSignOff)
        body["skip_sign_off"] = true;
    co_await stopStep(routeId, stopId, activityId, u"complete"_s, body, madeAt);
}

QCoro::Task<> DailyRoutesNotifier::skipStop(QString routeId, QString stopId, QString activityId,
    std::optional<QString> reason, std::optional<DateTime> madeAt)
{
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    // toStdString gives UTF-8, as the JSON library expects. applyToStop reads the same "reason"
    // key back into the stop's notes while the step waits.
    if (reason && !reason->isEmpty())
        body["reason"] = reason->toStdString();
    co_await stopStep(routeId, stopId, activityId, u"skip"_s, body, madeAt);
}

QCoro::Task<> DailyRoutesNotifier::autoPlanDay(QString date)
{
    co_await _datasource->autoPlanDay(date);
}

QStringList stopIdsAfterMove(const QList<DailyRouteStop> &stops, int from, int to)
{
    QStringList ids;
    for (const DailyRouteStop &stop : stops)
        ids.append(stop.id);
    if (from < 0 || from >= ids.size())
        return ids;
    // A move down the list must allow for the gap the stop leaves. In [a, b, c], 0 to 3 becomes an
    // insert at 2 and gives [b, c, a]; 1 to 2 becomes 1 and changes nothing.
    if (from < to)
        --to;
    const QString moved = ids.takeAt(from);
    ids.insert(std::clamp(to, 0, int(ids.size())), moved);
    return ids;
}
