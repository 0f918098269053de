/*
 * Runs the message repository against a scripted server and checks the JSON bodies that arrive
 * there, not just the values handed back. The server must be scripted before the call, and its
 * request list is read after the awaited task has ended.
 */
#include "data/repositories/messaging/message_repository.h"

#include "core/network/api_client.h"
#include "data/datasources/messaging/message_datasource.h"
#include "data/models/messaging/conversation.h"

#include "../../../core/network/network_fixture.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace messagerepositorytest {

// Through the real data source: what the backend receives is the point of both operations.
class MessageRepositoryTest : public nettest::SharedClientTest {
protected:
    MessageRepository repository { std::make_shared<MessageDataSource>(
        std::make_shared<ApiClient>(client, context)) };
};

TEST_F(MessageRepositoryTest, StartsAnExternalConversationWithoutAUser)
{
    server.script("POST", u"/api/v1/conversations"_s,
        ScriptedReply::json(
            201, { { "conversation", { { "id", "v1" }, { "type", "external" } } } }));
    const Conversation conversation = awaitTask(repository.startConversation(u"Hello"_s, u"c2"_s));
    EXPECT_EQ(conversation.id, u"v1"_s);
    ASSERT_EQ(server.requests().size(), 1);
    const Json body = server.requests().first().json();
    // The key itself must be absent; a null user_id would fail too.
    EXPECT_FALSE(body.contains("user_id"));
    EXPECT_EQ(body.value("company_id", ""), "c2");
    EXPECT_EQ(body.value("message", ""), "Hello");
    EXPECT_EQ(body.value("type", ""), "external");
}

TEST_F(MessageRepositoryTest, MarksTheChosenChatOfAProjectAsRead)
{
    server.script("POST", u"/api/v1/projects/p1/messages/mark-read"_s,
        ScriptedReply::json(200, { { "success", true } }));
    awaitTask(repository.markProjectAsRead(u"p1"_s, true));
    awaitTask(repository.markProjectAsRead(u"p1"_s, false));
    ASSERT_EQ(server.requests().size(), 2);
    // Each default is the opposite of the expected flag, so a body without is_internal fails
    // instead of passing on the default: the first call must yield true where a lost key would
    // give false.
    EXPECT_EQ(server.requests()[0].json().value("is_internal", false), true);
    EXPECT_EQ(server.requests()[1].json().value("is_internal", true), false);
}

} // namespace messagerepositorytest
