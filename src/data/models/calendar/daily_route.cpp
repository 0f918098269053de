/*
 * Converts a day's driving routes between JSON and nested value types, and derives the crew names,
 * a short crew label and the number of completed stops. A summary holds routes, a route holds
 * people and stops, and a stop can lead through its activity and project down to the client. Each
 * level has its own field table, which its reading, writing, text and hash functions share, so a
 * new member needs an entry there as well as in the header. The derived values are computed anew
 * on each call from the lists in the route and are not stored.
 */
#include "data/models/calendar/daily_route.h"

#include "data/models/calendar/calendar_record_failure.h"

#include <algorithm>

using jsonio::Json;

namespace {

// The return type is deduced from the table, so this function and the ones like it must be defined
// above the code that calls them. The table is a function-local static: it is built on the first
// call, and later calls get a reference to the same one.
const auto &routeAssignedUserFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = RouteAssignedUser;
    // The user's id is read as a number, unlike the text ids of clients, projects, activities,
    // stops and routes.
    static const auto fields = describe("RouteAssignedUser", field("id", &R::id, readInt),
        field("name", &R::name, readString), field("email", &R::email, readOptionalString),
        field("avatar_url", &R::avatarUrl, readOptionalString));
    return fields;
}

const auto &routeStopClientFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = RouteStopClient;
    static const auto fields = describe("RouteStopClient", field("id", &R::id, readString),
        field("name", &R::name, readString), field("phone", &R::phone, readOptionalString),
        field("email", &R::email, readOptionalString));
    return fields;
}

const auto &routeStopProjectFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = RouteStopProject;
    // The client is an optional nested record, so a project without one stays distinct from a
    // project whose client has empty texts.
    static const auto fields = describe("RouteStopProject", field("id", &R::id, readString),
        field("name", &R::name, readString), field("code", &R::code, readOptionalString),
        field("client", &R::client, readOptionalRecord<RouteStopClient>),
        field("total_area_sqft", &R::totalAreaSqft, readOptionalDouble));
    return fields;
}

const auto &routeStopActivityFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = RouteStopActivity;
    // Type and status are read as plain text and not matched against an enum, so a kind that a
    // company defined itself needs no change here. Only the id and the type use a reader that is
    // not optional.
    static const auto fields = describe("RouteStopActivity", field("id", &R::id, readString),
        field("type", &R::type, readString), field("type_label", &R::typeLabel, readOptionalString),
        field("color", &R::color, readOptionalString),
        field("status", &R::status, readOptionalString),
        field("scheduled_time", &R::scheduledTime, readOptionalString),
        field("duration_minutes", &R::durationMinutes, readOptionalInt),
        field("notes", &R::notes, readOptionalString),
        field("project", &R::project, readOptionalRecord<RouteStopProject>));
    return fields;
}

const auto &dailyRouteStopFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = DailyRouteStop;
    // The status goes through the enum name table, with Pending as the fallback, the same value
    // the member starts with. Times stay text and are not parsed here. The readable travel time
    // and distance have keys of their own and are not worked out from the minutes and metres, so
    // changing a number in code leaves its text as it was.
    static const auto fields = describe("DailyRouteStop", field("id", &R::id, readString),
        field("daily_route_id", &R::dailyRouteId, readString),
        field("scheduled_activity_id", &R::scheduledActivityId, readString),
        field("stop_order", &R::stopOrder, readInt),
        field("address", &R::address, readOptionalString),
        field("city", &R::city, readOptionalString), field("state", &R::state, readOptionalString),
        field("zip_code", &R::zipCode, readOptionalString),
        field("full_address", &R::fullAddress, readOptionalString),
        field("latitude", &R::latitude, readOptionalDouble),
        field("longitude", &R::longitude, readOptionalDouble),
        field("has_coordinates", &R::hasCoordinates, readBoolOr, false),
        field("navigation_url", &R::navigationUrl, readOptionalString),
        field("estimated_arrival", &R::estimatedArrival, readOptionalString),
        field("estimated_departure", &R::estimatedDeparture, readOptionalString),
        field("estimated_duration_minutes", &R::estimatedDurationMinutes, readOptionalInt),
        field("travel_time_from_previous_minutes", &R::travelTimeFromPreviousMinutes,
            readOptionalInt),
        field("travel_time_human", &R::travelTimeHuman, readOptionalString),
        field("distance_from_previous_meters", &R::distanceFromPreviousMeters, readOptionalInt),
        field("distance_human", &R::distanceHuman, readOptionalString),
        field("navigated_at", &R::navigatedAt, readOptionalString),
        field("actual_arrival", &R::actualArrival, readOptionalString),
        field("actual_departure", &R::actualDeparture, readOptionalString),
        enumField("status", &R::status, enumNames("RouteStopStatus", kRouteStopStatusNames),
            RouteStopStatus::Pending),
        field("notes", &R::notes, readOptionalString),
        field("activity", &R::activity, readOptionalRecord<RouteStopActivity>),
        field("created_at", &R::createdAt, readOptionalString),
        field("updated_at", &R::updatedAt, readOptionalString));
    return fields;
}

