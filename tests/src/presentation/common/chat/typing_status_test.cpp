/*
 * Checks both directions of typing status: signals sent while the user types, and the status read
 * back for conversations and projects. Each test moves time with advance and then polls for the
 * result, as a request need not be counted the moment its timer fires. The fixture's subscriptions
 * keep the providers listened to, and dropping them stands for closing the chat.
 */
#include "chat_state_fixture.h"

#include "presentation/common/chat/state/typing_status_notifier.h"

#include <gtest/gtest.h>

namespace chatstatetest {
namespace {

class TypingStatusTest : public ChatStateTest {
protected:
    TypingStatusTest()
    {
        reply("POST", u"/conversations/c1/typing"_s, 200, Json::object());
        // The provider is listened to before any key arrives; the callback is empty because the
        // tests look at requests, not at state changes.
        held.push_back(container.listen(sendTypingStatusProvider(u"c1"_s), [](auto, auto) {}));
    }

    void key() { container.notifier(sendTypingStatusProvider(u"c1"_s))->onTextChanged(); }
    qsizetype sentSignals() const { return requestsTo(u"/conversations/c1/typing"_s); }

    // Holds the listeners open for the length of a test; clearing it ends them.
    std::vector<state::Subscription> held;
};

TEST_F(TypingStatusTest, KeysWithinTheWaitGiveOneSignalAfterTheLast)
{
    // Keys at 0, 100 and 250 ms: one signal, at 550 ms.
    key();
    advance(100ms);
    key();
    advance(150ms);
    key();
    // Time stands at 549 ms here, one short of 300 ms after the key at 250 ms. Had the first key's
    // timer kept running, a signal would have gone at 300 ms.
    advance(299ms);
    EXPECT_EQ(sentSignals(), 0);
    advance(1ms);
    ASSERT_TRUE(testsupport::waitUntil([&] { return sentSignals() == 1; }));
    // Keeps watching after the first signal, so that a late second one from an earlier key would
    // fail the test.
    EXPECT_TRUE(testsupport::holdsFor([&] { return sentSignals() == 1; }, 60ms));
}

TEST_F(TypingStatusTest, KeysInTheTwoSecondsAfterASignalStartNothing)
{
    key();
    advance(300ms);
    ASSERT_TRUE(testsupport::waitUntil([&] { return sentSignals() == 1; }));
    // The signal went at 300 ms, so this key comes 1.9 s after it, inside the two quiet seconds.
    advance(1900ms);
    key();
    advance(1s);
    EXPECT_EQ(sentSignals(), 1);
    // 2.9 s after the signal: the next key waits 300 ms again.
    key();
    advance(300ms);
    EXPECT_TRUE(testsupport::waitUntil([&] { return sentSignals() == 2; }));
}

TEST_F(TypingStatusTest, ClosingTheChatWithinTheWaitSendsNothing)
{
    key();
    advance(100ms);
    // The listener goes first and the container settles before time moves on, so the pending wait
    // is gone when its 300 ms would have run out.
    held.clear();
    container.settle();
    advance(400ms);
    EXPECT_TRUE(testsupport::holdsFor([&] { return sentSignals() == 0; }, 60ms));
}

TEST_F(TypingStatusTest, ConversationsKeepTheFirstTypistAndProjectsShowTheNext)
{
    const auto typing = [](const char *name) {
        return Json { { "is_typing", true }, { "user_name", name },
            { "typing_users", Json::array({ { { "name", name } } }) } };
    };
    reply("GET", u"/conversations/c1/typing"_s, 200, typing("Rui"));
    reply("GET", u"/projects/p9/typing"_s, 200, typing("Rui"));
    held.push_back(container.listen(typingStatusProvider(u"c1"_s), [](auto, auto) {}));
    held.push_back(container.listen(projectTypingStatusProvider(u"p9"_s), [](auto, auto) {}));
    // No read before the first 5 s.
    advance(4900ms);
    EXPECT_FALSE(container.read(typingStatusProvider(u"c1"_s)).isTyping);
    advance(100ms);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return container.read(typingStatusProvider(u"c1"_s)).isTyping
            && container.read(projectTypingStatusProvider(u"p9"_s)).isTyping;
    }));

    // From here both addresses name another typist. The next read, 5 s later, changes the
    // project's name while the conversation stays with Rui.
    reply("GET", u"/conversations/c1/typing"_s, 200, typing("Ana"));
    reply("GET", u"/projects/p9/typing"_s, 200, typing("Ana"));
    advance(5s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return container.read(projectTypingStatusProvider(u"p9"_s)).userName == u"Ana"_s; }));
    EXPECT_EQ(container.read(typingStatusProvider(u"c1"_s)).userName, u"Rui"_s);
}

} // namespace
} // namespace chatstatetest
