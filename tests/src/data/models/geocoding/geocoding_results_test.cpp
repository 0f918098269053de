/*
 * Pins how route directions, address suggestions and coordinates are read from JSON, and the
 * values derived from them. The table covers RouteDirections, including its rounding and its
 * tolerance of bad points. The plain tests cover minute rounding, equality of suggestions and the
 * zero defaults of coordinates.
 */
#include "data/models/geocoding/geocoding_results.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class RouteDirectionsRead : public testing::TestWithParam<ReadCase<RouteDirections>> { };

TEST_P(RouteDirectionsRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, RouteDirectionsRead,
    testing::Values(ReadCase<RouteDirections> { "halfSecondRoundsUp",
                        R"({"distance_meters":12345,"duration_seconds":149.5})", Outcome::Value,
                        [](const RouteDirections &r) {
                            // Rounding happens twice: 149.5 seconds become 150, and 150 / 60 = 2.5
                            // minutes become 3. The 12345 metres show as 12.3km.
                            EXPECT_EQ(r.durationSeconds, 150);
                            EXPECT_EQ(r.durationMinutes(), 3);
                            EXPECT_EQ(r.toText(), u"RouteDirections(12.3km, 3min, 0 points)"_s);
                        } },
        ReadCase<RouteDirections> { "pointsThatAreNotObjectsAreSkipped",
            R"({"points":[{"latitude":1.5,"longitude":2.5},7,{"latitude":3}]})", Outcome::Value,
            [](const RouteDirections &r) {
                // The bare 7 is dropped without failing the read, while the object without a
                // longitude stays with 0.0 in its place. Only a "points" value that is no list at
                // all fails.
                EXPECT_EQ(r.points, (QList<QPair<double, double>> { { 1.5, 2.5 }, { 3.0, 0.0 } }));
            } },
        ReadCase<RouteDirections> { "nothing", R"({})", Outcome::Value,
            [](const RouteDirections &r) { EXPECT_EQ(r, RouteDirections {}); } },
        ReadCase<RouteDirections> { "pointsNotAList", R"({"points":{}})", Outcome::Type },
        ReadCase<RouteDirections> {
            "durationAsText", R"({"duration_seconds":"60"})", Outcome::Type }),
    CaseName {});

TEST(RouteDirections, MinutesRoundHalvesUp)
{
    // 89 / 60 is about 1.48 and goes down to 1; 90 / 60 is exactly 1.5 and goes up to 2.
    EXPECT_EQ((RouteDirections { .durationSeconds = 89 }).durationMinutes(), 1);
    EXPECT_EQ((RouteDirections { .durationSeconds = 90 }).durationMinutes(), 2);
}

TEST(AddressSuggestion, IsThePlaceItNames)
{
    const auto suggestion = AddressSuggestion::fromJson(
        nlohmann::ordered_json::parse(R"({"place_id":"p1","description":"12 Main St"})"));
    EXPECT_EQ(suggestion.mainText, QString());
    // The descriptions differ but the place id is the same, so the two are equal; below, the same
    // description under another id is not.
    EXPECT_EQ(suggestion, (AddressSuggestion { .placeId = u"p1"_s, .description = u"other"_s }));
    EXPECT_NE(
        suggestion, (AddressSuggestion { .placeId = u"p2"_s, .description = u"12 Main St"_s }));
}

TEST(GeocodingCoordinates, AbsentValuesReadAsZeroAndShowInItsText)
{
    // An empty object is no failure. Latitude and longitude alone therefore cannot tell missing
    // values from a real point at 0, 0.
    const auto coordinates = GeocodingCoordinates::fromJson(nlohmann::ordered_json::object());
    EXPECT_EQ(coordinates.toText(), u"GeocodingCoordinates(lat: 0.0, lng: 0.0, address: null)"_s);
}

} // namespace
