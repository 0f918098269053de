/*
 * Turns route requests into changes of route records kept as JSON, and answers with the client
 * form that DailyRouteView builds. Work on one route follows a fixed path: requireRoute loads it,
 * the method changes its own copy, save stores that copy, and shown renders what was stored. A
 * refusal thrown before save therefore leaves the stored route as it was. Work on a whole day
 * filters the company's records in memory through routesOn, activitiesOn and routedOn. Stops live
 * inside their route and refer to activities by id, so an activity's own state is read separately.
 */
#include "backend/calendar/daily_routes.h"

#include "backend/calendar/activity_people.h"
#include "backend/calendar/activity_view.h"
#include "backend/calendar/daily_route_view.h"
#include "backend/calendar/step_moments.h"
#include "backend/geocoding/geocoding.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/references.h"
#include "backend/server/session.h"

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Limit for the list queries whose results are filtered in memory here, activities as well as
// routes. The date filters see only the records within it.
constexpr std::int64_t kEveryRoute = 100000;

// Reads and writes of routes here go through this scope, which ties them to one company.
RecordScope routeScope(std::int64_t companyId)
{
    return { companyId, "daily-routes", std::nullopt };
}

// A step out of the route's order, with the reason's word a program shows in its own language.
[[noreturn]] void refuseOutOfOrder(const char *reason, const std::string &message)
{
    ApiError error(422, "invalid_status", message);
    error.extra["reason"] = reason;
    throw error;
}

// Throws a validation error under `key`, so the client can tell which field to correct.
std::string requiredDate(const QString &value, const char *key)
{
    const std::string text = toStd(value.trimmed());
    if (!isDateText(text))
        throw ApiError::validation({ { key, "Give a date as yyyy-MM-dd." } });
    // Ten characters are exactly yyyy-MM-dd. Cutting there lets dates be compared as plain text,
    // where alphabetical order is also calendar order.
    return text.substr(0, 10);
}

// Closed activities drop out of the day's lists, and completeStop leaves their job alone.
bool isClosedActivity(const Json &activity)
{
    const std::string status = textOf(activity, "status");
    return status == "cancelled" || status == "completed";
}

// The iterator points into `route` itself, so writing through it changes the caller's copy. It
// must be used before stops are added to or erased from that array. An unknown stop id ends in a
// 404.
Json::iterator stopNamed(Json &route, const QString &stopId)
{
    Json &stops = route["stops"];
    const auto found = std::find_if(stops.begin(), stops.end(),
        [&stopId](const Json &stop) { return textOf(stop, "id") == toStd(stopId); });
    if (found == stops.end())
        throw ApiError::notFound();
    return found;
}

// The stop `id` as `view` shows it.
Response stopOf(const Json &view, const std::string &id)
{
    for (const Json &shownStop : view["stops"]) {
        if (textOf(shownStop, "id") == id)
            return Response::ok(shownStop);
    }
    throw ApiError::notFound();
}

// The stops in nearest-neighbour order from the start point (or the first placed stop); stops
// without coordinates follow in the order they had.
Json nearestNeighbourOrder(const Json &stops, const std::vector<std::optional<GeoPoint>> &points,
    std::optional<GeoPoint> from)
{
    // Indices are sorted out rather than stops, because `points` runs parallel to `stops`:
    // points[i] belongs to stops[i]. Only indices with a point enter `left`, which is what makes
    // the dereferences below valid.
    std::vector<std::size_t> left;
    std::vector<std::size_t> unplaced;
    for (std::size_t i = 0; i < stops.size(); ++i)
        (points[i] ? left : unplaced).push_back(i);
    Json ordered = Json::array();
    while (!left.empty()) {
        // Without a start point the first placed stop is taken as it comes, and the route grows
        // from there.
        auto next = left.begin();
        if (from) {
            next = std::min_element(left.begin(), left.end(), [&](std::size_t a, std::size_t b) {
                return kilometresBetween(from->latitude, from->longitude, points[a]->latitude,
                           points[a]->longitude)
                    < kilometresBetween(
                        from->latitude, from->longitude, points[b]->latitude, points[b]->longitude);
            });
        }
        // Each chosen stop becomes the place the next distance is measured from. With a start at
        // latitude 0 and stops at latitudes 3, 1 and 2 on one meridian, the order becomes 1, 2, 3.
        from = points[*next];
        ordered.push_back(stops[*next]);
        left.erase(next);
    }
    for (std::size_t i : unplaced)
        ordered.push_back(stops[i]);
    return ordered;
}

} // namespace