const auto &dailyRouteFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = DailyRoute;
    // The fallbacks match the header's initialisers: return to start is on, the route is not
    // optimized and the status is Draft. Keep the two in step. The stop total and the progress are
    // read from their own keys and not worked out from the stops, so code that edits `stops` must
    // set them itself if they are to agree.
    static const auto fields = describe("DailyRoute", field("id", &R::id, readString),
        field("company_id", &R::companyId, readString),
        field("assigned_to", &R::assignedTo, readOptionalInt),
        field("assigned_user", &R::assignedUser, readOptionalRecord<RouteAssignedUser>),
        field("crew", &R::crew, readRecordList<RouteAssignedUser>),
        field("route_date", &R::routeDate, readString), field("name", &R::name, readOptionalString),
        field("start_address", &R::startAddress, readOptionalString),
        field("start_latitude", &R::startLatitude, readOptionalDouble),
        field("start_longitude", &R::startLongitude, readOptionalDouble),
        field("end_address", &R::endAddress, readOptionalString),
        field("end_latitude", &R::endLatitude, readOptionalDouble),
        field("end_longitude", &R::endLongitude, readOptionalDouble),
        field("return_to_start", &R::returnToStart, readBoolOr, true),
        field("total_stops", &R::totalStops, readIntOr, 0),
        field("total_distance_meters", &R::totalDistanceMeters, readOptionalInt),
        field("total_distance_human", &R::totalDistanceHuman, readOptionalString),
        field("total_duration_minutes", &R::totalDurationMinutes, readOptionalInt),
        field("total_duration_human", &R::totalDurationHuman, readOptionalString),
        field("total_travel_minutes", &R::totalTravelMinutes, readOptionalInt),
        field("total_work_minutes", &R::totalWorkMinutes, readOptionalInt),
        field("route_polyline", &R::routePolyline, readOptionalString),
        field("is_optimized", &R::isOptimized, readBoolOr, false),
        field("optimized_at", &R::optimizedAt, readOptionalString),
        field("optimization_method", &R::optimizationMethod, readOptionalString),
        enumField("status", &R::status, enumNames("DailyRouteStatus", kDailyRouteStatusNames),
            DailyRouteStatus::Draft),
        field("progress", &R::progress, readDoubleOr, 0.0),
        field("started_at", &R::startedAt, readOptionalString),
        field("completed_at", &R::completedAt, readOptionalString),
        field("notes", &R::notes, readOptionalString),
        field("stops", &R::stops, readRecordList<DailyRouteStop>),
        field("created_at", &R::createdAt, readOptionalString),
        field("updated_at", &R::updatedAt, readOptionalString));
    return fields;
}

const auto &dailyRouteSummaryFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = DailyRouteSummary;
    // Totals come from their own keys and are not added up from the routes. The counts fall back
    // to 0, so a 0 here can also stand for a total that was not given, whereas the optional totals
    // of a route keep that difference.
    static const auto fields = describe("DailyRouteSummary", field("date", &R::date, readString),
        field("total_routes", &R::totalRoutes, readIntOr, 0),
        field("total_activities", &R::totalActivities, readIntOr, 0),
        field("activities_assigned", &R::activitiesAssigned, readIntOr, 0),
        field("activities_unassigned", &R::activitiesUnassigned, readIntOr, 0),
        field("total_distance_km", &R::totalDistanceKm, readDoubleOr, 0.0),
        field("total_duration_hours", &R::totalDurationHours, readDoubleOr, 0.0),
        field("routes", &R::routes, readRecordList<DailyRoute>));
    return fields;
}

} // namespace

// Names are compared as text and not by user id, so a driver who is also listed in the crew
// appears once. Driver Ana with a crew of Ana, an unnamed member and Ben gives Ana, Ben.
QStringList DailyRoute::crewNames() const
{
    QStringList names;
    // The optional is tested before its name is read, because a route can have no assigned user.
    // The driver goes in first, so that crewLabel starts with that name.
    if (assignedUser && !assignedUser->name.isEmpty())
        names.append(assignedUser->name);
    for (const RouteAssignedUser &member : crew) {
        // The search covers the names gathered so far, which include the driver's, so this one
        // test drops repeats of the driver and repeats within the crew.
        if (!member.name.isEmpty() && !names.contains(member.name))
            names.append(member.name);
    }
    return names;
}

