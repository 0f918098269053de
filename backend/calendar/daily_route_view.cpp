/*
 * Builds the JSON answer for a driver's daily route from the stored route, its stops and the
 * activities behind them. The route walks its stops in stored order, resolves each to an activity,
 * borrows the project's address where the activity has none, and has the stop drawn up without
 * travel figures. It then fills those in from the distance to the last placed point, while adding
 * up the totals. Positions come from stored coordinates or else from the geocoder, and members
 * that cannot be known are answered as null.
 */
#include "backend/calendar/daily_route_view.h"

#include "backend/geocoding/geocoding.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Assumed for a stop whose activity gives no duration.
constexpr std::int64_t kDefaultWorkMinutes = 60;
// Turns kilometres into minutes: at this speed 10 km take 15 minutes.
constexpr double kAverageSpeedKmPerHour = 40.0;

// Blank parts are left out together with their comma: "12 Main St" with no city and state "TX"
// gives "12 Main St, TX".
std::string fullAddressOf(const Json &activity)
{
    QStringList parts;
    for (const char *key : { "address", "city", "state", "zip_code" }) {
        const QString part = fromStd(textOf(activity, key)).trimmed();
        if (!part.isEmpty())
            parts.append(part);
    }
    return toStd(parts.join(u", "_s));
}

// A directions link for the driver's maps application.
std::string directionsLink(const std::optional<GeoPoint> &point, const std::string &address)
{
    QUrlQuery query;
    query.addQueryItem(u"api"_s, u"1"_s);
    // Coordinates win over the address, as they need no interpreting by the maps application. The
    // fixed six decimals keep very small values out of exponent notation. With neither at hand the
    // link is empty, which the stop answers as null.
    if (point) {
        query.addQueryItem(u"destination"_s,
            QString::number(point->latitude, 'f', 6) + u','
                + QString::number(point->longitude, 'f', 6));
    } else if (!address.empty()) {
        query.addQueryItem(u"destination"_s, fromStd(address));
    } else {
        return {};
    }
    QUrl url(u"https://www.google.com/maps/dir/"_s);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded).toStdString();
}

std::optional<GeoPoint> startOf(const Json &route)
{
    const auto latitude = numberOf(route, "start_latitude");
    const auto longitude = numberOf(route, "start_longitude");
    // Half a pair is no point, so a route with only a latitude has no start.
    if (!latitude || !longitude)
        return std::nullopt;
    return GeoPoint { *latitude, *longitude };
}

double legKilometres(const GeoPoint &from, const GeoPoint &to)
{
    return kilometresBetween(from.latitude, from.longitude, to.latitude, to.longitude);
}

} // namespace

// Stored coordinates are taken first, and the geocoder is asked only when one of them is missing.
// The route asks for the same activity's point more than once, so this has to give the same answer
// each time for a stop and its leg to agree.
std::optional<GeoPoint> activityPoint(const Json &activity)
{
    const auto latitude = numberOf(activity, "latitude");
    const auto longitude = numberOf(activity, "longitude");
    if (latitude && longitude)
        return GeoPoint { *latitude, *longitude };
    // An address typed without a pick from the suggestions is placed as the geocoder places it.
    const std::string address = fullAddressOf(activity);
    if (address.empty())
        return std::nullopt;
    const auto point = Geocoding::pointOf(fromStd(address));
    if (!point)
        return std::nullopt;
    // The geocoder's pair holds the latitude first, then the longitude.
    return GeoPoint { point->first, point->second };
}

bool hasActivityAddress(const Json &activity)
{
    // A street address that the geocoder cannot place still counts. A city alone counts only if it
    // can be placed.
    return activityPoint(activity) || !fromStd(textOf(activity, "address")).trimmed().isEmpty();
}

