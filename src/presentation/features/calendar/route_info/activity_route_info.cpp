/*
 * Works out where an activity is, how long the drive to it takes and what else is booked that day,
 * asking for all outside data through the functions in ActivityRouteInfoSources.
 * computeActivityRouteInfo runs the steps in order: destination, company, starting point, drive,
 * same-day list. The company comes early because its point serves both as a possible start and as
 * the origin of the same-day distances. Without a destination there is no result; later steps that
 * fail leave their part of the info empty or estimated.
 */
#include "presentation/features/calendar/route_info/activity_route_info.h"

#include "core/errors/error_messages.h"
#include "core/services/route_optimizer_service.h"
#include "core/utils/debug_log.h"
#include "core/utils/numbers/distance_utils.h"
#include "data/labels/calendar_labels.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/geocoding/geocoding_results.h"
#include "data/models/identity/user.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr double kNearActivityKm = 55;
constexpr double kAwayFromCompanyKm = 1;
constexpr double kAverageDrivingKmh = 40;

// Call it only inside a catch block: it reads the exception being handled, and there is none
// elsewhere.
void logRouteInfoFailure(const QString &what)
{
    debugLog(u"[ActivityRouteInfo] "_s + what + friendlyErrorMessage(std::current_exception()));
}

// Missing and empty parts are skipped, so a street and a state alone give "street, state" without
// a doubled comma. The result is empty when the company has none of them.
QString joinedCompanyAddress(const Company &company)
{
    QStringList parts;
    for (const std::optional<QString> &part :
        { company.address, company.city, company.state, company.zipCode }) {
        if (part && !part->isEmpty())
            parts.append(*part);
    }
    return parts.join(u", "_s);
}

double roundedTo3(double degrees)
{
    return std::round(degrees * 1000) / 1000;
}

// The defaults are also the answer for no company and for a failed lookup: no point, no address,
// miles.
struct CompanyPart {
    std::optional<GeoPoint> point;
    std::optional<QString> address;
    bool useMiles = true;
};

// Tries the cheapest source first: stored coordinates, then geocode, then the backend. Both
// coordinates are needed; a latitude alone is ignored. Just the backend call is guarded, which
// relies on geocode answering none instead of throwing.
QCoro::Task<std::optional<GeoPoint>> routeDestination(
    const ActivityRouteInfoParams &params, const ActivityRouteInfoSources &sources)
{
    if (params.latitude && params.longitude)
        co_return GeoPoint { *params.latitude, *params.longitude };
    if (std::optional<GeoPoint> found = co_await sources.geocode(params.address))
        co_return found;
    try {
        co_return co_await sources.backendGeocode(params.address);
    } catch (...) {
        logRouteInfoFailure(u"Backend geocoding fallback failed: "_s);
    }
    co_return std::nullopt;
}

QCoro::Task<CompanyPart> routeCompany(const ActivityRouteInfoSources &sources)
{
    CompanyPart part;
    try {
        const std::optional<Company> company = co_await sources.company();
        if (!company)
            co_return part;
        part.address = joinedCompanyAddress(*company);
        // Miles apply when the company has no delivery options; once it has them, any unit other
        // than "mi" turns miles off.
        part.useMiles = !company->deliveryOptions
            || company->deliveryOptions->deliveryDistanceUnit == u"mi"_s;
        if (company->latitude && company->longitude)
            part.point = GeoPoint { *company->latitude, *company->longitude };
        else if (!part.address->isEmpty())
            part.point = co_await sources.geocode(*part.address);
    } catch (...) {
        logRouteInfoFailure(u"Error fetching company: "_s);
        // Throws away what was already filled in, so a failure after the address was set does not
        // leave a half-filled part.
        part = CompanyPart {};
    }
    co_return part;
}

// The user's own position when it is near the activity and away from the company.
std::optional<GeoPoint> userStart(const std::optional<GeoPoint> &user, const GeoPoint &destination,
    const std::optional<GeoPoint> &company)
{
    if (!user)
        return std::nullopt;
    const GeoPoint here = *user;
    const double toActivity = RouteOptimizerService::haversineDistance(here, destination);
    // With no company point the distance counts as infinite, so nearness to the activity alone
    // decides.
    const double toCompany = company ? RouteOptimizerService::haversineDistance(here, *company)
                                     : std::numeric_limits<double>::infinity();
    // Both limits are exact: 55 km still counts as near, and 1 km still counts as being at the
    // company. A user 30 km from the activity but 0.5 km from the company gets none, and the drive
    // starts at the company.
    if (toActivity <= kNearActivityKm && toCompany > kAwayFromCompanyKm)
        return here;
    return std::nullopt;
}

