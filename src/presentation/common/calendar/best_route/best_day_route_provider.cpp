/*
 * Gathers what the best route of a day needs and runs the computation. It waits for the day's
 * activities, takes the Google Calendar events as they stand, merges both into stops and passes
 * these on with two functions, one that looks up an address and one that finds the starting
 * position. Whatever is watched here makes the route be worked out again on a change, while the
 * services are just read.
 */
#include "presentation/common/calendar/best_route/best_day_route_provider.h"

#include "core/services/geocoding_service_provider.h"
#include "core/services/os_permissions.h"
#include "core/services/os_permissions_provider.h"
#include "core/services/position_source_provider.h"
#include "core/utils/time/date_format_context.h"
#include "presentation/common/calendar/calendar_data_provider.h"
#include "presentation/common/calendar/google_calendar_providers.h"

#include <chrono>

namespace {

// The route waits for the fix before the stops are ordered, so a longer limit can hold up the
// whole result.
constexpr std::chrono::seconds kBestRouteFixLimit { 5 };

// The position only when access is already granted; never asked for here.
QCoro::Task<std::optional<GeoPoint>> bestRouteStart(
    std::shared_ptr<OsPermissions> permissions, std::shared_ptr<PositionSource> positions)
{
    // computeBestDayRoute awaits this without a catch of its own, so an exception let through
    // would cost the user the whole route instead of just its starting point.
    try {
        const LocationPermission permission = co_await permissions->checkLocationPermission();
        if (!grantsLocation(permission))
            co_return std::nullopt;
        const PositionFix fix = co_await positions->currentPosition(kBestRouteFixLimit);
        co_return GeoPoint { fix.latitude, fix.longitude };
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
}

} // namespace

QCoro::Task<BestDayRoute> buildBestDayRoute(state::Ref &ref, BestRouteParams params)
{
    // This one text is the events' range, the key into the loaded days and the date the events are
    // compared with, so all three must keep the same format.
    const QString day = DateFormatContext::formatForApi(QDateTime(params.date, QTime(12, 0)));
    const CalendarDays days = co_await ref.watchFuture(
        calendarDataProvider(calendarDataKey({}, params.date, params.date, {})));
    // Read without waiting: while they load, or when they failed, there are none.
    const auto events = ref.watch(googleCalendarEventsProvider({ day, day }));
    const QList<RouteStop> stops = bestRouteStops(days.value(day),
        events.hasValue() ? events.value() : QList<GoogleCalendarEvent>(), day, params.userId);
    const auto geocoder = ref.read(geocodingServiceProvider);
    const auto permissions = ref.read(osPermissionsProvider);
    const auto positions = ref.read(positionSourceProvider);
    // The geocoding lambda is a coroutine, and its captures live in the lambda, not in the task it
    // returns. computeBestDayRoute keeps it as a by-value parameter for its whole run, which keeps
    // the geocoder reachable across each wait.
    auto computing = computeBestDayRoute(
        stops,
        [geocoder](QString address) -> QCoro::Task<std::optional<GeoPoint>> {
            const std::optional<GeocodingResult> found = co_await geocoder->geocode(address);
            if (!found)
                co_return std::nullopt;
            co_return GeoPoint { found->latitude, found->longitude };
        },
        [permissions, positions] { return bestRouteStart(permissions, positions); });
    co_return co_await std::move(computing);
}
