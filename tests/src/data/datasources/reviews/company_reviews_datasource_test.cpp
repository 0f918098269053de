/*
 * Checks how company reviews are read from a reply and how a new one is written. The reading tests
 * pass Json straight to the static readReviews and need no server, while the writing tests send
 * createReview through the shared client to a scripted server. Both start from the same sample
 * entry, changed in the one place a case is about. Refusals reuse the writing fixture and are told
 * apart by the error code in the reply.
 */
#include "data/datasources/reviews/company_reviews_datasource.h"

#include "core/network/api_client.h"

#include "../../../core/network/network_fixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace companyreviewsdatasourcetest {

using Json = nlohmann::ordered_json;

// A complete entry that reads without trouble. Its id is a number while the two company ids are
// texts, a mix the reader must accept. Each call returns a fresh value, so a test can alter its
// copy freely.
Json entry()
{
    return Json { { "id", 12 }, { "reviewer_company_id", "4" }, { "reviewed_company_id", "9" },
        { "rating", 4 }, { "comment", "Tidy" }, { "is_approved", true },
        { "created_at", "2026-12-01T10:00:00Z" }, { "reviewer", { { "name", "Birch" } } } };
}

struct ShapeCase {
    const char *name;
    Json body;
    qsizetype count;
};

class ReplyShape : public testing::TestWithParam<ShapeCase> { };

TEST_P(ReplyShape, GivesTheListInside)
{
    EXPECT_EQ(CompanyReviewsDataSource::readReviews(GetParam().body).size(), GetParam().count);
}

