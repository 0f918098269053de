/*
 * Sends a table of request bodies to the facility and service-area endpoints and expects each to
 * be accepted or refused with the offending member named. A row holds a test name, a method, a
 * path, a raw JSON body and the member the refusal must name, or nullptr where the body is to be
 * accepted. A word in braces in a path stands for a record that make() creates through the API in
 * the shop of the running test. The shared table base supplies the shop and the check behind
 * expectAnswer().
 */
#include "shop_body_table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;
using salestest::SalesShop;

namespace facilitybodiestest {

// Creates the record that a placeholder word stands for and returns the piece of path for it. A
// facility gives its bare id; an area gives the facility id, "/service-areas/" and its own id, so
// with ids 7 and 3 "/facilities/{area}" reads "/facilities/7/service-areas/3".
QString make(SalesShop &s, const QString &name)
{
    // Needed for both words, since an area is created and addressed beneath a facility.
    const QString facility = salestest::idOf(
        s.backend.json("POST", u"/facilities"_s, Json { { "name", "North shop" } }, s.ann));
    if (name == u"facility")
        return facility;
    // An ASSERT cannot be used in a function that returns a value, so an unknown word is recorded
    // as a failure and the area is still made.
    EXPECT_EQ(name, u"area");
    // The area starts as a circle of 12.5 miles, and rows that PUT a single member to {area} are
    // judged against that stored circle.
    return facility + u"/service-areas/"_s
        + salestest::idOf(s.backend.json("POST", u"/facilities/"_s + facility + u"/service-areas"_s,
            Json { { "type", "circle" }, { "latitude", 41.1 }, { "longitude", -8.6 },
                { "radius_miles", 12.5 } },
            s.ann));
}

class FacilityBodies : public salestest::ShopBodyTable<FacilityBodies> {
protected:
    // The shop must exist before a word is looked up, as it is dereferenced here.
    QString value(const QString &word) override { return make(*shop, word); }
};

TEST_P(FacilityBodies, AreTakenAsTheShopWritesThemOrRefusedNamingTheMember)
{
    expectAnswer();
}

INSTANTIATE_TEST_SUITE_P(Backend, FacilityBodies,
    testing::Values(BodyCase { "AFacilityAsItsFormWritesIt", "POST", "/facilities",
                        R"({"name":"Oficina São João","code":"SJ-1","address":"Rua Açores 12",
                "address_line_2":null,"city":"Porto","state":null,"zip_code":"4000-123",
                "country":"PT","latitude":41.15,"longitude":-8.61,"is_main":false,
                "is_active":true,"settings":null,"operating_hours":{"mon":["08:00","17:00"]}})",
                        nullptr },
        BodyCase { "AFacilityChanged", "PUT", "/facilities/{facility}",
            R"({"name":"North shop","is_main":true,"latitude":90,"longitude":-180})", nullptr },
        BodyCase { "ACircleArea", "POST", "/facilities/{facility}/service-areas",
            R"({"latitude":1,"longitude":2,"type":"circle","color":"#FF6D01",
                "radius_miles":12.5,"label":"Zona Sul"})",
            nullptr },
        BodyCase { "APolygonArea", "POST", "/facilities/{facility}/service-areas",
            R"({"type":"polygon","polygon_points":[{"lat":41.1,"lng":-8.6},
                {"lat":41.2,"lng":-8.5},{"lat":41.3,"lng":-8.7}]})",
            nullptr },
        BodyCase { "AnAreaWidened", "PUT", "/facilities/{area}", R"({"radius_miles":5})", nullptr },
        BodyCase { "ANameThatIsANumber", "POST", "/facilities", R"({"name":12})", "name" },
        BodyCase { "ALatitudePastThePole", "PUT", "/facilities/{facility}", R"({"latitude":90.5})",
            "latitude" },
        BodyCase { "ALongitudePastTheDateLine", "POST", "/facilities",
            R"({"name":"Shop","longitude":-180.5})", "longitude" },
        BodyCase { "AMainFlagInWords", "PUT", "/facilities/{facility}", R"({"is_main":"yes"})",
            "is_main" },
        BodyCase { "AFacilityWithItsOwnCompany", "POST", "/facilities",
            R"({"name":"Shop","company_id":"2"})", "company_id" },
        BodyCase { "AnAreaOfNoKnownKind", "POST", "/facilities/{facility}/service-areas",
            R"({"type":"hexagon"})", "type" },
        BodyCase { "ARadiusBelowZero", "PUT", "/facilities/{area}", R"({"radius_miles":-1})",
            "radius_miles" },
        BodyCase { "AFlatCircle", "POST", "/facilities/{facility}/service-areas",
            R"({"type":"circle","latitude":1,"longitude":2,"radius_miles":0})", "radius_miles" },
        BodyCase { "ACircleWithoutARadius", "POST", "/facilities/{facility}/service-areas",
            R"({"latitude":1,"longitude":2,"color":"#4285F4"})", "radius_miles" },
        BodyCase { "ATwoPointPolygon", "POST", "/facilities/{facility}/service-areas",
            R"({"type":"polygon","polygon_points":[{"lat":1,"lng":2},{"lat":2,"lng":3}]})",
            "polygon_points" },
        BodyCase { "ThreeCornersOnOnePoint", "POST", "/facilities/{facility}/service-areas",
            R"({"type":"polygon","polygon_points":[{"lat":1,"lng":2},{"lat":1,"lng":2},
                {"lat":1,"lng":2}]})",
            "polygon_points" },
        BodyCase { "APolygonWithoutPoints", "POST", "/facilities/{facility}/service-areas",
            R"({"type":"polygon","latitude":1,"longitude":2})", "polygon_points" },
        BodyCase { "CornersCutToTwo", "PUT", "/facilities/{area}",
            R"({"polygon_points":[{"lat":1,"lng":2},{"lat":2,"lng":3}]})", "polygon_points" },
        BodyCase { "ACornerPastThePole", "POST", "/facilities/{facility}/service-areas",
            R"({"type":"polygon","polygon_points":[{"lat":91,"lng":2},{"lat":2,"lng":3},
                {"lat":3,"lng":1}]})",
            "polygon_points.0.lat" },
        BodyCase { "ACentreBeyondTheDateLine", "PUT", "/facilities/{area}", R"({"longitude":181})",
            "longitude" },
        BodyCase { "AShortColour", "PUT", "/facilities/{area}", R"({"color":"#fff"})", "color" },
        BodyCase { "PointsThatAreText", "POST", "/facilities/{facility}/service-areas",
            R"({"type":"polygon","polygon_points":"41.1,-8.6"})", "polygon_points" },
        BodyCase {
            "SetMainWithABody", "POST", "/facilities/{facility}/set-main", R"({"x":1})", "x" },
        BodyCase {
            "DeletedWithABody", "DELETE", "/facilities/{facility}", R"({"name":"x"})", "name" }),
    backendtest::bodyCaseName);

} // namespace facilitybodiestest