Response DailyRoutes::show(std::int64_t companyId, const Json &route)
{
    return Response::ok(shown(companyId, route));
}

Response DailyRoutes::remove(const Session &session, const Json &route)
{
    _records.remove(routeScope(requireCompany(session)), recordId(route), session.userId);
    return Response::ok(Json { { "success", true } });
}

// Text that is no valid id gets the same 404 as an id without a record, so callers need only one
// outcome for a bad path.
Json DailyRoutes::requireRoute(std::int64_t companyId, const QString &id)
{
    const auto number = parseId(id);
    if (!number)
        throw ApiError::notFound();
    return requireRecord(_records, routeScope(companyId), *number);
}

Json DailyRoutes::save(std::int64_t companyId, const Json &route)
{
    // Callers hand in the whole route as they loaded it, including keys the server keeps itself.
    // Those are left out, so an edit never writes them back.
    Json changes = Json::object();
    for (const auto &[key, value] : route.items()) {
        if (!isServerKey(key))
            changes[key] = value;
    }
    const auto saved = _records.update(routeScope(companyId), recordId(route), changes);
    if (!saved)
        throw ApiError::notFound();
    return *saved;
}

// The result is for responses only. Its ids and names are shaped for clients, so save must be
// given the stored form and never this one.
Json DailyRoutes::shown(std::int64_t companyId, const Json &route) const
{
    return DailyRouteView(_db, _records, companyId).route(route);
}

// Looks through the company's routes of every date and status, since an activity id alone does not
// tell which route holds it.
void completeStopsOf(Records &records, std::int64_t companyId, const std::string &activityId,
    const std::string &moment)
{
    ListQuery all;
    all.limit = kEveryRoute;
    for (Json &route : records.list(routeScope(companyId), all).items) {
        bool changed = false;
        // A route without stops yields nothing to iterate and is left unsaved.
        for (Json &stop : route["stops"]) {
            // Stops already completed or skipped keep their status and departure time, so calling
            // this again for the same activity changes nothing.
            const std::string status = textOf(stop, "status");
            if (textOf(stop, "scheduled_activity_id") != activityId || status == "completed"
                || status == "skipped")
                continue;
            stop["status"] = "completed";
            stop["actual_departure"] = moment;
            changed = true;
        }
        // Only the stops are sent, and only for routes where one of them changed.
        if (changed)
            records.update(
                routeScope(companyId), recordId(route), Json { { "stops", route["stops"] } });
    }
}

// Routes of every status count, completed ones included. Matching is on the exact yyyy-MM-dd text,
// so `date` must come from requiredDate or from a stored route.
std::vector<Json> DailyRoutes::routesOn(std::int64_t companyId, const std::string &date)
{
    ListQuery all;
    all.limit = kEveryRoute;
    std::vector<Json> found;
    for (Json &route : _records.list(routeScope(companyId), all).items) {
        if (textOf(route, "route_date") == date)
            found.push_back(std::move(route));
    }
    return found;
}

// Holds the day's open activities in order of time. Callers that append stops from it therefore
// fill a route in schedule order.
std::vector<Json> DailyRoutes::activitiesOn(std::int64_t companyId, const std::string &date)
{
    ListQuery all;
    all.limit = kEveryRoute;
    std::vector<Json> found;
    for (Json &activity : _records.list(scopeOf(companyId, "activities"), all).items) {
        // The stored value may carry a time after the day, so only its first ten characters are
        // compared.
        if (textOf(activity, "scheduled_date").substr(0, 10) == date && !isClosedActivity(activity))
            found.push_back(std::move(activity));
    }
    // Times are compared as text, and the stable sort leaves activities of equal time in the order
    // the query gave them.
    std::stable_sort(found.begin(), found.end(), [](const Json &a, const Json &b) {
        return textOf(a, "scheduled_time") < textOf(b, "scheduled_time");
    });
    return found;
}

