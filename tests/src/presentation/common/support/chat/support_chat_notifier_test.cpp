/*
 * Drives the chat notifiers against a scripted HTTP server and a clock that moves only when a test
 * advances it, so polling, back-off and timeouts run without real waiting. A test scripts replies,
 * calls the notifier, then checks both the state shown and the requests the server recorded.
 * Replies arrive asynchronously: after a poll has been triggered, its effect on the state has to
 * be waited for. Replies held by a gate let a test fix the order in which overlapping requests
 * finish.
 */
#include "presentation/common/support/chat/support_chat_notifier.h"

#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/time/app_clock.h"

#include "../../../../core/providers/scratch_container.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"

#include <nlohmann/json.hpp>

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace supportchatnotifiertest {

using Json = nlohmann::ordered_json;
using testsupport::awaitTask;
using testsupport::ReplyGate;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

const QString kSession = u"/api/v1/support/chat/session"_s;
const QString kMessages = u"/api/v1/support/chat/messages"_s;

// The id is what the tests tell messages apart by, and a repeated id stands for a newer version of
// the same message. The session id and creation time are the same for all of them, so neither can
// be used to check order.
Json message(const char *id, const char *role, const char *content, bool streaming = false)
{
    return Json { { "id", id }, { "session_id", "s-1" }, { "role", role }, { "content", content },
        { "is_streaming", streaming }, { "created_at", "2026-10-04T14:05:00Z" } };
}

// The kind stays "concierge" whatever id is passed, also for the session the live chat test uses.
Json session(bool aiEnabled = true, const char *id = "s-1")
{
    return Json { { "id", id }, { "user_id", 5 }, { "kind", "concierge" },
        { "ai_enabled", aiEnabled } };
}

ScriptedReply bundle(const Json &messages, const Json &theSession = session())
{
    return ScriptedReply::json(200,
        Json { { "success", true },
            { "data", { { "session", theSession }, { "messages", messages } } } });
}

// The text is what a test expects to find in the state's error when the failure is one that gets
// shown.
ScriptedReply failure(int status, const char *text)
{
    return ScriptedReply::json(status, Json { { "success", false }, { "message", text } });
}

class SupportChatNotifierTest : public testing::Test, protected providertest::ScratchContainer {
protected:
    // The clock, storage and HTTP client are put in place before a test first asks for a notifier,
    // so no notifier is built on the real ones. The server's address already ends in /api/v1,
    // which is why the recorded paths carry that prefix.
    SupportChatNotifierTest()
    {
        container.overrideWithValue(appClockProvider, std::shared_ptr<const AppClock>(clock));
        container.read(secureStorageServiceProvider)
            ->attach(std::make_shared<securestorage::SecureStorage>(
                std::make_shared<securestorage::MemoryBackend>()));
        container.overrideWithValue(httpClientProvider,
            makeSharedClient(
                server.url(u"/api/v1"_s).toString(), container.read(requestContextProvider)));
    }

    std::shared_ptr<SupportChatNotifier> chat() { return container.notifier(supportChatProvider); }
    SupportChatState chatState() { return container.read(supportChatProvider); }

    // Returns copies of the matching requests in the order the server lists them, so last() is the
    // latest one and a later request does not change a result already taken.
    QList<testsupport::RecordedRequest> requestsTo(const QByteArray &method, const QString &path)
    {
        QList<testsupport::RecordedRequest> found;
        for (const auto &request : server.requests()) {
            if (request.method == method && request.path == path)
                found.append(request);
        }
        return found;
    }

    // Waits until the next poll is due `milliseconds` from now, moves the clock there and waits
    // until that poll has reached the server.
    void pollAfter(qint64 milliseconds, const QString &path = kMessages)
    {
        // The clock stands still while waiting, so the due time can be fixed beforehand: at
        // 11:00:00, pollAfter(800) waits for a poll planned at exactly 11:00:00.800. A different
        // pace fails here instead of passing late.
        const QDateTime due = clock->now().addMSecs(milliseconds);
        ASSERT_TRUE(waitUntil([&] { return chat()->nextPollAt() == due; }))
            << "next poll at "
            << chat()->nextPollAt().value_or(QDateTime()).toString().toStdString();
        // Counted before the clock moves, since the poll may reach the server as soon as it does.
        // The reply may still be on its way when this method returns. An ASSERT leaves only this
        // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        const qsizetype before = requestsTo("GET", path).size();
        clock->advance(milliseconds);
        ASSERT_TRUE(waitUntil([&] { return requestsTo("GET", path).size() > before; }));
    }

    // Gives "id:content" for each message in display order; a message without content appears as
    // "id:".
    QStringList shownContents()
    {
        QStringList contents;
        for (const auto &m : chatState().messages)
            contents.append(m.id + u':' + m.content.value_or(QString()));
        return contents;
    }

    testsupport::ScriptedServer server;
    // Initialised before the constructor body runs, which hands this same object to the container;
    // advancing it here therefore moves the time the notifier sees.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(
        QDateTime(QDate(2026, 10, 4), QTime(11, 0), QTimeZone("America/Sao_Paulo")));
};

