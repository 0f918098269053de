/*
 * Checks two pure text helpers for comments: the short age of a comment, and the splitting of its
 * body into plain and bold runs. Both are table-driven and get their inputs directly, with a fixed
 * current time, so the results do not depend on the day the tests run.
 */
#include "presentation/common/tasks/task_comment_text.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace taskcommenttexttest {

const QDateTime kCommentNow(QDate(2026, 12, 19), QTime(12, 0));

struct AgoCase {
    const char *name;
    qint64 secondsAgo; // negative: written ahead of the clock
    const char *text;
};

class CommentTimeAgo : public testing::TestWithParam<AgoCase> { };

TEST_P(CommentTimeAgo, CountsWholeUnits)
{
    const QDateTime created = kCommentNow.addSecs(-GetParam().secondsAgo);
    // Qt gives milliseconds and the factory takes microseconds, hence the factor of 1000.
    const auto createdAt
        = DateTime::fromMicrosecondsSinceEpoch(created.toMSecsSinceEpoch() * 1000, true);
    EXPECT_EQ(commentTimeAgo(createdAt, kCommentNow, AppLocalizations(u"en"_s)),
        QString::fromLatin1(GetParam().text));
}

// Units are cut down, not rounded: 330 seconds give 5m, 61 minutes give 1h, and 6 days 23 hours
// give 6d. From exactly 7 days on, the date replaces the count, so December 19 less a week reads
// Dec 12.
INSTANTIATE_TEST_SUITE_P(Ages, CommentTimeAgo,
    testing::Values(AgoCase { "aheadOfTheClock", -300, "now" },
        AgoCase { "fiftyNineSeconds", 59, "now" }, AgoCase { "fiveMinutes", 5 * 60 + 30, "5m" },
        AgoCase { "sixtyOneMinutes", 61 * 60, "1h" },
        AgoCase { "almostAWeek", 6 * 86400 + 23 * 3600, "6d" },
        AgoCase { "aWeek", 7 * 86400, "Dec 12" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CommentTimeAgoWithoutTime, IsEmpty)
{
    EXPECT_EQ(commentTimeAgo(std::nullopt, kCommentNow, AppLocalizations(u"en"_s)), QString());
}

struct RunsCase {
    const char *name;
    const char *body;
    // When false, the body stays one plain run even if it holds an at sign.
    bool hasMentions;
    QList<CommentRun> runs;
};

class CommentMentionRuns : public testing::TestWithParam<RunsCase> { };

TEST_P(CommentMentionRuns, BoldEachNamedPerson)
{
    EXPECT_EQ(
        commentRuns(QString::fromUtf8(GetParam().body), GetParam().hasMentions), GetParam().runs);
}

// Joined in order, the runs give back the whole body, spaces included. In the two-mention case the
// space before `@Zoë` is a plain run of its own, because a name takes in a space only when a
// letter follows it.
INSTANTIATE_TEST_SUITE_P(Bodies, CommentMentionRuns,
    testing::Values(RunsCase { "noMentionsKeepsTheAtSignPlain", "mail @Ana now", false,
                        { { u"mail @Ana now"_s, false } } },
        RunsCase { "aCommaEndsATwoWordName", "@Ana Souza, can you?", true,
            { { u"@Ana Souza"_s, true }, { u", can you?"_s, false } } },
        // A name runs over the words that follow it, up to the next other character.
        RunsCase { "accentedNamesAndTwoMentions", "ask @José and @Zoë", true,
            { { u"ask "_s, false }, { u"@José and"_s, true }, { u" "_s, false },
                { u"@Zoë"_s, true } } },
        RunsCase { "aDoubleSpaceEndsTheRun", "@Ana  later", true,
            { { u"@Ana"_s, true }, { u"  later"_s, false } } },
        RunsCase { "anAtSignWithoutLetters", "at @ 5", true, { { u"at @ 5"_s, false } } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace taskcommenttexttest