// Built from stops whatever their status, so a skipped or completed stop still marks its activity
// as routed. Being a set, it counts an activity once even if two routes name it.
std::set<std::string> DailyRoutes::routedOn(std::int64_t companyId, const std::string &date)
{
    std::set<std::string> routed;
    for (const Json &route : routesOn(companyId, date)) {
        for (const Json &stop : route.value("stops", Json::array()))
            routed.insert(textOf(stop, "scheduled_activity_id"));
    }
    return routed;
}

// Takes the id from a counter kept in the route, so `route` is changed as well as the stop
// returned. The caller must append the stop and save the route, or the id is lost with the copy.
Json DailyRoutes::newStop(Json &route, const std::string &activityId)
{
    // The counter only rises, so the id of a removed stop is not given out again. With
    // next_stop_id at 3 the new stop is "3" and the counter becomes 4; removing stop "3" leaves it
    // at 4.
    const std::int64_t next = route.value("next_stop_id", std::int64_t(1));
    route["next_stop_id"] = next + 1;
    return Json { { "id", std::to_string(next) }, { "scheduled_activity_id", activityId },
        { "status", "pending" }, { "notes", nullptr }, { "actual_arrival", nullptr },
        { "actual_departure", nullptr } };
}

Response DailyRoutes::list(std::int64_t companyId, const Request &request)
{
    const std::string start = requiredDate(request.queryValue(u"start_date"_s), "start_date");
    const QString endText = request.queryValue(u"end_date"_s);
    // Without an end date the range is the single start day. Both ends are inclusive.
    const std::string end = endText.isEmpty() ? start : requiredDate(endText, "end_date");
    const std::string assignee = toStd(request.queryValue(u"assigned_to"_s).trimmed());
    ListQuery all;
    all.limit = kEveryRoute;
    std::vector<Json> found;
    for (Json &route : _records.list(routeScope(companyId), all).items) {
        const std::string date = textOf(route, "route_date");
        const auto owner = idOf(route, "assigned_to");
        if (date < start || date > end)
            continue;
        // With an assignee filter set, routes without an owner drop out too. The filter looks at
        // the owner only, not at the crew.
        if (!assignee.empty() && (!owner || std::to_string(*owner) != assignee))
            continue;
        found.push_back(std::move(route));
    }
    // Routes of the same date stay in the order the query gave them.
    std::stable_sort(found.begin(), found.end(), [](const Json &a, const Json &b) {
        return textOf(a, "route_date") < textOf(b, "route_date");
    });
    Json listed = Json::array();
    for (const Json &route : found)
        listed.push_back(shown(companyId, route));
    return Response::ok(listed);
}

// Either inserts a new route or extends the one its assignee already has that day. A route without
// an assignee is always inserted as new.
Response DailyRoutes::create(std::int64_t companyId, const Request &request)
{
    Json body = parseObjectBody(request.body);
    const std::string date = requiredDate(fromStd(textOf(body, "route_date")), "route_date");
    requireReferences(_db, _records, companyId, body);
    const auto assignee = idOf(body, "assigned_to");
    Json crew = Json::array();
    // Crew members are stored as numbers, and entries that are no valid id are passed over.
    for (const std::string &member : idTexts(body.value("crew_user_ids", Json()))) {
        if (const auto id = parseId(fromStd(member)))
            crew.push_back(*id);
    }
    // One route per person and day: a second one for them takes the first one's place.
    std::optional<Json> existing;
    if (assignee) {
        for (Json &route : routesOn(companyId, date)) {
            if (idOf(route, "assigned_to") == assignee) {
                existing = std::move(route);
                break;
            }
        }
    }
    // A missing return_to_start means true; when it is given, its flag decides.
    Json route { { "route_date", date }, { "assigned_to", assignee ? Json(*assignee) : Json() },
        { "crew_user_ids", crew }, { "name", body.value("name", Json()) },
        { "notes", body.value("notes", Json()) },
        { "return_to_start", !body.contains("return_to_start") || flagOf(body, "return_to_start") },
        { "start_address", body.value("start_address", Json()) },
        { "start_latitude", body.value("start_latitude", Json()) },
        { "start_longitude", body.value("start_longitude", Json()) }, { "status", "draft" },
        { "is_optimized", false }, { "stops", Json::array() }, { "next_stop_id", 1 } };
    // The stored route is kept with its stops, status and stop counter, and only its crew grows. A
    // stored crew of 4 and 7 with a request for 7 and 9 becomes 4, 7 and 9.
    if (existing) {
        for (const Json &member : crew) {
            Json &kept = (*existing)["crew_user_ids"];
            if (std::find(kept.begin(), kept.end(), member) == kept.end())
                kept.push_back(member);
        }
        route = std::move(*existing);
    }
    if (flagOf(body, "auto_populate")) {
        // Activities are picked for the crew named in this request plus the assignee.
        std::vector<std::string> people = idTexts(crew);
        if (assignee)
            people.push_back(std::to_string(*assignee));
        // Taken before any stop is added, and it includes the stops of a reused route, so filling
        // the same route twice does not double them.
        const std::set<std::string> routed = routedOn(companyId, date);
        for (const Json &activity : activitiesOn(companyId, date)) {
            const std::string id = textOf(activity, "id");
            const bool ours = std::any_of(people.begin(), people.end(),
                [&activity](const std::string &user) { return worksOn(activity, user); });
            // Placing the activity first lets one without an address of its own qualify through
            // its project's site. The stop itself stores only the activity's id.
            if (ours && hasActivityAddress(placedActivity(_records, companyId, activity))
                && !routed.contains(id) && !flagOf(activity, "excluded_from_auto_route"))
                route["stops"].push_back(newStop(route, id));
        }
    }
    // Only a route taken from the store carries an id here. It is saved and answered with 200,
    // while a new one is inserted and answered with 201.
    if (route.contains("id"))
        return Response::ok(shown(companyId, save(companyId, route)));
    const Json created = _records.insert(routeScope(companyId), route);
    return Response::ok(shown(companyId, created), 201);
}

