/*
 * Covers reading, writing and comparing review records: ClientReview, its statistics, the review
 * settings and Review. Tables of JSON texts fix which inputs succeed and how the others fail, and
 * a second table fixes what is written back for values that could not be read. Two base texts,
 * kReview and kStatistics, are varied by replacing top-level keys, so each case differs from a
 * readable record in one place. Round trips over full records close the file.
 */
#include "data/models/reviews/client_review.h"
#include "data/models/reviews/review.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// A rating, a status and the two dates are enough for a ClientReview to be read. Cases that add
// one key to this text therefore test that key alone.
constexpr const char *kReview = R"({"rating":5,"status":"approved",
    "created_at":"2024-01-01T00:00:00Z","updated_at":"2024-01-02T00:00:00Z"})";

// Keys in extra are added, or replace those of kReview, at the top level. A nested object is
// replaced whole, not merged.
Json reviewWith(const char *extra)
{
    Json json = Json::parse(kReview);
    json.update(Json::parse(extra));
    return json;
}

class ClientReviewRead : public testing::TestWithParam<ReadCase<ClientReview>> { };

TEST_P(ClientReviewRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, ClientReviewRead,
    testing::Values(ReadCase<ClientReview> { "minimal", kReview, Outcome::Value,
                        [](const ClientReview &r) {
                            // An absent id becomes an empty text here, whereas Review turns it
                            // into the text "null".
                            EXPECT_EQ(r.id, QString());
                            EXPECT_FALSE(r.isApproved || r.isFeatured || r.googleInvited);
                            EXPECT_FALSE(r.clientId);
                            const Json written = r.toJson();
                            // Only four keys were read, yet all 29 are written, so absent values
                            // still appear in the output. A field added to the written form
                            // changes this count.
                            EXPECT_EQ(written.size(), 29u);
                            EXPECT_TRUE(written["approved_at"].is_null());
                            EXPECT_EQ(written["id"], Json(""));
                        } },
        ReadCase<ClientReview> { "numericIds", R"({"id":42,"client_id":7,"project_id":"p",
            "rating":4.7,"status":"pending","created_at":"2024-01-01T00:00:00Z",
            "updated_at":"2024-01-01T00:00:00Z"})",
            Outcome::Value,
            [](const ClientReview &r) {
                // Numeric ids are turned into text, so 42 and "42" read alike.
                EXPECT_EQ(r.id, u"42"_s);
                EXPECT_EQ(r.clientId, u"7"_s);
                EXPECT_EQ(r.projectId, u"p"_s);
                // The fraction of a rating is cut: 4.7 gives 4, not 5.
                EXPECT_EQ(r.rating, 4);
            } },
        ReadCase<ClientReview> { "clientNullNamesKept", R"({"client":null,"client_name":"Ana",
            "client_email":"a@b.c","rating":5,"status":"approved",
            "created_at":"2024-01-01T00:00:00Z","updated_at":"2024-01-01T00:00:00Z"})",
            Outcome::Value,
            [](const ClientReview &r) {
                // A null client means no nested record, and it does not clear the name given
                // beside it.
                EXPECT_FALSE(r.client);
                EXPECT_EQ(r.clientName, u"Ana"_s);
            } },
        ReadCase<ClientReview> { "nestedRecords", R"({"rating":1,"status":"rejected",
            "client":{"id":3,"name":"Ana"},"project":{"id":"p","name":"Kitchen"},
            "approved_by":{"id":1,"name":"Bo"},
            "support_ticket":{"id":9,"ticket_number":"T-9","status":"open"},
            "created_at":"2024-01-01T00:00:00Z","updated_at":"2024-01-01T00:00:00Z"})",
            Outcome::Value,
            [](const ClientReview &r) {
                // The nested records convert numeric ids as the review itself does: 3 becomes "3".
                EXPECT_EQ(r.client->id, u"3"_s);
                EXPECT_EQ(r.supportTicket->ticketNumber, u"T-9"_s);
            } },
        ReadCase<ClientReview> { "ratingMissing", R"({"status":"pending",
            "created_at":"2024-01-01T00:00:00Z","updated_at":"2024-01-01T00:00:00Z"})",
            Outcome::Missing },
        ReadCase<ClientReview> { "ratingText", R"({"rating":"5","status":"pending",
            "created_at":"2024-01-01T00:00:00Z","updated_at":"2024-01-01T00:00:00Z"})",
            Outcome::Type },
        ReadCase<ClientReview> { "createdAtMissing",
            R"({"rating":5,"status":"pending","updated_at":"2024-01-01T00:00:00Z"})",
            Outcome::Missing },
        ReadCase<ClientReview> { "approvedAtNotADate", R"({"rating":5,"status":"pending",
            "approved_at":"soon","created_at":"2024-01-01T00:00:00Z",
            "updated_at":"2024-01-01T00:00:00Z"})",
            Outcome::Format },
        ReadCase<ClientReview> { "clientNotObject", R"({"rating":5,"status":"pending",
            "client":"Ana","created_at":"2024-01-01T00:00:00Z",
            "updated_at":"2024-01-01T00:00:00Z"})",
            Outcome::Type },
        ReadCase<ClientReview> { "ticketWithoutNumber", R"({"rating":5,"status":"pending",
            "support_ticket":{"id":1,"status":"open"},"created_at":"2024-01-01T00:00:00Z",
            "updated_at":"2024-01-01T00:00:00Z"})",
            Outcome::Missing }),
    CaseName());

