#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/calendar/daily_route.h"
#include "data/models/calendar/daily_route_requests.h"
#include "data/models/calendar/scheduled_activity.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// The daily routes of the company's crews, their stops and the day's unrouted activities.
/// Dates are plain dates (yyyy-MM-dd); ids are put in paths as they stand.
class DailyRoutesDatasource : public BaseDataSource {
public:
    explicit DailyRoutesDatasource(std::shared_ptr<ApiClient> client);

    /// The routes from `startDate` to `endDate` (that day alone without one), of one user when
    /// given.
    virtual QCoro::Task<QList<DailyRoute>> getRoutes(
        QString startDate, std::optional<QString> endDate, std::optional<qint64> assignedTo);
    virtual QCoro::Task<DailyRoute> getRoute(QString id);
    /// The activities of the day that are in no route yet, of one user when given.
    virtual QCoro::Task<QList<ScheduledActivity>> getAvailableActivities(
        QString date, std::optional<qint64> assignedTo);
    virtual QCoro::Task<DailyRouteSummary> getSummary(QString date);

    virtual QCoro::Task<DailyRoute> createRoute(NewDailyRoute route);
    virtual QCoro::Task<DailyRoute> updateRoute(QString id, DailyRouteChanges changes);
    virtual QCoro::Task<> deleteRoute(QString id);
    /// "start", "complete" or "optimize".
    virtual QCoro::Task<DailyRoute> routeAction(QString id, QString action);
    /// The crew's "start" or "complete" of the route, with `body` as the request's object (the
    /// moments it was made and sent at); sent under `idempotencyKey` so that the backend
    /// carries it out once.
    virtual QCoro::Task<DailyRoute> routeStep(
        QString id, QString action, Json body, QByteArray idempotencyKey);
    /// Every stop id of the route, in the new order.
    virtual QCoro::Task<DailyRoute> reorderStops(QString id, QStringList stopIds);
    virtual QCoro::Task<DailyRoute> addStop(QString id, QString activityId);
    virtual QCoro::Task<DailyRoute> removeStop(QString id, QString stopId);
    /// "navigate", "start", "complete" or "skip", with `body` as the request's object; sent
    /// under `idempotencyKey`, when given, so that the backend carries it out once.
    virtual QCoro::Task<DailyRouteStop> stopAction(
        QString id, QString stopId, QString action, Json body, QByteArray idempotencyKey = {});
    virtual QCoro::Task<> autoPlanDay(QString date);

private:
    std::shared_ptr<ApiClient> _client;
};