TEST_F(SupportChatNotifierTest, NothingIsFetchedBeforeTheFirstLoad)
{
    EXPECT_EQ(chatState(), SupportChatState {});
    // A minute is far longer than the 3 s idle pace, so a poll planned before any load would show
    // up. Resetting without a session must end without a request too.
    clock->advance(60 * 1000);
    awaitTask(chat()->resetSession());
    EXPECT_TRUE(server.requests().isEmpty());
}

// The poll asks only for what follows the last finished message, so that a streaming answer
// comes again and its newer version takes its place.
TEST_F(SupportChatNotifierTest, PollsAfterTheLastFinishedMessageAndReplacesStreamingOnesInPlace)
{
    // Message 2 is still streaming, so the last finished one is 1 and the poll must send after=1.
    // Once 2 comes back finished under the same id, it replaces the empty version and the next
    // poll sends after=2.
    server.script("GET", kSession,
        bundle(Json::array(
            { message("1", "user", "Quero um orçamento"), message("2", "assistant", "", true) })));
    server.script("GET", kMessages,
        bundle(Json::array({ message("2", "assistant", "Claro! Para **qual** cozinha?") })));
    awaitTask(chat()->load());
    ASSERT_EQ(requestsTo("GET", kSession).size(), 1);
    EXPECT_EQ(requestsTo("GET", kSession)[0].query.queryItemValue(u"kind"_s), u"concierge"_s);
    EXPECT_TRUE(chatState().replyStillPending());

    // An answer is awaited: the next poll comes after 800 ms.
    ASSERT_NO_FATAL_FAILURE(pollAfter(800));
    const auto poll = requestsTo("GET", kMessages).last();
    EXPECT_EQ(poll.query.queryItemValue(u"after"_s), u"1"_s);
    EXPECT_EQ(poll.query.queryItemValue(u"session_id"_s), u"s-1"_s);
    // The poll has only reached the server at this point; its reply still has to be merged.
    ASSERT_TRUE(waitUntil([&] { return !chatState().replyStillPending(); }));
    EXPECT_EQ(shownContents(),
        (QStringList { u"1:Quero um orçamento"_s, u"2:Claro! Para **qual** cozinha?"_s }));
    EXPECT_FALSE(chatState().isAwaitingReply);

    // Idle now: every 3 s, and the cursor is the newest message.
    ASSERT_NO_FATAL_FAILURE(pollAfter(3000));
    EXPECT_EQ(requestsTo("GET", kMessages).last().query.queryItemValue(u"after"_s), u"2"_s);
}

TEST_F(SupportChatNotifierTest, OnlyStreamingMessagesLeaveTheCursorOut)
{
    // No finished message exists, so there is no id to continue from and the parameter must be
    // missing altogether. The poll is due after 3000 ms although message 9 is streaming, whereas
    // the test above, with a user's message before the streaming one, expects 800 ms.
    server.script("GET", kSession, bundle(Json::array({ message("9", "assistant", "", true) })));
    server.script("GET", kMessages, bundle(Json::array()));
    awaitTask(chat()->load());
    ASSERT_NO_FATAL_FAILURE(pollAfter(3000));
    EXPECT_FALSE(requestsTo("GET", kMessages).last().query.hasQueryItem(u"after"_s));
}