// The status is compared with regard to case. "Pending" is still read without failure, but the
// review does not count as pending.
TEST(ClientReview, IsPendingOnlyForTheExactStatus)
{
    for (const auto &[status, pending] :
        std::vector<std::pair<const char *, bool>> { { "pending", true }, { "approved", false },
            { "Pending", false }, { "PENDING", false } }) {
        // Parsed afresh in each pass, so no status carries over to the next one.
        Json json = Json::parse(kReview);
        json["status"] = status;
        EXPECT_EQ(ClientReview::fromJson(json).isPending(), pending) << status;
    }
}

// What a save writes for a value that a lenient field could not read.
struct ReviewSaveCase {
    const char *name;
    // Only a pointer is kept, so the text it points to must live until the test has run.
    const char *json;
    const char *key;
    // JSON text, not plain text: 4.5 stands for a number, while the text four needs its own
    // quotes.
    const char *writes;
};

class ReviewSave : public testing::TestWithParam<ReviewSaveCase> { };

// A lenient field keeps a value it cannot interpret, so saving a record does not destroy what was
// stored there. Each case reads a text, writes the record at once and compares a single key.
TEST_P(ReviewSave, WritesBackWhatItCouldNotRead)
{
    const ReviewSaveCase &c = GetParam();
    const Json json = Json::parse(c.json);
    // The presence of "distribution" picks the record type, which lets one table serve both.
    // kStatistics has that key and kReview does not, so a review case must not add it.
    const Json written = json.contains("distribution")
        ? ClientReviewStatistics::fromJson(json).toJson()
        : ClientReview::fromJson(json).toJson();
    // Indexing a const Json does not insert an absent key, so the key must be one that the record
    // writes.
    EXPECT_EQ(written[c.key], Json::parse(c.writes));
}

// One percentage is text and the other a number, to show that both are accepted. "average" is left
// out on purpose for the cases that add it or test its absence.
constexpr const char *kStatistics = R"({"total":10,"pending":2,"nps":40,
    "distribution":{"5":{"count":6,"percentage":"60"},"4":{"count":4,"percentage":40}},
    "google":{"invited":3,"clicked":1,"conversion_rate":33.3},
    "invitations":{"total":5,"pending":1,"sent":4,"completed":2,"expired":0}})";

// Returns text rather than Json because the cases below store character pointers.
std::string statisticsWith(const char *extra)
{
    Json json = Json::parse(kStatistics);
    json.update(Json::parse(extra));
    return json.dump();
}

