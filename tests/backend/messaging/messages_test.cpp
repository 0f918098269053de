/*
 * Checks conversations, typing signs, notifications, project channels and changelog reactions as
 * several people see them on a live backend process. Each test gets its own process and accounts,
 * because the process is a plain member of the fixture, and begins with one unread message from
 * Ann to Bob. The process takes its time from a file that the fixture writes, so a test moves the
 * clock instead of waiting. Most checks ask the same question with different tokens and compare
 * the answers.
 */
#include "backend_process.h"
#include "stand_in_database.h"
#include "support/temporary_data_folder.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// Ann owns "Oak" with Bob and Dan as members; Cat owns "Elm". Ann wrote to Bob.
class Messages : public testing::Test {
protected:
    // Leaves Bob with one unread message and one notification, the numbers from which the tests
    // count. A fatal failure here keeps the test body from running.
    void SetUp() override
    {
        setNow(kStart);
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        bob = backend.memberOf(ann, u"bob@example.com"_s, u"member"_s);
        dan = backend.memberOf(ann, u"dan@example.com"_s, u"member"_s);
        cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
        const Reply started = backend.json("POST", u"/conversations"_s,
            Json { { "user_id", backend.userId(bob).toStdString() }, { "message", "Hi Bob" },
                { "type", "direct" } },
            ann);
        ASSERT_EQ(started.status, 201) << started.bytes.toStdString();
        // Kept as a path, so tests can append "/messages", "/typing" and the like.
        conversation = u"/conversations/"_s
            + QString::fromStdString(started.data()["conversation"]["id"].get<std::string>());
    }

    int unread(const QString &token)
    {
        return backend.get(u"/messages/unread-count"_s, token).data()["count"].get<int>();
    }

    // The fatal assertion leaves just this helper; the calling test is marked as failed but goes
    // on.
    void say(const QString &token, const char *content)
    {
        ASSERT_EQ(
            backend
                .json("POST", conversation + u"/messages"_s, Json { { "content", content } }, token)
                .status,
            201);
    }

    /// Sets the stand-in's time; the shop starts at nine on 1 March 2027.
    void setNow(const QDateTime &now)
    {
        // For the start time this writes "2027-03-01T09:00:00.000Z" and a line break. Each call
        // replaces the time for the requests that follow.
        clockFolder.write(u"now"_s, now.toString(Qt::ISODateWithMs).toUtf8() + '\n');
    }

    const QDateTime kStart { QDate(2027, 3, 1), QTime(9, 0), QTimeZone::utc() };
    // Declared before the process because the process is given a path inside this folder.
    // Destruction runs in reverse, so the process ends before the folder does.
    testsupport::TemporaryDataFolder clockFolder;
    BackendProcess backend { QString(),
        QStringList { u"--clock-file"_s, clockFolder.filePath(u"now"_s) } };
    QString ann, bob, dan, cat, conversation;
};

// Follows the count through reading and answering: 1 from the set-up, 0 after marking as read, 2
// after two more messages, and 0 again once Bob replies, which gives Ann her first.
TEST_F(Messages, UnreadCountsFollowEachPersonsReadMark)
{
    EXPECT_EQ(unread(bob), 1);
    // One's own message does not count as unread.
    EXPECT_EQ(unread(ann), 0);
    ASSERT_EQ(backend.send("POST", conversation + u"/mark-read"_s, {}, bob).status, 200);
    EXPECT_EQ(unread(bob), 0);
    say(ann, "Are you there?");
    say(ann, "Hello?");
    EXPECT_EQ(unread(bob), 2);
    say(bob, "Yes");
    EXPECT_EQ(unread(bob), 0); // answering reads what came before
    EXPECT_EQ(unread(ann), 1);
    EXPECT_EQ(backend.get(u"/conversations"_s, ann).data()[0]["unread_count"], 1);
}