// The references must outlive each suspension. They do because computeActivityRouteInfo awaits
// this at once and holds both objects in its own frame.
QCoro::Task<> fillDrive(
    ActivityRouteInfo &info, GeoPoint start, bool fromUser, const ActivityRouteInfoSources &sources)
{
    // The user's own position goes out only to the nearest hundred metres or so.
    const GeoPoint sent
        = fromUser ? GeoPoint { roundedTo3(start.latitude), roundedTo3(start.longitude) } : start;
    std::optional<RouteDirections> directions;
    try {
        directions = co_await sources.directions(sent, info.destination);
    } catch (...) {
        logRouteInfoFailure(u"Directions failed: "_s);
    }
    // An answer with fewer than two points cannot be drawn, so its distance and time are dropped
    // too and the straight-line estimate below is used, as after a failure.
    if (directions && directions->points.size() >= 2) {
        info.distanceKm = directions->distanceMeters / 1000;
        // Rounds to the nearest minute, halves upwards: 150 seconds give 3 minutes.
        info.durationMinutes = std::llround(double(directions->durationSeconds) / 60);
        for (const auto &[latitude, longitude] : directions->points)
            info.routePath.append(GeoPoint { latitude, longitude });
        co_return;
    }
    // Measured from the exact start, since nothing is sent out here. At 40 km/h, 20 km give 30
    // minutes; routePath stays empty.
    const double straight = RouteOptimizerService::haversineDistance(start, info.destination);
    info.distanceKm = straight;
    info.durationMinutes = std::llround(straight / kAverageDrivingKmh * 60);
}

SameDayActivity sameDayEntry(const ScheduledActivity &activity)
{
    SameDayActivity entry { .id = activity.id,
        .type = activity.type,
        .typeKey = activity.typeKey,
        .status = activity.status,
        .address = activity.fullAddress(),
        .time = activityTimeRange(activity) };
    if (activity.project)
        entry.projectTitle = activity.project->title;
    return entry;
}

QCoro::Task<> fillSameDay(ActivityRouteInfo &info, const ActivityRouteInfoParams &params,
    const ActivityRouteInfoSources &sources)
{
    try {
        // The date must be set; the caller checks it before coming here.
        const QList<ScheduledActivity> day = co_await sources.dayActivities(*params.date);
        for (const ScheduledActivity &activity : day) {
            if (activity.id == params.activityId
                || activity.status == ScheduledActivityStatus::Cancelled
                || activity.fullAddress().isEmpty())
                continue;
            SameDayActivity entry = sameDayEntry(activity);
            // Distances are measured from the company, so without its point no address is
            // geocoded.
            if (info.company) {
                if (const std::optional<GeoPoint> point = co_await sources.geocode(entry.address))
                    entry.distanceKm
                        = RouteOptimizerService::haversineDistance(*info.company, *point);
            }
            info.sameDayActivities.append(std::move(entry));
        }
    } catch (...) {
        // Entries added before the failure are kept and still sorted below.
        logRouteInfoFailure(u"Error fetching same-day activities: "_s);
    }
    if (!info.company)
        co_return;
    // Nearest first, with entries of unknown distance last in the day's own order, which the
    // stable sort keeps: 7, none, 3 becomes 3, 7, none.
    std::stable_sort(info.sameDayActivities.begin(), info.sameDayActivities.end(),
        [](const SameDayActivity &a, const SameDayActivity &b) {
            if (a.distanceKm && b.distanceKm)
                return *a.distanceKm < *b.distanceKm;
            return a.distanceKm.has_value() && !b.distanceKm.has_value();
        });
}

} // namespace

std::optional<ActivityRouteInfoParams> ActivityRouteInfoParams::of(
    const ScheduledActivity &activity)
{
    const QString address = activity.fullAddress();
    if (address.isEmpty() && !(activity.latitude && activity.longitude))
        return std::nullopt;
    ActivityRouteInfoParams params { .activityId = activity.id,
        .address = address,
        .latitude = activity.latitude,
        .longitude = activity.longitude };
    if (activity.scheduledDate)
        params.date = QDate::fromString(activity.scheduledDate->toIsoDate(), Qt::ISODate);
    return params;
}

// Hashes just the fields that operator== compares. Adding the date or the point would give equal
// keys different hashes and break lookups.
std::size_t qHash(const ActivityRouteInfoParams &params, std::size_t seed)
{
    return qHashMulti(seed, params.activityId, params.address);
}

QString ActivityRouteInfo::formattedDistance(const QLocale &numbers) const
{
    return distanceKm ? DistanceUtils::formatDistance(useMiles, *distanceKm, numbers) : QString();
}

QString ActivityRouteInfo::formattedDuration() const
{
    return durationMinutes ? u"~"_s + DistanceUtils::formatDuration(*durationMinutes) : QString();
}

// The parameters are taken by value so that the coroutine owns them across its suspensions;
// references could dangle once the caller moves on.
QCoro::Task<std::optional<ActivityRouteInfo>> computeActivityRouteInfo(
    ActivityRouteInfoParams params, ActivityRouteInfoSources sources)
{
    const bool located = params.latitude && params.longitude;
    if (params.address.trimmed().isEmpty() && !located)
        co_return std::nullopt;
    const std::optional<GeoPoint> destination = co_await routeDestination(params, sources);
    if (!destination)
        co_return std::nullopt;
    ActivityRouteInfo info { .destination = *destination };
    const CompanyPart company = co_await routeCompany(sources);
    info.company = company.point;
    info.companyAddress = company.address;
    info.useMiles = company.useMiles;
    const std::optional<GeoPoint> fromUser
        = userStart(sources.userPosition, *destination, company.point);
    info.fromCurrentLocation = fromUser.has_value();
    // The user's position wins over the company's. With neither, the distance and the time stay
    // none and both formatted texts are empty.
    if (const std::optional<GeoPoint> start = fromUser ? fromUser : company.point)
        co_await fillDrive(info, *start, fromUser.has_value(), sources);
    if (params.date)
        co_await fillSameDay(info, params, sources);
    co_return info;
}
