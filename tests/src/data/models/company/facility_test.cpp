/*
 * Checks the JSON handling of facilities, their statistics and reports, service areas and the
 * bodies of create and update requests. Reading is tested through tables of a text and its
 * expected outcome: a value, or a failure by kind. Writing is tested by counting keys, by
 * comparing dumped text where the form of a number matters, and by round trips. The numeric rules
 * differ between the types, so a change to number reading should be checked against all the tables
 * here.
 */
#include "data/models/company/facility.h"
#include "data/models/company/facility_request.h"
#include "data/models/company/service_area.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

class FacilityRead : public testing::TestWithParam<ReadCase<Facility>> { };

TEST_P(FacilityRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Coordinates are lenient, since text is trimmed and parsed and anything unreadable leaves them
// unset. The other fields are strict: a numeric code, a flag given as text, or settings given as a
// list fail as Type, and a date that is not ISO fails as Format.
INSTANTIATE_TEST_SUITE_P(Json, FacilityRead,
    testing::Values(ReadCase<Facility> { "minimal", R"({"id":"f","company_id":"c","name":"Shop"})",
                        Outcome::Value,
                        [](const Facility &f) {
                            EXPECT_FALSE(f.isMain);
                            // The two flags have opposite defaults: a facility is active but not
                            // the main one unless the reply says otherwise.
                            EXPECT_TRUE(f.isActive);
                            EXPECT_FALSE(f.latitude);
                            EXPECT_FALSE(f.stats);
                        } },
        ReadCase<Facility> { "coordinateTextsWithBlanks",
            R"({"id":"f","company_id":"c","name":"S","latitude":" 41.5 ","longitude":41})",
            Outcome::Value,
            [](const Facility &f) {
                EXPECT_EQ(f.latitude, 41.5);
                EXPECT_EQ(f.longitude, 41.0);
            } },
        ReadCase<Facility> { "coordinatesThatSpellNoNumber",
            R"({"id":"f","company_id":"c","name":"S","latitude":"north","longitude":[1]})",
            Outcome::Value,
            [](const Facility &f) {
                EXPECT_FALSE(f.latitude);
                EXPECT_FALSE(f.longitude);
            } },
        ReadCase<Facility> { "zipCodeIsThePostalCode",
            R"({"id":"f","company_id":"c","name":"S","zip_code":"01310"})", Outcome::Value,
            [](const Facility &f) { EXPECT_EQ(f.postalCode, u"01310"_s); } },
        ReadCase<Facility> { "nameMissing", R"({"id":"f","company_id":"c"})", Outcome::Missing },
        ReadCase<Facility> {
            "codeNumber", R"({"id":"f","company_id":"c","name":"S","code":3})", Outcome::Type },
        ReadCase<Facility> { "flagText",
            R"({"id":"f","company_id":"c","name":"S","is_main":"yes"})", Outcome::Type },
        ReadCase<Facility> { "settingsList",
            R"({"id":"f","company_id":"c","name":"S","settings":[]})", Outcome::Type },
        ReadCase<Facility> {
            "statsText", R"({"id":"f","company_id":"c","name":"S","stats":"x"})", Outcome::Type },
        ReadCase<Facility> { "dateNotIso",
            R"({"id":"f","company_id":"c","name":"S","created_at":"yesterday"})",
            Outcome::Format }),
    CaseName());

struct FacilityCountCase {
    const char *name;
    const char *value;
    Outcome outcome;
    // Compared for readable values only, so the failing cases leave it out.
    qint64 expected = 0;
};

class FacilityCount : public testing::TestWithParam<FacilityCountCase> { };

TEST_P(FacilityCount, ReadsNumbersAndNumericTexts)
{
    const FacilityCountCase &c = GetParam();
    // The value is pasted in as raw JSON, so a text case has to bring its own quotes, as in
    // R"("7")".
    const auto json = Json::parse(std::string(R"({"pieces_count":)") + c.value + "}");
    // ASSERT_EQ ends the case on a mismatch, so the second read below does not run after an
    // unexpected failure.
    ASSERT_EQ(outcomeOf([&] { FacilityStats::fromJson(json); }), c.outcome);
    if (c.outcome == Outcome::Value) {
        EXPECT_EQ(FacilityStats::fromJson(json).piecesCount, c.expected);
    }
}

// Fractions are cut towards zero, so -2.5 gives -2 and not -3, and text accepts hexadecimal, where
// 0x1F is 31. Letters, null and numbers beyond 64 bits count as 0. Text that spells NaN or an
// infinity is different: it fails as Format, even with blanks around it. Flags and lists fail as
// Type.
INSTANTIATE_TEST_SUITE_P(Json, FacilityCount,
    testing::Values(FacilityCountCase { "text", R"("7")", Outcome::Value, 7 },
        FacilityCountCase { "textWithBlanks", R"(" 12 ")", Outcome::Value, 12 },
        FacilityCountCase { "textFraction", R"("12.7")", Outcome::Value, 12 },
        FacilityCountCase { "hexText", R"("0x1F")", Outcome::Value, 31 },
        FacilityCountCase { "negativeFraction", "-2.5", Outcome::Value, -2 },
        FacilityCountCase { "numberFraction", "7.9", Outcome::Value, 7 },
        FacilityCountCase { "letters", R"("x")", Outcome::Value, 0 },
        FacilityCountCase { "null", "null", Outcome::Value, 0 },
        FacilityCountCase { "beyond64Bits", "1e30", Outcome::Value, 0 },
        FacilityCountCase { "textBeyond64Bits", R"("99999999999999999999")", Outcome::Value, 0 },
        FacilityCountCase { "notANumber", R"("NaN")", Outcome::Format },
        FacilityCountCase { "infinity", R"(" -Infinity ")", Outcome::Format },
        FacilityCountCase { "flag", "true", Outcome::Type },
        FacilityCountCase { "list", "[1]", Outcome::Type }),
    CaseName());

TEST(FacilityReport, TotalFacilitiesTakesNumbersOnlyAndTotalsAreRequired)
{
    const auto report = FacilitiesConsolidatedReport::fromJson(Json::parse(
        R"({"total_facilities":3.7,"facilities":[{"id":"f","name":"S","stats":{}}],"totals":{}})"));
    // 3.7 is cut to 3. It is taken from the reply and not counted from the list, which holds one
    // facility.
    EXPECT_EQ(report.totalFacilities, 3);
    EXPECT_EQ(report.facilities.size(), 1);
    // Unlike the counts in the statistics, which accept text such as "7", this total refuses "3"
    // as a wrong type.
    EXPECT_EQ(outcomeOf([] {
        FacilitiesConsolidatedReport::fromJson(
            Json::parse(R"({"total_facilities":"3","totals":{}})"));
    }),
        Outcome::Type);
    EXPECT_EQ(outcomeOf([] { FacilitiesConsolidatedReport::fromJson(Json::object()); }),
        Outcome::Missing);
    EXPECT_EQ(outcomeOf([] {
        FacilitiesConsolidatedReport::fromJson(Json::parse(R"({"facilities":[1],"totals":{}})"));
    }),
        Outcome::Type);
    // The entry lacks the stats object that the accepted report above supplies, if only as {}.
    EXPECT_EQ(outcomeOf([] {
        FacilitiesConsolidatedReport::fromJson(
            Json::parse(R"({"facilities":[{"id":"f","name":"S"}],"totals":{}})"));
    }),
        Outcome::Missing);
}

TEST(Facility, AMinimalFacilityWritesTwentyKeysAndRoundTrips)
{
    const auto written
        = Facility::fromJson(Json::parse(R"({"id":"f","company_id":"c","name":"S"})")).toJson();
    // Unset fields are written as null instead of being left out, so the count stays 20 even when
    // three are given. Adding a key to the writer means raising this number.
    EXPECT_EQ(written.size(), 20u);
    EXPECT_EQ(written["is_main"], Json(false));
    EXPECT_EQ(written["is_active"], Json(true));
    EXPECT_TRUE(written["stats"].is_null());
    expectRoundTrip<Facility>(R"({"id":"f","company_id":"c","name":"S","code":"N","address":"a",
        "address_line_2":"b","city":"c","state":"d","zip_code":"e","country":"BR",
        "full_address":"a, b","latitude":-23.5,"longitude":-46.6,"is_main":true,"is_active":false,
        "settings":{"k":[1]},"operating_hours":{"monday":"8-5"},
        "stats":{"pieces_count":1,"available_pieces_count":2,"projects_count":3,
        "active_projects_count":4,"scheduled_activities_count":5},
        "created_at":"2024-01-01T10:00:00.000Z","updated_at":null})");
}