TEST_F(Messages, AConversationIsHiddenFromEveryoneOutsideIt)
{
    // Dan shares the company and Cat does not, yet both get 404: being a colleague opens nothing.
    for (const QString &outsider : { dan, cat }) {
        EXPECT_EQ(backend.get(conversation + u"/messages"_s, outsider).status, 404);
        EXPECT_EQ(
            backend
                .json("POST", conversation + u"/messages"_s, Json { { "content", "x" } }, outsider)
                .status,
            404);
        EXPECT_TRUE(backend.get(u"/conversations"_s, outsider).data().empty());
    }
    // One message, the one from the set-up: neither outsider's "x" was stored.
    EXPECT_EQ(backend.get(conversation + u"/messages"_s, bob).data().size(), 1u);
    // Cat belongs to another company, so Ann can't start a conversation with her.
    EXPECT_EQ(
        backend
            .json("POST", u"/conversations"_s,
                Json { { "user_id", backend.userId(cat).toStdString() }, { "message", "x" } }, ann)
            .status,
        422);
    // Writing to Bob again continues the same conversation.
    const Json again
        = backend
              .json("POST", u"/conversations"_s,
                  Json { { "user_id", backend.userId(bob).toStdString() }, { "message", "Again" } },
                  ann)
              .data()["conversation"];
    EXPECT_EQ(u"/conversations/"_s + QString::fromStdString(again["id"].get<std::string>()),
        conversation);
}

TEST_F(Messages, ArchivingIsPerPerson)
{
    ASSERT_EQ(backend.send("POST", conversation + u"/archive"_s, {}, bob).status, 200);
    EXPECT_TRUE(backend.get(u"/conversations"_s, bob).data().empty());
    EXPECT_EQ(backend.get(u"/conversations?archived=1"_s, bob).data().size(), 1u);
    EXPECT_EQ(backend.get(u"/conversations"_s, ann).data().size(), 1u);
    // Bob has not opened Ann's message, yet once archived it adds nothing to his count.
    EXPECT_EQ(unread(bob), 0);
    backend.send("POST", conversation + u"/unarchive"_s, {}, bob);
    EXPECT_EQ(backend.get(u"/conversations"_s, bob).data().size(), 1u);
}

// Moves the clock to 5 and then 7 seconds after the typing request: the sign is still shown at the
// first and gone at the second, so its life ends between them.
TEST_F(Messages, TypingShowsToTheOthersAndExpires)
{
    const QDateTime typed = kStart.addSecs(60);
    setNow(typed);
    ASSERT_EQ(backend.send("POST", conversation + u"/typing"_s, {}, ann).status, 200);
    const Json seen = backend.get(conversation + u"/typing"_s, bob).data();
    EXPECT_EQ(seen["is_typing"], true);
    EXPECT_EQ(seen["user_name"], "Tester");
    // Ann is the one typing, so her own view shows nothing.
    EXPECT_EQ(backend.get(conversation + u"/typing"_s, ann).data()["is_typing"], false);
    setNow(typed.addSecs(5));
    EXPECT_EQ(backend.get(conversation + u"/typing"_s, bob).data()["is_typing"], true);
    setNow(typed.addSecs(7));
    EXPECT_EQ(backend.get(conversation + u"/typing"_s, bob).data()["is_typing"], false);
}

TEST_F(Messages, NotificationsBelongToTheirUser)
{
    const Json mine = backend.get(u"/notifications"_s, bob).data();
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0]["type"], "new_message");
    EXPECT_TRUE(backend.get(u"/notifications"_s, ann).data().empty());
    const QString id = QString::fromStdString(mine[0]["id"].get<std::string>());
    // Neither the colleague who caused the notification nor a stranger can touch it, and both get
    // 404.
    EXPECT_EQ(backend.send("PUT", u"/notifications/"_s + id + u"/read"_s, {}, ann).status, 404);
    EXPECT_EQ(backend.send("DELETE", u"/notifications/"_s + id, {}, cat).status, 404);
    EXPECT_FALSE(backend.send("PUT", u"/notifications/"_s + id + u"/read"_s, {}, bob)
                     .data()["read_at"]
                     .is_null());
    // Adds a second, unread notification, so that read-all has something left to mark.
    say(ann, "More");
    ASSERT_EQ(backend.send("PUT", u"/notifications/read-all"_s, {}, bob).status, 200);
    for (const Json &n : backend.get(u"/notifications"_s, bob).data())
        EXPECT_FALSE(n["read_at"].is_null());
    EXPECT_EQ(backend.send("DELETE", u"/notifications/"_s + id, {}, bob).status, 200);
    // Two notifications less the deleted one.
    EXPECT_EQ(backend.get(u"/notifications"_s, bob).data().size(), 1u);
}

