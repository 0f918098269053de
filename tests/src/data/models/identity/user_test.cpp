/*
 * Pins how Company, DeliveryOptions and User are read from JSON, written back and compared.
 * Numbers come in three grades: some fields are cleaned up first by sanitiseCompanyNumericFields,
 * some accept numeric text leniently, and some insist on a JSON number. The tables show which
 * field follows which rule, and a full company JSON then checks that writing and reading lose
 * nothing. A company nested in a user goes through the same cleaning.
 */
#include "data/models/identity/user.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

class CompanyRead : public testing::TestWithParam<ReadCase<Company>> { };

TEST_P(CompanyRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Cleaned fields do not fail on bad text: " 12.50 " gives 12.5, "abc" gives 0, "7.9" for a whole
// field gives 7, and empty text gives the default of 24. quote_number_start refuses text but takes
// 5.0 as 5. An unknown approval status is an argument failure, and a date with month 13 is a
// format failure.
INSTANTIATE_TEST_SUITE_P(Json, CompanyRead,
    testing::Values(
        ReadCase<Company> { "defaults", R"({"id":5,"user_id":"u1","name":"Oak"})", Outcome::Value,
            [](const Company &c) {
                EXPECT_EQ(c.id, u"5"_s);
                EXPECT_FALSE(c.country) << "a company naming no country is of none";
                EXPECT_EQ(c.taxName, u"Sales Tax"_s);
                EXPECT_TRUE(c.taxesEnabled);
                // Without a status a company counts as pending, whereas AuthCompany takes the same
                // gap as approved. Code that handles both types cannot assume one default.
                EXPECT_EQ(c.approvalStatus, ApprovalStatus::Pending);
                EXPECT_EQ(c.reviewRequestDelayHours, 24);
                EXPECT_EQ(c.quoteNumberStart, 1);
            } },
        ReadCase<Company> { "nameMissing", R"({"id":5})", Outcome::Missing },
        ReadCase<Company> { "taxNameNull", R"({"name":"Oak","tax_name":null})", Outcome::Value,
            [](const Company &c) { EXPECT_EQ(c.taxName, u"Sales Tax"_s); } },
        ReadCase<Company> { "sanitisedTextWithBlanks", R"({"name":"Oak","seam_cost":" 12.50 "})",
            Outcome::Value, [](const Company &c) { EXPECT_EQ(c.seamCost, 12.5); } },
        ReadCase<Company> { "sanitisedTextOfLetters", R"({"name":"Oak","seam_cost":"abc"})",
            Outcome::Value, [](const Company &c) { EXPECT_EQ(c.seamCost, 0); } },
        ReadCase<Company> { "sanitisedRealTextIntoWhole", R"({"name":"Oak","rating_count":"7.9"})",
            Outcome::Value, [](const Company &c) { EXPECT_EQ(c.ratingCount, 7); } },
        ReadCase<Company> { "sanitisedEmptyTextGivesDefault",
            R"({"name":"Oak","review_request_delay_hours":""})", Outcome::Value,
            [](const Company &c) { EXPECT_EQ(c.reviewRequestDelayHours, 24); } },
        ReadCase<Company> {
            "numberStartAsTextFails", R"({"name":"Oak","quote_number_start":"5"})", Outcome::Type },
        ReadCase<Company> { "numberStartRealTruncated",
            R"({"name":"Oak","quote_number_start":5.0})", Outcome::Value,
            [](const Company &c) { EXPECT_EQ(c.quoteNumberStart, 5); } },
        ReadCase<Company> { "latitudeFromLocation",
            R"({"name":"Oak","location":{"latitude":"41.5"}})", Outcome::Value,
            [](const Company &c) { EXPECT_EQ(c.latitude, 41.5); } },
        ReadCase<Company> { "latitudeLettersDoNotFallBack",
            R"({"name":"Oak","latitude":"abc","location":{"latitude":41.5}})", Outcome::Value,
            [](const Company &c) { EXPECT_FALSE(c.latitude); } },
        ReadCase<Company> { "latitudeFlagFallsBack",
            R"({"name":"Oak","latitude":true,"location":{"latitude":41.5}})", Outcome::Value,
            [](const Company &c) { EXPECT_EQ(c.latitude, 41.5); } },
        ReadCase<Company> { "lenientDecimalText", R"({"name":"Oak","hourly_labor_rate":" 80 "})",
            Outcome::Value, [](const Company &c) { EXPECT_EQ(c.hourlyLaborRate, 80.0); } },
        ReadCase<Company> { "zipCodeNumber", R"({"name":"Oak","zip_code":12345})", Outcome::Type },
        ReadCase<Company> { "approvalOutsideList", R"({"name":"Oak","approval_status":"done"})",
            Outcome::Argument },
        ReadCase<Company> {
            "badDate", R"({"name":"Oak","created_at":"2024-13-01"})", Outcome::Format },
        ReadCase<Company> {
            "modulesWithNumber", R"({"name":"Oak","disabled_modules":["a",1]})", Outcome::Type }),
    CaseName());

// Delivery options are read on their own here; inside a company they sit under delivery_options.
class DeliveryOptionsRead : public testing::TestWithParam<ReadCase<DeliveryOptions>> { };

TEST_P(DeliveryOptionsRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The weight falls back to 18 only when it is absent: "abc" gives 0 instead. The radius accepts a
// number or numeric text and cuts 12.7 to 12, but a boolean leaves it unset.
INSTANTIATE_TEST_SUITE_P(Json, DeliveryOptionsRead,
    testing::Values(ReadCase<DeliveryOptions> { "defaults", "{}", Outcome::Value,
                        [](const DeliveryOptions &d) {
                            EXPECT_EQ(d.deliveryDefaultWeightPerSqft, 18);
                            EXPECT_TRUE(d.acceptsPickup);
                            EXPECT_EQ(d.deliveryDistanceUnit, u"mi"_s);
                        } },
        ReadCase<DeliveryOptions> { "weightLettersGiveZero",
            R"({"delivery_default_weight_per_sqft":"abc"})", Outcome::Value,
            [](const DeliveryOptions &d) { EXPECT_EQ(d.deliveryDefaultWeightPerSqft, 0); } },
        ReadCase<DeliveryOptions> { "weightText", R"({"delivery_default_weight_per_sqft":"20"})",
            Outcome::Value,
            [](const DeliveryOptions &d) { EXPECT_EQ(d.deliveryDefaultWeightPerSqft, 20); } },
        ReadCase<DeliveryOptions> { "radiusText", R"({"delivery_radius_km":"12"})", Outcome::Value,
            [](const DeliveryOptions &d) { EXPECT_EQ(d.deliveryRadiusKm, 12); } },
        ReadCase<DeliveryOptions> { "radiusReal", R"({"delivery_radius_km":12.7})", Outcome::Value,
            [](const DeliveryOptions &d) { EXPECT_EQ(d.deliveryRadiusKm, 12); } },
        ReadCase<DeliveryOptions> { "radiusFlag", R"({"delivery_radius_km":true})", Outcome::Value,
            [](const DeliveryOptions &d) { EXPECT_FALSE(d.deliveryRadiusKm); } }),
    CaseName());

// The empty fixture ties the rows below to User.
class UserRead : public testing::TestWithParam<ReadCase<User>> { };

TEST_P(UserRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// User is stricter than AuthUser about its type: "client" fails as an argument here, while
// AuthUser reads it as Homeowner. The id stays required in spirit of each row, but a null name is
// accepted and becomes empty text.
INSTANTIATE_TEST_SUITE_P(Json, UserRead,
    testing::Values(ReadCase<User> { "defaults", R"({"id":1,"name":null})", Outcome::Value,
                        [](const User &u) {
                            EXPECT_EQ(u.name, QString());
                            EXPECT_EQ(u.userType, UserType::Fabricator);
                        } },
        ReadCase<User> { "homeowner", R"({"id":1,"user_type":"homeowner"})", Outcome::Value,
            [](const User &u) { EXPECT_EQ(u.userType, UserType::Homeowner); } },
        ReadCase<User> { "otherUserType", R"({"id":1,"user_type":"client"})", Outcome::Argument },
        ReadCase<User> { "companySanitised", R"({"id":1,"company":{"name":"Oak","seam_cost":"3"}})",
            Outcome::Value, [](const User &u) { EXPECT_EQ(u.company->seamCost, 3); } },
        ReadCase<User> { "companyNotObject", R"({"id":1,"company":"Oak"})", Outcome::Type }),
    CaseName());

// Names 73 top-level keys. Several numbers are given as text, such as the rating count "7" and the
// delivery radius "15", and several fields are null, so the round trip covers conversion and empty
// values as well as plain ones.
constexpr const char *kFullCompany = R"({
    "id":"c1","user_id":"u1","name":"Oak","trade_name":"Oak Ltd","ein":null,"tax_id":"1",
    "tax_id_label":"EIN","tax_kind":"us","phone":"1","whatsapp":null,"email":"a@b.c",
    "website":null,"description":"d","logo":"l","dashboard_logo_url":null,
    "email_logo_url":null,"address":"a","address_line_2":null,"city":"c","state":"s",
    "zip_code":"z","country":"BR","latitude":41.5,"longitude":-8.25,"rating_avg":4.5,
    "rating_count":"7","is_verified":true,"is_active":false,
    "business_hours":{"mon":{"open":"08:00"}},"default_markup_percentage":"12.5",
    "hourly_labor_rate":80.0,"installation_rate_per_sqft":null,"minimum_job_charge":"100",
    "minimum_fabrication_charge":null,"default_edge_finish_cost":1.5,
    "waste_factor_percentage":10.0,"seam_cost":0.0,"pricing_settings":{"mode":"x"},
    "taxes_enabled":false,"tax_name":"VAT","material_tax_rate":1.0,"labor_tax_rate":2.0,
    "installation_tax_rate":3.0,"fabrication_tax_rate":4.0,"delivery_tax_rate":5.0,
    "other_tax_rate":6.0,"quickbooks_tax_code_id":null,"default_project_deadline_days":30,
    "disabled_modules":["orders"],
    "delivery_options":{"accepts_pickup":false,"delivery_radius_km":"15","delivery_fee":"9.5"},
    "created_at":"2024-03-01T10:00:00.123456Z","approval_status":"approved",
    "rejection_reason":null,"google_place_id":null,"review_request_enabled":true,
    "review_request_delay_hours":48,"subdomain":"oak","portal_settings":null,
    "portal_enabled":true,"show_torvanel_badge":true,"timezone":"UTC","locale":"en-US",
    "currency":"BRL","default_waste_margin_percentage":0.0,"default_edge_margin_percentage":0.0,
    "volume_discount_threshold":null,"volume_discount_percentage":"5",
    "quote_number_start":100,"order_number_start":1,"invoice_number_start":1,
    "payment_number_start":1,"requisition_workflow_required":false,
    "requisition_auto_approve_privileged":true})";

TEST(Company, WritesEveryKeyAndReadsBackEqual)
{
    expectRoundTrip<Company>(kFullCompany);
    const Json written = Company::fromJson(Json::parse(kFullCompany)).toJson();
    // As many keys are written as the JSON above names, so null fields such as ein are written
    // too. A new field has to be added to the JSON and to this count.
    EXPECT_EQ(written.size(), 73u);
    EXPECT_FALSE(written.contains("location"));
}

TEST(Company, CoordinateFromLocationIsWrittenAtTopLevel)
{
    const Json written
        = Company::fromJson(Json::parse(R"({"name":"Oak","location":{"latitude":41.5}})")).toJson();
    // The input has the latitude only inside location. Reading lifts it out and writing puts it at
    // the top level, so the nested object does not come back.
    EXPECT_EQ(written["latitude"], Json(41.5));
    EXPECT_FALSE(written.contains("location"));
}

TEST(Company, SanitisingLeavesTheGivenObjectUnchanged)
{
    const Json given = Json::parse(R"({"name":"Oak","seam_cost":"12"})");
    // The copy is taken before the call, so that a change made to the given object would show in
    // the comparison.
    const Json copy = given;
    const Json sanitised = sanitiseCompanyNumericFields(given);
    EXPECT_EQ(given, copy);
    // The text "12" has become a number. nlohmann compares numbers by value, so this would hold
    // for 12.0 as well.
    EXPECT_EQ(sanitised["seam_cost"], Json(12));
}

TEST(User, WritesEveryKeyAndReadsBackEqual)
{
    // Null dates and ids, a set verification date and a nested company with nothing but a name go
    // through the same round trip as the full company.
    expectRoundTrip<User>(R"({"id":3,"name":"Ana","email":"a@b.c","user_type":"professional",
        "phone":null,"avatar":"x","email_verified_at":"2024-01-01T00:00:00Z","created_at":null,
        "company":{"name":"Oak"},"google_id":null,"apple_id":"ap","user_type_set_at":null,
        "deletion_requested_at":null})");
}

TEST(User, SameInstantInUtcAndLocalTimeIsADifferentValue)
{
    User utc;
    utc.id = u"1"_s;
    utc.createdAt = DateTime::parse(u"2024-01-01T00:00:00Z");
    User local = utc;
    // toLocal keeps the instant and changes only how it is expressed. Equality still tells the two
    // apart, so users whose dates were converted differ from those left in UTC.
    local.createdAt = utc.createdAt->toLocal();
    EXPECT_NE(utc, local);
}

} // namespace
