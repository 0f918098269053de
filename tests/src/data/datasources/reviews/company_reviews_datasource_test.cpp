#include "data/datasources/reviews/company_reviews_datasource.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace companyreviewsdatasourcetest {

using Json = nlohmann::ordered_json;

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

TEST(CompanyReviewsReading, AnEntryThatCannotBeReadFailsTheWholeList)
{
    Json broken = entry();
    broken["reviewer_company_id"] = 4; // a number where the record reads a text
    EXPECT_ANY_THROW(CompanyReviewsDataSource::readReviews(Json::array({ entry(), broken })));
}

} // namespace companyreviewsdatasourcetest
