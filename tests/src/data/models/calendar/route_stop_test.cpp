/*
 * Checks how a scheduled activity becomes a stop on a route, and which destination its navigation
 * link gets. stopActivity builds the activity from a JSON fragment, RouteStop::fromActivity
 * converts it, and the tests look at the stop's fields, point and link. The main rule is that
 * latitude and longitude are taken as a pair from either the activity or its project. The address
 * is the fallback for the link when no full pair exists.
 */
#include "data/models/calendar/route_stop.h"
#include "data/models/calendar/scheduled_activity.h"

#include "core/utils/json/json_io.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The base object is left open, so the fragment must be empty or begin with a comma; the closing
// brace is added here.
ScheduledActivity stopActivity(const char *extra)
{
    return ScheduledActivity::fromJson(
        Json::parse(std::string(R"({"id":"a1","company_id":"c")") + extra + "}"));
}

// In the rows latitude and longitude are either both set or both empty, matching the rule that
// half a pair is not used. An empty link means there is nowhere to navigate to.
struct RouteStopCase {
    const char *name;
    const char *extra;
    std::optional<QString> address;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> link;
};

class RouteStopFromActivity : public testing::TestWithParam<RouteStopCase> { };

TEST_P(RouteStopFromActivity, TakesAddressAndCoordinatesFromOneSource)
{
    const auto &c = GetParam();
    const RouteStop stop = RouteStop::fromActivity(stopActivity(c.extra));
    EXPECT_EQ(stop.address, c.address);
    EXPECT_EQ(stop.latitude, c.latitude);
    EXPECT_EQ(stop.longitude, c.longitude);
    EXPECT_EQ(stop.navigationUrl(), c.link);
    // Testing latitude alone is enough because the rows set the two coordinates together.
    EXPECT_EQ(stop.geoPoint().has_value(), c.latitude.has_value());
}

// The text ends right after the equals sign, so a row appends just the destination as it must look
// once encoded.
const QString kDirections = u"https://www.google.com/maps/dir/?api=1&destination="_s;

// A latitude of 40.5 without a longitude is dropped, and the project's 30.25,-97.75 is used whole,
// not mixed with it. If both sides have half a pair, the link falls back to the address.
// Unescaped, & would end the parameter and # would start a fragment, so they become %26 and %23; ã
// becomes its two UTF-8 bytes, %C3%A3. Characters such as ( ) ! ~ * ' stay as they are. A whole
// number keeps one decimal, so -74 is written as -74.0.
INSTANTIATE_TEST_SUITE_P(Stops, RouteStopFromActivity,
    testing::Values(RouteStopCase { "activityCoordinates",
                        R"(,"address":"1 Main St","latitude":40.5,"longitude":-74)", u"1 Main St"_s,
                        40.5, -74.0, kDirections + u"40.5,-74.0"_s },
        RouteStopCase { "addressOfThreeWords", R"(,"address":"12 Oak Street")", u"12 Oak Street"_s,
            std::nullopt, std::nullopt, kDirections + u"12%20Oak%20Street"_s },
        RouteStopCase { "addressWithAmpersandHashAndQuestion",
            R"(,"address":"Smith & Sons #4?","city":"São Paulo")", u"Smith & Sons #4?, São Paulo"_s,
            std::nullopt, std::nullopt,
            kDirections + u"Smith%20%26%20Sons%20%234%3F%2C%20S%C3%A3o%20Paulo"_s },
        RouteStopCase { "keptCharacters", R"(,"address":"Lot (A)! ~x* 'y'_-.")",
            u"Lot (A)! ~x* 'y'_-."_s, std::nullopt, std::nullopt,
            kDirections + u"Lot%20(A)!%20~x*%20'y'_-."_s },
        RouteStopCase { "projectAddressAndCoordinates",
            R"(,"project":{"id":"p","company_id":"c","address":"9 Elm","city":"Austin",
            "latitude":30.25,"longitude":-97.75})",
            u"9 Elm, Austin"_s, 30.25, -97.75, kDirections + u"30.25,-97.75"_s },
        RouteStopCase { "activityHalfPairTakesTheProjectsPair",
            R"(,"latitude":40.5,"project":{"id":"p","company_id":"c","latitude":30.25,
            "longitude":-97.75})",
            std::nullopt, 30.25, -97.75, kDirections + u"30.25,-97.75"_s },
        RouteStopCase { "halfPairsOnBothSides",
            R"(,"latitude":40.5,"address":"1 Main St","project":{"id":"p","company_id":"c",
            "longitude":-97.75})",
            u"1 Main St"_s, std::nullopt, std::nullopt, kDirections + u"1%20Main%20St"_s },
        RouteStopCase {
            "nothingToDriveTo", "", std::nullopt, std::nullopt, std::nullopt, std::nullopt }),
    CaseName());

TEST(RouteStop, CopiesTheActivityAndItsProject)
{
    const RouteStop stop = RouteStop::fromActivity(stopActivity(R"(,"type":"pickup",
        "scheduled_time":"09:00","end_time":"10:00","duration_minutes":60,"notes":"n",
        "project":{"id":"p","company_id":"c","title":"Kitchen","client":{"id":"k",
        "company_id":"c","name":"Cy","phone":"555"}})"));
    // The prefix marks the stop's id as coming from an activity; activityId keeps the bare id.
    EXPECT_EQ(stop.id, u"activity_a1"_s);
    EXPECT_EQ(stop.activityId, u"a1"_s);
    EXPECT_EQ(stop.source, RouteStopSource::Internal);
    // The title comes from the activity type, while the project's title fills both the subtitle
    // and the project name.
    EXPECT_EQ(stop.title, u"Customer Pickup"_s);
    EXPECT_EQ(stop.subtitle, u"Kitchen"_s);
    EXPECT_EQ(stop.projectName, u"Kitchen"_s);
    EXPECT_EQ(stop.clientName, u"Cy"_s);
    EXPECT_EQ(stop.clientPhone, u"555"_s);
    EXPECT_EQ(stop.activityType, ScheduledActivityType::Pickup);
    EXPECT_EQ(stop.durationMinutes, 60);
    EXPECT_EQ(stop.endTime, u"10:00"_s);
    EXPECT_FALSE(stop.googleEventId || stop.htmlLink);

    // Without a project the related texts stay unset instead of becoming empty, and the title is
    // still filled from the default type.
    const RouteStop alone = RouteStop::fromActivity(stopActivity(""));
    EXPECT_FALSE(alone.subtitle || alone.projectName || alone.clientName || alone.clientPhone);
    EXPECT_EQ(alone.title, u"Field measure"_s);
}

TEST(RouteStop, GeoPointPrintsItsDecimals)
{
    EXPECT_EQ((GeoPoint { 40.5, -74 }).toText(), u"GeoPoint(40.5, -74.0)"_s);
}

} // namespace
