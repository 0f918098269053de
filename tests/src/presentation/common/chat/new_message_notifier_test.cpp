/*
 * Tests the polling that looks for new chat messages: how the gap between checks grows, when a
 * notice is raised, and how polling stops and resumes with the window. Answers come from a
 * scripted server, and time moves only through advance(), so gaps are checked to within 100 ms
 * without waiting for them. The usual course is to script the conversations, call start() for the
 * first check, script a newer message, advance to the next check and let its answer land. The last
 * test covers the thread, unread and typing polls together.
 */
#include "chat_state_fixture.h"

#include "presentation/common/chat/new_message_provider.h"
#include "presentation/common/chat/state/chat_thread_notifier.h"
#include "presentation/common/chat/state/conversation_lists_provider.h"
#include "presentation/common/chat/state/typing_status_notifier.h"
#include "presentation/common/chat/unread_count_provider.h"

#include <gtest/gtest.h>

namespace chatstatetest {
namespace {

// Each quiet check multiplies the gap by 1.5 up to 30 s: 10, 15, 22.5, and then 33.75 is cut to
// 30. News returns it to 10 s from any length.
TEST(NextMessagePollInterval, GrowsByHalfWhileQuietAndResetsOnNews)
{
    std::chrono::milliseconds interval = 10s;
    QList<qint64> quiet;
    for (int check = 0; check < 5; ++check) {
        interval = nextMessagePollInterval(interval, false);
        quiet.append(interval.count());
    }
    EXPECT_EQ(quiet, (QList<qint64> { 15000, 22500, 30000, 30000, 30000 }));
    EXPECT_EQ(nextMessagePollInterval(30s, true), 10s);
    EXPECT_EQ(nextMessagePollInterval(std::chrono::milliseconds(3), false).count(), 5); // 4.5 up
}

// Adds the other member, whose name the notice is expected to give as the sender.
Json withSender(Json conversation)
{
    conversation["other_user"] = Json { { "id", "12" }, { "name", "Rui Carvalho" } };
    return conversation;
}

class NewMessageNotifierTest : public ChatStateTest {
protected:
    // Scripts both lists a check reads. The external one stays empty, so whatever the tests see as
    // news comes from the internal one. Call it again to change the next answer.
    void conversations(const Json &internal)
    {
        reply("GET", u"/conversations?type=internal"_s, 200, listOf(internal));
        reply("GET", u"/conversations?type=external"_s, 200, listOf(Json::array()));
    }

    // Reading the provider creates it, and that sets off the first check. The request log has to
    // be empty beforehand, because the wait is for a count of exactly 1.
    void start()
    {
        container.read(newMessageProvider);
        ASSERT_TRUE(testsupport::waitUntil([&] { return checks() == 1; }));
        landed();
    }

    // Counts only the internal reads, so a check that asks for both lists counts once.
    [[nodiscard]] qsizetype checks() const
    {
        qsizetype count = 0;
        for (const auto &request : server.requests()) {
            if (request.query.queryItemValue(u"type"_s) == u"internal"_s)
                ++count;
        }
        return count;
    }

    /// Lets the answers of a check land before the clock moves on: the next check's gap
    /// starts when they have.
    void landed() { advance(0ms); }

    NewMessageState notice() { return container.read(newMessageProvider); }
};

TEST_F(NewMessageNotifierTest, OnlyOthersMessagesOutsideTheOpenConversationRaiseANotice)
{
    struct Case {
        const char *what;
        bool mine;
        bool open;
        bool notice;
    };
    const Case cases[] = {
        { "from_another_member", false, false, true },
        { "own_message", true, false, false },
        { "in_the_open_conversation", false, true, false },
    };
    for (const Case &c : cases) {
        // A moment after the last case: identical reads within half a second share an answer.
        advance(1s);
        server.clearRequests();
        conversations(Json::array(
            { withSender(conversationJson(u"c1"_s, "internal", messageJson(u"m1"_s))) }));
        // Drops the previous case's state, so start() creates the notifier anew and its first
        // check again only learns what is there.
        container.invalidate(newMessageProvider);
        start();
        EXPECT_FALSE(notice().shown) << c.what << ": the first check only learns";
        // Set after the first check and before the one that finds m2, so it is in force when the
        // new message is judged.
        container.notifier(newMessageProvider)->activeConversationId
            = c.open ? std::optional(u"c1"_s) : std::nullopt;
        // The same conversation with a newer message: the change from m1 to m2 is the news, and
        // mine tells whose it is.
        conversations(Json::array({ withSender(conversationJson(
            u"c1"_s, "internal", messageJson(u"m2"_s, u"2026-03-02T09:05:00Z"_s, c.mine))) }));
        // The first check found a conversation, which counts as news, so the next one is due after
        // 10 s.
        advance(10s);
        ASSERT_TRUE(testsupport::waitUntil([&] { return checks() == 2; })) << c.what;
        // The server having the request does not mean its answer has been handled; the notice is
        // read only after that.
        landed();
        EXPECT_EQ(notice().shown, c.notice) << c.what;
        if (c.notice)
            EXPECT_EQ(notice().message->senderName, u"Rui Carvalho"_s);
        container.notifier(newMessageProvider)->dismissNotification();
    }
}

TEST_F(NewMessageNotifierTest, QuietChecksSpreadOutAndNewsBringsThemBack)
{
    conversations(Json::array({ conversationJson(u"c1"_s, "internal", messageJson(u"m1"_s)) }));
    start();
    // The first check found conversations: news, so the next one comes 10 s later, then the
    // quiet ones 15 s and 22.5 s apart.
    const std::chrono::milliseconds gaps[] = { 10s, 15s, 22500ms, 30s };
    qsizetype expected = 1;
    // Goes to 100 ms before each check is due, where the count must not have moved, and then over
    // the edge. landed() comes before the next round because the next gap is measured from there.
    for (const auto gap : gaps) {
        advance(gap - 100ms);
        EXPECT_EQ(checks(), expected) << gap.count();
        advance(100ms);
        ASSERT_TRUE(testsupport::waitUntil([&] { return checks() == expected + 1; }))
            << gap.count();
        landed();
        ++expected;
    }
    // The gap stands at 30 s by now, so the changed message is found only after that long. The
    // check after it must follow in 10 s.
    conversations(Json::array({ conversationJson(u"c1"_s, "internal", messageJson(u"m2"_s)) }));
    advance(30s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return checks() == expected + 1; }));
    landed();
    ++expected;
    advance(10s);
    EXPECT_TRUE(testsupport::waitUntil([&] { return checks() == expected + 1; }));
}

