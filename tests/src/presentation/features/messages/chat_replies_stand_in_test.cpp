/*
 * Fills a project's chat from both sides on a backend and checks the records MessageDataSource
 * makes of the answers. Ana's messages go through the data source itself, while the portal
 * client's and the website visitor's are posted as raw requests. SetUp signs in and creates the
 * client and the project that the test then works on. Sending comes first and reading after it, so
 * the sizes and unread counts expected at the end are totals over what was sent before.
 */
#include "data/datasources/messaging/message_datasource.h"

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"

#include "../auth/screens/auth_screen_fixture.h"

#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QDir>
#include <QImage>

#include <memory>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using Json = nlohmann::ordered_json;

namespace {

// The chat replies of the stand-in read into the app's records: Ana's shop has a kitchen project
// whose team and client channels hold messages (a reply with a mention, a photo, a portal
// client's question) and a visitor of its website wrote through the chat.
class StandInChatReplies : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        source = std::make_unique<MessageDataSource>(container.read(apiClientProvider));
        const auto &user = *container.read(authProvider).user;
        ana = user.id;
        company = user.company->id;
        client = postedId(
            u"/clients"_s, Json { { "name", "Ash Moreno" }, { "email", "ash@client.test" } });
        // The client is created before the project because the project's body carries the client's
        // id.
        project = postedId(u"/projects"_s,
            Json { { "title", "Moreno kitchen" }, { "client_id", client.toStdString() } });
    }

    std::unique_ptr<MessageDataSource> source;
    QString ana, company, client, project;
};

TEST_F(StandInChatReplies, ReadAsTheAppsConversationsAndMessages)
{
    // The id of this message is needed by the reply below, so the first send has to be finished
    // before the second is built.
    const Message asked = awaitTask(source->sendProjectMessage(project,
        OutgoingMessage { .content = u"Order 14 soft-close hinges"_s, .isInternal = true }));
    const Message answered = awaitTask(source->sendProjectMessage(project,
        OutgoingMessage { .content = u"@Ana ordered, 2 boxes of 7"_s,
            .mentionedUserIds = { ana.toLongLong() },
            .repliedToId = asked.id,
            .isInternal = true }));
    EXPECT_TRUE(answered.isMine);
    const testsupport::TemporaryDataFolder folder;
    const QString photo = QDir(folder.path()).filePath(u"run.jpg"_s);
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkYellow);
    ASSERT_TRUE(picture.save(photo, "JPEG"));
    // With isInternal false the photo lands in the client channel: the team thread stays at two
    // messages and the client thread begins with this picture.
    const Message pictured = awaitTask(source->sendProjectMediaMessage(
        project, OutgoingMedia { .filePath = photo, .type = u"image"_s, .isInternal = false }));
    EXPECT_EQ(pictured.type, MessageType::Image);
    EXPECT_TRUE(pictured.mediaUrl && !pictured.mediaUrl->isEmpty());

    const auto api = container.read(apiClientProvider);
    const Json link
        = awaitTask(api->post(u"/clients/"_s + client + u"/generate-magic-link"_s)).data["data"];
    // The token is the last path segment: a link ending in "/magic/abc" gives "abc".
    const QString token = QString::fromStdString(link["url"].get<std::string>()).section(u'/', -1);
    // Posted outside the data source, since the client is the sender here and not Ana. That is why
    // the message later counts as unread and is not hers.
    sendToBackend("POST", u"/portal/magic/"_s + token + u"/messages"_s,
        Json { { "project_id", project.toStdString() }, { "content", "Can it be Tuesday?" } }, {});
    awaitTask(api->put(
        u"/companies/"_s + company + u"/settings/chat-widget"_s, Json { { "enabled", true } }));
    sendToBackend("POST", u"/chat-widget/"_s + company + u"/messages"_s,
        Json { { "content", "Do you fit quartz tops?" },
            { "visitor", { { "visitor_name", "Lee" }, { "visitor_email", "lee@visitor.test" } } } },
        {});

    const QList<Conversation> team
        = awaitTask(source->getConversations({ .type = ConversationType::Internal }));
    // One project gives two conversations, one for each channel, and both carry the same project
    // id. The visitor's chat is external and stays out of this list.
    ASSERT_EQ(team.size(), 2);
    for (const Conversation &c : team) {
        EXPECT_EQ(c.type, ConversationType::Project);
        EXPECT_EQ(c.projectId, project);
        ASSERT_TRUE(c.project && c.project->client);
        EXPECT_EQ(c.project->title, u"Moreno kitchen"_s);
        EXPECT_EQ(c.project->client->name, u"Ash Moreno"_s);
        ASSERT_TRUE(c.latestMessage);
    }
    const QList<Conversation> clients = awaitTask(source->getConversations(
        { .type = ConversationType::Internal, .projectMessageChannel = u"client"_s }));
    ASSERT_EQ(clients.size(), 1);
    // Two messages are in this channel, but the photo is Ana's own, so only the client's question
    // is unread.
    EXPECT_EQ(clients[0].unreadCount, 1);
    EXPECT_EQ(clients[0].latestMessage->senderClient->name, u"Ash Moreno"_s);
    const QList<Conversation> outside
        = awaitTask(source->getConversations({ .type = ConversationType::External }));
    ASSERT_EQ(outside.size(), 1);
    EXPECT_EQ(outside[0].source, ConversationSource::WidgetChat);
    EXPECT_EQ(outside[0].otherParticipantName(), u"Lee"_s);
    EXPECT_EQ(outside[0].visitorEmail(), u"lee@visitor.test"_s);

    // The flag picks the channel, true for the team and false for the client. Threads run from
    // oldest to newest, so the reply is at index 1.
    const QList<Message> teamThread
        = awaitTask(source->getProjectMessages(project, true)).messages();
    ASSERT_EQ(teamThread.size(), 2);
    ASSERT_TRUE(teamThread[1].repliedTo);
    EXPECT_EQ(teamThread[1].repliedTo->content, u"Order 14 soft-close hinges"_s);
    EXPECT_EQ(teamThread[1].mentionedUserIds, QList<qint64> { ana.toLongLong() });
    const QList<Message> clientThread
        = awaitTask(source->getProjectMessages(project, false)).messages();
    ASSERT_EQ(clientThread.size(), 2);
    EXPECT_EQ(clientThread[0].type, MessageType::Image);
    EXPECT_FALSE(clientThread[1].isMine);
    EXPECT_EQ(clientThread[1].senderClientId, client);

    // The visitor's and the client's, whose channel the lists hold unread too.
    EXPECT_EQ(awaitTask(source->getUnreadCount(std::nullopt)), 2);
    // The total above is 2, yet the project accounts for 1: the visitor's message belongs to no
    // project, and Ana wrote both team messages herself.
    const ProjectUnreadCounts counts = awaitTask(source->getProjectUnreadCount(project));
    EXPECT_EQ(counts.client, 1);
    EXPECT_EQ(counts.team, 0);
}

} // namespace
