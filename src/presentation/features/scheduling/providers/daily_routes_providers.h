#pragma once

#include "data/datasources/calendar/daily_routes_datasource_provider.h"
#include "data/models/calendar/daily_route.h"
#include "data/models/calendar/scheduled_activity.h"
#include "presentation/features/scheduling/providers/daily_routes_params.h"

#include "state/providers.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

class FieldActionQueue;

QCoro::Task<QList<DailyRoute>> fetchDailyRoutes(state::Ref &ref, DailyRoutesParams params);
QCoro::Task<DailyRoute> fetchDailyRoute(state::Ref &ref, QString routeId);
QCoro::Task<QList<ScheduledActivity>> fetchAvailableActivities(
    state::Ref &ref, AvailableActivitiesParams params);
QCoro::Task<DailyRouteSummary> fetchRouteSummary(state::Ref &ref, QString date);

// Every member stays once made: going back to a day or route already seen shows it at once.
// Each reads the daily routes, so every write to a route or stop reloads what is shown.
inline const auto dailyRoutesProvider
    = state::futureProviderFamily<DailyRoutesParams>(fetchDailyRoutes, state::Lifetime::KeepAlive);
inline const auto dailyRouteProvider
    = state::futureProviderFamily<QString>(fetchDailyRoute, state::Lifetime::KeepAlive);
inline const auto availableActivitiesProvider
    = state::futureProviderFamily<AvailableActivitiesParams>(
        fetchAvailableActivities, state::Lifetime::KeepAlive);
inline const auto routeSummaryProvider
    = state::futureProviderFamily<QString>(fetchRouteSummary, state::Lifetime::KeepAlive);

/// The operations on routes and their stops. Each sends one request and answers the backend's
/// record; a failure reaches the caller, which shows it. Nothing is changed ahead of the
/// backend: the lists and routes shown reload from the change notice of each write. The crew's
/// steps at a stop are field steps: each keeps the moment it was made and waits in the field
/// queue while the backend cannot take it, shown as made on the route meanwhile.
class DailyRoutesNotifier {
public:
    /// `queue` gives the field queue when a stop's step is made: the planner, which makes none,
    /// does not start it.
    DailyRoutesNotifier(std::shared_ptr<DailyRoutesDatasource> datasource,
        std::function<std::shared_ptr<FieldActionQueue>()> queue);

    /// Filled with the day's activities of the assignee and crew, returning to its start.
    QCoro::Task<DailyRoute> createRoute(
        std::optional<qint64> assignedTo, QString routeDate, QList<qint64> crewUserIds = {});
    QCoro::Task<DailyRoute> updateRoute(QString routeId, DailyRouteChanges changes);
    QCoro::Task<> deleteRoute(QString routeId);
    /// The crew's start and end of the route are field steps too.
    QCoro::Task<> startRoute(QString routeId);
    QCoro::Task<> completeRoute(QString routeId);
    QCoro::Task<DailyRoute> optimizeRoute(QString routeId);
    QCoro::Task<DailyRoute> reorderStops(QString routeId, QStringList stopIds);
    QCoro::Task<DailyRoute> addStop(QString routeId, QString activityId);
    QCoro::Task<DailyRoute> removeStop(QString routeId, QString stopId);
    /// Each stop's step names the stop's activity, `activityId`.
    QCoro::Task<> navigateToStop(QString routeId, QString stopId, QString activityId);
    QCoro::Task<> startWorkAtStop(QString routeId, QString stopId, QString activityId);
    /// `skipSignOff`: the user chose to complete an install without its sign-off. The stop's job
    /// is completed with it. `madeAt`: when the crew tapped it, before the questions that
    /// followed (now, when not given).
    QCoro::Task<> completeStop(QString routeId, QString stopId, QString activityId,
        bool skipSignOff, std::optional<DateTime> madeAt = std::nullopt);
    /// An empty or absent reason sends none.
    QCoro::Task<> skipStop(QString routeId, QString stopId, QString activityId,
        std::optional<QString> reason, std::optional<DateTime> madeAt = std::nullopt);
    QCoro::Task<> autoPlanDay(QString date);

private:
    QCoro::Task<> routeStep(QString routeId, QString step);
    QCoro::Task<> stopStep(QString routeId, QString stopId, QString activityId, QString step,
        nlohmann::ordered_json body, std::optional<DateTime> madeAt = std::nullopt);

    std::shared_ptr<DailyRoutesDatasource> _datasource;
    std::function<std::shared_ptr<FieldActionQueue>()> _queue;
};

std::shared_ptr<DailyRoutesNotifier> createDailyRoutesNotifier(state::Ref &ref);
// Kept: the operations only write; they keep nothing the backend sends, so they read nothing.
inline const auto dailyRoutesNotifierProvider
    = state::provider(createDailyRoutesNotifier, state::Lifetime::KeepAlive);

/// The route's stops with the one at `from` moved to `to`, `to` counted before the move takes
/// it out (a list's drop position); the ids in their new order.
QStringList stopIdsAfterMove(const QList<DailyRouteStop> &stops, int from, int to);