// A failed first load is shown with the server's words, and retried as a load at the
// back-off's pace.
TEST_F(SupportChatNotifierTest, AFailedFirstLoadIsShownAndRetriedLater)
{
    server.script("GET", kSession, failure(503, "Serviço indisponível"));
    awaitTask(chat()->load());
    EXPECT_FALSE(chatState().isLoading);
    EXPECT_EQ(chatState().error, u"Serviço indisponível"_s);

    // With no session yet, the retry asks for the session again and not for messages. The wait
    // doubles with each failure in a row: 6 s after the first, 12 s after the second.
    ASSERT_NO_FATAL_FAILURE(pollAfter(6000, kSession));
    // The second attempt has to end as a failure as well before the good reply is scripted for the
    // third.
    ASSERT_TRUE(waitUntil([&] { return !chatState().isLoading; }));
    server.script("GET", kSession, bundle(Json::array({ message("1", "user", "Olá") })));
    ASSERT_NO_FATAL_FAILURE(pollAfter(12000, kSession));
    ASSERT_TRUE(waitUntil([&] { return chatState().session.has_value(); }));
    EXPECT_FALSE(chatState().error.has_value());
    EXPECT_EQ(shownContents(), QStringList { u"1:Olá"_s });
}

TEST_F(SupportChatNotifierTest, ALoadThatDoesNotAnswerGivesUpAfterTwentySeconds)
{
    const auto gate = std::make_shared<ReplyGate>();
    server.script("GET", kSession, bundle(Json::array()).heldBy(gate));
    auto loading = chat()->load();
    // The request must be under way before the clock moves, so that the 20 s run out on a load
    // that is really waiting for its reply.
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_TRUE(chatState().isLoading);
    clock->advance(20 * 1000);
    awaitTask(std::move(loading));
    EXPECT_FALSE(chatState().isLoading);
    // The server said nothing, so there are no words of its own to expect; some text must still be
    // shown.
    ASSERT_TRUE(chatState().error.has_value());
    EXPECT_FALSE(chatState().error->isEmpty());
    // Opened only after the checks, so the held reply cannot be what ended the load.
    gate->open();
}

TEST_F(SupportChatNotifierTest, AFailedPollChangesNothingShown)
{
    server.script("GET", kSession, bundle(Json::array({ message("1", "assistant", "Oi") })));
    server.script("GET", kMessages, failure(500, "boom"));
    awaitTask(chat()->load());
    // Compared as a whole later on, so that a change to any compared part of the state, and not
    // just to the messages, would be noticed.
    const SupportChatState loaded = chatState();
    ASSERT_NO_FATAL_FAILURE(pollAfter(3000));
    server.script("GET", kMessages, bundle(Json::array({ message("2", "assistant", "Tchau") })));
    // The next poll is stretched to 6 s: the failure was taken, and not shown.
    const QDateTime stretched = clock->now().addMSecs(6000);
    ASSERT_TRUE(waitUntil([&] { return chat()->nextPollAt() == stretched; }));
    EXPECT_EQ(chatState(), loaded);
    ASSERT_NO_FATAL_FAILURE(pollAfter(6000));
    ASSERT_TRUE(waitUntil([&] { return chatState().messages.size() == 2; }));
}

