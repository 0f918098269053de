/*
 * Checks how BusinessCandidate is read from JSON, compared and turned into text. Each table row
 * pairs a JSON text with an expected outcome and, where reading succeeds, a check on the value;
 * runReadCase takes the rows one at a time. The plain tests after the table parse small objects
 * directly to pin equality and the rating line.
 */
#include "data/models/geocoding/business_candidate.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class BusinessCandidateRead : public testing::TestWithParam<ReadCase<BusinessCandidate>> { };

TEST_P(BusinessCandidateRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, BusinessCandidateRead,
    testing::Values(
        ReadCase<BusinessCandidate> { "everything",
            R"({"place_id":"ChIJ1","name":"Acme Cabinets","formatted_address":"1 Main St",
                "rating":4,"user_ratings_total":120})",
            Outcome::Value,
            [](const BusinessCandidate &c) {
                EXPECT_EQ(c.placeId, u"ChIJ1"_s);
                // The integer 4 is accepted for a real field, but the reverse is refused: 1.5 for
                // user_ratings_total is a type failure in the last row.
                EXPECT_EQ(c.rating, 4.0) << "an integer rating widens";
                EXPECT_EQ(c.userRatingsTotal, 120);
                EXPECT_EQ(c.toText(),
                    u"BusinessCandidate(placeId: ChIJ1, name: Acme Cabinets, rating: 4.0)"_s);
            } },
        ReadCase<BusinessCandidate> { "nothing", R"({"place_id":null})", Outcome::Value,
            [](const BusinessCandidate &c) {
                // A null place_id is read as empty text, not as a failure. In toText it leaves a
                // blank, while an absent name or rating prints as null.
                EXPECT_EQ(c.placeId, QString());
                EXPECT_EQ(c.toText(), u"BusinessCandidate(placeId: , name: null, rating: null)"_s);
            } },
        ReadCase<BusinessCandidate> { "placeIdNumber", R"({"place_id":5})", Outcome::Type },
        ReadCase<BusinessCandidate> { "ratingText", R"({"rating":"4.5"})", Outcome::Type },
        ReadCase<BusinessCandidate> {
            "ratingsTotalReal", R"({"user_ratings_total":1.5})", Outcome::Type }),
    CaseName());

TEST(BusinessCandidate, IsThePlaceWhateverElseItSays)
{
    const auto read = [](const char *json) {
        return BusinessCandidate::fromJson(nlohmann::ordered_json::parse(json));
    };
    // Name and rating differ here, yet the shared id "a" makes the two equal.
    EXPECT_EQ(read(R"({"place_id":"a","name":"One"})"), read(R"({"place_id":"a","rating":2})"));
    EXPECT_NE(read(R"({"place_id":"a"})"), read(R"({"place_id":"b"})"));
    EXPECT_EQ(read(R"({"name":"One"})"), read(R"({"name":"Two"})")) << "no place id on both";
}

TEST(BusinessCandidate, ShowsItsRatingWithOneDecimalAStarAndTheCount)
{
    const auto shown = [](const char *json) {
        return BusinessCandidate::fromJson(nlohmann::ordered_json::parse(json)).ratingDisplay();
    };
    EXPECT_EQ(shown(R"({"rating":4.8,"user_ratings_total":125})"), u"4.8 \u2B50 (125)"_s);
    // One decimal is shown even for a whole rating, and the brackets go away together with the
    // count.
    EXPECT_EQ(shown(R"({"rating":4})"), u"4.0 \u2B50"_s);
    EXPECT_EQ(shown(R"({"user_ratings_total":12})"), QString()) << "no rating, nothing shown";
}

} // namespace
