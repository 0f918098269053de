/*
 * Checks how a changelog summary is read from JSON and how it changes ahead of the backend's
 * answer. One table feeds single counts through fromJson, and another applies a reaction or a
 * comment to a summary and compares the whole result. Counts are read leniently and give 0 when
 * unusable, while a user comment of the wrong type or a root that is not an object throws. The
 * optimistic changes must keep the counts in step with the user's own reaction and comment.
 */
#include "data/models/messaging/changelog_interaction_summary.h"

#include "core/utils/json/json_failures.h"
#include "core/utils/json/json_io.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

struct SummaryCountCase {
    const char *name;
    const char *json;
    // Needs 64 bits, because one case expects 9223372036854775807, the largest value this type
    // holds.
    qint64 likes;
};

class SummaryCount : public testing::TestWithParam<SummaryCountCase> { };

// Counts arrive as integers, reals or texts; what cannot be read as a whole number counts 0.
TEST_P(SummaryCount, IsReadLeniently)
{
    EXPECT_EQ(ChangelogInteractionSummary::fromJson(Json::parse(GetParam().json)).likesCount,
        GetParam().likes);
}

// Reals are cut toward zero, so -2.5 gives -2 and not -3. A real outside the 64-bit range, such as
// 1e300 or -1e19, gives 0 and not the nearest limit. It has to be caught before the cast, since
// converting such a real to an integer is undefined in C++.
INSTANTIATE_TEST_SUITE_P(Values, SummaryCount,
    testing::Values(SummaryCountCase { "integer", R"({"likes_count":7})", 7 },
        SummaryCountCase { "realCutTowardZero", R"({"likes_count":7.9})", 7 },
        SummaryCountCase { "negativeReal", R"({"likes_count":-2.5})", -2 },
        SummaryCountCase { "text", R"({"likes_count":"12"})", 12 },
        SummaryCountCase { "textThatIsNoNumber", R"({"likes_count":"many"})", 0 },
        SummaryCountCase { "absent", R"({})", 0 },
        SummaryCountCase { "null", R"({"likes_count":null})", 0 },
        SummaryCountCase { "boolean", R"({"likes_count":true})", 0 },
        SummaryCountCase {
            "largestWhole", R"({"likes_count":9223372036854775807})", 9223372036854775807 },
        SummaryCountCase { "realBeyondTheWholeNumbers", R"({"likes_count":1e300})", 0 },
        SummaryCountCase { "realBelowTheWholeNumbers", R"({"likes_count":-1e19})", 0 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ChangelogInteractionSummary, ReadsTheVersionAsTextAndTheUsersOwnPart)
{
    const auto summary = ChangelogInteractionSummary::fromJson(
        Json::parse(R"({"version":3,"user_reaction":"dislike","user_comment":null})"));
    // The version arrives as a number and is kept as the text "3". When it is absent, the text is
    // empty.
    EXPECT_EQ(summary.version, u"3"_s);
    EXPECT_EQ(summary.userReaction, u"dislike"_s);
    EXPECT_FALSE(summary.userComment);
    EXPECT_EQ(ChangelogInteractionSummary::fromJson(Json::object()).version, QString());
    // The user's own comment is strict where the counts are lenient: null means no comment, but a
    // number throws.
    EXPECT_THROW(
        ChangelogInteractionSummary::fromJson(Json::parse(R"({"user_comment":5})")), JsonTypeError);
    EXPECT_THROW(ChangelogInteractionSummary::fromJson(Json::array()), JsonTypeError);
}

struct OptimisticCase {
    const char *name;
    ChangelogInteractionSummary before;
    bool reaction; // true: a reaction changes, false: a comment
    // No value means that the reaction is taken back or the comment cleared.
    std::optional<QString> value;
    ChangelogInteractionSummary after;
};

class Optimistic : public testing::TestWithParam<OptimisticCase> { };

// What the card shows before the backend answers a reaction or a comment.
TEST_P(Optimistic, ChangesCountsAndTheUsersOwnPart)
{
    const OptimisticCase &c = GetParam();
    const auto after = c.reaction ? c.before.withOptimisticReaction(c.value)
                                  : c.before.withOptimisticComment(c.value);
    // Compares the whole summary, so a change to the version or to a count that the action should
    // leave alone fails as well.
    EXPECT_EQ(after, c.after);
}

using SummaryValue = ChangelogInteractionSummary;

// The old reaction is taken off its count before the new one is added: 3 likes and 1 dislike
// become 2 and 2. With 0 likes the count stays at 0 and just the dislike is added. The comment
// count follows whether the user has a comment, not how often it is saved: a first comment moves 4
// to 5, an edit stays at 5, and clearing returns to 4. A comment of blanks is treated as none, so
// it neither counts nor is stored.
INSTANTIATE_TEST_SUITE_P(Changes, Optimistic,
    testing::Values(
        OptimisticCase { "firstLike", SummaryValue { .version = u"1"_s, .likesCount = 2 }, true,
            u"like"_s,
            SummaryValue { .version = u"1"_s, .likesCount = 3, .userReaction = u"like"_s } },
        OptimisticCase { "likeTakenBack",
            SummaryValue { .version = u"1"_s, .likesCount = 3, .userReaction = u"like"_s }, true,
            std::nullopt, SummaryValue { .version = u"1"_s, .likesCount = 2 } },
        OptimisticCase { "likeToDislikeMovesOneCount",
            SummaryValue {
                .version = u"1"_s, .likesCount = 3, .dislikesCount = 1, .userReaction = u"like"_s },
            true, u"dislike"_s,
            SummaryValue { .version = u"1"_s,
                .likesCount = 2,
                .dislikesCount = 2,
                .userReaction = u"dislike"_s } },
        OptimisticCase { "countsNeverBelowZero",
            SummaryValue { .version = u"1"_s, .userReaction = u"like"_s }, true, u"dislike"_s,
            SummaryValue { .version = u"1"_s, .dislikesCount = 1, .userReaction = u"dislike"_s } },
        OptimisticCase { "firstComment", SummaryValue { .version = u"1"_s, .commentsCount = 4 },
            false, u"Nice"_s,
            SummaryValue { .version = u"1"_s, .commentsCount = 5, .userComment = u"Nice"_s } },
        OptimisticCase { "commentEditedKeepsCount",
            SummaryValue { .version = u"1"_s, .commentsCount = 5, .userComment = u"Nice"_s }, false,
            u"Great"_s,
            SummaryValue { .version = u"1"_s, .commentsCount = 5, .userComment = u"Great"_s } },
        OptimisticCase { "commentCleared",
            SummaryValue { .version = u"1"_s, .commentsCount = 5, .userComment = u"Nice"_s }, false,
            std::nullopt, SummaryValue { .version = u"1"_s, .commentsCount = 4 } },
        OptimisticCase { "blankCommentCountsAsNone", SummaryValue { .version = u"1"_s }, false,
            u"   "_s, SummaryValue { .version = u"1"_s } },
        OptimisticCase { "clearedCommentNeverBelowZero",
            SummaryValue { .version = u"1"_s, .userComment = u"Nice"_s }, false, std::nullopt,
            SummaryValue { .version = u"1"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