class ServiceAreaRead : public testing::TestWithParam<ReadCase<ServiceArea>> { };

TEST_P(ServiceAreaRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The radius falls back to 25 when its text is no number, yet a flag is refused as a wrong type.
// Points that are no list read as none. The id is the one field the minimal reply needs.
INSTANTIATE_TEST_SUITE_P(Json, ServiceAreaRead,
    testing::Values(ReadCase<ServiceArea> { "minimal", R"({"id":"a"})", Outcome::Value,
                        [](const ServiceArea &a) {
                            EXPECT_EQ(a.type, u"circle"_s);
                            EXPECT_EQ(a.color, u"#4285F4"_s);
                            EXPECT_EQ(a.latitude, 0.0);
                            EXPECT_EQ(a.radiusMiles, 25.0);
                            EXPECT_TRUE(a.isActive);
                            EXPECT_TRUE(a.polygonPoints.isEmpty());
                        } },
        ReadCase<ServiceArea> { "radiusText", R"({"id":"a","radius_miles":"10"})", Outcome::Value,
            [](const ServiceArea &a) { EXPECT_EQ(a.radiusMiles, 10.0); } },
        ReadCase<ServiceArea> { "radiusLetters", R"({"id":"a","radius_miles":"far"})",
            Outcome::Value, [](const ServiceArea &a) { EXPECT_EQ(a.radiusMiles, 25.0); } },
        ReadCase<ServiceArea> { "radiusFlag", R"({"id":"a","radius_miles":true})", Outcome::Type },
        ReadCase<ServiceArea> { "pointsText", R"({"id":"a","polygon_points":"x"})", Outcome::Value,
            [](const ServiceArea &a) { EXPECT_TRUE(a.polygonPoints.isEmpty()); } },
        ReadCase<ServiceArea> { "pointsWithADamagedOne",
            R"({"id":"a","polygon_points":[5,{"lat":"1.5","lng":2}]})", Outcome::Value,
            [](const ServiceArea &a) {
                // The damaged entry 5 becomes a default point instead of being dropped, so the
                // good point keeps its place as the second. Its latitude is given as text and
                // still reads as 1.5.
                EXPECT_EQ(a.polygonPoints,
                    (QList<PolygonPoint> { PolygonPoint {}, PolygonPoint { 1.5, 2 } }));
            } },
        ReadCase<ServiceArea> { "idMissing", R"({"type":"circle"})", Outcome::Missing }),
    CaseName());

TEST(ServiceArea, WritesCoordinatesAndRadiusAsReals)
{
    const auto written = ServiceArea::fromJson(Json::parse(R"({"id":"a","latitude":3})")).toJson();
    EXPECT_EQ(written.size(), 13u);
    // The dump shows what a comparison of values would hide: 3 and 3.0 are equal as JSON numbers,
    // but the integer 3 that was read must be written as a real.
    EXPECT_EQ(written["latitude"].dump(), "3.0");
    EXPECT_EQ(written["radius_miles"].dump(), "25.0");
    expectRoundTrip<ServiceArea>(R"({"id":"a","company_id":"c","facility_id":"f","label":"L",
        "type":"polygon","latitude":1.5,"longitude":2.5,"radius_miles":3.0,"color":"#000000",
        "polygon_points":[{"lat":1.0,"lng":2.0},{"lat":3.0,"lng":4.0}],"is_active":false,
        "created_at":null,"updated_at":"2024-01-01T00:00:00.000Z"})");
}

