#include "presentation/features/calendar/route_info/activity_route_info_provider.h"

#include "core/services/geocoding_service_provider.h"
#include "data/datasources/geocoding/geocoding_datasource.h"
#include "data/datasources/geocoding/geocoding_datasource_provider.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/geocoding/geocoding_results.h"
#include "data/models/identity/user.h"
#include "presentation/common/calendar/calendar_data_provider.h"
#include "presentation/common/company/company_details_provider.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/maps/location_provider.h"

QCoro::Task<std::optional<ActivityRouteInfo>> buildActivityRouteInfo(
    state::Ref &ref, ActivityRouteInfoParams params)
{
    // Kept: no reads(...) of its own. The backend is asked only to place addresses and to draw
    // directions, which no write changes; the company and the day's activities come through
    // their own holders, whose change notices rebuild this one.
    const auto geocoder = ref.read(geocodingServiceProvider);
    const auto backend = ref.read(geocodingDataSourceProvider);
    ActivityRouteInfoSources sources;
    sources.geocode = [geocoder](QString address) -> QCoro::Task<std::optional<GeoPoint>> {
        const std::optional<GeocodingResult> found = co_await geocoder->geocode(address);
        if (!found)
            co_return std::nullopt;
        co_return GeoPoint { found->latitude, found->longitude };
    };
    sources.backendGeocode = [backend](QString address) -> QCoro::Task<std::optional<GeoPoint>> {
        const std::optional<GeocodingCoordinates> found = co_await backend->geocodeAddress(address);
        if (!found)
            co_return std::nullopt;
        co_return GeoPoint { found->latitude, found->longitude };
    };
    // The computation awaits these while the build runs, so they may watch through `ref`.
    sources.company = [&ref]() -> QCoro::Task<std::optional<Company>> {
        const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
        if (!companyId)
            co_return std::nullopt;
        co_return co_await ref.watchFuture(companyDetailsProvider(*companyId));
    };
    sources.directions
        = [backend](GeoPoint from, GeoPoint to) -> QCoro::Task<std::optional<RouteDirections>> {
        return backend->getDirections(from.latitude, from.longitude, to.latitude, to.longitude);
    };
    sources.dayActivities = [&ref](QDate day) -> QCoro::Task<QList<ScheduledActivity>> {
        const CalendarDays days
            = co_await ref.watchFuture(calendarDataProvider(calendarDataKey({}, day, day, {})));
        co_return days.value(day.toString(u"yyyy-MM-dd"));
    };
    // Read as it stands: a later position does not work the information out again.
    const auto here = ref.read(userLocationProvider);
    if (here.hasValue() && !here.value().isDefault)
        sources.userPosition = GeoPoint { here.value().latitude, here.value().longitude };
    co_return co_await computeActivityRouteInfo(std::move(params), std::move(sources));
}
