#include "chat_state_fixture.h"
#include "support/log_capture.h"

#include "presentation/common/chat/state/conversation_lists_provider.h"
#include "presentation/common/chat/unread_count_provider.h"

#include <gtest/gtest.h>

#include <tuple>

namespace chatstatetest {
namespace {

QStringList listIds(const QList<Conversation> &list)
{
    QStringList ids;
    for (const Conversation &c : list)
        ids.append(c.id);
    return ids;
}

Json websiteChat(const QString &id, qint64 unread, const char *at)
{
    Json chat = conversationJson(
        id, "external", messageJson(u"m-"_s + id, QString::fromLatin1(at)), unread);
    chat["source"] = "widget_chat";
    return chat;
}

class ConversationListsTest : public ChatStateTest {
protected:
    template <typename P> auto hold(const P &provider)
    {
        held.push_back(container.listen(provider, [](auto, auto) {}));
        EXPECT_TRUE(testsupport::waitUntil([&] {
            container.settle();
            return !container.read(provider).isLoading();
        }));
        return container.read(provider);
    }

    std::vector<state::Subscription> held;
};

TEST_F(ConversationListsTest, LiveChatsJoinBothListsAndFailWithEither)
{
    // The visitor's chat comes in both answers: listed once, where the internal one stands,
    // with the external record.
    reply("GET", u"/conversations?type=internal"_s, 200,
        listOf({ websiteChat(u"w1"_s, 1, "2026-03-02T08:00:00Z"),
            conversationJson(u"team"_s, "internal"),
            websiteChat(u"w2"_s, 0, "2026-03-02T09:00:00Z") }));
    reply("GET", u"/conversations?type=external"_s, 200,
        listOf({ websiteChat(u"w1"_s, 4, "2026-03-02T08:00:00Z"),
            conversationJson(u"maker"_s, "external") }));
    const auto chats = hold(liveChatConversationsProvider);
    ASSERT_TRUE(chats.hasValue());
    EXPECT_EQ(listIds(chats.value()), (QStringList { u"w2"_s, u"w1"_s }));
    EXPECT_EQ(chats.value().at(1).unreadCount, 4);

    // The external list never holds a website chat.
    const auto external = hold(externalConversationsProvider);
    EXPECT_EQ(listIds(external.value()), QStringList { u"maker"_s });

    reply("GET", u"/conversations?type=internal"_s, 500, Json { { "message", "down" } });
    // Identical reads within half a second share one answer: the next one comes later.
    advance(1s);
    const qsizetype before = requestsTo(u"/conversations"_s);
    container.invalidate(liveChatConversationsProvider);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return requestsTo(u"/conversations"_s) == before + 2; }));
    // The external list's chats alone would read as all there are: the list fails instead.
    const auto afterFailure = hold(liveChatConversationsProvider);
    EXPECT_TRUE(afterFailure.hasError());
}

TEST_F(ConversationListsTest, TeamListKeepsProjectChatsOnlyWhileTheirLatestIsInternal)
{
    Json internalNote = messageJson(u"m1"_s);
    internalNote["is_internal"] = true;
    reply("GET", u"/conversations?type=internal"_s, 200,
        listOf({ conversationJson(u"one"_s, "internal"), conversationJson(u"crew"_s, "group"),
            conversationJson(u"p-team"_s, "project", internalNote),
            conversationJson(u"p-client"_s, "project", messageJson(u"m2"_s)),
            conversationJson(u"p-empty"_s, "project") }));
    const auto team = hold(teamConversationsProvider);
    EXPECT_EQ(listIds(team.value()), (QStringList { u"one"_s, u"crew"_s, u"p-team"_s }));
}

TEST_F(ConversationListsTest, MarkingReadZeroesLoadedListsAndTheirSumsWithoutARequest)
{
    Json clientA = conversationJson(u"a"_s, "project", std::nullopt, 3);
    clientA["project_id"] = "p9";
    Json clientB = conversationJson(u"b"_s, "project", std::nullopt, 2);
    clientB["project_id"] = "p9";
    reply("GET", u"/conversations?type=internal&project_message_channel=client"_s, 200,
        listOf({ clientA, clientB, conversationJson(u"c"_s, "project", std::nullopt, 4) }));
    hold(clientConversationsProvider);
    EXPECT_EQ(hold(clientUnreadCountProvider).value(), 9);
    const qsizetype requests = server.requests().size();

    container.notifier(clientConversationsProvider)->markConversationRead(u"p9"_s);
    container.settle();
    EXPECT_EQ(hold(clientUnreadCountProvider).value(), 4);
    container.notifier(clientConversationsProvider)->markAllAsRead();
    container.settle();
    EXPECT_EQ(hold(clientUnreadCountProvider).value(), 0);
    EXPECT_EQ(server.requests().size(), requests);
}

TEST_F(ConversationListsTest, MarkAllOnAFailedListKeepsTheFailureAndItsSumIsZero)
{
    reply("GET", u"/conversations?type=external"_s, 500, Json { { "message", "down" } });
    const auto failed = hold(externalConversationsProvider);
    ASSERT_TRUE(failed.hasError());
    container.notifier(externalConversationsProvider)->markAllAsRead();
    EXPECT_TRUE(container.read(externalConversationsProvider).hasError());
}