TEST(ServiceArea, PointsInAnotherOrderMakeAnotherArea)
{
    const auto a = ServiceArea::fromJson(
        Json::parse(R"({"id":"a","polygon_points":[{"lat":1,"lng":2},{"lat":3,"lng":4}]})"));
    const auto b = ServiceArea::fromJson(
        Json::parse(R"({"id":"a","polygon_points":[{"lat":3,"lng":4},{"lat":1,"lng":2}]})"));
    // The order of the points defines the outline, so the same two points reversed are another
    // area, and the hash has to depend on their position too.
    EXPECT_NE(a, b);
    EXPECT_NE(qHash(a), qHash(b));
}

struct FacilityRequestCase {
    const char *name;
    CreateFacilityRequest request;
    const char *json;
};

class FacilityRequestBody : public testing::TestWithParam<FacilityRequestCase> { };

TEST_P(FacilityRequestBody, WritesEveryKeyInOrder)
{
    // The dumped texts are compared, so the form of the numbers counts as well: a longitude of
    // -46.0 must not come out as -46.
    EXPECT_EQ(GetParam().request.toJson().dump(), Json::parse(GetParam().json).dump());
    UpdateFacilityRequest update;
    // Both request types share the base FacilityRequestFields. Assigning through a reference to it
    // copies the fields from the create request into the update request, after which both must
    // write the same body.
    static_cast<FacilityRequestFields &>(update) = GetParam().request;
    EXPECT_EQ(update.toJson(), GetParam().request.toJson());
}