// The list may be the body itself, stand under reviews, or sit one level deeper under reviews and
// data. Anything else gives an empty list instead of a failure. A list under a top-level data key
// is not looked for, so that row gives 0 although it holds a readable entry.
INSTANTIATE_TEST_SUITE_P(Cases, ReplyShape,
    testing::Values(ShapeCase { "bareList", Json::array({ entry(), entry() }), 2 },
        ShapeCase { "reviewsList", Json { { "reviews", Json::array({ entry() }) } }, 1 },
        ShapeCase { "reviewsPage",
            Json { { "reviews", { { "data", Json::array({ entry(), entry() }) } } } }, 2 },
        ShapeCase { "reviewsPageWithoutData", Json { { "reviews", Json::object() } }, 0 },
        ShapeCase { "reviewsNull", Json { { "reviews", nullptr } }, 0 },
        ShapeCase { "noReviewsKey", Json { { "data", Json::array({ entry() }) } }, 0 },
        ShapeCase { "text", Json("none"), 0 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CompanyReviewsReading, CamelCaseKeysAndAUserReadAsTheSnakeCaseOnes)
{
    // The number 3 must come out as the text "3", and user must fill reviewer. The nested
    // trade_name stays in snake case, so both spellings occur within one entry.
    const Json camel { { "id", 3 }, { "reviewerCompanyId", "4" }, { "reviewedCompanyId", "9" },
        { "rating", 5 }, { "isApproved", true }, { "createdAt", "2026-12-01T10:00:00Z" },
        { "user", { { "name", "Birch" }, { "trade_name", "Birch Works" } } } };
    const QList<Review> reviews = CompanyReviewsDataSource::readReviews(Json::array({ camel }));
    ASSERT_EQ(reviews.size(), 1);
    const Review &review = reviews.first();
    EXPECT_EQ(review.id, u"3"_s);
    EXPECT_EQ(review.reviewerCompanyId, u"4"_s);
    EXPECT_EQ(review.reviewedCompanyId, u"9"_s);
    EXPECT_TRUE(review.isApproved);
    EXPECT_TRUE(review.createdAt.has_value());
    ASSERT_TRUE(review.reviewer.has_value());
    EXPECT_EQ(review.reviewer->tradeName, u"Birch Works"_s);
}

// One review written wrongly by the backend hides none of the others.
TEST(CompanyReviewsReading, AnEntryThatCannotBeReadIsLeftOut)
{
    // Each copy is spoiled in one way: a wrong type, an unreadable date or a missing rating. With
    // the bare text that makes four bad entries around one good one, so exactly one review
    // remains.
    Json numberId = entry();
    numberId["reviewer_company_id"] = 4; // a number where the record reads a text
    Json badDate = entry();
    badDate["created_at"] = "yesterday";
    Json noRating = entry();
    noRating.erase("rating");
    const QList<Review> reviews = CompanyReviewsDataSource::readReviews(
        Json::array({ numberId, entry(), badDate, Json("text"), noRating }));
    ASSERT_EQ(reviews.size(), 1);
    EXPECT_EQ(reviews.first().comment, u"Tidy"_s);
}

class CompanyReviewWrite : public nettest::SharedClientTest {
protected:
    CompanyReviewsDataSource source { std::make_shared<ApiClient>(client, context) };
};

TEST_F(CompanyReviewWrite, SendsTheFourKeysAndReadsTheReviewMade)
{
    Json made = entry();
    // Differs from the sample's true, so the check below shows that the approval state is taken
    // from the reply.
    made["is_approved"] = false;
    // Runs once without a comment and once with three spaces. The first must be sent as null, and
    // the second unchanged, neither trimmed nor turned into null.
    for (const std::optional<QString> &comment :
        { std::optional<QString>(), std::optional(u"   "_s) }) {
        server.script("POST", u"/api/v1/reviews"_s,
            testsupport::ScriptedReply::json(201, Json { { "success", true }, { "data", made } }));
        const Review review = testsupport::awaitTask(source.createReview(u"9"_s, 4, comment));
        EXPECT_FALSE(review.isApproved);
        // The server keeps the requests of both passes, so the newest one is the one just sent.
        const Json body = server.requests().last().json();
        // piece_id must be present as null although the caller gives no such value. The outer
        // parentheses keep the commas inside the braces from being taken as separate macro
        // arguments.
        EXPECT_EQ(body,
            (Json { { "reviewed_company_id", "9" }, { "rating", 4 },
                { "comment", comment ? Json(comment->toStdString()) : Json() },
                { "piece_id", nullptr } }));
    }
}

// A reply sent with status 422 and the reason it must be read as.
struct RefusalCase {
    const char *name;
    Json reply;
    std::optional<CompanyReviewRefused::Reason> reason; // none: a plain failure
};

class CompanyReviewRefusal : public CompanyReviewWrite,
                             public testing::WithParamInterface<RefusalCase> { };

TEST_P(CompanyReviewRefusal, IsToldByItsCode)
{
    server.script(
        "POST", u"/api/v1/reviews"_s, testsupport::ScriptedReply::json(422, GetParam().reply));
    // A refusal with a known code must land in the first handler and other failures in the second.
    // Each handler also checks that the row expected its kind, so a failure of the wrong type does
    // not pass.
    try {
        testsupport::awaitTask(source.createReview(u"9"_s, 5, std::nullopt));
        FAIL() << "the refusal was taken for a review";
    } catch (const CompanyReviewRefused &refused) {
        ASSERT_TRUE(GetParam().reason.has_value());
        EXPECT_EQ(refused.reason(), *GetParam().reason);
        EXPECT_EQ(refused.statusCode(), 422);
    } catch (const AppException &other) {
        EXPECT_FALSE(GetParam().reason.has_value()) << other.message().toStdString();
    }
}

// The code alone decides. In otherCode the message says "own company" but the code is validation,
// so a plain failure is expected. A reply without a code is treated the same way.
INSTANTIATE_TEST_SUITE_P(Cases, CompanyReviewRefusal,
    testing::Values(RefusalCase { "ownCompany",
                        Json { { "message", "Não pode" }, { "error_code", "own_company" } },
                        CompanyReviewRefused::Reason::ownCompany },
        RefusalCase { "alreadyReviewed",
            Json { { "message", "Again" }, { "error_code", "already_reviewed" } },
            CompanyReviewRefused::Reason::alreadyReviewed },
        RefusalCase { "otherCode",
            Json { { "message", "own company" }, { "error_code", "validation" } }, std::nullopt },
        RefusalCase { "noCode", Json { { "message", "The rating is missing." } }, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace companyreviewsdatasourcetest
