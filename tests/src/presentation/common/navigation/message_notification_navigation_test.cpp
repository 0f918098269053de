/*
 * Feeds incoming message notifications to the navigation and checks where each one leads: to a
 * project, client or conversation sheet, or to a chat page on the router. The conversation is
 * looked up by id in lists that the container already holds, and its kind, with the internal flag
 * and source of the message, decides the target. The sheets are replaced by a recorder that keeps
 * the requests, so the tests compare the data handed over. Tests that need a lookup to succeed
 * call holdLoadedLists() first.
 */
#include "presentation/common/navigation/message_notification_navigation.h"

#include "presentation/common/chat/state/conversation_lists_provider.h"
#include "presentation/common/navigation/chat_sheets.h"
#include "presentation/common/navigation/chat_sheets_provider.h"

#include "recording_chat_sheets.h"
#include "router/router.h"
#include "support/fixed_holder.h"
#include "support/wait.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using router::Route;

namespace {

Conversation conversation(const char *json)
{
    // Goes through the same JSON parsing as real data, so a mistake in the texts below throws
    // instead of giving a half-filled conversation.
    return Conversation::fromJson(nlohmann::ordered_json::parse(json));
}

// Loaded lists: a project conversation and a group among the internal ones, a website chat
// without a project among the live chats, and a website chat of a project among the external
// ones.
const char *kProjectChat = R"({"id":"c-project","type":"project","created_by":"u1",
    "project_id":"p7","project":{"id":"p7","title":"Oak kitchen","code":"K-7","stage":"install",
    "stage_label":"Install","is_overdue":true,"client":{"id":"cl3","name":"Rita","display_name":"Rita S."}}})";
const char *kGroup
    = R"({"id":"c-group","type":"group","name":"Crew","avatar_url":"https://a/crew.png",
    "created_by":"u1","participants":[{"id":"u1","name":"Ana"},{"id":"u2","name":"Bo"}]})";
const char *kWidgetChat
    = R"({"id":"c-widget","type":"external","source":"widget_chat","created_by":"u1",
    "other_user":{"id":"v1","name":"Visitor","avatar":"https://a/v.png"}})";
// This project carries only a client_id and no client object, so the client has to be taken from
// that field.
const char *kWidgetProjectChat
    = R"({"id":"c-widget-project","type":"external","source":"widget_chat",
    "created_by":"u1","project_id":"p8","project_deleted":true,"project":{"id":"p8","title":"Bath","client_id":"cl9"}})";

class IncomingMessageTest : public testing::Test {
protected:
    IncomingMessageTest()
        : sheets(std::make_shared<RecordingChatSheets>())
        , appRouter({ Route { .path = u"/messages"_s, .builder = page },
                        Route { .path = u"/chat/:id"_s, .builder = page } },
              { .initialLocation = u"/messages"_s })
    {
        // The container and the fixture share one recorder, so a test can read the requests the
        // navigation made through the provider.
        container.overrideWithValue(chatSheetsProvider, std::shared_ptr<ChatSheets>(sheets));
        container.overrideWithValue(internalConversationsProvider,
            QList<Conversation> { conversation(kProjectChat), conversation(kGroup) });
        // Unlike the internal list, which is a ready value, this one and the live chats come from
        // coroutines and have to be awaited.
        container.overrideWith(externalConversationsProvider,
            testsupport::fixedHolder<ExternalConversations, QCoro::Task<QList<Conversation>>>(
                [](state::Ref &) -> QCoro::Task<QList<Conversation>> {
                    co_return QList<Conversation> { conversation(kWidgetProjectChat) };
                }));
        container.overrideWith(liveChatConversationsProvider,
            testsupport::fixedHolder<LiveChatConversations, QCoro::Task<QList<Conversation>>>(
                [](state::Ref &) -> QCoro::Task<QList<Conversation>> {
                    co_return QList<Conversation> { conversation(kWidgetChat) };
                }));
    }

    // The chat screens hold the lists while they are on screen.
    void holdLoadedLists()
    {
        held.push_back(container.listen(internalConversationsProvider, [](auto, auto) {}));
        held.push_back(container.listen(externalConversationsProvider, [](auto, auto) {}));
        held.push_back(container.listen(liveChatConversationsProvider, [](auto, auto) {}));
        // A list that is still loading has no value to search, so a message arriving too early
        // would look like one from an unknown conversation.
        ASSERT_TRUE(testsupport::waitUntil([this] {
            return container.read(liveChatConversationsProvider).hasValue()
                && container.read(internalConversationsProvider).hasValue()
                && container.read(externalConversationsProvider).hasValue();
        }));
    }

    void arrive(const QString &id, bool isInternal, std::optional<ConversationSource> source)
    {
        MessageNotificationNavigation::navigateFromIncomingMessage(
            &context, container, appRouter, id, isInternal, source);
    }

    static QWidget *page(const router::RouteState &state)
    {
        return new QLabel(state.matchedLocation);
    }