// These strings stand at namespace scope because the table takes their c_str(). Temporaries would
// be gone, and the pointers dangling, by the time the tests run.
const std::string kAverageText = statisticsWith(R"({"average":"4.5"})");
const std::string kAverageLetters = statisticsWith(R"({"average":"four"})");
const std::string kConversionList = statisticsWith(R"({"conversion_rate":[1]})");
const std::string kIdObject = reviewWith(R"({"id":{"n":1}})").dump();
const std::string kClientIdTrue = reviewWith(R"({"client_id":true})").dump();

// Text that holds a number is written back as that number, so "4.5" becomes 4.5. "four" cannot be
// converted and returns unchanged, as do the list, the object and the boolean. An absent average
// is written as 0.0, not as null.
INSTANTIATE_TEST_SUITE_P(Json, ReviewSave,
    testing::Values(ReviewSaveCase { "averageText", kAverageText.c_str(), "average", "4.5" },
        ReviewSaveCase { "averageLetters", kAverageLetters.c_str(), "average", R"("four")" },
        ReviewSaveCase { "averageAbsent", kStatistics, "average", "0.0" },
        ReviewSaveCase { "conversionList", kConversionList.c_str(), "conversion_rate", "[1]" },
        ReviewSaveCase { "idObject", kIdObject.c_str(), "id", R"({"n":1})" },
        ReviewSaveCase { "clientIdBoolean", kClientIdTrue.c_str(), "client_id", "true" }),
    CaseName());

TEST(ClientReviewStatistics, ReadsItsNestedSummaries)
{
    const ClientReviewStatistics stats = ClientReviewStatistics::fromJson(Json::parse(kStatistics));
    EXPECT_EQ(stats.average, 0.0);
    // Given as the text "60" and read as a number.
    EXPECT_EQ(stats.distribution.value(u"5"_s)->percentage, 60.0);
    // A star level that is not in the text yields an empty entry, not one with a count of zero.
    EXPECT_FALSE(stats.distribution.value(u"1"_s));
    EXPECT_EQ(stats.google.clicked, 1);
    EXPECT_EQ(stats.invitations.sent, 4);
    expectRoundTrip<ClientReviewStatistics>(kStatistics);

    // The nested parts are strict, unlike the average. The "google" fragment replaces the whole
    // object, so "clicked" and "conversion_rate" are gone and the read fails.
    for (const char *broken : { R"({"distribution":null})", R"({"google":{"invited":1}})",
             R"({"distribution":{"5":6}})", R"({"invitations":[]})" }) {
        Json json = Json::parse(kStatistics);
        json.update(Json::parse(broken));
        // Asks only that the read fails, since the fragments break in different ways.
        EXPECT_NE(outcomeOf([&] { ClientReviewStatistics::fromJson(json); }), Outcome::Value)
            << broken;
    }
}

// Equality must not depend on the order of the keys, and equal records must hash alike to work as
// keys in a hash.
TEST(ClientReviewStatistics, DistributionsCompareWhateverTheirOrder)
{
    const auto read = [](const char *distribution) {
        Json json = Json::parse(kStatistics);
        json["distribution"] = Json::parse(distribution);
        return ClientReviewStatistics::fromJson(json);
    };
    const auto a = read(R"({"5":{"count":1},"4":{"count":2}})");
    const auto b = read(R"({"4":{"count":2},"5":{"count":1}})");
    // The added level has a count of 0 but still makes the records differ: a level that is present
    // is not the same as an absent one.
    const auto more = read(R"({"4":{"count":2},"5":{"count":1},"3":{"count":0}})");
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(a, more);
}