TEST_F(SupportChatNotifierTest, SendingShowsTheStoredMessageAndAwaitsTheAssistant)
{
    server.script("GET", kSession, bundle(Json::array()));
    server.script("POST", kMessages,
        ScriptedReply::json(201,
            Json { { "success", true },
                { "data",
                    { { "session", session() },
                        { "message", message("7", "user", "new client Zoë Núñez") } } } }));
    awaitTask(chat()->load());

    // Text of nothing but spaces, with no attachment, must not reach the server.
    awaitTask(chat()->sendMessage(u"   "_s, {}));
    EXPECT_TRUE(requestsTo("POST", kMessages).isEmpty());

    const Json image { { "path", "chat/abc.png" }, { "mime", "image/png" }, { "size", 2048 },
        { "url", "http://127.0.0.1/x.png" } };
    // The surrounding spaces and the line break are trimmed before sending, while the accented
    // letters must survive the trip in both directions.
    awaitTask(chat()->sendMessage(u"  new client Zoë Núñez \n"_s, { image }));
    ASSERT_EQ(requestsTo("POST", kMessages).size(), 1);
    const Json body = requestsTo("POST", kMessages)[0].json();
    EXPECT_EQ(body["content"], "new client Zoë Núñez");
    EXPECT_EQ(body["kind"], "concierge");
    EXPECT_EQ(body["attachments"][0]["path"], "chat/abc.png");
    // The id 7 exists only in the server's reply, so this shows that the stored message is
    // displayed and that no local draft is left beside it.
    EXPECT_EQ(shownContents(), QStringList { u"7:new client Zoë Núñez"_s });
    EXPECT_TRUE(chatState().isAwaitingReply);
    EXPECT_TRUE(chatState().showTypingIndicator());
    EXPECT_FALSE(chatState().isSending);
}

TEST_F(SupportChatNotifierTest, ASecondSendWhileOneRunsSendsNothing)
{
    const auto gate = std::make_shared<ReplyGate>();
    server.script("GET", kSession, bundle(Json::array()));
    server.script("POST", kMessages,
        ScriptedReply::json(201,
            Json { { "success", true },
                { "data",
                    { { "session", session() }, { "message", message("7", "user", "a") } } } })
            .heldBy(gate));
    awaitTask(chat()->load());
    auto first = chat()->sendMessage(u"a"_s, {});
    // The gate keeps the first send open, and waiting for isSending makes sure that the second
    // call really meets a running one.
    ASSERT_TRUE(waitUntil([&] { return chatState().isSending; }));
    // This call finishes while the gate is still closed, so it does not wait for the first. The
    // count of one at the end shows that "b" was dropped and not queued.
    awaitTask(chat()->sendMessage(u"b"_s, {}));
    gate->open();
    awaitTask(std::move(first));
    EXPECT_EQ(requestsTo("POST", kMessages).size(), 1);
}

TEST_F(SupportChatNotifierTest, AFailedSendKeepsTheConversationAndSaysWhy)
{
    server.script("GET", kSession, bundle(Json::array({ message("1", "assistant", "Oi") })));
    server.script("POST", kMessages, failure(422, "A mensagem é longa demais."));
    awaitTask(chat()->load());
    // The unsent "Olá" must not stay among the messages: only "1:Oi" is left, and the server's
    // reason goes into the error.
    awaitTask(chat()->sendMessage(u"Olá"_s, {}));
    EXPECT_FALSE(chatState().isSending);
    EXPECT_EQ(chatState().error, u"A mensagem é longa demais."_s);
    EXPECT_EQ(shownContents(), QStringList { u"1:Oi"_s });
}

// A poll that was under way when a send finished brings the sent message too: it shows once,
// and the newer answer lands after it.
TEST_F(SupportChatNotifierTest, APollCrossingASendMergesBothOnce)
{
    const auto gate = std::make_shared<ReplyGate>();
    server.script("GET", kSession, bundle(Json::array({ message("1", "assistant", "Oi") })));
    server.script("GET", kMessages,
        bundle(Json::array({ message("7", "user", "Olá"), message("8", "assistant", "Como vai?") }))
            .heldBy(gate));
    server.script("POST", kMessages,
        ScriptedReply::json(201,
            Json { { "success", true },
                { "data",
                    { { "session", session() }, { "message", message("7", "user", "Olá") } } } }));
    awaitTask(chat()->load());
    // The poll is now at the server with its reply held, so the send below starts and finishes in
    // the middle of it.
    ASSERT_NO_FATAL_FAILURE(pollAfter(3000));
    awaitTask(chat()->sendMessage(u"Olá"_s, {}));
    gate->open();
    // The send has already added 7, making two messages; the poll then brings 7 and 8. Merging by
    // id gives three, while a doubled 7 would give four and this wait would fail.
    ASSERT_TRUE(waitUntil([&] { return chatState().messages.size() == 3; }));
    EXPECT_EQ(shownContents(), (QStringList { u"1:Oi"_s, u"7:Olá"_s, u"8:Como vai?"_s }));
}

