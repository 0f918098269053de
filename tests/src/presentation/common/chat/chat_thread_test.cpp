/*
 * Runs the conversation, team and client chat threads against a scripted backend and a clock that
 * the tests move. A test scripts the answers, opens a chat by listening to its provider, then
 * polls by moving the clock, or sends, retries or refreshes through the notifier, and compares the
 * thread that results. The chat stays open as long as `held` keeps a subscription to it; clearing
 * `held` and settling the container closes it. Replies held by a gate let a test look at the
 * thread, or close it, while a request is still on its way.
 */
#include "chat_state_fixture.h"

#include "core/errors/app_exception.h"
#include "presentation/common/chat/state/chat_thread_notifier.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace chatstatetest {
namespace {

// Messages the backend has not stored carry ids made up on this side, which a test can't foresee,
// so each shows as "pending". That covers failed messages as well as those being sent; where the
// difference matters, the tests check `sendStatus`.
QStringList threadIds(const ChatThread &thread)
{
    QStringList ids;
    for (const Message &message : thread.messages)
        ids.append(isPendingMessage(message) ? u"pending"_s : message.id);
    return ids;
}

class ChatThreadTest : public ChatStateTest {
protected:
    // Opens a chat as a screen would: the subscription in `held` keeps its provider alive. Every
    // opened provider adds to the same `changes` counter.
    template <typename P> void open(const P &provider)
    {
        held.push_back(container.listen(provider, [this](auto, auto) { ++changes; }));
    }

    // Opens the chat and returns its thread after the first read. A read that failed ends the wait
    // too, since `isLoaded` is then set together with `loadError`. Signed out, `isLoaded` stays
    // false, so this would wait in vain; use open() and waitFor() there.
    template <typename P> ChatThread loaded(const P &provider)
    {
        open(provider);
        EXPECT_TRUE(testsupport::waitUntil([&] {
            container.settle();
            const ChatThread thread = container.read(provider);
            return thread.isLoaded;
        }));
        return container.read(provider);
    }

    // Waits on a chat that is already open and adds no subscription; false means that the
    // condition did not come true in time.
    template <typename P>
    bool waitFor(const P &provider, std::function<bool(const ChatThread &)> holds)
    {
        return testsupport::waitUntil([&] {
            container.settle();
            return holds(container.read(provider));
        });
    }

    /// The backend stores the next message as `id`, answering once the gate opens.
    std::shared_ptr<testsupport::ReplyGate> storedWhenOpened(const QString &id)
    {
        auto gate = std::make_shared<testsupport::ReplyGate>();
        server.script("POST", u"/api/v1/conversations/c1/messages"_s,
            testsupport::ScriptedReply::json(
                201, Json { { "data", messageJson(id, u"2026-03-02T09:30:00Z"_s, true) } })
                .heldBy(gate));
        return gate;
    }

    // Scripts what reads of conversation c1 get. Many tests name their notifier `thread`, and that
    // local hides this method, so they call it before the declaration; a test that needs it later
    // gives its notifier another name.
    void thread(const Json &messages)
    {
        reply("GET", u"/conversations/c1/messages"_s, 200, listOf(messages));
    }

