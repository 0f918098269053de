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

namespace {

// What a holder answered, or how it failed.
template <typename T> struct Answer {
    T value {};
    std::exception_ptr failure;

    T get() const
    {
        if (failure)
            std::rethrow_exception(failure);
        return value;
    }
};

QCoro::Task<Answer<std::optional<Company>>> watchedCompany(state::Ref &ref)
{
    Answer<std::optional<Company>> answer;
    try {
        if (const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider))
            answer.value = co_await ref.watchFuture(companyDetailsProvider(*companyId));
    } catch (...) {
        answer.failure = std::current_exception();
    }
    co_return answer;
}

QCoro::Task<Answer<QList<ScheduledActivity>>> watchedDay(state::Ref &ref, QDate day)
{
    Answer<QList<ScheduledActivity>> answer;
    try {
        const CalendarDays days
            = co_await ref.watchFuture(calendarDataProvider(calendarDataKey({}, day, day, {})));
        answer.value = days.value(day.toString(u"yyyy-MM-dd"));
    } catch (...) {
        answer.failure = std::current_exception();
    }
    co_return answer;
}

} // namespace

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
    // Both holders are awaited before anything is worked out. One still loading rebuilds this
    // holder when it answers, which ends this build: it stops there, rather than reach for its
    // reference again, and its successor finds the answer ready. A failure is kept for the
    // computation, which logs and absorbs it.
    Answer<std::optional<Company>> company = co_await watchedCompany(ref);
    if (!ref.mounted())
        co_return std::nullopt;
    Answer<QList<ScheduledActivity>> day;
    if (params.date) {
        day = co_await watchedDay(ref, *params.date);
        if (!ref.mounted())
            co_return std::nullopt;
    }
    sources.company
        = [company]() -> QCoro::Task<std::optional<Company>> { co_return company.get(); };
    sources.directions
        = [backend](GeoPoint from, GeoPoint to) -> QCoro::Task<std::optional<RouteDirections>> {
        return backend->getDirections(from.latitude, from.longitude, to.latitude, to.longitude);
    };
    sources.dayActivities
        = [day](QDate) -> QCoro::Task<QList<ScheduledActivity>> { co_return day.get(); };
    // Read as it stands: a later position does not work the information out again.
    const auto here = ref.read(userLocationProvider);
    if (here.hasValue() && !here.value().isDefault)
        sources.userPosition = GeoPoint { here.value().latitude, here.value().longitude };
    co_return co_await computeActivityRouteInfo(std::move(params), std::move(sources));
}