TEST_F(SupportChatNotifierTest, AnActionsAnswerIsMergedAndItsFailureIsOnlyTheResult)
{
    server.script("GET", kSession, bundle(Json::array({ message("3", "assistant", "Confirm?") })));
    server.script("POST", u"/api/v1/support/chat/actions/pa-1/confirm"_s,
        ScriptedReply::json(200,
            Json { { "success", true },
                { "data", { { "message", message("3", "assistant", "Done") } } } }));
    server.script("POST", u"/api/v1/support/chat/actions/pa-2/cancel"_s, failure(500, "boom"));
    awaitTask(chat()->load());
    // The flag picks the path: true posts to confirm, false to cancel. This reply holds a message
    // but no session, and message 3 is replaced in place.
    EXPECT_TRUE(awaitTask(chat()->actOnPendingAction(u"pa-1"_s, true)));
    EXPECT_EQ(shownContents(), QStringList { u"3:Done"_s });
    const SupportChatState before = chatState();
    EXPECT_FALSE(awaitTask(chat()->actOnPendingAction(u"pa-2"_s, false)));
    // Unlike a failed send, a failed action puts no error in the state; the caller learns of it
    // only through the returned false.
    EXPECT_EQ(chatState(), before);
}

TEST_F(SupportChatNotifierTest, AFailedResetKeepsTheOldConversation)
{
    server.script("GET", kSession, bundle(Json::array({ message("1", "user", "Oi") })));
    server.script("POST", u"/api/v1/support/chat/sessions/s-1/reset"_s, failure(500, "Falhou"));
    awaitTask(chat()->load());
    awaitTask(chat()->resetSession());
    EXPECT_FALSE(chatState().isLoading);
    EXPECT_EQ(chatState().error, u"Falhou"_s);
    EXPECT_EQ(shownContents(), QStringList { u"1:Oi"_s });
    // The count is still the one from the first load: a failed reset must not fetch the
    // conversation again.
    EXPECT_EQ(requestsTo("GET", kSession).size(), 1);
}

TEST_F(SupportChatNotifierTest, TheLiveChatStartsAsHumanAndEndsWithAReload)
{
    auto human = container.notifier(humanChatProvider);
    server.script("POST", u"/api/v1/support/chat/human/start"_s,
        bundle(Json::array({ message("1", "system", "Waiting") }), session(false, "h-1")));
    server.script("POST", u"/api/v1/support/chat/human/end"_s, failure(500, "ignored"));
    server.script("GET", kSession, bundle(Json::array(), session(false, "h-1")));
    // No live chat has been started, so there is nothing to end and nothing may be sent.
    awaitTask(human->endChat());
    EXPECT_TRUE(server.requests().isEmpty());

    EXPECT_TRUE(awaitTask(human->startChat()));
    EXPECT_EQ(container.read(humanChatProvider).session->id, u"h-1"_s);
    // The server refuses to end the chat, yet the reload must follow all the same.
    awaitTask(human->endChat());
    const auto reloads = requestsTo("GET", kSession);
    ASSERT_EQ(reloads.size(), 1);
    // The scripted session calls itself "concierge", so "human" has to come from the live chat's
    // own notifier and not from the reply. The session id, by contrast, is the one startChat
    // received.
    EXPECT_EQ(reloads[0].query.queryItemValue(u"kind"_s), u"human"_s);
    EXPECT_EQ(reloads[0].query.queryItemValue(u"session_id"_s), u"h-1"_s);
}

} // namespace supportchatnotifiertest
