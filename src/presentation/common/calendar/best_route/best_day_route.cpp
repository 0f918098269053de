/*
 * Turns a day's activities and calendar events into a list of stops, then into a drive in order.
 * The stops are first filtered and merged without any lookup; the caller then passes that list on
 * to be placed on the map and ordered. Geocoding and positioning come in as functions, so the
 * ordering step knows nothing of the services behind them. A stop that cannot be placed is kept
 * aside rather than dropped.
 */
#include "presentation/common/calendar/best_route/best_day_route.h"

#include "core/services/route_optimizer_service.h"
#include "core/utils/numbers/distance_utils.h"
#include "data/models/calendar/google_calendar_event.h"
#include "data/models/calendar/scheduled_activity.h"

#include <QHash>
#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

bool placeable(const RouteStop &stop)
{
    // One coordinate without the other does not count, and an address of spaces is taken as no
    // address.
    return (stop.latitude && stop.longitude)
        || (stop.address && !stop.address->trimmed().isEmpty());
}

bool forPerson(const ScheduledActivity &activity, qint64 userId)
{
    if (activity.assignedTo == userId)
        return true;
    // Participants carry their id as text, so the number is written out once here and compared as
    // digits.
    const QString id = QString::number(userId);
    return std::any_of(activity.participants.cbegin(), activity.participants.cend(),
        [&id](const User &participant) { return participant.id == id; });
}

} // namespace

std::size_t qHash(const BestRouteParams &params, std::size_t seed)
{
    return qHashMulti(seed, params.date.year(), params.date.month(), params.date.day(),
        params.userId.value_or(-1));
}

QString BestDayRoute::formattedDistance(bool imperial, const QLocale &numbers) const
{
    return DistanceUtils::formatDistance(imperial, totalDistanceKm, numbers);
}

QString BestDayRoute::formattedDuration() const
{
    // Rounds to the nearest whole minute: 44.5 becomes 45.
    return DistanceUtils::formatDuration(std::llround(estimatedMinutes));
}

QList<RouteStop> bestRouteStops(const QList<ScheduledActivity> &dayActivities,
    const QList<GoogleCalendarEvent> &events, const QString &dayText, std::optional<qint64> userId)
{
    QList<ScheduledActivity> kept;
    for (const ScheduledActivity &activity : dayActivities) {
        if (!userId || forPerson(activity, *userId))
            kept.append(activity);
    }
    QSet<QString> mirrored;
    // Gathered before the cancelled activities are left out, so the calendar copy of a cancelled
    // activity does not come back as a stop of its own.
    for (const ScheduledActivity &activity : std::as_const(kept)) {
        for (const QString &eventId : activity.googleEventIds())
            mirrored.insert(eventId);
    }
    QList<RouteStop> stops;
    for (const ScheduledActivity &activity : std::as_const(kept)) {
        if (activity.status != ScheduledActivityStatus::Cancelled)
            stops.append(RouteStop::fromActivity(activity));
    }
    for (const GoogleCalendarEvent &event : events) {
        // The dates are compared as text, so dayText must be written the way startDate() writes
        // it.
        if (event.allDay || event.startDate() != dayText || mirrored.contains(event.id))
            continue;
        stops.append(RouteStop::fromGoogleEvent(event));
    }
    return stops;
}

QCoro::Task<BestDayRoute> computeBestDayRoute(
    QList<RouteStop> stops, BestRouteGeocode geocode, BestRouteLocate locate)
{
    BestDayRoute route;
    QList<RouteStop> candidates;
    for (const RouteStop &stop : stops) {
        if (placeable(stop))
            candidates.append(stop);
        else
            route.noAddressStops.append(stop);
    }
    // Leaves before locate is called, so a day with no stop to place never asks for a position.
    if (candidates.isEmpty())
        co_return route;
    // The fix is asked for now and comes in while the addresses are looked up.
    auto locating = locate();
    QList<RouteStop> located;
    for (RouteStop stop : std::as_const(candidates)) {
        if (stop.latitude && stop.longitude) {
            located.append(stop);
            continue;
        }
        auto looking = geocode(stop.address.value_or(QString()));
        const std::optional<GeoPoint> point = co_await std::move(looking);
        if (!point) {
            route.noAddressStops.append(stop);
            continue;
        }
        stop.latitude = point->latitude;
        stop.longitude = point->longitude;
        located.append(stop);
    }
    // Nothing to drive to: the fix is not waited for.
    if (located.isEmpty())
        co_return route;
    const std::optional<GeoPoint> start = co_await std::move(locating);
    QList<GeoPoint> points;
    // Both coordinates are set on each located stop by now, which the dereference relies on.
    // Points and located share their indices.
    for (const RouteStop &stop : std::as_const(located))
        points.append(*stop.geoPoint());
    const OptimizedRouteResult tour = RouteOptimizerService::optimize(start, points);
    // The indices point into located: 2, 0, 1 puts its third stop first.
    for (const int index : tour.orderedIndices)
        route.stops.append(located.at(index));
    route.totalDistanceKm = tour.totalDistanceKm;
    route.estimatedMinutes = tour.estimatedMinutes();
    route.legDistancesKm = tour.legDistancesKm;
    if (start) {
        route.startLatitude = start->latitude;
        route.startLongitude = start->longitude;
    }
    co_return route;
}