// Unset fields are sent as explicit nulls, with is_main false and is_active true by default. The
// inner braces fill the base struct, and C++ requires the named fields in them to follow their
// order of declaration.
INSTANTIATE_TEST_SUITE_P(Json, FacilityRequestBody,
    testing::Values(
        FacilityRequestCase { "nameOnly", CreateFacilityRequest { { .name = u"Shop"_s } },
            R"({"name":"Shop","code":null,"address":null,"address_line_2":null,
                        "city":null,"state":null,"zip_code":null,"country":null,"latitude":null,
                        "longitude":null,"is_main":false,"is_active":true,"settings":null,
                        "operating_hours":null})" },
        FacilityRequestCase { "addressAndPosition",
            CreateFacilityRequest { { .name = u"S"_s,
                .addressLine2 = u"Suite 2"_s,
                .postalCode = u"01310"_s,
                .latitude = -23.5,
                .longitude = -46.0,
                .isMain = true } },
            R"({"name":"S","code":null,"address":null,"address_line_2":"Suite 2","city":null,
            "state":null,"zip_code":"01310","country":null,"latitude":-23.5,"longitude":-46.0,
            "is_main":true,"is_active":true,"settings":null,"operating_hours":null})" }),
    CaseName());

TEST(FacilityRequest, CreateAndUpdatePrintAndHashUnderTheirOwnNames)
{
    const CreateFacilityRequest create { { .name = u"S"_s } };
    UpdateFacilityRequest update;
    update.name = u"S"_s;
    EXPECT_TRUE(create.toText().startsWith(u"CreateFacilityRequest(name: S, code: null"_s));
    EXPECT_TRUE(update.toText().startsWith(u"UpdateFacilityRequest(name: S"_s));
    // Both requests hold the same fields, so the difference in the hash has to come from the type
    // itself.
    EXPECT_NE(qHash(create), qHash(update));
}

} // namespace