    QWidget context;
    state::Container container;
    std::shared_ptr<RecordingChatSheets> sheets;
    router::Router appRouter;
    // Declared after the container, so the subscriptions are released before it is destroyed.
    std::vector<state::Subscription> held;
};

TEST_F(IncomingMessageTest, InternalProjectMessageOpensTheTeamChatSheet)
{
    holdLoadedLists();
    arrive(u"c-project"_s, true, ConversationSource::App);

    ASSERT_EQ(sheets->projectChats.size(), 1);
    // The fields come from the nested project and its client; the client's display name "Rita S."
    // is used rather than the name "Rita".
    const ProjectChatRequest &r = sheets->projectChats[0];
    EXPECT_EQ(r.projectId, u"p7"_s);
    EXPECT_EQ(r.projectName, u"Oak kitchen"_s);
    EXPECT_EQ(r.projectCode, u"K-7"_s);
    EXPECT_EQ(r.projectStageLabel, u"Install"_s);
    EXPECT_EQ(r.clientId, u"cl3"_s);
    EXPECT_EQ(r.clientName, u"Rita S."_s);
    EXPECT_TRUE(r.isOverdue);
    // A sheet opens over the current page, so the router must not have moved.
    EXPECT_EQ(appRouter.state().location(), u"/messages"_s);
}

TEST_F(IncomingMessageTest, ClientProjectMessageOpensTheClientChatSheet)
{
    holdLoadedLists();
    // The conversation is the same as in the team chat test; only the internal flag differs, and
    // it alone turns the target into the client chat.
    arrive(u"c-project"_s, false, std::nullopt);

    ASSERT_EQ(sheets->clientChats.size(), 1);
    // Comparing the whole request also checks that fields not named here keep their defaults.
    EXPECT_EQ(sheets->clientChats[0],
        (ClientChatRequest { .clientId = u"cl3"_s,
            .projectCode = u"K-7"_s,
            .projectId = u"p7"_s,
            .title = u"Oak kitchen"_s }));
}

TEST_F(IncomingMessageTest, GroupMessageOpensTheConversationSheet)
{
    holdLoadedLists();
    arrive(u"c-group"_s, true, ConversationSource::Internal);

    ASSERT_EQ(sheets->conversationChats.size(), 1);
    const ConversationChatRequest &r = sheets->conversationChats[0];
    EXPECT_EQ(r.title, u"Crew"_s);
    // A group brings its own name and picture, while a website chat takes them from the other
    // user.
    EXPECT_EQ(r.avatarUrl, u"https://a/crew.png"_s);
    EXPECT_TRUE(r.isGroup);
    EXPECT_EQ(r.createdBy, u"u1"_s);
    EXPECT_EQ(r.participants.size(), 2);
}

TEST_F(IncomingMessageTest, WebsiteChatsOpenAsSheetsAndNeverAsPages)
{
    holdLoadedLists();
    arrive(u"c-widget"_s, true, ConversationSource::WidgetChat);
    arrive(u"c-widget-project"_s, true, ConversationSource::WidgetChat);
    // This id is in none of the lists. For a website chat that means nothing opens at all, which
    // the counts of one and the empty back stack below confirm.
    arrive(u"c-unknown"_s, true, ConversationSource::WidgetChat);

    ASSERT_EQ(sheets->conversationChats.size(), 1);
    // The conversation has no name of its own, so the title is that of the other user.
    EXPECT_EQ(sheets->conversationChats[0].title, u"Visitor"_s);
    EXPECT_EQ(sheets->conversationChats[0].avatarUrl, u"https://a/v.png"_s);
    EXPECT_FALSE(sheets->conversationChats[0].isGroup);
    ASSERT_EQ(sheets->clientChats.size(), 1); // a project's website chat is its client chat
    EXPECT_EQ(sheets->clientChats[0].clientId, u"cl9"_s);
    EXPECT_TRUE(sheets->clientChats[0].isProjectDeleted);
    EXPECT_FALSE(appRouter.canPop());
}

TEST_F(IncomingMessageTest, AnUnknownConversationOpensItsChatPage)
{
    holdLoadedLists();
    arrive(u"c-unknown"_s, true, ConversationSource::App);

    EXPECT_EQ(appRouter.state().location(), u"/chat/c-unknown"_s);
    // The page was pushed over /messages, so the user can go back there.
    EXPECT_TRUE(appRouter.canPop());
}

TEST_F(IncomingMessageTest, ListsNobodyHoldsAreNeitherLoadedNorSearched)
{
    // The group is in the overridden internal list, yet it is not found because nothing listens to
    // that list.
    EXPECT_EQ(
        MessageNotificationNavigation::findConversation(container, u"c-group"_s), std::nullopt);
    // Looking for a conversation must not create the providers as a side effect, as that would
    // start loading the lists.
    EXPECT_FALSE(container.contains(internalConversationsProvider));
    EXPECT_FALSE(container.contains(liveChatConversationsProvider));

    holdLoadedLists();
    EXPECT_EQ(MessageNotificationNavigation::findConversation(container, u"c-widget"_s)->id,
        u"c-widget"_s);
}

} // namespace