// Offers activities for adding by hand, so it also lists those that have no address or are
// excluded from automatic routing, which create and autoPlan pass over.
Response DailyRoutes::available(std::int64_t companyId, const Request &request)
{
    const std::string date = requiredDate(request.queryValue(u"date"_s), "date");
    const std::string assignee = toStd(request.queryValue(u"assigned_to"_s).trimmed());
    const std::set<std::string> routed = routedOn(companyId, date);
    Json listed = Json::array();
    for (const Json &activity : activitiesOn(companyId, date)) {
        if (routed.contains(textOf(activity, "id")))
            continue;
        if (!assignee.empty() && !worksOn(activity, assignee))
            continue;
        // With its project, as every view of an activity shows it.
        listed.push_back(shownActivity(_db, _records, companyId, activity));
    }
    return Response::ok(listed);
}

// Distances and durations are summed from the shown routes, because the view is where the totals
// come from.
Response DailyRoutes::summary(std::int64_t companyId, const Request &request)
{
    const std::string date = requiredDate(request.queryValue(u"date"_s), "date");
    const std::vector<Json> routes = routesOn(companyId, date);
    const std::size_t activities = activitiesOn(companyId, date).size();
    const std::size_t assigned = routedOn(companyId, date).size();
    double kilometres = 0;
    double hours = 0;
    Json shownRoutes = Json::array();
    for (const Json &route : routes) {
        Json view = shown(companyId, route);
        // A total that is not a number, such as null, counts as zero. 12500 metres add 12.5 km,
        // and 90 minutes below add 1.5 hours.
        kilometres += view.value("total_distance_meters", Json(0)).is_number()
            ? view["total_distance_meters"].get<double>() / 1000.0
            : 0.0;
        hours += view.value("total_duration_minutes", Json(0)).is_number()
            ? view["total_duration_minutes"].get<double>() / 60.0
            : 0.0;
        shownRoutes.push_back(std::move(view));
    }
    // The routed ids also cover closed activities, which the day's list leaves out, so they can
    // outnumber it. Both counts are unsigned and the difference would wrap around: 3 open
    // activities and 4 routed ids give 0.
    return Response::ok(Json { { "date", date }, { "total_routes", routes.size() },
        { "total_activities", activities }, { "activities_assigned", assigned },
        { "activities_unassigned", activities > assigned ? activities - assigned : 0 },
        { "total_distance_km", kilometres }, { "total_duration_hours", hours },
        { "routes", shownRoutes } });
}

