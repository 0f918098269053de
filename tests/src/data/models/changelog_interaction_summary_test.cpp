/*
 * Pins how a changelog summary is read from JSON, where the counts are lenient but the user's own
 * fields are not. A table runs one count through its possible forms, and a single test covers the
 * version, the user's reaction and comment, and the inputs that throw.
 */
#include "data/models/changelog_interaction_summary.h"

#include "core/utils/json_failures.h"
#include "core/utils/json_io.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

struct SummaryCountCase {
    const char *name;
    const char *json;
    qint64 likes;
};

class SummaryCount : public testing::TestWithParam<SummaryCountCase> { };

// Counts arrive as integers, reals or texts; what cannot be read as a whole number counts 0.
TEST_P(SummaryCount, IsReadLeniently)
{
    EXPECT_EQ(ChangelogInteractionSummary::fromJson(Json::parse(GetParam().json)).likesCount,
        GetParam().likes);
}

// Reals are cut toward zero, so -2.5 gives -2, where rounding down would give -3. A boolean true
// counts 0, not 1.
INSTANTIATE_TEST_SUITE_P(Values, SummaryCount,
    testing::Values(SummaryCountCase { "integer", R"({"likes_count":7})", 7 },
        SummaryCountCase { "realCutTowardZero", R"({"likes_count":7.9})", 7 },
        SummaryCountCase { "negativeReal", R"({"likes_count":-2.5})", -2 },
        SummaryCountCase { "text", R"({"likes_count":"12"})", 12 },
        SummaryCountCase { "textThatIsNoNumber", R"({"likes_count":"many"})", 0 },
        SummaryCountCase { "absent", R"({})", 0 },
        SummaryCountCase { "null", R"({"likes_count":null})", 0 },
        SummaryCountCase { "boolean", R"({"likes_count":true})", 0 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ChangelogInteractionSummary, ReadsTheVersionAsTextAndTheUsersOwnPart)
{
    const auto summary = ChangelogInteractionSummary::fromJson(
        Json::parse(R"({"version":3,"user_reaction":"dislike","user_comment":null})"));
    // The version arrived as the number 3 and is kept as text.
    EXPECT_EQ(summary.version, u"3"_s);
    EXPECT_EQ(summary.userReaction, u"dislike"_s);
    EXPECT_FALSE(summary.userComment);
    EXPECT_EQ(ChangelogInteractionSummary::fromJson(Json::object()).version, QString());
    // A null comment means none, but a number is an error, not a comment reading "5". An array in
    // place of the whole summary throws as well.
    EXPECT_THROW(
        ChangelogInteractionSummary::fromJson(Json::parse(R"({"user_comment":5})")), JsonTypeError);
    EXPECT_THROW(ChangelogInteractionSummary::fromJson(Json::array()), JsonTypeError);
}

} // namespace
