/*
 * Checks how a day's route, with its stops, crew and nested activity and project data, is read
 * from JSON and written back. Two helpers build the smallest valid route and stop, and cases add
 * the members they are about. An error at any tested depth fails the whole route. Further tests
 * build routes in code to check the crew label and the count of completed stops, and a last one
 * reads the summary of a day.
 */
#include "data/models/calendar/daily_route.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

std::string routeJson(const char *extra)
{
    // The extra members must begin with a comma or be empty, because they follow the last required
    // key inside the same object.
    return std::string(R"({"id":"r","company_id":"c","route_date":"2024-05-03")") + extra + "}";
}

std::string stopJson(const char *extra)
{
    // The adjacent raw strings join into one literal. A stop has the same rule for its extra
    // members, and its result can be placed in the stops list of a route.
    return std::string(R"({"id":"s","daily_route_id":"r","scheduled_activity_id":"a",)"
                       R"("stop_order":1)")
        + extra + "}";
}

// The JSON is an owned string because most cases build it from nested helper calls whose results
// are temporary.
struct RouteReadCase {
    const char *name;
    std::string json;
    Outcome outcome;
    testsupport::CaseCall<void(const DailyRoute &)> check = {};
};

class DailyRouteRead : public testing::TestWithParam<RouteReadCase> { };

TEST_P(DailyRouteRead, ReadsOrFailsAsAgreed)
{
    const auto &c = GetParam();
    // The pointer into the string stays valid because the test parameter outlives the call.
    runReadCase(ReadCase<DailyRoute> { c.name, c.json.c_str(), c.outcome, c.check });
}

// Statuses of routes and stops come from fixed sets, and an unknown one is an argument error, not
// a type error. One bad stop is not dropped: the second stop with the status lost fails the route
// although the first is fine. A client or an area of the wrong type, nested inside a stop's
// project, fails it in the same way.
INSTANTIATE_TEST_SUITE_P(Json, DailyRouteRead,
    testing::Values(RouteReadCase { "minimal", routeJson(""), Outcome::Value,
                        [](const DailyRoute &r) {
                            EXPECT_EQ(r.status, DailyRouteStatus::Draft);
                            EXPECT_EQ(r.progress, 0.0);
                            EXPECT_TRUE(r.returnToStart);
                            EXPECT_TRUE(r.crew.isEmpty() && r.stops.isEmpty());
                            // The dump shows that progress stays a floating-point number when
                            // written. A plain 0 would compare equal as a number, so the text is
                            // checked.
                            EXPECT_EQ(r.toJson()["progress"].dump(), "0.0");
                            EXPECT_EQ(r.toJson().size(), 33u);
                        } },
        RouteReadCase { "stopStatuses",
            routeJson(
                (R"(,"stops":[)" + stopJson("") + "," + stopJson(R"(,"status":"en_route")") + "]")
                    .c_str()),
            Outcome::Value,
            [](const DailyRoute &r) {
                // The first stop gives no status and reads as pending.
                EXPECT_EQ(r.stops[0].status, RouteStopStatus::Pending);
                EXPECT_EQ(r.stops[1].status, RouteStopStatus::EnRoute);
            } },
        RouteReadCase { "activityStatusAnyText",
            routeJson((R"(,"stops":[)"
                + stopJson(R"(,"activity":{"id":"a","type":"site_visit","status":"whatever"})")
                + "]")
                          .c_str()),
            Outcome::Value,
            [](const DailyRoute &r) {
                // Unlike the status of a stop, the status of an activity is free text, so an
                // unknown word is kept and does not fail the read.
                EXPECT_EQ(r.stops[0].activity->status, u"whatever"_s);
                EXPECT_EQ(r.stops[0].activity->type, u"site_visit"_s);
            } },
        RouteReadCase { "crewIdReal", routeJson(R"(,"crew":[{"id":17.0,"name":"Ana"}])"),
            Outcome::Value, [](const DailyRoute &r) { EXPECT_EQ(r.crew[0].id, 17); } },
        RouteReadCase {
            "crewIdText", routeJson(R"(,"crew":[{"id":"17","name":"Ana"}])"), Outcome::Type },
        RouteReadCase { "unknownStopStatusFailsTheRoute",
            routeJson((R"(,"stops":[)" + stopJson("") + "," + stopJson(R"(,"status":"lost")") + "]")
                          .c_str()),
            Outcome::Argument },
        RouteReadCase {
            "unknownRouteStatus", routeJson(R"(,"status":"paused")"), Outcome::Argument },
        RouteReadCase { "routeDateMissing", R"({"id":"r","company_id":"c"})", Outcome::Missing },
        RouteReadCase { "progressText", routeJson(R"(,"progress":"50")"), Outcome::Type },
        RouteReadCase { "stopOrderMissing",
            routeJson(R"(,"stops":[{"id":"s","daily_route_id":"r","scheduled_activity_id":"a"}])"),
            Outcome::Missing },
        RouteReadCase { "clientNotAnObject",
            routeJson((R"(,"stops":[)"
                + stopJson(R"(,"activity":{"id":"a","type":"t","project":{"id":"p","name":"P",
                "client":"Ana"}})")
                + "]")
                          .c_str()),
            Outcome::Type },
        RouteReadCase { "areaAsText",
            routeJson((R"(,"stops":[)"
                + stopJson(R"(,"activity":{"id":"a","type":"t","project":{"id":"p","name":"P",
                "total_area_sqft":"12"}})")
                + "]")
                          .c_str()),
            Outcome::Type }),
    CaseName());