// Goes by an activity's assignee alone, unlike create, which also takes in activities of the crew.
// Activities without an assignee stay unplaced.
Response DailyRoutes::autoPlan(std::int64_t companyId, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    const std::string date = requiredDate(fromStd(textOf(body, "date")), "date");
    const std::set<std::string> routed = routedOn(companyId, date);
    std::map<std::int64_t, Json> byAssignee;
    // If a person has several routes that day, the first one found receives the stops.
    for (Json &route : routesOn(companyId, date)) {
        if (const auto owner = idOf(route, "assigned_to"); owner && !byAssignee.contains(*owner))
            byAssignee.emplace(*owner, std::move(route));
    }
    std::set<std::int64_t> changed;
    std::int64_t placed = 0;
    // The activities come in order of time, so new stops are appended behind a route's existing
    // ones in that order.
    for (const Json &activity : activitiesOn(companyId, date)) {
        const std::string id = textOf(activity, "id");
        const auto assignee = idOf(activity, "assigned_to");
        if (!assignee || routed.contains(id) || flagOf(activity, "excluded_from_auto_route")
            || !hasActivityAddress(placedActivity(_records, companyId, activity)))
            continue;
        auto found = byAssignee.find(*assignee);
        if (found == byAssignee.end()) {
            // The new route is inserted at once, without stops, so that the map holds a record
            // with an id that save can update later.
            const Json fresh { { "route_date", date }, { "assigned_to", *assignee },
                { "crew_user_ids", Json::array({ *assignee }) }, { "return_to_start", true },
                { "status", "draft" }, { "is_optimized", false }, { "stops", Json::array() },
                { "next_stop_id", 1 } };
            found = byAssignee.emplace(*assignee, _records.insert(routeScope(companyId), fresh))
                        .first;
        }
        found->second["stops"].push_back(newStop(found->second, id));
        changed.insert(*assignee);
        ++placed;
    }
    // Each route is written once after all its stops are added, and routes that gained none are
    // not written. The answer's route count is therefore the number of routes that changed.
    for (std::int64_t assignee : changed)
        (void)save(companyId, byAssignee.at(assignee));
    return Response::ok(Json { { "placed", placed }, { "routes", changed.size() } });
}

// Changes only the owner with its crew and the fields named below. A route_date, status or stops
// in the body has no effect.
Response DailyRoutes::update(std::int64_t companyId, Json route, const Request &request)
{
    Json body = parseObjectBody(request.body);
    requireReferences(_db, _records, companyId, body);
    // Runs only for an actual change of owner. A missing or null assigned_to leaves the present
    // one in place.
    if (const auto assignee = idOf(body, "assigned_to");
        assignee && assignee != idOf(route, "assigned_to")) {
        // Keeps to one route per person and day. The route being edited cannot match itself, since
        // its owner differs from the new one.
        for (const Json &other : routesOn(companyId, textOf(route, "route_date"))) {
            if (idOf(other, "assigned_to") == assignee)
                throw ApiError::validation(
                    { { "assigned_to", "This person already has a route on this date." } });
        }
        // The crew that named the former owner names the new one in their place.
        const auto former = idOf(route, "assigned_to");
        Json crew = Json::array();
        // Swapping can produce someone who is already in the crew, hence the check before adding.
        // With former owner 4, new owner 7 and crew 4, 7, 9, the result is 7, 9.
        for (const Json &member : route.value("crew_user_ids", Json::array())) {
            const Json kept = former && referencedId(member) == former ? Json(*assignee) : member;
            if (std::find(crew.begin(), crew.end(), kept) == crew.end())
                crew.push_back(kept);
        }
        route["crew_user_ids"] = crew;
        route["assigned_to"] = *assignee;
    }
    // A key that is present is copied even when its value is null, which clears the field; an
    // absent key leaves it alone.
    for (const char *key :
        { "name", "notes", "start_address", "start_latitude", "start_longitude" }) {
        if (body.contains(key))
            route[key] = body[key];
    }
    if (body.contains("return_to_start") && body["return_to_start"].is_boolean())
        route["return_to_start"] = body["return_to_start"];
    return Response::ok(shown(companyId, save(companyId, route)));
}