Json placedActivity(Records &records, std::int64_t companyId, Json activity)
{
    // The activity's own address goes first; the project's is used only when there is none.
    if (hasActivityAddress(activity))
        return activity;
    const auto projectId = idOf(activity, "project_id");
    const auto project
        = projectId ? records.find(scopeOf(companyId, "projects"), *projectId) : std::nullopt;
    if (!project)
        return activity;
    // Only members the project really has are copied, so a null there does not wipe what the
    // activity holds. The change is made to the copy passed in, and the stored activity stays as
    // it was.
    for (const char *key : { "address", "city", "state", "zip_code", "latitude", "longitude" }) {
        if (const auto found = project->find(key); found != project->end() && !found->is_null())
            activity[key] = *found;
    }
    return activity;
}

std::string readableDistance(double kilometres)
{
    // Distances below one kilometre are given in whole metres: 0.85 reads "850 m", while 12.34
    // reads "12.3 km".
    if (kilometres < 1.0)
        return std::to_string(std::llround(kilometres * 1000)) + " m";
    return QString::number(kilometres, 'f', 1).toStdString() + " km";
}

std::string readableDuration(std::int64_t minutes)
{
    if (minutes < 60)
        return std::to_string(minutes) + " min";
    // Minutes are padded to two digits, so 125 reads "2h 05m".
    return QString::asprintf(
        "%lldh %02lldm", static_cast<long long>(minutes / 60), static_cast<long long>(minutes % 60))
        .toStdString();
}

std::int64_t drivingMinutes(double kilometres)
{
    if (kilometres <= 0)
        return 0;
    // A real distance costs at least one minute: 0.1 km would round to 0 but gives 1. Zero
    // distance was answered above.
    return std::max<std::int64_t>(1, std::llround(kilometres / kAverageSpeedKmPerHour * 60));
}

// Gives nothing for an id that does not parse or an activity no longer found; the route still
// shows such a stop. What it does give already has the project's address filled in where needed,
// so callers can read the address straight from it.
std::optional<Json> DailyRouteView::activity(const std::string &id) const
{
    const auto number = parseId(fromStd(id));
    if (!number)
        return std::nullopt;
    const auto found = _records.find(scopeOf(_companyId, "activities"), *number);
    if (!found)
        return std::nullopt;
    return placedActivity(_records, _companyId, *found);
}

Json DailyRouteView::person(std::int64_t userId) const
{
    return Json { { "id", userId }, { "name", userName(_db, userId) }, { "email", nullptr },
        { "avatar_url", nullptr } };
}

Json DailyRouteView::companyTypeName(const std::string &key) const
{
    // A built-in kind has no name here: the client names it in the user's language.
    ListQuery query;
    query.equals = { { "key", key } };
    query.limit = 1;
    const auto found = _records.list(scopeOf(_companyId, "company-activity-types"), query).items;
    return found.empty() ? Json() : textOrNull(found.front(), "name");
}

Json DailyRouteView::activityBrief(const Json &activity) const
{
    // Project and client each stay null unless their reference is set and the record is found, so
    // a dangling id does not fail the answer.
    Json project = nullptr;
    if (const auto projectId = idOf(activity, "project_id")) {
        if (const auto found = _records.find(scopeOf(_companyId, "projects"), *projectId)) {
            Json client = nullptr;
            if (const auto clientId = idOf(*found, "client_id")) {
                if (const auto owner = _records.find(scopeOf(_companyId, "clients"), *clientId))
                    client = Json { { "id", std::to_string(*clientId) },
                        { "name", textOf(*owner, "name") },
                        { "phone", textOrNull(*owner, "phone") },
                        { "email", textOrNull(*owner, "email") } };
            }
            const std::string title = textOf(*found, "title");
            project = Json { { "id", std::to_string(*projectId) },
                { "name", title.empty() ? textOf(*found, "name") : title },
                { "code", textOrNull(*found, "code") }, { "client", client },
                { "total_area_sqft",
                    numberOf(*found, "total_area_sqft") ? Json(*numberOf(*found, "total_area_sqft"))
                                                        : Json() } };
        }
    }
    const auto duration = numberOf(activity, "duration_minutes");
    return Json { { "id", textOf(activity, "id") }, { "type", textOf(activity, "type") },
        { "type_label", companyTypeName(textOf(activity, "type")) },
        { "color", textOrNull(activity, "color") }, { "status", textOrNull(activity, "status") },
        { "scheduled_time", textOrNull(activity, "scheduled_time") },
        { "duration_minutes", duration ? Json(std::llround(*duration)) : Json() },
        { "notes", textOrNull(activity, "notes") }, { "project", project } };
}