TEST(DailyRoute, RoundTripsWithItsStopsAndPeople)
{
    // The joined string passed to the helper is a temporary. It lives until the end of this
    // statement, by which time the helper has copied it into its result. The data fills nearly
    // every nested level, so that a member lost at any of them shows up.
    const std::string json = routeJson((R"(,"assigned_to":4,"assigned_user":{"id":4,"name":"Ana",
        "email":"a@b.c","avatar_url":null},"crew":[{"id":5,"name":"Ben","email":null,
        "avatar_url":"u"}],"progress":37.5,"status":"in_progress","stops":[)"
        + stopJson(R"(,"latitude":40.5,"longitude":-74.0,"has_coordinates":true,
        "status":"completed","activity":{"id":"a","type":"install","type_label":"Install",
        "color":"#4CAF50","status":"confirmed","scheduled_time":"09:00","duration_minutes":60,
        "notes":null,"project":{"id":"p","name":"Kitchen","code":"K-1","client":{"id":"c",
        "name":"Cy","phone":"555","email":null},"total_area_sqft":42.5}})")
        + "]")
                                           .c_str());
    expectRoundTrip<DailyRoute>(json.c_str());
    const auto written = DailyRoute::fromJson(Json::parse(json)).toJson();
    // The stop is written with more keys than it was given, since absent ones are written too. The
    // activity had all nine of its keys in the input.
    EXPECT_EQ(written["stops"][0].size(), 28u);
    EXPECT_EQ(written["stops"][0]["activity"].size(), 9u);
    // The status is held as an enum value and must be written with the same word it was read from.
    EXPECT_EQ(written["stops"][0]["status"], Json("completed"));
}

TEST(RouteStopProject, WritesNullWithoutAClient)
{
    const RouteStopProject project { .id = u"p"_s, .name = u"Kitchen"_s };
    // Absent members are written as null and not left out, and the text also fixes the order of
    // the keys.
    EXPECT_EQ(project.toJson().dump(),
        R"({"id":"p","name":"Kitchen","code":null,"client":null,"total_area_sqft":null})");
    EXPECT_EQ(project.toText(),
        u"RouteStopProject(id: p, name: Kitchen, code: null, client: null, totalAreaSqft: null)"_s);
}