// Moves a route from draft or scheduled to in_progress, and from there to completed. `action` must
// be "start" or "complete", because everything other than "start" is handled as completion.
Response DailyRoutes::changeStatus(
    std::int64_t companyId, Json route, const QString &action, const Request &request)
{
    const std::string status = textOf(route, "status");
    // The crew starts and ends its day offline too: each keeps when it was made.
    const std::string moment = stepMoment(
        parseObjectBody(request.body), laterMoment(route, "last_step_at", "created_at"), clockNow())
                                   .toString(Qt::ISODateWithMs)
                                   .toStdString();
    if (action == u"start") {
        if (status != "draft" && status != "scheduled")
            refuseOutOfOrder(
                "route_not_startable", "Only a draft or scheduled route can be started.");
        if (route.value("stops", Json::array()).empty())
            refuseOutOfOrder("route_without_stops", "A route without stops cannot be started.");
        route["status"] = "in_progress";
        route["started_at"] = moment;
    } else {
        if (status != "in_progress")
            refuseOutOfOrder("route_not_running", "Only a route in progress can be completed.");
        route["status"] = "completed";
        route["completed_at"] = moment;
    }
    // Later steps of the route and of its stops take this as the moment they follow, so it is
    // written with every step.
    route["last_step_at"] = moment;
    return Response::ok(shown(companyId, save(companyId, route)));
}

// Distances are those between coordinates, measured from one stop to the next nearest. This is a
// quick greedy order and not necessarily the shortest tour.
Response DailyRoutes::optimize(std::int64_t companyId, Json route)
{
    const Json stops = route.value("stops", Json::array());
    const DailyRouteView view(_db, _records, companyId);
    std::vector<std::optional<GeoPoint>> points;
    for (const Json &stop : stops) {
        const auto activity = view.activity(textOf(stop, "scheduled_activity_id"));
        // An empty entry is added for a stop whose activity is gone or has no coordinates, so that
        // points and stops stay aligned by index.
        points.push_back(activity ? activityPoint(*activity) : std::nullopt);
    }
    // The start counts only when both coordinates are there. Otherwise the order begins at the
    // first placed stop.
    std::optional<GeoPoint> start;
    if (const auto latitude = numberOf(route, "start_latitude"))
        if (const auto longitude = numberOf(route, "start_longitude"))
            start = GeoPoint { *latitude, *longitude };
    route["stops"] = nearestNeighbourOrder(stops, points, start);
    route["is_optimized"] = true;
    route["optimized_at"] = nowText();
    route["optimization_method"] = "nearest_neighbor";
    return Response::ok(shown(companyId, save(companyId, route)));
}

// The stored stops are rearranged whole, so their status, notes and times travel with them.
Response DailyRoutes::reorder(std::int64_t companyId, Json route, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    std::vector<std::string> wanted = idTexts(body.value("stop_ids", Json()));
    const Json stops = route.value("stops", Json::array());
    std::vector<std::string> have;
    for (const Json &stop : stops)
        have.push_back(textOf(stop, "id"));
    std::vector<std::string> sortedWanted = wanted;
    std::sort(sortedWanted.begin(), sortedWanted.end());
    std::sort(have.begin(), have.end());
    // Comparing sorted copies accepts exactly the rearrangements of the present stops. For stops
    // 1, 2, 3 the request 3, 1, 2 passes, while 3, 1 or 3, 1, 1 or 3, 1, 4 is refused.
    if (sortedWanted != have)
        throw ApiError::validation({ { "stop_ids", "Give every stop of the route once." } });
    Json ordered = Json::array();
    for (const std::string &id : wanted) {
        for (const Json &stop : stops) {
            if (textOf(stop, "id") == id)
                ordered.push_back(stop);
        }
    }
    route["stops"] = ordered;
    // An order set by hand is no longer the computed one.
    route["is_optimized"] = false;
    return Response::ok(shown(companyId, save(companyId, route)));
}

Response DailyRoutes::addStop(std::int64_t companyId, Json route, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    const auto activityId = idOf(body, "activity_id");
    if (!activityId)
        throw ApiError::validation({ { "activity_id", "This value is required." } });
    // Makes sure the activity is one of the company's before a stop refers to it.
    const Json activity = requireRecord(_records, scopeOf(companyId, "activities"), *activityId);
    const std::string id = textOf(activity, "id");
    // Checks all routes of the date, this one included, so an activity cannot be added as a stop
    // twice on the same day.
    if (routedOn(companyId, textOf(route, "route_date")).contains(id))
        throw ApiError::validation({ { "activity_id", "This activity is already in a route." } });
    route["stops"].push_back(newStop(route, id));
    return Response::ok(shown(companyId, save(companyId, route)));
}