TEST_F(NewMessageNotifierTest, AnInactiveWindowStopsTheChecksAndResumingChecksAtOnce)
{
    conversations(Json::array());
    start();
    appState()->markInactive();
    // Twice the longest gap, so a timer still running would have added checks.
    advance(60s);
    EXPECT_EQ(checks(), 1);
    appState()->markForeground();
    // The clock is not advanced here: the check must come from the return itself and not from a
    // gap running out.
    EXPECT_TRUE(testsupport::waitUntil([&] { return checks() == 2; }));
}

TEST_F(NewMessageNotifierTest, NewsReloadsTheShownLists)
{
    conversations(Json::array({ conversationJson(u"c1"_s, "internal", messageJson(u"m1"_s)) }));
    std::vector<state::Subscription> held;
    // Holding the subscription makes this a list on show, the kind that news has to reload.
    held.push_back(container.listen(internalConversationsProvider, [](auto, auto) {}));
    start();
    // Gives an empty string while the list is loading, empty or without a latest message, so it
    // can be polled without failing early.
    const auto latestShown = [&] {
        container.settle();
        const auto list = container.read(internalConversationsProvider);
        return list.hasValue() && !list.value().isEmpty() && list.value().first().latestMessage
            ? list.value().first().latestMessage->id
            : QString();
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return latestShown() == u"m1"_s; }));
    conversations(Json::array({ conversationJson(u"c1"_s, "internal", messageJson(u"m2"_s)) }));
    // This single advance has to bring both the check that finds m2 and the reload of the list.
    advance(10s);
    EXPECT_TRUE(testsupport::waitUntil([&] { return latestShown() == u"m2"_s; }));
}

// While the window is hidden nothing is polled; shown again, each poll comes back within 10 s.
TEST_F(NewMessageNotifierTest, HiddenNothingPollsAndShownEachPollComesBack)
{
    reply("GET", u"/conversations/c1/messages"_s, 200, listOf(Json::array()));
    reply("GET", u"/messages/unread-count"_s, 200, Json { { "count", 2 } });
    reply("GET", u"/conversations/c1/typing"_s, 200, Json { { "is_typing", false } });
    std::vector<state::Subscription> held;
    held.push_back(container.listen(chatMessagesProvider(u"c1"_s), [](auto, auto) {}));
    held.push_back(container.listen(unreadCountProvider, [](auto, auto) {}));
    held.push_back(container.listen(typingStatusProvider(u"c1"_s), [](auto, auto) {}));
    // Waits for the first thread and unread reads before the log is cleared, so they cannot be
    // taken for polls made while hidden.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return requestsTo(u"/conversations/c1/messages"_s) == 1
            && requestsTo(u"/messages/unread-count"_s) == 1;
    }));
    server.clearRequests();

    appState()->markBackground();
    // A minute in 5 s steps, so a timer that sets itself again after firing gets its chance to
    // show up.
    for (int step = 0; step < 12; ++step)
        advance(5s);
    EXPECT_TRUE(server.requests().isEmpty());

    appState()->markForeground();
    advance(10s);
    // The typing poll may run more than once within these 10 s, so it needs at least one request,
    // while the other two must have made exactly one.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return requestsTo(u"/conversations/c1/messages"_s) == 1
            && requestsTo(u"/messages/unread-count"_s) == 1
            && requestsTo(u"/conversations/c1/typing"_s) >= 1;
    }));
    EXPECT_EQ(requestsTo(u"/conversations/c1/messages"_s), 1);
    EXPECT_EQ(requestsTo(u"/messages/unread-count"_s), 1);
}

} // namespace
} // namespace chatstatetest