// Builds on crewNames, so empty and repeated names are already gone and do not add to the number
// at the end.
QString DailyRoute::crewLabel() const
{
    const QStringList names = crewNames();
    // Covers two cases at once: value(0) gives the only name, or an empty string when the list is
    // empty, where names[0] would be out of range.
    if (names.size() <= 1)
        return names.value(0);
    // At least two names are left at this point, so both indexes exist.
    QString label = names[0] + QStringLiteral(" + ") + names[1];
    // The number counts the people not named: five names give "Ana + Ben +3", three give "Ana +
    // Ben +1", and exactly two get no suffix.
    if (names.size() > 2)
        label += QStringLiteral(" +") + QString::number(names.size() - 2);
    return label;
}

// Goes by the status alone, so a stop with an actual departure but another status is not counted.
// Stops with the statuses pending, completed, skipped, completed give 2, and a route without stops
// gives 0. The list is walked on each call.
qint64 DailyRoute::completedStopsCount() const
{
    return std::count_if(stops.begin(), stops.end(),
        [](const DailyRouteStop &stop) { return stop.status == RouteStopStatus::Completed; });
}

// Reading goes through the calendar's shared record reader, as it does for the other types here,
// so the handling of bad input lies in one place.
RouteAssignedUser RouteAssignedUser::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, routeAssignedUserFields());
}

Json RouteAssignedUser::toJson() const
{
    return recordfields::writeFields(*this, routeAssignedUserFields());
}

QString RouteAssignedUser::toText() const
{
    return recordfields::textFields(*this, routeAssignedUserFields());
}

// Must agree with the defaulted ==: values that compare equal need equal hashes for the same seed,
// or lookups in QHash and QSet miss them. The table lists each member that == compares.
std::size_t qHash(const RouteAssignedUser &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, routeAssignedUserFields());
}

RouteStopClient RouteStopClient::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, routeStopClientFields());
}

Json RouteStopClient::toJson() const
{
    return recordfields::writeFields(*this, routeStopClientFields());
}

QString RouteStopClient::toText() const
{
    return recordfields::textFields(*this, routeStopClientFields());
}

std::size_t qHash(const RouteStopClient &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, routeStopClientFields());
}

RouteStopProject RouteStopProject::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, routeStopProjectFields());
}

// Writes from the table that fromJson reads with, so a renamed key changes in both directions at
// once.
Json RouteStopProject::toJson() const
{
    return recordfields::writeFields(*this, routeStopProjectFields());
}

QString RouteStopProject::toText() const
{
    return recordfields::textFields(*this, routeStopProjectFields());
}

std::size_t qHash(const RouteStopProject &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, routeStopProjectFields());
}

RouteStopActivity RouteStopActivity::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, routeStopActivityFields());
}

Json RouteStopActivity::toJson() const
{
    return recordfields::writeFields(*this, routeStopActivityFields());
}

QString RouteStopActivity::toText() const
{
    return recordfields::textFields(*this, routeStopActivityFields());
}

std::size_t qHash(const RouteStopActivity &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, routeStopActivityFields());
}

// The activity, project and client inside the stop are read as part of this call.
DailyRouteStop DailyRouteStop::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, dailyRouteStopFields());
}

Json DailyRouteStop::toJson() const
{
    return recordfields::writeFields(*this, dailyRouteStopFields());
}

QString DailyRouteStop::toText() const
{
    return recordfields::textFields(*this, dailyRouteStopFields());
}

std::size_t qHash(const DailyRouteStop &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, dailyRouteStopFields());
}

// Reads the whole tree below the route, its people and stops included, so the cost grows with the
// number of stops.
DailyRoute DailyRoute::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, dailyRouteFields());
}

Json DailyRoute::toJson() const
{
    return recordfields::writeFields(*this, dailyRouteFields());
}

QString DailyRoute::toText() const
{
    return recordfields::textFields(*this, dailyRouteFields());
}

// Covers the stops and all they hold, so hashing a long route is far more work than hashing its
// id.
std::size_t qHash(const DailyRoute &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, dailyRouteFields());
}

DailyRouteSummary DailyRouteSummary::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, dailyRouteSummaryFields());
}

Json DailyRouteSummary::toJson() const
{
    return recordfields::writeFields(*this, dailyRouteSummaryFields());
}

QString DailyRouteSummary::toText() const
{
    return recordfields::textFields(*this, dailyRouteSummaryFields());
}

std::size_t qHash(const DailyRouteSummary &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, dailyRouteSummaryFields());
}