Json DailyRouteView::stop(const Json &stored, const std::string &routeId,
    const std::optional<Json> &activity, std::int64_t order) const
{
    // A stop whose activity is gone is drawn from an empty object: its duration falls back to 60
    // minutes and its `activity` is null, while its id, status and times still come from the
    // stored stop.
    const Json source = activity.value_or(Json::object());
    const auto point = activityPoint(source);
    const std::string full = fullAddressOf(source);
    const auto duration = numberOf(source, "duration_minutes");
    // Travel time and distance start as null because a stop does not know the one before it; the
    // route overwrites them when the leg can be measured.
    return Json { { "id", textOf(stored, "id") }, { "daily_route_id", routeId },
        { "scheduled_activity_id", textOf(stored, "scheduled_activity_id") },
        { "stop_order", order }, { "address", textOrNull(source, "address") },
        { "city", textOrNull(source, "city") }, { "state", textOrNull(source, "state") },
        { "zip_code", textOrNull(source, "zip_code") },
        { "full_address", full.empty() ? Json() : Json(full) },
        { "latitude", point ? Json(point->latitude) : Json() },
        { "longitude", point ? Json(point->longitude) : Json() },
        { "has_coordinates", point.has_value() },
        { "navigation_url",
            directionsLink(point, full).empty() ? Json() : Json(directionsLink(point, full)) },
        { "estimated_arrival", nullptr }, { "estimated_departure", nullptr },
        { "estimated_duration_minutes", duration ? std::llround(*duration) : kDefaultWorkMinutes },
        { "travel_time_from_previous_minutes", nullptr }, { "travel_time_human", nullptr },
        { "distance_from_previous_meters", nullptr }, { "distance_human", nullptr },
        { "navigated_at", stored.value("navigated_at", Json()) },
        { "actual_arrival", stored.value("actual_arrival", Json()) },
        { "actual_departure", stored.value("actual_departure", Json()) },
        { "skipped_at", stored.value("skipped_at", Json()) },
        { "status", stored.value("status", "pending") }, { "notes", stored.value("notes", Json()) },
        { "activity", activity ? activityBrief(*activity) : Json() } };
}

