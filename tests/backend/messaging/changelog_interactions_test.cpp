/*
 * Checks the reactions and comments that users leave on a changelog version, with two users on one
 * backend. The fixture registers both and put() sends their changes, so the tests can compare the
 * shared counts with what one caller sees as their own. A second fixture builds on the first to
 * hold comments to their length limit.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace changeloginteractionstest {

// Reactions and comments on a version: counts over every user, and each caller's own.
class ChangelogInteractions : public testing::Test {
protected:
    // Ann owns a company and bob has none, so the tests also show that reacting and commenting
    // need no company.
    ChangelogInteractions()
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        bob = backend.registerUser(u"bob@example.com"_s);
    }

    // The last part of the path is also the member's name: put("reaction", "like", ann) sends
    // {"reaction":"like"} to .../1.2.0/reaction.
    backendtest::Reply put(
        const QString &what, const backendtest::Json &value, const QString &token)
    {
        return backend.json("PUT", u"/changelog/interactions/1.2.0/"_s + what,
            backendtest::Json { { what.toStdString(), value } }, token);
    }

    backendtest::BackendProcess backend;
    QString ann;
    QString bob;
};

TEST_F(ChangelogInteractions, CountEveryUserAndGiveEachTheirOwn)
{
    ASSERT_EQ(put(u"reaction"_s, "like", ann).status, 200);
    ASSERT_EQ(put(u"reaction"_s, "dislike", bob).status, 200);
    ASSERT_EQ(put(u"comment"_s, "  Lovely  ", bob).status, 200);
    const backendtest::Json summaries
        = backend.get(u"/changelog/interactions?versions=1.2.0&versions=9.9.9"_s, ann).data();
    const backendtest::Json mine = summaries["1.2.0"];
    EXPECT_EQ(mine["likes_count"], 1);
    EXPECT_EQ(mine["dislikes_count"], 1);
    EXPECT_EQ(mine["comments_count"], 1);
    EXPECT_EQ(mine["user_reaction"], "like");
    // Read as ann, so bob's comment is in the count but not here.
    EXPECT_TRUE(mine["user_comment"].is_null());
    // A version nobody has touched is answered with zeros and is not left out.
    EXPECT_EQ(summaries["9.9.9"]["likes_count"], 0);
    // A null comment removes the caller's own.
    EXPECT_EQ(put(u"comment"_s, nullptr, bob).data()["comments_count"], 0);
}

struct CommentCase {
    const char *name;
    QString comment;
    int status;
};

class CommentLength : public ChangelogInteractions,
                      public testing::WithParamInterface<CommentCase> { };

// The limit counts characters, so accented text is held to the same 2,000 as plain text.
TEST_P(CommentLength, IsHeldToTwoThousandCharacters)
{
    // toStdString() gives UTF-8, where 2,000 é take 4,000 bytes; the row expects 200, so a limit
    // on bytes would fail it.
    EXPECT_EQ(put(u"comment"_s, GetParam().comment.toStdString(), ann).status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Lengths, CommentLength,
    testing::Values(CommentCase { "plainAtLimit", QString(2000, u'a'), 200 },
        CommentCase { "accentedAtLimit", QString(2000, u'é'), 200 },
        CommentCase { "overLimit", QString(2001, u'a'), 422 },
        CommentCase { "blankClears", u"   "_s, 200 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace changeloginteractionstest