// The driver is optional apart from the crew, so a case can tell no driver from a driver with an
// empty name.
struct CrewLabelCase {
    const char *name;
    std::optional<QString> driver;
    QStringList crew;
    QString label;
};

class RouteCrewLabel : public testing::TestWithParam<CrewLabelCase> { };

TEST_P(RouteCrewLabel, NamesTheFirstTwoAndCountsTheRest)
{
    DailyRoute route;
    // The driver gets the id 1 and every crew member the id 2. A driver who is also in the crew
    // therefore matches by name only.
    if (GetParam().driver)
        route.assignedUser = RouteAssignedUser { .id = 1, .name = *GetParam().driver };
    for (const QString &name : GetParam().crew)
        route.crew.append(RouteAssignedUser { .id = 2, .name = name });
    EXPECT_EQ(route.crewLabel(), GetParam().label);
}

// The driver comes first, then the crew in order, and names beyond the second are only counted:
// five people give 5 - 2 = 3, written as +3. Ana as driver and again in the crew appears once, so
// Ana and Ben need no count. Empty names take no place, and a route with nobody gives an empty
// label.
INSTANTIATE_TEST_SUITE_P(Crew, RouteCrewLabel,
    testing::Values(CrewLabelCase { "nobody", std::nullopt, {}, QString() },
        CrewLabelCase { "driverOnly", u"Ana"_s, {}, u"Ana"_s },
        CrewLabelCase { "two", std::nullopt, { u"A"_s, u"B"_s }, u"A + B"_s },
        CrewLabelCase { "three", u"Ana"_s, { u"Ben"_s, u"Cy"_s }, u"Ana + Ben +1"_s },
        CrewLabelCase {
            "five", std::nullopt, { u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s }, u"A + B +3"_s },
        CrewLabelCase { "driverAlsoInCrew", u"Ana"_s, { u"Ana"_s, u"Ben"_s }, u"Ana + Ben"_s },
        CrewLabelCase { "emptyNamesSkipped", u""_s, { u""_s, u"Ben"_s }, u"Ben"_s }),
    CaseName());

TEST(DailyRoute, CountsOnlyCompletedStops)
{
    DailyRoute route;
    // A skipped stop is finished with but not completed, so two of these four count.
    for (const auto status : { RouteStopStatus::Completed, RouteStopStatus::Skipped,
             RouteStopStatus::Pending, RouteStopStatus::Completed })
        route.stops.append(DailyRouteStop { .status = status });
    EXPECT_EQ(route.completedStopsCount(), 2);
}

TEST(DailyRouteSummary, ReadsTotalsAndRoutes)
{
    // The routes key is left out and must read as an empty list, not as a failure.
    const auto summary = DailyRouteSummary::fromJson(
        Json::parse(R"({"date":"2024-05-03","total_routes":2.9,"total_distance_km":12})"));
    // The total 2.9 is cut to 2 and not rounded to 3.
    EXPECT_EQ(summary.totalRoutes, 2);
    EXPECT_TRUE(summary.routes.isEmpty());
    // The distance arrives as the whole number 12 and is written as a floating-point one.
    EXPECT_EQ(summary.toJson()["total_distance_km"].dump(), "12.0");
    EXPECT_TRUE(
        summary.toText().startsWith(u"DailyRouteSummary(date: 2024-05-03, totalRoutes: 2"_s));
    EXPECT_EQ(outcomeOf([] { DailyRouteSummary::fromJson(Json::parse(R"({"date":3})")); }),
        Outcome::Type);
    // An element of the routes list that is no object fails the summary instead of being passed
    // over.
    EXPECT_EQ(outcomeOf([] {
        DailyRouteSummary::fromJson(Json::parse(R"({"date":"d","routes":["r"]})"));
    }),
        Outcome::Type);
    // A count sent as text is refused, even when the text spells a whole number.
    EXPECT_EQ(outcomeOf([] {
        DailyRouteSummary::fromJson(Json::parse(R"({"date":"d","total_routes":"2"})"));
    }),
        Outcome::Type);
}

} // namespace