Json DailyRouteView::route(const Json &stored) const
{
    const std::string routeId = textOf(stored, "id");
    // Holds the last point that could be placed, beginning with the route's start if it has one.
    std::optional<GeoPoint> previous = startOf(stored);
    double kilometres = 0;
    std::int64_t travel = 0;
    std::int64_t work = 0;
    std::int64_t done = 0;
    bool measured = false;
    Json stops = Json::array();
    const Json storedStops = stored.value("stops", Json::array());
    for (const Json &entry : storedStops) {
        const auto source = activity(textOf(entry, "scheduled_activity_id"));
        // Stops are numbered from 1 by their place in the stored array. The count is read before
        // this stop is added, hence the plus one.
        Json shown = stop(entry, routeId, source, std::int64_t(stops.size()) + 1);
        const auto point = source ? activityPoint(*source) : std::nullopt;
        // A leg needs both ends. Without a start, the first placed stop therefore has no travel
        // figures and only serves as the origin of the next leg.
        if (point && previous) {
            const double leg = legKilometres(*previous, *point);
            kilometres += leg;
            measured = true;
            // Minutes are rounded leg by leg, so the total equals the sum of the figures shown.
            // Three legs of 0.4 km count 1 minute each and total 3, where 1.2 km in one piece
            // would give 2.
            travel += drivingMinutes(leg);
            shown["distance_from_previous_meters"] = std::llround(leg * 1000);
            shown["distance_human"] = readableDistance(leg);
            shown["travel_time_from_previous_minutes"] = drivingMinutes(leg);
            shown["travel_time_human"] = readableDuration(drivingMinutes(leg));
        }
        // A stop without a point leaves the origin alone: if B cannot be placed between A and C,
        // C's leg is measured from A.
        if (point)
            previous = point;
        // Read from the finished stop, so that an assumed duration of 60 minutes enters the total
        // as well.
        work += shown["estimated_duration_minutes"].get<std::int64_t>();
        const std::string status = shown["status"].get<std::string>();
        if (status == "completed" || status == "skipped")
            ++done;
        stops.push_back(std::move(shown));
    }
    const auto start = startOf(stored);
    // The way back counts in the totals but belongs to no stop. It need not set `measured`: given
    // a start, the first placed stop has already done so. If no stop was placed, the last point is
    // still the start itself.
    if (flagOf(stored, "return_to_start") && start && previous) {
        const double back = legKilometres(*previous, *start);
        kilometres += back;
        travel += drivingMinutes(back);
    }
    Json crew = Json::array();
    for (const Json &member : stored.value("crew_user_ids", Json::array())) {
        // Entries that are not integers are passed over.
        if (member.is_number_integer())
            crew.push_back(person(member.get<std::int64_t>()));
    }
    const auto assignee = idOf(stored, "assigned_to");
    const auto count = std::int64_t(stops.size());
    // A route without stops answers its totals as null rather than 0. With stops but no measured
    // leg, only the distance is null: two unplaced stops, one of 90 minutes and one without a
    // duration, still give 150 minutes, "2h 30m".
    const bool figures = count > 0;
    // No leg placed on the map measures nothing: the distance is unknown, not nought.
    const bool distance = figures && measured;
    // Progress counts skipped stops as done: of four stops, one completed and one skipped make 50.
    // An empty route gives 0 without dividing.
    return Json { { "id", routeId }, { "company_id", std::to_string(_companyId) },
        { "assigned_to", assignee ? Json(*assignee) : Json() },
        { "assigned_user", assignee ? person(*assignee) : Json() }, { "crew", crew },
        { "route_date", textOf(stored, "route_date") }, { "name", textOrNull(stored, "name") },
        { "start_address", textOrNull(stored, "start_address") },
        { "start_latitude", start ? Json(start->latitude) : Json() },
        { "start_longitude", start ? Json(start->longitude) : Json() }, { "end_address", nullptr },
        { "end_latitude", nullptr }, { "end_longitude", nullptr },
        { "return_to_start", stored.value("return_to_start", true) }, { "total_stops", count },
        { "total_distance_meters", distance ? Json(std::llround(kilometres * 1000)) : Json() },
        { "total_distance_human", distance ? Json(readableDistance(kilometres)) : Json() },
        { "total_duration_minutes", figures ? Json(travel + work) : Json() },
        { "total_duration_human", figures ? Json(readableDuration(travel + work)) : Json() },
        { "total_travel_minutes", figures ? Json(travel) : Json() },
        { "total_work_minutes", figures ? Json(work) : Json() }, { "route_polyline", nullptr },
        { "is_optimized", flagOf(stored, "is_optimized") },
        { "optimized_at", stored.value("optimized_at", Json()) },
        { "optimization_method", stored.value("optimization_method", Json()) },
        { "status", stored.value("status", "draft") },
        { "progress", count == 0 ? 0.0 : 100.0 * double(done) / double(count) },
        { "started_at", stored.value("started_at", Json()) },
        { "completed_at", stored.value("completed_at", Json()) },
        { "notes", textOrNull(stored, "notes") }, { "stops", stops },
        { "created_at", stored.value("created_at", Json()) },
        { "updated_at", stored.value("updated_at", Json()) } };
}

} // namespace backend