Response DailyRoutes::removeStop(std::int64_t companyId, Json route, const QString &stopId)
{
    // The remaining stops keep their ids and order, and the activity counts as unrouted again
    // unless another stop names it.
    route["stops"].erase(stopNamed(route, stopId));
    return Response::ok(shown(companyId, save(companyId, route)));
}

// A stop goes from pending to en_route, in_progress and completed, and each of these steps needs a
// running route. Every branch checks the status before it changes anything, so a step out of order
// throws with nothing saved.
Response DailyRoutes::stopAction(std::int64_t companyId, Json route, const QString &stopId,
    const QString &action, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    auto stop = stopNamed(route, stopId);
    const std::string status = textOf(*stop, "status");
    const bool routeRunning = textOf(route, "status") == "in_progress";
    // The crew's steps keep when they were made, after the route's step before them.
    const std::string moment
        = stepMoment(body, laterMoment(route, "last_step_at", "created_at"), clockNow())
              .toString(Qt::ISODateWithMs)
              .toStdString();
    if (action == u"navigate") {
        if (!routeRunning || status != "pending")
            refuseOutOfOrder("stop_not_pending",
                "Only a pending stop of a route in progress can be navigated to.");
        (*stop)["status"] = "en_route";
        (*stop)["navigated_at"] = moment;
    } else if (action == u"start") {
        // A stop marked "arrived" may start as well as one that is en route. The arrival time is
        // recorded here, when work begins.
        if (!routeRunning || (status != "en_route" && status != "arrived"))
            refuseOutOfOrder("stop_not_reached", "Work starts at a stop once it is reached.");
        (*stop)["status"] = "in_progress";
        (*stop)["actual_arrival"] = moment;
    } else if (action == u"complete") {
        if (!routeRunning || status != "in_progress")
            refuseOutOfOrder("stop_not_in_progress", "Only a stop in progress can be completed.");
        (*stop)["status"] = "completed";
        (*stop)["actual_departure"] = moment;
    } else if (action == u"skip") {
        // Skipping needs no running route and is open from every status except the two final ones.
        if (status == "completed" || status == "skipped")
            refuseOutOfOrder("stop_done", "This stop is already done.");
        (*stop)["status"] = "skipped";
        (*stop)["skipped_at"] = moment;
        // A reason given as text replaces the stop's notes; otherwise they stay as they are.
        if (body.contains("reason") && body["reason"].is_string())
            (*stop)["notes"] = body["reason"];
    } else {
        throw ApiError::notFound();
    }
    route["last_step_at"] = moment;
    const std::string id = textOf(*stop, "id");
    return stopOf(shown(companyId, save(companyId, route)), id);
}

Response DailyRoutes::completeStop(std::int64_t companyId, Json route, const QString &stopId,
    const Request &request, const std::function<void(std::int64_t activityId)> &completeJob)
{
    // Both ids are read first, because the route is moved into stopAction below and cannot be used
    // afterwards.
    const std::int64_t routeId = recordId(route);
    const std::string activityId = textOf(*stopNamed(route, stopId), "scheduled_activity_id");
    // Completes and saves the stop before the job is touched. If the step is refused, the
    // exception leaves here and the job stays open.
    stopAction(companyId, std::move(route), stopId, u"complete"_s, request);
    // The job is done with its stop, unless it was closed already (cancelled, or completed on
    // its own page, which completed the stop too).
    const std::optional<std::int64_t> job = parseId(fromStd(activityId));
    // An activity id that is no number or has no record leaves nothing to complete, and the stop
    // still counts as done.
    const std::optional<Json> activity
        = job ? _records.find(scopeOf(companyId, "activities"), *job) : std::nullopt;
    if (activity && !isClosedActivity(*activity))
        completeJob(*job);
    // The route is read anew, so the answer reflects the store after the job's completion as well
    // as the stop's.
    return stopOf(
        shown(companyId, requireRecord(_records, routeScope(companyId), routeId)), toStd(stopId));
}

} // namespace backend