// Stores the older notification first and the newer one second, so a list in order of storage
// would fail.
TEST_F(Messages, NotificationsComeNewestFirstWhateverTheOrderTheyWereStored)
{
    const QString companyOfAnn = backend.companyId(ann);
    const QString bobId = backend.userId(bob);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    {
        // The inner block closes this handle before the backend is asked for the list.
        backendtest::StandInDatabase database(backend.dataFolder());
        database.addNotification(
            companyOfAnn, bobId, "task", u"Twelve days ago"_s, now.addDays(-12), false);
        database.addNotification(
            companyOfAnn, bobId, "task", u"Yesterday"_s, now.addDays(-1), false);
    }
    QStringList titles;
    for (const Json &n : backend.get(u"/notifications"_s, bob).data())
        titles.append(QString::fromStdString(n["title"].get<std::string>()));
    EXPECT_EQ(titles.size(), 3);
    // The first title belongs to Ann's message from the set-up and is left out of the comparison.
    EXPECT_EQ(titles.mid(1), (QStringList { u"Yesterday"_s, u"Twelve days ago"_s }));
}

// Sends two internal messages and one for the client, so Bob's 3 unread split into 2 for the team
// and 1 for the client.
TEST_F(Messages, AProjectChannelCountsTeamAndClientMessagesApart)
{
    const QString project = u"/projects/"_s
        + QString::fromStdString(
            backend.json("POST", u"/projects"_s, Json { { "title", "K" } }, ann)
                .data()["id"]
                .get<std::string>());
    backend.json("POST", project + u"/messages"_s,
        Json { { "content", "internal" }, { "is_internal", true } }, ann);
    backend.json("POST", project + u"/messages"_s,
        Json { { "content", "to client" }, { "is_internal", false } }, ann);
    // The mention is carried by the user id beside the text, and it leads to the notification
    // checked at the end.
    backend.json("POST", project + u"/messages"_s,
        Json { { "content", "@bob look" }, { "is_internal", true },
            { "mentioned_user_ids", { backend.userId(bob).toStdString() } } },
        ann);
    const Json counts = backend.get(project + u"/messages/unread-count"_s, bob).data();
    EXPECT_EQ(counts["count"], 3);
    EXPECT_EQ(counts["team_count"], 2);
    EXPECT_EQ(counts["client_count"], 1);
    EXPECT_EQ(backend.get(project + u"/messages?is_internal=1"_s, bob).data().size(), 2u);
    EXPECT_EQ(backend.get(project + u"/messages?is_internal=0"_s, bob).data().size(), 1u);
    EXPECT_EQ(backend.get(project + u"/messages"_s, cat).status, 404);
    backend.send("POST", project + u"/messages/mark-read"_s, {}, bob);
    EXPECT_EQ(backend.get(project + u"/messages/unread-count"_s, bob).data()["count"], 0);
    // Reading the channel leaves the notification in place, and as the newest it comes first.
    EXPECT_EQ(backend.get(u"/notifications"_s, bob).data()[0]["type"], "mention_in_project_chat");
}

