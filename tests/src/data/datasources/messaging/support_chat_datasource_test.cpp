#include "data/datasources/messaging/support_chat_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"
#include "data/datasources/api_constants.h"

#include "../../../core/network/network_fixture.h"
#include "../request_checks.h"

#include "support/case_call.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace {

const Json kSession = Json::parse(R"({"id":"s1","user_id":3,"kind":"human"})");
const Json kChatMessage = Json::parse(R"({"id":"m1","session_id":"s1","role":"assistant"})");
const Json kBundle { { "data", { { "session", kSession }, { "messages", Json::array() } } } };
const Json kSent { { "data", { { "session", kSession }, { "message", kChatMessage } } } };

class SupportChatTest : public nettest::SharedClientTest {
protected:
    SupportChatDataSource chat { std::make_shared<ApiClient>(client, context) };
};

struct ChatShapeCase {
    const char *name;
    testsupport::CaseCall<void(SupportChatDataSource &)> call;
    Json reply;
    dstest::Shape shape;
};

class ChatRequest : public SupportChatTest, public testing::WithParamInterface<ChatShapeCase> { };

TEST_P(ChatRequest, HasItsShape)
{
    const ChatShapeCase &c = GetParam();
    server.script(c.shape.method, c.shape.path, ScriptedReply::json(200, c.reply));
    c.call(chat);
    ASSERT_EQ(server.requests().size(), 1);
    dstest::expectShape(server.requests().first(), c.shape);
}

INSTANTIATE_TEST_SUITE_P(Operations, ChatRequest,
    testing::Values(
        ChatShapeCase { "newSession",
            [](auto &c) { awaitTask(c.getOrCreateSession(u"concierge"_s, std::nullopt)); }, kBundle,
            { "GET", u"/api/v1/support/chat/session"_s, u"kind=concierge"_s, {}, {} } },
        ChatShapeCase { "resumedSession",
            [](auto &c) { awaitTask(c.getOrCreateSession(u"human"_s, u"s1"_s)); }, kBundle,
            { "GET", u"/api/v1/support/chat/session"_s, u"kind=human&session_id=s1"_s, {}, {} } },
        ChatShapeCase { "firstPoll",
            [](auto &c) { awaitTask(c.pollMessages(u"human"_s, u"s1"_s, std::nullopt)); }, kBundle,
            { "GET", u"/api/v1/support/chat/messages"_s, u"kind=human&session_id=s1"_s, {}, {} } },
        ChatShapeCase { "pollAfterAMessage",
            [](auto &c) { awaitTask(c.pollMessages(u"human"_s, u"s1"_s, u"m9"_s)); }, kBundle,
            { "GET", u"/api/v1/support/chat/messages"_s, u"kind=human&after=m9&session_id=s1"_s, {},
                {} } },
        ChatShapeCase { "messageWithoutAttachments",
            [](auto &c) { awaitTask(c.sendMessage(u"Hi"_s, {}, u"concierge"_s)); }, kSent,
            { "POST", u"/api/v1/support/chat/messages"_s, {},
                R"({"content":"Hi","kind":"concierge"})", {} } },
        ChatShapeCase { "attachmentsCarryOnlyTheirReference",
            [](auto &c) {
                awaitTask(c.sendMessage(u"Hi"_s,
                    { Json::parse(
                          R"({"url":"u","size":12,"path":"p/1","name":"a.png","mime":"image/png"})"),
                        Json::parse(R"({"path":"p/2"})") },
                    u"human"_s));
            },
            kSent,
            { "POST", u"/api/v1/support/chat/messages"_s, {},
                R"({"content":"Hi","kind":"human","attachments":[{"path":"p/1","mime":"image/png","size":12},{"path":"p/2","mime":null,"size":null}]})",
                {} } },
        ChatShapeCase { "upload",
            [](auto &c) { awaitTask(c.uploadAttachment("png", u"a.png"_s, u"human"_s)); },
            Json { { "data", { { "path", "p/1" } } } },
            { "POST", u"/api/v1/support/chat/attachments"_s, {}, {}, { u"kind"_s, u"file"_s } } },
        ChatShapeCase { "confirm", [](auto &c) { awaitTask(c.confirmAction(u"a1"_s)); },
            Json::object(), { "POST", u"/api/v1/support/chat/actions/a1/confirm"_s, {}, {}, {} } },
        ChatShapeCase { "cancel", [](auto &c) { awaitTask(c.cancelAction(u"a1"_s)); },
            Json::object(), { "POST", u"/api/v1/support/chat/actions/a1/cancel"_s, {}, {}, {} } },
        ChatShapeCase { "reset", [](auto &c) { awaitTask(c.resetSession(u"s1"_s)); },
            Json { { "data", { { "session", kSession } } } },
            { "POST", u"/api/v1/support/chat/sessions/s1/reset"_s, {}, {}, {} } },
        ChatShapeCase { "startHuman", [](auto &c) { awaitTask(c.startHumanChat()); }, kBundle,
            { "POST", u"/api/v1/support/chat/human/start"_s, {}, {}, {} } },
        ChatShapeCase { "endHuman", [](auto &c) { awaitTask(c.endHumanChat()); }, Json::object(),
            { "POST", u"/api/v1/support/chat/human/end"_s, {}, {}, {} } }),
    [](const auto &info) { return std::string(info.param.name); });

struct BundleCase {
    const char *name;
    const char *body;
    bool session;
    qsizetype messages;
};

class ChatBundle : public SupportChatTest, public testing::WithParamInterface<BundleCase> { };

