#pragma once

#include "core/utils/geo_point.h"
#include "data/models/calendar/route_stop.h"

#include <QDate>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <cstddef>
#include <functional>
#include <optional>

class QLocale;
struct GoogleCalendarEvent;
struct ScheduledActivity;

/// Whose day, and which: only the year, month and day count.
struct BestRouteParams {
    QDate date;
    std::optional<qint64> userId;

    bool operator==(const BestRouteParams &) const = default;
};

std::size_t qHash(const BestRouteParams &params, std::size_t seed = 0);

/// One day's stops in the order to drive them, from the user's position when known.
struct BestDayRoute {
    QList<RouteStop> stops;
    /// Neither coordinates nor an address, then those the geocoder could not place.
    QList<RouteStop> noAddressStops;
    double totalDistanceKm = 0;
    double estimatedMinutes = 0;
    QList<double> legDistancesKm;
    std::optional<double> startLatitude;
    std::optional<double> startLongitude;

    /// In miles and feet or kilometres and metres, its decimal as `numbers` writes it.
    [[nodiscard]] QString formattedDistance(bool imperial, const QLocale &numbers) const;
    /// "45 min", "1h 5min", "2h".
    [[nodiscard]] QString formattedDuration() const;
};

/// The day's stops: the activities of `userId` (assignee or participant; everyone's without
/// one) that are not cancelled, then the day's timed Google Calendar events that no activity of
/// the day mirrors.
QList<RouteStop> bestRouteStops(const QList<ScheduledActivity> &dayActivities,
    const QList<GoogleCalendarEvent> &events, const QString &dayText, std::optional<qint64> userId);

using BestRouteGeocode = std::function<QCoro::Task<std::optional<GeoPoint>>(QString)>;
using BestRouteLocate = std::function<QCoro::Task<std::optional<GeoPoint>>()>;

/// Places the stops that lack coordinates one after another, fixes the position meanwhile, and
/// orders the located stops with the route optimiser. Never fails.
QCoro::Task<BestDayRoute> computeBestDayRoute(
    QList<RouteStop> stops, BestRouteGeocode geocode, BestRouteLocate locate);