TEST(ReviewSettings, AnEmptyObjectGivesTheDefaults)
{
    const ReviewSettings settings = ReviewSettings::fromJson(Json::object());
    // The defaults of the reader and those of the struct must agree. Changing one of them alone
    // breaks this comparison.
    EXPECT_EQ(settings, ReviewSettings {});
    EXPECT_TRUE(settings.reviewRequestEnabled);
    EXPECT_EQ(settings.reviewRequestDelayHours, 24);
    EXPECT_EQ(settings.reviewMinimumRating, 4);
    EXPECT_EQ(settings.reviewWidgetTheme, u"light"_s);
    EXPECT_EQ(settings.toJson().size(), 15u);
    // Hours are cut to whole numbers: 12.9 gives 12.
    EXPECT_EQ(ReviewSettings::fromJson(Json::parse(R"({"review_request_delay_hours":12.9})"))
                  .reviewRequestDelayHours,
        12);
    // The number 1 is not accepted as a boolean.
    EXPECT_EQ(outcomeOf([] {
        ReviewSettings::fromJson(Json::parse(R"({"review_widget_show_date":1})"));
    }),
        Outcome::Type);
}

class ReviewRead : public testing::TestWithParam<ReadCase<Review>> { };

TEST_P(ReviewRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, ReviewRead,
    testing::Values(
        ReadCase<Review> { "withoutId",
            R"({"reviewer_company_id":"a","reviewed_company_id":"b","rating":4})", Outcome::Value,
            [](const Review &r) {
                // The absent id becomes the four letters "null", not an empty text, so a check for
                // emptiness does not detect it.
                EXPECT_EQ(r.id, u"null"_s);
                EXPECT_FALSE(r.isApproved);
                EXPECT_FALSE(r.reviewer);
            } },
        ReadCase<Review> { "withReviewer", R"({"id":3,"reviewer_company_id":"a",
            "reviewed_company_id":"b","rating":4,"reviewer":{"id":1,"name":"Shop"}})",
            Outcome::Value,
            [](const Review &r) {
                EXPECT_EQ(r.id, u"3"_s);
                EXPECT_EQ(r.reviewer->id, u"1"_s);
                // The nested reviewer must survive writing too, under the same keys it was read
                // from.
                EXPECT_EQ(r.toJson()["reviewer"]["name"], Json("Shop"));
            } },
        ReadCase<Review> {
            "reviewedMissing", R"({"reviewer_company_id":"a","rating":4})", Outcome::Missing },
        ReadCase<Review> { "reviewerWithoutName", R"({"reviewer_company_id":"a",
            "reviewed_company_id":"b","rating":4,"reviewer":{"id":1}})",
            Outcome::Missing }),
    CaseName());

TEST(ClientReview, WritesEveryKeyAndReadsBackEqual)
{
    // The text holds the same 29 keys that the minimal case counts, with null for absent values.
    // "invitation_id" is an object here, to show that a value which is not an id also survives.
    expectRoundTrip<ClientReview>(R"({"id":"r1","rating":5,"rating_label":"Excellent",
        "comment":"Great","client_name":"Ana","client_email":"a@b.c","client_id":"c1",
        "client":{"id":"c1","name":"Ana","email":null},"project_id":"p1",
        "project":{"id":"p1","name":"Kitchen"},"status":"approved","status_label":"Approved",
        "is_approved":true,"is_featured":true,"is_positive":true,"is_negative":false,
        "approved_at":"2024-01-03T00:00:00Z","approved_by":{"id":"u1","name":"Bo"},
        "rejection_reason":null,"google_invited":true,"google_clicked":false,
        "google_invited_at":"2024-01-03T00:00:00Z","google_clicked_at":null,
        "support_ticket_id":"t1","support_ticket":{"id":"t1","ticket_number":"T-1",
        "status":"open"},"source":"email","invitation_id":{"raw":true},
        "created_at":"2024-01-01T00:00:00Z","updated_at":"2024-01-02T00:00:00Z"})");
    expectRoundTrip<Review>(R"({"id":"v","reviewer_company_id":"a","reviewed_company_id":"b",
        "piece_id":null,"rating":3,"comment":"ok","is_approved":true,
        "created_at":"2024-01-01T00:00:00Z","updated_at":null,
        "reviewer":{"id":"a","name":"Shop","trade_name":null,"logo":"l"}})");
}

} // namespace
