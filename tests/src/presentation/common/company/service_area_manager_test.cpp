/*
 * Compares the JSON bodies built for creating and updating a service area with literal texts,
 * including the order of their members. Each case pairs an input with the expected text; the test
 * parses that text, puts the shared corners in where polygon points are expected, and compares the
 * two dumps. Ordered JSON is needed on both sides, since a sorted object would hide a changed
 * order.
 */
#include "presentation/common/company/service_area_manager.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace serviceareamanagertest {

// The same three corners as kCornersJson in the same order; a change to one has to be made in the
// other.
const QList<PolygonPoint> kCorners { { 41.15, -8.61 }, { 41.2, -8.55 }, { 41.1, -8.5 } };
const Json kCornersJson = Json::parse(
    R"([{"lat":41.15,"lng":-8.61},{"lat":41.2,"lng":-8.55},{"lat":41.1,"lng":-8.5}])");

struct CreateCase {
    const char *name;
    NewServiceArea area;
    const char *body;
};

class ServiceAreaCreateBodies : public testing::TestWithParam<CreateCase> { };

TEST_P(ServiceAreaCreateBodies, HoldTheGivenMembersInTheirOrder)
{
    const Json body = serviceAreaCreateBody(GetParam().area);
    Json expected = Json::parse(GetParam().body);
    // The empty array in a case only marks the position of the corners. Assigning to an existing
    // key of ordered JSON keeps its place, so the order under test survives.
    if (expected.contains("polygon_points"))
        expected["polygon_points"] = kCornersJson;
    // The order of the members is part of what is compared.
    EXPECT_EQ(body.dump(), expected.dump());
}

// A circle carries radius_miles and no corners, a polygon the reverse. The radius 25 is expected
// as 25.0 because it is dumped as a floating-point number.
INSTANTIATE_TEST_SUITE_P(Manager, ServiceAreaCreateBodies,
    testing::Values(
        CreateCase { "ACircle",
            { .color = u"#4285F4"_s, .latitude = 41.15, .longitude = -8.61, .radiusMiles = 25 },
            R"({"latitude":41.15,"longitude":-8.61,"type":"circle","radius_miles":25.0,
                "color":"#4285F4"})" },
        CreateCase { "APolygon",
            { .color = u"#EA4335"_s,
                .latitude = 41.15,
                .longitude = -8.553333,
                .polygonPoints = kCorners,
                .type = u"polygon"_s },
            R"({"latitude":41.15,"longitude":-8.553333,"type":"polygon","color":"#EA4335",
                "polygon_points":[]})" }),
    [](const auto &info) { return std::string(info.param.name); });

struct UpdateCase {
    const char *name;
    ServiceAreaChanges changes;
    const char *body;
};

class ServiceAreaUpdateBodies : public testing::TestWithParam<UpdateCase> { };

TEST_P(ServiceAreaUpdateBodies, SendOnlyWhatIsGivenInTheirOrder)
{
    const Json body = serviceAreaUpdateBody(GetParam().changes);
    Json expected = Json::parse(GetParam().body);
    if (expected.contains("polygon_points"))
        expected["polygon_points"] = kCornersJson;
    EXPECT_EQ(body.dump(), expected.dump());
}

// Members that are not set must be absent, not null: no changes give {}, and a moved centre gives
// two members. Whole numbers such as 1 are again expected as 1.0.
INSTANTIATE_TEST_SUITE_P(Manager, ServiceAreaUpdateBodies,
    testing::Values(UpdateCase { "NothingGiven", {}, "{}" },
        UpdateCase { "AMovedCentre", { .latitude = 40.5, .longitude = -74.25 },
            R"({"latitude":40.5,"longitude":-74.25})" },
        UpdateCase { "EditedCorners",
            { .latitude = 41.15, .longitude = -8.553333, .polygonPoints = kCorners },
            R"({"latitude":41.15,"longitude":-8.553333,"polygon_points":[]})" },
        UpdateCase { "TheDialogsFields",
            { .radiusMiles = 12.5, .label = u"Zona Sul"_s, .color = u"#34A853"_s },
            R"({"radius_miles":12.5,"label":"Zona Sul","color":"#34A853"})" },
        UpdateCase { "EverythingAtOnce",
            { .latitude = 1,
                .longitude = 2,
                .radiusMiles = 3,
                .label = u"North"_s,
                .color = u"#FBBC05"_s,
                .polygonPoints = kCorners },
            R"({"latitude":1.0,"longitude":2.0,"radius_miles":3.0,"label":"North",
                "color":"#FBBC05","polygon_points":[]})" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace serviceareamanagertest