TEST_P(ChatBundle, ReadsTheSessionAndItsMessages)
{
    server.script("GET", u"/api/v1/support/chat/session"_s,
        ScriptedReply::bytes(200, GetParam().body, "application/json"));
    const SupportChatSessionBundle bundle
        = awaitTask(chat.getOrCreateSession(u"concierge"_s, std::nullopt));
    EXPECT_EQ(bundle.session.has_value(), GetParam().session);
    EXPECT_EQ(bundle.messages.size(), GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(Replies, ChatBundle,
    testing::Values(
        BundleCase { "both",
            R"({"data":{"session":{"id":"s1","user_id":3},"messages":[{"id":"m1","session_id":"s1","role":"user"}]}})",
            true, 1 },
        BundleCase { "nullSession", R"({"data":{"session":null,"messages":[]}})", false, 0 },
        BundleCase { "sessionNotAnObject", R"({"data":{"session":"s1"}})", false, 0 },
        BundleCase { "noMessages", R"({"data":{"session":{"id":"s1","user_id":3}}})", true, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SupportChatTest, RepliesWithoutTheirRequiredObjectsAreTypeFailures)
{
    server.script(
        "GET", u"/api/v1/support/chat/session"_s, ScriptedReply::json(200, Json::object()));
    EXPECT_THROW(awaitTask(chat.getOrCreateSession(u"human"_s, std::nullopt)), JsonTypeError);
    server.script("POST", u"/api/v1/support/chat/messages"_s,
        ScriptedReply::json(200, Json { { "data", { { "session", kSession } } } }));
    EXPECT_THROW(awaitTask(chat.sendMessage(u"Hi"_s, {}, u"human"_s)), JsonTypeError);
    server.script("POST", u"/api/v1/support/chat/sessions/s1/reset"_s,
        ScriptedReply::json(200, Json { { "data", Json::object() } }));
    EXPECT_THROW(awaitTask(chat.resetSession(u"s1"_s)), JsonTypeError);
    server.script("GET", u"/api/v1/support/chat/messages"_s,
        ScriptedReply::json(200, Json { { "data", { { "messages", { 1 } } } } }));
    EXPECT_THROW(awaitTask(chat.pollMessages(u"human"_s, u"s1"_s, std::nullopt)), JsonTypeError);
}

TEST_F(SupportChatTest, AnUploadGivesTheFilesDescription)
{
    server.script("POST", u"/api/v1/support/chat/attachments"_s,
        ScriptedReply::json(200, Json { { "data", { { "path", "p/1" }, { "size", 3 } } } }));
    const Json description = awaitTask(chat.uploadAttachment("png", u"a.png"_s, u"human"_s));
    EXPECT_EQ(description, Json::parse(R"({"path":"p/1","size":3})"));
    const auto &file = *server.requests().first().part(u"file"_s);
    EXPECT_EQ(file.fileName, u"a.png"_s);
    EXPECT_EQ(file.contentType, "image/png");
    EXPECT_EQ(file.data, "png");
}

struct ActionCase {
    const char *name;
    int status;
    const char *body;
    bool message; // a message comes back; otherwise none, or the failure below
    bool fails;
};

class ChatAction : public SupportChatTest, public testing::WithParamInterface<ActionCase> { };

TEST_P(ChatAction, GivesTheAssistantsAnswerEvenWhenRefused)
{
    const ActionCase &c = GetParam();
    server.script("POST", u"/api/v1/support/chat/actions/a1/confirm"_s,
        ScriptedReply::bytes(c.status, c.body, "application/json"));
    if (c.fails) {
        EXPECT_THROW(awaitTask(chat.confirmAction(u"a1"_s)), AppException);
        return;
    }
    const std::optional<SupportChatMessage> message = awaitTask(chat.confirmAction(u"a1"_s));
    EXPECT_EQ(message.has_value(), c.message);
}

INSTANTIATE_TEST_SUITE_P(Replies, ChatAction,
    testing::Values(ActionCase { "doneWithMessage", 200,
                        R"({"data":{"message":{"id":"m1","session_id":"s1","role":"assistant"}}})",
                        true, false },
        ActionCase { "doneWithoutMessage", 200, R"({"data":{"message":null}})", false, false },
        ActionCase { "doneWithList", 200, R"({"data":[]})", false, false },
        ActionCase { "refusedWithMessage", 422,
            R"({"data":{"message":{"id":"m2","session_id":"s1","role":"assistant"}}})", true,
            false },
        ActionCase { "refusedWithText", 422, R"({"data":{"message":"no"}})", false, true },
        ActionCase { "refusedWithoutBody", 409, R"({})", false, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SupportChatTest, ALostConnectionOnAnActionIsATypedFailure)
{
    server.script("POST", u"/api/v1/support/chat/actions/a1/cancel"_s, ScriptedReply::drop());
    EXPECT_THROW(awaitTask(chat.cancelAction(u"a1"_s)), AppException);
}

TEST(SupportChatPaths, KeepEveryValueInItsSegment)
{
    for (const auto &build :
        QList<std::function<QString(const QString &)>> { ApiConstants::supportChatActionConfirm,
            ApiConstants::supportChatActionCancel, ApiConstants::supportChatReset })
        dstest::expectSegmentSafe(build);
}

TEST_F(SupportChatTest, ARefusedIdSendsNothing)
{
    EXPECT_THROW(awaitTask(chat.confirmAction(u"null"_s)), AppException);
    EXPECT_THROW(awaitTask(chat.resetSession(u".."_s)), AppException);
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