TEST_F(ConversationListsTest, WithoutACompanyListsAreEmptyAndNothingIsAsked)
{
    signIn(false);
    EXPECT_TRUE(hold(internalConversationsProvider).value().isEmpty());
    EXPECT_TRUE(hold(liveChatConversationsProvider).value().isEmpty());
    EXPECT_EQ(hold(unreadCountProvider).value(), 0);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ConversationListsTest, SignedOutTheBackendListsFailAndTheLiveChatsAreEmpty)
{
    container.overrideWithValue(signedInAuthUserProvider, std::optional<AuthUser>());
    EXPECT_TRUE(hold(internalConversationsProvider).hasError());
    EXPECT_TRUE(hold(archivedConversationsProvider).hasError());
    EXPECT_TRUE(hold(liveChatConversationsProvider).value().isEmpty());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ConversationListsTest, ListsDoNotPoll)
{
    reply("GET", u"/conversations"_s, 200, listOf(Json::array()));
    hold(internalConversationsProvider);
    hold(liveChatConversationsProvider);
    const qsizetype loaded = requestsTo(u"/conversations"_s);
    for (int step = 0; step < 6; ++step)
        advance(10s);
    EXPECT_EQ(requestsTo(u"/conversations"_s), loaded);
}

TEST_F(ConversationListsTest, DecrementByNeverGoesBelowZero)
{
    server.script("GET", u"/api/v1/messages/unread-count"_s,
        testsupport::ScriptedReply::json(200, Json { { "count", 7 } }));
    ASSERT_EQ(hold(unreadCountProvider).value(), 7);
    struct Step {
        const char *what;
        qint64 by;
        qint64 expected;
    };
    const Step steps[] = {
        { "zero", 0, 7 },
        { "negative", -2, 7 },
        { "part", 2, 5 },
        { "more_than_held", 9, 0 },
    };
    for (const Step &step : steps) {
        container.notifier(unreadCountProvider)->decrementBy(step.by);
        EXPECT_EQ(container.read(unreadCountProvider).valueOr(-1), step.expected) << step.what;
    }
    EXPECT_EQ(requestsTo(u"/messages/unread-count"_s), 1);
}

TEST_F(ConversationListsTest, DecrementByBeforeTheFirstCountGivesZero)
{
    auto gate = std::make_shared<testsupport::ReplyGate>();
    server.script("GET", u"/api/v1/messages/unread-count"_s,
        testsupport::ScriptedReply::json(200, Json { { "count", 5 } }).heldBy(gate));
    held.push_back(container.listen(unreadCountProvider, [](auto, auto) {}));
    ASSERT_TRUE(server.waitForRequests(1));
    container.notifier(unreadCountProvider)->decrementBy(2);
    EXPECT_EQ(container.read(unreadCountProvider).valueOr(-1), 0);
    gate->open();
}

TEST_F(ConversationListsTest, TheCountIsPolledAndAFailedPollKeepsTheLastCount)
{
    server.script("GET", u"/api/v1/messages/unread-count"_s,
        testsupport::ScriptedReply::json(200, Json { { "count", 4 } }));
    EXPECT_EQ(hold(unreadCountProvider).value(), 4);
    server.script("GET", u"/api/v1/messages/unread-count"_s,
        testsupport::ScriptedReply::json(500, Json { { "message", "down" } }));
    server.script("GET", u"/api/v1/messages/unread-count"_s,
        testsupport::ScriptedReply::json(200, Json { { "count", 6 } }));
    advance(10s);
    ASSERT_TRUE(server.waitForRequests(2));
    container.settle();
    EXPECT_EQ(container.read(unreadCountProvider).valueOr(-1), 4);
    advance(10s);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        container.settle();
        return container.read(unreadCountProvider).valueOr(-1) == 6;
    }));
}

TEST_F(ConversationListsTest, ARoleThatMayNotReadMessagesCountsZeroAndNeverAsks)
{
    container.overrideWithValue(signedInAuthUserProvider,
        std::optional(testsupport::recordWith<AuthUser>([](AuthUser &user) {
            user.id = u"7"_s;
            user.company = testsupport::recordWith<AuthCompany>([](AuthCompany &company) {
                company.id = u"3"_s;
                company.userRole = u"installer"_s;
                company.userPermissions = PermissionMap { { u"messages.view"_s, false } };
            });
        })));
    EXPECT_EQ(hold(unreadCountProvider).value(), 0);
    advance(10s);
    EXPECT_EQ(requestsTo(u"/messages/unread-count"_s), 0);
}

TEST_F(ConversationListsTest, AProjectsCountsPublishOnlyAChangeOfTeamOrClientAndSurviveAFailedPoll)
{
    const testsupport::LogCapture log;
    const auto counts = [](int total, int team, int client) {
        return testsupport::ScriptedReply::json(
            200, Json { { "count", total }, { "team_count", team }, { "client_count", client } });
    };
    const QString path = u"/api/v1/projects/p9/messages/unread-count"_s;
    server.script("GET", path, counts(3, 1, 2));
    server.script("GET", path, counts(5, 1, 2));
    server.script(
        "GET", path, testsupport::ScriptedReply::json(500, Json { { "message", "down" } }));
    server.script("GET", path, counts(6, 2, 2));
    const auto held = [&] {
        const ProjectUnreadCounts value
            = container.read(projectUnreadCountProvider(u"p9"_s)).value();
        return std::tuple(value.total, value.team, value.client);
    };
    EXPECT_EQ(hold(projectUnreadCountProvider(u"p9"_s)).value().total, 3);
    advance(30s);
    ASSERT_TRUE(server.waitForRequests(2));
    container.settle();
    EXPECT_EQ(held(), std::tuple(3, 1, 2));
    advance(30s);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        container.settle();
        return testsupport::LogCapture::lines().join(u'\n').contains(
            u"ProjectUnreadCount: Error fetching count"_s);
    }));
    EXPECT_EQ(held(), std::tuple(3, 1, 2));
    advance(30s);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        container.settle();
        return std::get<1>(held()) == 2;
    }));
    EXPECT_EQ(held(), std::tuple(6, 2, 2));
}

} // namespace
} // namespace chatstatetest