// Ann and Cat are in different companies, yet their reactions add up. Two likes become one like
// and one dislike when Ann changes her mind, because her new reaction replaces the old one.
TEST_F(Messages, ChangelogReactionsAreOnePerUserAndCountedForAll)
{
    const QString version = u"/changelog/interactions/2.4.0"_s;
    backend.json("PUT", version + u"/reaction"_s, Json { { "reaction", "like" } }, ann);
    backend.json("PUT", version + u"/reaction"_s, Json { { "reaction", "like" } }, cat);
    const Json changed
        = backend.json("PUT", version + u"/reaction"_s, Json { { "reaction", "dislike" } }, ann)
              .data();
    EXPECT_EQ(changed["likes_count"], 1);
    EXPECT_EQ(changed["dislikes_count"], 1);
    EXPECT_EQ(changed["user_reaction"], "dislike");
    EXPECT_EQ(
        backend.json("PUT", version + u"/reaction"_s, Json { { "reaction", "love" } }, ann).status,
        422);
    // The spaces around the comment are trimmed, so "Nice" is what comes back.
    backend.json("PUT", version + u"/comment"_s, Json { { "comment", "  Nice  " } }, bob);
    // A null reaction withdraws Ann's dislike; the like from Cat is not hers to remove.
    const Json cleared
        = backend.json("PUT", version + u"/reaction"_s, Json { { "reaction", nullptr } }, ann)
              .data();
    EXPECT_TRUE(cleared["user_reaction"].is_null());
    EXPECT_EQ(cleared["dislikes_count"], 0);

    const Json summaries
        = backend.get(u"/changelog/interactions?versions=2.4.0&versions=2.5.0"_s, bob).data();
    EXPECT_EQ(summaries["2.4.0"]["comments_count"], 1);
    EXPECT_EQ(summaries["2.4.0"]["user_comment"], "Nice");
    // A version nobody has reacted to still gets an entry, with zero counts.
    EXPECT_EQ(summaries["2.5.0"]["likes_count"], 0);
    // A blank comment removes it.
    EXPECT_EQ(backend.json("PUT", version + u"/comment"_s, Json { { "comment", " " } }, bob)
                  .data()["comments_count"],
        0);
}

} // namespace

namespace {

// The unread count takes the conversations each person takes part in now, of the kind asked.
TEST_F(Messages, TheUnreadCountFollowsWhoTakesPartAndTheKindAsked)
{
    // Asks for one person's count three times, with a different filter each time, and returns the
    // numbers in that order.
    const auto counts = [this](const QString &token) {
        std::vector<int> each;
        for (const QString &query : { QString(), u"?type=internal"_s, u"?type=group"_s })
            each.push_back(
                backend.get(u"/messages/unread-count"_s + query, token).data()["count"].get<int>());
        return each; // all, the team's (the groups among them), group
    };
    const Reply group = backend.json("POST", u"/conversations/group"_s,
        Json { { "user_ids", Json::array({ backend.userId(bob).toStdString() }) },
            { "message", "Crew" }, { "name", "Fitters" } },
        ann);
    ASSERT_EQ(group.status, 201) << group.bytes.toStdString();
    const QString people = u"/conversations/"_s
        + QString::fromStdString(group.data()["conversation"]["id"].get<std::string>())
        + u"/participants"_s;
    // What each person should see after a step, as the three numbers that counts() returns.
    struct Step {
        const char *after;
        std::vector<int> bob, dan, cat;
    };
    // Uses checks that do not stop, so one wrong number still lets the other people's be reported,
    // with the step named.
    const auto check = [&](const Step &step) {
        EXPECT_EQ(counts(bob), step.bob) << step.after;
        EXPECT_EQ(counts(dan), step.dan) << step.after;
        EXPECT_EQ(counts(cat), step.cat) << step.after;
    };
    // Bob has the direct message and the group's: 2 in all, 2 for the team since both are
    // internal, and 1 for groups. Ann wrote both messages, so her own count is not looked at.
    check({ "the group is started", { 2, 2, 1 }, { 0, 0, 0 }, { 0, 0, 0 } });
    ASSERT_EQ(
        backend.json("POST", people, Json { { "user_id", backend.userId(dan).toStdString() } }, ann)
            .status,
        200);
    // Dan's 1 is the message written before he joined.
    check({ "Dan is added", { 2, 2, 1 }, { 1, 1, 1 }, { 0, 0, 0 } });
    ASSERT_EQ(backend.send("DELETE", people + u'/' + backend.userId(bob), {}, ann).status, 200);
    // Bob loses the unread group message with his place in the group but keeps the direct one,
    // hence 1, 1, 0.
    check({ "Bob is removed", { 1, 1, 0 }, { 1, 1, 1 }, { 0, 0, 0 } });
}

} // namespace