    // Being a member of the derived class, this is destroyed before the base's container, so the
    // subscriptions end while the container still exists.
    std::vector<state::Subscription> held;
    int changes = 0;
};

TEST_F(ChatThreadTest, APollReplacesTheThreadOnlyWhenItsEndChanged)
{
    const Json m1 = messageJson(u"m1"_s);
    const Json m2 = messageJson(u"m2"_s);
    Json m2Read = m2;
    m2Read["is_read"] = true;
    Json m1Edited = m1;
    m1Edited["content"] = "Hinges changed to soft close";
    struct Step {
        const char *what;
        Json answer;
        bool replaced;
    };
    // Each step is compared with what the steps before it left on show, so their order matters.
    // From [m1, m2], the edit of m1 alone leaves count and last message as they were and is not
    // shown; m2 turning read changes the last message. Later [m1, m2, m4] has as many messages as
    // [m1, m2, m3] but ends with another one, and that is enough.
    const Step steps[] = {
        { "same_answer", Json::array({ m1, m2 }), false },
        { "an_earlier_message_edited", Json::array({ m1Edited, m2 }), false },
        { "last_read", Json::array({ m1, m2Read }), true },
        { "one_more", Json::array({ m1, m2Read, messageJson(u"m3"_s) }), true },
        { "other_last", Json::array({ m1, m2, messageJson(u"m4"_s) }), true },
        // The thread is taken whole: an edit that comes with a new end is shown too.
        { "an_earlier_edit_with_a_new_end",
            Json::array({ m1Edited, m2, messageJson(u"m4"_s), messageJson(u"m5"_s) }), true },
    };
    thread(Json::array({ m1, m2 }));
    const ChatThread first = loaded(chatMessagesProvider(u"c1"_s));
    EXPECT_EQ(threadIds(first), (QStringList { u"m1"_s, u"m2"_s }));
    qsizetype asked = requestsTo(u"/conversations/c1/messages"_s);
    for (const Step &step : steps) {
        thread(step.answer);
        const ChatThread before = container.read(chatMessagesProvider(u"c1"_s));
        const int changesBefore = changes;
        // One move of the clock brings one poll, so the number of requests waited for rises by one
        // per step, also for the steps that change nothing.
        advance(10s);
        ASSERT_TRUE(server.waitForRequests(++asked + 0)) << step.what;
        container.settle();
        const ChatThread after = container.read(chatMessagesProvider(u"c1"_s));
        // Two separate promises: listeners are not called for an answer that changes nothing, and
        // the messages themselves stay equal.
        EXPECT_EQ(changes != changesBefore, step.replaced) << step.what;
        EXPECT_EQ(after.messages != before.messages, step.replaced) << step.what;
        if (step.replaced) {
            // Parsed the way the backend's answers are, so the comparison covers whole messages
            // and not just their ids.
            QList<Message> answered;
            for (const Json &message : step.answer)
                answered.append(Message::fromJson(message));
            EXPECT_EQ(after.messages, answered) << step.what;
        }
    }
}

TEST_F(ChatThreadTest, ASendShowsAtOnceAndTheStoredRecordReplacesIt)
{
    thread(Json::array({ messageJson(u"m1"_s) }));
    loaded(chatMessagesProvider(u"c1"_s));
    const auto gate = storedWhenOpened(u"m9"_s);
    const auto thread = container.notifier(chatMessagesProvider(u"c1"_s));
    RepliedMessage quoted;
    quoted.id = u"m1"_s;
    quoted.content = u"Drawer fronts for order m1"_s;
    auto sending = thread->sendMessage(u"Fronts ship Friday, 14 pieces"_s, { 12 }, quoted, u"m1"_s);
    // Read without any wait in between: the pending message must be in the thread by the time
    // sendMessage() hands back its task.
    ChatThread shown = container.read(chatMessagesProvider(u"c1"_s));
    ASSERT_EQ(threadIds(shown), (QStringList { u"m1"_s, u"pending"_s }));
    EXPECT_EQ(shown.messages.at(1).sendStatus, MessageSendStatus::Sending);
    EXPECT_EQ(shown.messages.at(1).repliedTo, quoted);
    EXPECT_TRUE(shown.messages.at(1).isMine);

    // The answer is held until this point; awaiting the task before opening the gate would wait
    // for an answer that can't come.
    gate->open();
    testsupport::awaitTask(std::move(sending));
    shown = container.read(chatMessagesProvider(u"c1"_s));
    EXPECT_EQ(threadIds(shown), (QStringList { u"m1"_s, u"m9"_s }));
    EXPECT_EQ(shown.messages.at(1).sendStatus, MessageSendStatus::Sent);
    const Json body = server.requests().last().json();
    // The whole body is compared, so an extra key would fail too. The quoted message serves the
    // display only; the backend gets just its id, "m1". Json is an ordered type, so the order of
    // the keys counts as well.
    EXPECT_EQ(body,
        (Json { { "content", "Fronts ship Friday, 14 pieces" }, { "replied_to_id", "m1" },
            { "mentioned_user_ids", { 12 } } }));
}

TEST_F(ChatThreadTest, AFailedTextStaysAndItsRetryKeepsTheReplyAndMentions)
{
    thread(Json::array());
    loaded(chatMessagesProvider(u"c1"_s));
    const auto thread = container.notifier(chatMessagesProvider(u"c1"_s));
    server.script("POST", u"/api/v1/conversations/c1/messages"_s,
        testsupport::ScriptedReply::json(503, Json { { "message", "down" } }));
    // A send the backend turns down ends its task normally and leaves a failed message behind;
    // awaiting it throws nothing.
    testsupport::awaitTask(thread->sendMessage(u"Quote 2291 approved"_s, { 12, 15 }, {}, u"m1"_s));
    testsupport::awaitTask(thread->sendMessage(u"Quote 2291 approved"_s));
    ChatThread shown = container.read(chatMessagesProvider(u"c1"_s));
    ASSERT_EQ(shown.messages.size(), 2);
    // Two sends in the same millisecond still get ids of their own.
    EXPECT_NE(shown.messages.at(0).id, shown.messages.at(1).id);
    EXPECT_EQ(shown.messages.at(0).sendStatus, MessageSendStatus::Failed);

    server.script("POST", u"/api/v1/conversations/c1/messages"_s,
        testsupport::ScriptedReply::json(
            201, Json { { "data", messageJson(u"m5"_s, u"2026-03-02T09:30:00Z"_s, true) } }));
    // The retry goes by the local id and takes the place of that one message: m5 stands where the
    // first copy was, and the second copy, with the same text, stays failed.
    testsupport::awaitTask(thread->retryMessage(shown.messages.at(0).id));
    shown = container.read(chatMessagesProvider(u"c1"_s));
    EXPECT_EQ(threadIds(shown), (QStringList { u"m5"_s, u"pending"_s }));
    EXPECT_EQ(shown.messages.at(1).sendStatus, MessageSendStatus::Failed);
    EXPECT_EQ(server.requests().last().json(),
        (Json { { "content", "Quote 2291 approved" }, { "replied_to_id", "m1" },
            { "mentioned_user_ids", { 12, 15 } } }));

    // An id that is not in the thread is a mistake of the caller, reported as a logic error and
    // not as a failed message.
    EXPECT_THROW(testsupport::awaitTask(thread->retryMessage(u"m404"_s)), std::logic_error);
}

TEST_F(ChatThreadTest, ARetriedPictureWhoseFileIsGoneFailsAgain)
{
    thread(Json::array());
    loaded(chatMessagesProvider(u"c1"_s));
    const auto thread = container.notifier(chatMessagesProvider(u"c1"_s));
    // The file is gone before the send reads it: the send fails.
    testsupport::awaitTask(thread->sendImageMessage(u"/nonexistent/cabinet-photo.jpg"_s));
    // No POST is scripted here, since the send ends at reading the file. The message is in the
    // thread all the same and keeps its image type, which the retry needs.
    const Message failed = container.read(chatMessagesProvider(u"c1"_s)).messages.at(0);
    ASSERT_EQ(failed.sendStatus, MessageSendStatus::Failed);
    EXPECT_EQ(failed.type, MessageType::Image);
    testsupport::awaitTask(thread->retryMessage(failed.id));
    // The file path is kept, so the retry tries it again and fails again.
    EXPECT_EQ(container.read(chatMessagesProvider(u"c1"_s)).messages.size(), 1);
}

TEST_F(ChatThreadTest, AVoiceNoteIsKeptForItsRetryAndDeletedOnceStoredOrWithTheChat)
{
    thread(Json::array());
    loaded(chatMessagesProvider(u"c1"_s));
    const auto thread = container.notifier(chatMessagesProvider(u"c1"_s));
    const QTemporaryDir folder;
    // Writes a small file and returns its path. The QFile is closed when the lambda returns, so
    // the bytes are on disk before a send reads them.
    const auto recording = [&folder](const QString &name) {
        QFile note(folder.filePath(name));
        EXPECT_TRUE(note.open(QIODevice::WriteOnly));
        note.write(QByteArray(2048, 'a'));
        return note.fileName();
    };
    const QString stored = recording(u"voice_1.m4a"_s);
    const QString unsent = recording(u"voice_2.m4a"_s);
    const auto down = testsupport::ScriptedReply::json(503, Json { { "message", "down" } });
    server.script("POST", u"/api/v1/conversations/c1/messages"_s, down);
    server.script("POST", u"/api/v1/conversations/c1/messages"_s, down);
    testsupport::awaitTask(thread->sendAudioMessage(stored, 4));
    testsupport::awaitTask(thread->sendAudioMessage(unsent, 2));
    const QList<Message> failed = container.read(chatMessagesProvider(u"c1"_s)).messages;
    ASSERT_EQ(failed.size(), 2);
    EXPECT_EQ(failed.at(0).sendStatus, MessageSendStatus::Failed);
    // A failed send must leave the recording in place, as the retry reads it again.
    EXPECT_TRUE(QFile::exists(stored) && QFile::exists(unsent));

    server.script("POST", u"/api/v1/conversations/c1/messages"_s,
        testsupport::ScriptedReply::json(
            201, Json { { "data", messageJson(u"m6"_s, u"2026-03-02T09:30:00Z"_s, true) } }));
    testsupport::awaitTask(thread->retryMessage(failed.at(0).id));
    EXPECT_EQ(threadIds(container.read(chatMessagesProvider(u"c1"_s))),
        (QStringList { u"m6"_s, u"pending"_s }));
    // Only the stored note's file goes; the other one is still needed for a retry.
    EXPECT_FALSE(QFile::exists(stored));
    EXPECT_TRUE(QFile::exists(unsent));

    // With no subscription left, settling closes the chat. An unsent voice note is not kept for
    // the next opening as a text is, so its file is deleted here.
    held.clear();
    container.settle();
    EXPECT_FALSE(QFile::exists(unsent));
}

TEST_F(ChatThreadTest, ProjectChatsSendTheirChannel)
{
    reply("GET", u"/projects/p9/messages"_s, 200, listOf(Json::array()));
    server.script("POST", u"/api/v1/projects/p9/messages"_s,
        testsupport::ScriptedReply::json(
            201, Json { { "data", messageJson(u"m7"_s, u"2026-03-02T09:30:00Z"_s, true) } }));
    loaded(projectChatMessagesProvider(u"p9"_s));
    loaded(clientChatMessagesProvider(u"p9"_s));
    // Searches from the newest request back, because a read may follow the post and would then be
    // the last request.
    const auto lastPost = [this] {
        const auto requests = server.requests();
        for (auto request = requests.crbegin(); request != requests.crend(); ++request) {
            if (request->method == "POST")
                return request->json();
        }
        return Json();
    };
    testsupport::awaitTask(
        container.notifier(projectChatMessagesProvider(u"p9"_s))->sendMessage(u"Install at 8"_s));
    // Both chats post to the same address. The team chat leaves the flag out, and the client chat
    // sends it as false.
    EXPECT_FALSE(lastPost().contains("is_internal"));
    testsupport::awaitTask(
        container.notifier(clientChatMessagesProvider(u"p9"_s))->sendMessage(u"Install at 8"_s));
    EXPECT_EQ(lastPost().at("is_internal"), false);
    // Each thread reads its own side, first and again after the posts' notices.
    QStringList internalFlags;
    for (const auto &request : server.requests()) {
        if (request.method == "GET")
            internalFlags.append(request.query.queryItemValue(u"is_internal"_s));
    }
    // Both chats also read from one address, told apart by the query: "1" for the team, "0" for
    // the client. Only the first two reads are compared, which follow the order of opening; how
    // many come later is left open.
    EXPECT_EQ(internalFlags.mid(0, 2), (QStringList { u"1"_s, u"0"_s }));
}

TEST_F(ChatThreadTest, TheTeamChatTellsWhyItsLoadFailedAndRefreshClearsIt)
{
    reply("GET", u"/projects/p9/messages"_s, 500, Json { { "message", "down" } });
    // Returns although the read failed: the failure ends the loading and is told in `loadError`.
    const ChatThread failed = loaded(projectChatMessagesProvider(u"p9"_s));
    ASSERT_TRUE(failed.loadError.has_value());
    reply("GET", u"/projects/p9/messages"_s, 200, listOf(Json::array({ messageJson(u"m1"_s) })));
    testsupport::awaitTask(container.notifier(projectChatMessagesProvider(u"p9"_s))->refresh());
    const ChatThread refreshed = container.read(projectChatMessagesProvider(u"p9"_s));
    EXPECT_EQ(refreshed.loadError, std::nullopt);
    EXPECT_EQ(threadIds(refreshed), QStringList { u"m1"_s });
}

// A conversation's and a client chat's failed first read end the loader with their failure as
// the team chat's does, and their refresh reads again.
TEST_F(ChatThreadTest, EveryChatTellsWhyItsFirstReadFailed)
{
    reply("GET", u"/conversations/c1/messages"_s, 500, Json { { "message", "down" } });
    reply("GET", u"/projects/p9/messages"_s, 500, Json { { "message", "down" } });
    const ChatThread conversation = loaded(chatMessagesProvider(u"c1"_s));
    const ChatThread client = loaded(clientChatMessagesProvider(u"p9"_s));
    EXPECT_TRUE(conversation.loadError.has_value());
    EXPECT_TRUE(client.loadError.has_value());
    // From here the conversation's reads succeed, so the refresh has to clear the failure and fill
    // the thread in one go.
    thread(Json::array({ messageJson(u"m1"_s) }));
    testsupport::awaitTask(container.notifier(chatMessagesProvider(u"c1"_s))->refresh());
    EXPECT_EQ(container.read(chatMessagesProvider(u"c1"_s)).loadError, std::nullopt);
    EXPECT_EQ(threadIds(container.read(chatMessagesProvider(u"c1"_s))), QStringList { u"m1"_s });
}

// Each try of one message goes under the same key: a try whose answer was lost and the retry
// after it are one message to the backend. Another message has a key of its own.
TEST_F(ChatThreadTest, AMessageAndItsRetryGoUnderOneIdempotencyKey)
{
    thread(Json::array());
    loaded(chatMessagesProvider(u"c1"_s));
    const auto thread = container.notifier(chatMessagesProvider(u"c1"_s));
    // The connection ends without an answer, so this side can't know whether the message was
    // stored. That is the case the key exists for.
    server.script(
        "POST", u"/api/v1/conversations/c1/messages"_s, testsupport::ScriptedReply::drop());
    testsupport::awaitTask(thread->sendMessage(u"Crown moulding arrives Monday"_s));
    const Message failed = container.read(chatMessagesProvider(u"c1"_s)).messages.at(0);
    ASSERT_EQ(failed.sendStatus, MessageSendStatus::Failed);
    server.script("POST", u"/api/v1/conversations/c1/messages"_s,
        testsupport::ScriptedReply::json(
            201, Json { { "data", messageJson(u"m5"_s, u"2026-03-02T09:30:00Z"_s, true) } }));
    testsupport::awaitTask(thread->retryMessage(failed.id));
    testsupport::awaitTask(thread->sendMessage(u"And the toe kicks"_s));
    QList<QByteArray> keys;
    for (const auto &request : server.requests()) {
        if (request.method == "POST")
            keys.append(request.header("Idempotency-Key"));
    }
    // Three posts: the lost try, its retry and the second message, so the keys should read k, k,
    // and another one.
    ASSERT_EQ(keys.size(), 3);
    // Without this check two missing headers would pass as equal keys.
    EXPECT_FALSE(keys.at(0).isEmpty());
    EXPECT_EQ(keys.at(0), keys.at(1));
    EXPECT_NE(keys.at(2), keys.at(0));
}

// A text the backend has not stored outlives the closed chat: opening it again offers it, failed,
// to be retried under its key; once stored it is gone from there.
TEST_F(ChatThreadTest, AnUnsentTextComesBackWhenTheChatOpensAgain)
{
    thread(Json::array({ messageJson(u"m1"_s) }));
    loaded(chatMessagesProvider(u"c1"_s));
    server.script("POST", u"/api/v1/conversations/c1/messages"_s,
        testsupport::ScriptedReply::json(503, Json { { "message", "down" } }));
    testsupport::awaitTask(container.notifier(chatMessagesProvider(u"c1"_s))
                               ->sendMessage(u"Toe kicks are 4 inches, not 3"_s));
    // Taken before the chat closes, to be compared with the key of a retry made by a new notifier.
    const QByteArray firstKey = server.requests().last().header("Idempotency-Key");
    held.clear();
    container.settle();
    // Makes sure the old notifier is really gone; otherwise the message below could simply come
    // from its state.
    ASSERT_FALSE(container.contains(chatMessagesProvider(u"c1"_s)));

    const ChatThread reopened = loaded(chatMessagesProvider(u"c1"_s));
    ASSERT_EQ(threadIds(reopened), (QStringList { u"m1"_s, u"pending"_s }));
    // The retry needs the id the message has in the reopened thread, so it is read from there.
    const Message unsent = reopened.messages.at(1);
    EXPECT_EQ(unsent.content, u"Toe kicks are 4 inches, not 3"_s);
    EXPECT_EQ(unsent.sendStatus, MessageSendStatus::Failed);
    server.script("POST", u"/api/v1/conversations/c1/messages"_s,
        testsupport::ScriptedReply::json(
            201, Json { { "data", messageJson(u"m6"_s, u"2026-03-02T09:30:00Z"_s, true) } }));
    testsupport::awaitTask(
        container.notifier(chatMessagesProvider(u"c1"_s))->retryMessage(unsent.id));
    EXPECT_EQ(server.requests().last().header("Idempotency-Key"), firstKey);

    held.clear();
    container.settle();
    // The backend's list is still scripted with m1 alone, so a text still kept on this side would
    // show up as "pending" after it.
    EXPECT_EQ(threadIds(loaded(chatMessagesProvider(u"c1"_s))), QStringList { u"m1"_s });
}

// A poll asked before a send and answered after it lacks the message just sent: it is dropped,
// and so is a poll answered after a newer one was shown.
TEST_F(ChatThreadTest, AReadAnsweredAfterASendOrANewerReadIsDropped)
{
    reply("GET", u"/projects/p9/messages"_s, 200, listOf(Json::array({ messageJson(u"m1"_s) })));
    loaded(projectChatMessagesProvider(u"p9"_s));
    // Holds the answer of the first poll, which lists m1 only, until after the send.
    const auto late = std::make_shared<testsupport::ReplyGate>();
    server.script("GET", u"/api/v1/projects/p9/messages"_s,
        testsupport::ScriptedReply::json(200, listOf(Json::array({ messageJson(u"m1"_s) })))
            .heldBy(late));
    server.script("POST", u"/api/v1/projects/p9/messages"_s,
        testsupport::ScriptedReply::json(
            201, Json { { "data", messageJson(u"m9"_s, u"2026-03-02T09:30:00Z"_s, true) } }));
    advance(ChatThreadNotifier::kPollPeriod);
    // Request 1 is the first read and request 2 the held poll. The send may start only when the
    // poll has reached the server, or the poll would not be older than the send.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return requestsTo(u"/projects/p9/messages"_s) == 2; }));
    QList<QStringList> shown;
    // Records each thread shown from here on, so a late answer that took m9 away even for a moment
    // would leave an extra entry.
    held.push_back(container.listen(projectChatMessagesProvider(u"p9"_s),
        [&shown](auto, const ChatThread &next) { shown.append(threadIds(next)); }));
    testsupport::awaitTask(
        container.notifier(projectChatMessagesProvider(u"p9"_s))->sendMessage(u"Install at 8"_s));
    late->open();
    reply("GET", u"/projects/p9/messages"_s, 200,
        listOf(Json::array({ messageJson(u"m1"_s), messageJson(u"m9"_s), messageJson(u"m10"_s) })));
    advance(ChatThreadNotifier::kPollPeriod);
    // Seeing m10 proves that the second poll's answer has been shown, so the record is complete
    // when it is compared.
    ASSERT_TRUE(waitFor(projectChatMessagesProvider(u"p9"_s),
        [](const ChatThread &thread) { return threadIds(thread).contains(u"m10"_s); }));
    // Sent, confirmed, then the poll after the late answer: the late one changed nothing.
    EXPECT_EQ(shown,
        (QList<QStringList> {
            { u"m1"_s, u"pending"_s }, { u"m1"_s, u"m9"_s }, { u"m1"_s, u"m9"_s, u"m10"_s } }));
}

// The backend may store a message before its send is answered: a read answered meanwhile holds
// it beside its pending copy, and showing that read would show the message twice.
TEST_F(ChatThreadTest, AReadAnsweredWhileASendIsOnItsWayShowsTheMessageOnce)
{
    thread(Json::array({ messageJson(u"m1"_s) }));
    loaded(chatMessagesProvider(u"c1"_s));
    const auto gate = storedWhenOpened(u"m9"_s);
    const auto chat = container.notifier(chatMessagesProvider(u"c1"_s));
    auto sending = chat->sendMessage(u"Soffit trim"_s);
    // requestsTo() counts by path and not by method: the first read and the post make 2. The post
    // has then arrived, but its answer is held.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return requestsTo(u"/conversations/c1/messages"_s) == 2; }));
    thread(Json::array(
        { messageJson(u"m1"_s), messageJson(u"m9"_s, u"2026-03-02T09:30:00Z"_s, true) }));
    testsupport::awaitTask(chat->refresh());
    // The refresh has read [m1, m9], yet the thread keeps its pending copy; taking the answer
    // would show [m1, m9, pending], one message twice.
    EXPECT_EQ(threadIds(container.read(chatMessagesProvider(u"c1"_s))),
        (QStringList { u"m1"_s, u"pending"_s }));
    gate->open();
    testsupport::awaitTask(std::move(sending));
    EXPECT_TRUE(waitFor(chatMessagesProvider(u"c1"_s), [](const ChatThread &shown) {
        return threadIds(shown) == QStringList { u"m1"_s, u"m9"_s };
    }));
}

TEST_F(ChatThreadTest, ClosingTheChatDropsTheAnswerOfASendInFlight)
{
    thread(Json::array());
    loaded(chatMessagesProvider(u"c1"_s));
    const auto gate = storedWhenOpened(u"m9"_s);
    auto sending = container.notifier(chatMessagesProvider(u"c1"_s))->sendMessage(u"Soffit trim"_s);
    // Closing before the post has arrived would test another case, so this waits until the server
    // has it: one read and one post.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return requestsTo(u"/conversations/c1/messages"_s) == 2; }));
    held.clear();
    container.settle();
    EXPECT_FALSE(container.contains(chatMessagesProvider(u"c1"_s)));
    gate->open();
    // The notifier's chat is closed when the answer comes. The task must still end without an
    // exception, and the check after it shows that the answer does not bring the provider back.
    EXPECT_NO_THROW(testsupport::awaitTask(std::move(sending)));
    EXPECT_FALSE(container.contains(chatMessagesProvider(u"c1"_s)));
}

TEST_F(ChatThreadTest, SignedOutNothingLoadsAndASendIsRefused)
{
    // The fixture's constructor has signed a user in, so this must replace it before a chat is
    // opened.
    container.overrideWithValue(signedInAuthUserProvider, std::optional<AuthUser>());
    open(chatMessagesProvider(u"c1"_s));
    open(projectChatMessagesProvider(u"p9"_s));
    ASSERT_TRUE(waitFor(projectChatMessagesProvider(u"p9"_s),
        [](const ChatThread &thread) { return thread.loadError.has_value(); }));
    EXPECT_EQ(
        container.read(projectChatMessagesProvider(u"p9"_s)).loadError, u"Not authenticated"_s);
    // A failure and the end of loading are separate: signed out, the team chat tells why while
    // `isLoaded` stays false.
    EXPECT_FALSE(container.read(projectChatMessagesProvider(u"p9"_s)).isLoaded);
    const auto thread = container.notifier(chatMessagesProvider(u"c1"_s));
    // Unlike a send the backend turns down, this one throws and leaves no failed message in the
    // thread.
    EXPECT_THROW(testsupport::awaitTask(thread->sendMessage(u"Hello"_s)), UnauthorizedException);
    EXPECT_TRUE(container.read(chatMessagesProvider(u"c1"_s)).messages.isEmpty());
    // Neither the two opened chats nor the refused send may reach the backend.
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
} // namespace chatstatetest
