/*
 * Checks MessageDataSource, and the reply normaliser and path builders next to it, against
 * scripted HTTP replies. A table of shapes fixes method, path, query, body and form parts for the
 * operations, while further tests cover avatars, media files and unreadable files. The normaliser
 * is tested both directly and through the data source, since it fills in senders and companies
 * before replies become messages and conversations. The rest covers unread counts, typing states
 * and the split between transport failures, which become AppException or are silenced for typing,
 * and wrongly shaped replies, which stay JsonTypeError. Ids that are refused must fail before
 * anything is sent.
 */
#include "data/datasources/messaging/message_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/form_files.h"
#include "data/datasources/messaging/message_reply_normalizer.h"
#include "data/datasources/messaging/messaging_api.h"

#include "../../../core/network/network_fixture.h"
#include "../../../core/utils/captured_log.h"
#include "../request_checks.h"

#include "support/case_call.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace {

// Has no sender at all, which a message may lack; the shape tests need only a reply that can be
// read.
const Json kMessage = Json::parse(R"({"id":"m1","conversation_id":"c1","content":"hi"})");
const Json kConversation = Json::parse(R"({"id":"c1","type":"group"})");
const Json kMessages { { "data", Json::array({ kMessage }) } };
// The conversation sits under its own key. Calls that change a conversation require this wrapper,
// and a bare conversation in data makes them throw.
const Json kConversationReply { { "conversation", kConversation } };

// Adds a temporary folder with one file to the shared client, for the calls that upload from disk.
class MessageTest : public nettest::SharedClientTest {
protected:
    // Members are initialised before the constructor body runs, so the folder exists by then. The
    // file stays empty: uploads are judged by name and extension, and it only has to be readable.
    MessageTest() { QFile(file(u"photo.jpg"_s)).open(QIODevice::WriteOnly); }

    QString file(const QString &name) const { return folder.path() + u'/' + name; }

    // Deletes the folder and the files in it when the test ends.
    QTemporaryDir folder;
    MessageDataSource source { std::make_shared<ApiClient>(client, context) };
};

struct ShapeCase {
    const char *name;
    // Takes the data source and the folder as arguments because the cases are created when the
    // suite is registered, before a fixture or its temporary folder exists.
    testsupport::CaseCall<void(MessageDataSource &, const QString &folder)> call;
    Json reply;
    dstest::Shape shape;
};

class MessageRequest : public MessageTest, public testing::WithParamInterface<ShapeCase> { };

// Runs one operation and compares its only request with the expected shape. The same shape
// supplies the method and path to script, so a call to another address does not get the planned
// reply.
TEST_P(MessageRequest, HasItsShape)
{
    const ShapeCase &c = GetParam();
    server.script(c.shape.method, c.shape.path, ScriptedReply::json(200, c.reply));
    c.call(source, folder.path());
    // Demands exactly one request, so an operation that repeats itself or fetches something extra
    // fails here, and first() below has something to read.
    ASSERT_EQ(server.requests().size(), 1);
    dstest::expectShape(server.requests().first(), c.shape);
}

// Leaves the mentions, the replied-to id and the channel at their defaults, so each of them must
// be absent from the body.
OutgoingMessage plainMessage(const QString &content)
{
    return { .content = content };
}

// A shape lists method, path, query, JSON body and the names of the form parts, in that order;
// empty braces leave a field at its default. The participant cases show an id made of digits going
// into the body as the number 42 and "u42" as text, while the removal puts the id into the path.
INSTANTIATE_TEST_SUITE_P(Operations, MessageRequest,
    testing::Values(
        ShapeCase { "conversationsWithoutFilters",
            [](auto &s, auto &) { awaitTask(s.getConversations()); }, Json { { "data", Json::array() } },
            { "GET", u"/api/v1/conversations"_s, {}, {}, {} } },
        ShapeCase { "projectKindIsNoFilter",
            [](auto &s, auto &) {
                // The project kind is not passed on as a filter, so the request equals the one
                // without filters.
                awaitTask(s.getConversations({ .type = ConversationType::Project }));
            },
            Json { { "data", Json::array() } }, { "GET", u"/api/v1/conversations"_s, {}, {}, {} } },
        ShapeCase { "everyFilter",
            [](auto &s, auto &) {
                // Fixes the order of the query keys and the form of the flag: archived goes out as
                // 1, not as true.
                awaitTask(s.getConversations({ .type = ConversationType::Internal,
                    .archived = true,
                    .projectMessageChannel = u"client"_s }));
            },
            Json { { "data", Json::array() } },
            { "GET", u"/api/v1/conversations"_s,
                u"type=internal&archived=1&project_message_channel=client"_s, {}, {} } },
        ShapeCase { "unreadCountOfAKind",
            [](auto &s, auto &) { awaitTask(s.getUnreadCount(ConversationType::Group)); },
            Json::object(), { "GET", u"/api/v1/messages/unread-count"_s, u"type=group"_s, {}, {} } },
        ShapeCase { "projectUnreadCounts",
            [](auto &s, auto &) { awaitTask(s.getProjectUnreadCount(u"p1"_s)); }, Json::object(),
            { "GET", u"/api/v1/projects/p1/messages/unread-count"_s, {}, {}, {} } },
        ShapeCase { "clientChannelOfAProject",
            [](auto &s, auto &) { awaitTask(s.getProjectMessages(u"p1"_s, false)); }, kMessages,
            { "GET", u"/api/v1/projects/p1/messages"_s, u"is_internal=0"_s, {}, {} } },
        ShapeCase { "conversationMessages",
            [](auto &s, auto &) { awaitTask(s.getMessages(u"c1"_s)); }, kMessages,
            { "GET", u"/api/v1/conversations/c1/messages"_s, {}, {}, {} } },
        ShapeCase { "markConversationRead",
            [](auto &s, auto &) { awaitTask(s.markConversationAsRead(u"c1"_s)); }, Json::object(),
            { "POST", u"/api/v1/conversations/c1/mark-read"_s, {}, {}, {} } },
        ShapeCase { "markProjectChannelRead",
            [](auto &s, auto &) { awaitTask(s.markProjectAsRead(u"p1"_s, false)); }, Json::object(),
            { "POST", u"/api/v1/projects/p1/messages/mark-read"_s, {}, R"({"is_internal":false})",
                {} } },
        ShapeCase { "typingInAConversation",
            [](auto &s, auto &) { awaitTask(s.sendTypingStatus(u"c1"_s)); }, Json::object(),
            { "POST", u"/api/v1/conversations/c1/typing"_s, {}, {}, {} } },
        ShapeCase { "typingInAProject",
            [](auto &s, auto &) { awaitTask(s.sendProjectTypingStatus(u"p1"_s)); }, Json::object(),
            { "POST", u"/api/v1/projects/p1/typing"_s, {}, {}, {} } },
        ShapeCase { "plainMessage",
            [](auto &s, auto &) {
                // An empty list of mentions leaves its key out instead of sending an empty array.
                awaitTask(s.sendMessage(u"c1"_s, { .content = u"hi"_s, .mentionedUserIds = {} }));
            },
            kMessage, { "POST", u"/api/v1/conversations/c1/messages"_s, {}, R"({"content":"hi"})", {} } },
        ShapeCase { "replyWithMentions",
            [](auto &s, auto &) {
                // The channel flag is set here yet missing from the expected body, because a
                // conversation message does not carry one. The replied-to id comes before the
                // mentions.
                awaitTask(s.sendMessage(u"c1"_s,
                    { .content = u"hi"_s, .mentionedUserIds = { 4, 5 }, .repliedToId = u"m0"_s,
                        .isInternal = true }));
            },
            kMessage,
            { "POST", u"/api/v1/conversations/c1/messages"_s, {},
                R"({"content":"hi","replied_to_id":"m0","mentioned_user_ids":[4,5]})", {} } },
        ShapeCase { "projectMessageInItsOrder",
            [](auto &s, auto &) {
                // A project message orders its keys differently from a conversation message:
                // mentions, channel, then the replied-to id. A channel of false is a given value
                // and is sent, whereas an unset one is left out.
                awaitTask(s.sendProjectMessage(u"p1"_s,
                    { .content = u"hi"_s, .mentionedUserIds = { 4 }, .repliedToId = u"m0"_s,
                        .isInternal = false }));
            },
            kMessage,
            { "POST", u"/api/v1/projects/p1/messages"_s, {},
                R"({"content":"hi","mentioned_user_ids":[4],"is_internal":false,"replied_to_id":"m0"})",
                {} } },
        ShapeCase { "projectMessageWithoutChannel",
            [](auto &s, auto &) { awaitTask(s.sendProjectMessage(u"p1"_s, plainMessage(u"hi"_s))); },
            kMessage, { "POST", u"/api/v1/projects/p1/messages"_s, {}, R"({"content":"hi"})", {} } },
        ShapeCase { "mediaWithoutContent",
            [](auto &s, auto &folder) {
                // A null content adds no part, an unset duration adds none either, and the channel
                // flag is ignored as in plain conversation messages. Only type and media remain.
                awaitTask(s.sendMediaMessage(u"c1"_s,
                    { .filePath = folder + u"/photo.jpg"_s, .type = u"image"_s,
                        .content = QString(), .isInternal = true }));
            },
            kMessage,
            { "POST", u"/api/v1/conversations/c1/messages"_s, {}, {},
                { u"type"_s, u"media"_s } } },
        ShapeCase { "projectMediaWithEveryField",
            [](auto &s, auto &folder) {
                // With all the fields set, the text parts come first and the file last.
                awaitTask(s.sendProjectMediaMessage(u"p1"_s,
                    { .filePath = folder + u"/photo.jpg"_s, .type = u"audio"_s,
                        .content = u"listen"_s, .durationSeconds = 12, .isInternal = false }));
            },
            kMessage,
            { "POST", u"/api/v1/projects/p1/messages"_s, {}, {},
                { u"type"_s, u"content"_s, u"duration"_s, u"is_internal"_s, u"media"_s } } },
        ShapeCase { "startWithAnotherCompany",
            [](auto &s, auto &) {
                // The arguments run message, user, kind, company, while the body is ordered user,
                // company, message, type.
                awaitTask(s.startConversation(
                    u"hello"_s, u"u7"_s, ConversationType::External, u"co9"_s));
            },
            kConversationReply,
            { "POST", u"/api/v1/conversations"_s, {},
                R"({"user_id":"u7","company_id":"co9","message":"hello","type":"external"})", {} } },
        ShapeCase { "startWithoutAUser",
            [](auto &s, auto &) {
                // Without a user the key is left out, not sent as null.
                awaitTask(s.startConversation(u"hello"_s, std::nullopt, ConversationType::Internal));
            },
            kConversationReply,
            { "POST", u"/api/v1/conversations"_s, {}, R"({"message":"hello","type":"internal"})",
                {} } },
        ShapeCase { "groupWithNumericAndTextIds",
            [](auto &s, auto &) {
                // Only the id "12" becomes a number. "1e3" and " 4" could be parsed as numbers by
                // a lenient reader, but they stay text, so an id is never changed into a different
                // one.
                awaitTask(s.startGroupConversation(
                    u"hello"_s, u"Crew"_s, { u"12"_s, u"u-3"_s, u"1e3"_s, u" 4"_s }));
            },
            kConversationReply,
            { "POST", u"/api/v1/conversations/group"_s, {},
                R"({"user_ids":[12,"u-3","1e3"," 4"],"message":"hello","name":"Crew"})", {} } },
        ShapeCase { "unnamedGroup",
            [](auto &s, auto &) {
                // Without a name the body has no name key at all.
                awaitTask(s.startGroupConversation(u"hello"_s, std::nullopt, { u"12"_s }));
            },
            kConversationReply,
            { "POST", u"/api/v1/conversations/group"_s, {}, R"({"user_ids":[12],"message":"hello"})",
                {} } },
        ShapeCase { "participantByNumber",
            [](auto &s, auto &) { awaitTask(s.addGroupParticipant(u"c1"_s, u"42"_s)); },
            kConversationReply,
            { "POST", u"/api/v1/conversations/c1/participants"_s, {}, R"({"user_id":42})", {} } },
        ShapeCase { "participantByText",
            [](auto &s, auto &) { awaitTask(s.addGroupParticipant(u"c1"_s, u"u42"_s)); },
            kConversationReply,
            { "POST", u"/api/v1/conversations/c1/participants"_s, {}, R"({"user_id":"u42"})",
                {} } },
        ShapeCase { "removeParticipant",
            [](auto &s, auto &) { awaitTask(s.removeGroupParticipant(u"c1"_s, u"42"_s)); },
            kConversationReply,
            { "DELETE", u"/api/v1/conversations/c1/participants/42"_s, {}, {}, {} } },
        ShapeCase { "archive",
            [](auto &s, auto &) { awaitTask(s.archiveConversation(u"c1"_s)); }, kConversationReply,
            { "POST", u"/api/v1/conversations/c1/archive"_s, {}, {}, {} } },
        ShapeCase { "unarchive",
            [](auto &s, auto &) { awaitTask(s.unarchiveConversation(u"c1"_s)); },
            kConversationReply, { "POST", u"/api/v1/conversations/c1/unarchive"_s, {}, {}, {} } },
        ShapeCase { "renameAndNewAvatar",
            [](auto &s, auto &folder) {
                // The avatar path comes first in the call, but the name is the first part of the
                // form.
                awaitTask(s.updateGroupConversation(u"c1"_s, folder + u"/photo.jpg"_s, u"Crew"_s));
            },
            kConversationReply,
            { "POST", u"/api/v1/conversations/c1/group"_s, {}, {}, { u"name"_s, u"avatar"_s } } }),
    [](const auto &info) { return std::string(info.param.name); });

// With neither an avatar nor a name the request still goes out as a multipart form, just without
// parts; it is not skipped and does not fall back to JSON.
TEST_F(MessageTest, AGroupUpdateWithNothingSendsAnEmptyForm)
{
    server.script(
        "POST", u"/api/v1/conversations/c1/group"_s, ScriptedReply::json(200, kConversationReply));
    awaitTask(source.updateGroupConversation(u"c1"_s));
    const auto &request = server.requests().first();
    // Compares only the start, because the boundary follows in the header.
    EXPECT_TRUE(request.header("content-type").startsWith("multipart/form-data"));
    EXPECT_TRUE(request.parts.isEmpty());
}

struct AvatarCase {
    const char *fileName;
    QByteArray contentType;
};

class GroupAvatar : public MessageTest, public testing::WithParamInterface<AvatarCase> { };

// The files are empty, so the content cannot decide the type; only the name can. The file name
// must reach the server unchanged, including its capitals.
TEST_P(GroupAvatar, IsAPngOnlyByItsExtension)
{
    const QString name = QString::fromUtf8(GetParam().fileName);
    // The file has to exist, because a path that cannot be read throws LocalFileError before the
    // request.
    QFile(file(name)).open(QIODevice::WriteOnly);
    server.script(
        "POST", u"/api/v1/conversations/c1/group"_s, ScriptedReply::json(200, kConversationReply));
    awaitTask(source.updateGroupConversation(u"c1"_s, file(name)));
    const testsupport::MultipartPart *avatar = server.requests().first().part(u"avatar"_s);
    // Stops the test before the pointer is used when the form has no avatar.
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->fileName, name);
    EXPECT_EQ(avatar->contentType, GetParam().contentType);
}

// Case does not matter and only the last extension counts: a.PNG is a PNG, while d.png.gif is not.
// Whatever is not a PNG is sent as image/jpeg, even a .webp file or a name without an extension.
INSTANTIATE_TEST_SUITE_P(Extensions, GroupAvatar,
    testing::Values(AvatarCase { "a.PNG", "image/png" }, AvatarCase { "b.png", "image/png" },
        AvatarCase { "c.webp", "image/jpeg" }, AvatarCase { "d.png.gif", "image/jpeg" },
        AvatarCase { "noextension", "image/jpeg" }));

// The folder of the path must not appear in the upload: only photo.jpg is sent as the file name.
// The duration travels as decimal text, so 3 becomes "3".
TEST_F(MessageTest, AMediaFileTakesItsBaseNameAndTheTypeOfItsExtension)
{
    server.script(
        "POST", u"/api/v1/conversations/c1/messages"_s, ScriptedReply::json(200, kMessage));
    awaitTask(source.sendMediaMessage(
        u"c1"_s, { .filePath = file(u"photo.jpg"_s), .type = u"image"_s, .durationSeconds = 3 }));
    const auto &request = server.requests().first();
    EXPECT_EQ(request.part(u"duration"_s)->data, "3");
    EXPECT_EQ(request.part(u"media"_s)->fileName, u"photo.jpg"_s);
    EXPECT_EQ(request.part(u"media"_s)->contentType, "image/jpeg");
}

// Form parts are text, so a channel of false goes out as "0", whereas the JSON body of a project
// message carries a real false.
TEST_F(MessageTest, AProjectMediaMessageSendsItsChannelAsADigit)
{
    server.script("POST", u"/api/v1/projects/p1/messages"_s, ScriptedReply::json(200, kMessage));
    awaitTask(source.sendProjectMediaMessage(u"p1"_s,
        { .filePath = file(u"photo.jpg"_s),
            .type = u"audio"_s,
            .content = u"listen"_s,
            .durationSeconds = 12,
            .isInternal = false }));
    const auto &request = server.requests().first();
    EXPECT_EQ(request.part(u"type"_s)->data, "audio");
    EXPECT_EQ(request.part(u"content"_s)->data, "listen");
    EXPECT_EQ(request.part(u"duration"_s)->data, "12");
    EXPECT_EQ(request.part(u"is_internal"_s)->data, "0");
}

// No reply is scripted, as nothing may be sent: the file is opened before the request. The failure
// is a LocalFileError, so a caller can tell a missing file from a network problem. Both upload
// paths, media and avatar, are covered.
TEST_F(MessageTest, AFileThatCannotBeReadFailsBeforeAnyRequest)
{
    const QString missing = file(u"gone.m4a"_s);
    EXPECT_THROW(
        awaitTask(source.sendMediaMessage(u"c1"_s, { .filePath = missing, .type = u"audio"_s })),
        LocalFileError);
    EXPECT_THROW(awaitTask(source.updateGroupConversation(u"c1"_s, missing)), LocalFileError);
    EXPECT_TRUE(server.requests().isEmpty());
}

// The send replies nest the message at three depths; all give the same message.
class SendReply : public MessageTest, public testing::WithParamInterface<const char *> { };

// Besides finding the message, it checks that the sender is filled in after unwrapping: the
// replies name only the company co2, which becomes the sender.
TEST_P(SendReply, FindsTheMessage)
{
    server.script("POST", u"/api/v1/conversations/c1/messages"_s,
        ScriptedReply::bytes(200, GetParam(), "application/json"));
    const Message message = awaitTask(source.sendMessage(u"c1"_s, plainMessage(u"hi"_s)));
    EXPECT_EQ(message.id, u"m1"_s);
    EXPECT_EQ(message.senderId, u"co2"_s) << "the sender company stands in for a sender";
}

// The first reply has two data levels. In the second the inner data is null, and in the third the
// outer data is a list; neither is an object, so the search stops there and takes the level
// already reached as the message.
INSTANTIATE_TEST_SUITE_P(Depths, SendReply,
    testing::Values(
        R"({"data":{"data":{"id":"m1","conversation_id":"c1","content":"hi","sender_company_id":"co2"}}})",
        R"({"success":true,"data":{"id":"m1","conversation_id":"c1","content":"hi","sender_company_id":"co2","data":null}})",
        R"({"id":"m1","conversation_id":"c1","content":"hi","sender_company_id":"co2","data":[]})"));

struct CompanyCase {
    const char *name;
    const char *conversation;
    // Kept as JSON and not as text, because an id keeps its type: the number 7 must come out as 7,
    // not "7".
    Json companyId;
    Json otherCompanyId;
};

// Calls the normaliser directly, so these cases need no server.
class ConversationCompanies : public testing::TestWithParam<CompanyCase> { };

// Both keys must be present even for an empty object, where they hold empty text; reading an
// absent key through operator[] on a const object is not allowed.
TEST_P(ConversationCompanies, AreFilledFromTheCompanyMembers)
{
    const Json normalized
        = messagereplies::normalizeConversation(Json::parse(GetParam().conversation));
    EXPECT_EQ(normalized["company_id"], GetParam().companyId);
    EXPECT_EQ(normalized["other_company_id"], GetParam().otherCompanyId);
}

// The other company comes from other_company if that is present, even over an other_company_id
// already there. An own id that is given is kept; otherwise it is the member that differs from the
// other company: with other A among A and B, the own is B. Without other_company, an own id of A
// makes B the other, and X, matching neither, gives A. A single known company fills both keys.
INSTANTIATE_TEST_SUITE_P(Shapes, ConversationCompanies,
    testing::Values(
        CompanyCase { "otherEqualsA",
            R"({"other_company":{"id":"A"},"company_a":{"id":"A"},"company_b":{"id":"B"}})", "B",
            "A" },
        CompanyCase { "otherEqualsB",
            R"({"other_company":{"id":"B"},"company_a":{"id":"A"},"company_b":{"id":"B"}})", "A",
            "B" },
        CompanyCase { "onlyA", R"({"company_a":{"id":"A"}})", "A", "A" },
        CompanyCase { "onlyB", R"({"company_b":{"id":7}})", 7, 7 },
        CompanyCase { "onlyOther", R"({"other_company":{"id":"O"}})", "O", "O" },
        CompanyCase { "none", R"({})", "", "" },
        CompanyCase { "nullMembers", R"({"company_a":null,"company_b":{"id":null}})", "", "" },
        CompanyCase { "ownIsA",
            R"({"company_id":"A","company_a":{"id":"A"},"company_b":{"id":"B"}})", "A", "B" },
        CompanyCase { "ownIsB",
            R"({"company_id":"B","company_a":{"id":"A"},"company_b":{"id":"B"}})", "B", "A" },
        CompanyCase { "ownIsNeither",
            R"({"company_id":"X","company_a":{"id":"A"},"company_b":{"id":"B"}})", "X", "A" },
        CompanyCase { "ownAndOtherKept",
            R"({"company_id":"X","other_company_id":"Y","company_a":{"id":"A"}})", "X", "Y" },
        CompanyCase { "otherMemberWinsOverOwnKey",
            R"({"company_id":"X","other_company_id":"Y","other_company":{"id":"O"}})", "X", "O" }),
    [](const auto &info) { return std::string(info.param.name); });

// The latest message is copied into last_message, replacing the older entry there, and only that
// copy gains a sender. The piece's id is lifted to piece_id and its primary image becomes
// imageUrl.
TEST(ConversationPieceAndLatestMessage, AreNormalizedWithoutTouchingTheInput)
{
    const Json input = Json::parse(R"({"id":"c1",
        "piece":{"id":"pc1","title":"Door","primary_image":"https://img/1.png"},
        "latest_message":{"id":"m1","conversation_id":"c1","content":"x","sender_company_id":"co"},
        "last_message":{"id":"old"}})");
    const Json normalized = messagereplies::normalizeConversation(input);
    EXPECT_EQ(normalized["piece_id"], "pc1");
    EXPECT_EQ(normalized["piece"]["imageUrl"], "https://img/1.png");
    EXPECT_EQ(normalized["last_message"]["sender_id"], "co");
    // The source message must stay as it came, without the added sender.
    EXPECT_EQ(normalized["latest_message"], input["latest_message"]);
    // The normaliser works on a copy, so the caller's JSON has no new keys afterwards.
    EXPECT_FALSE(input["piece"].contains("imageUrl"));

    // An imageUrl that is present but null is kept; the primary image "x" fills in only when the
    // key is absent.
    const Json nullImage = messagereplies::normalizeConversation(
        Json::parse(R"({"piece":{"id":"pc1","imageUrl":null,"primary_image":"x"}})"));
    EXPECT_TRUE(nullImage["piece"]["imageUrl"].is_null());
    // With no image the key is still added as null, but a piece without an id adds no piece_id.
    const Json noImage
        = messagereplies::normalizeConversation(Json::parse(R"({"piece":{"title":"t"}})"));
    EXPECT_TRUE(noImage["piece"]["imageUrl"].is_null());
    EXPECT_FALSE(noImage.contains("piece_id"));
}

// A member of the wrong type is an error, unlike one that is null, which counts as absent in the
// company cases. The members tested are a company, the other company, the piece and the latest
// message.
TEST(ConversationMembers, OfTheWrongTypeAreATypeFailure)
{
    for (const char *body : { R"({"company_a":"A"})", R"({"other_company":[1]})",
             R"({"piece":"p"})", R"({"latest_message":5})" })
        EXPECT_THROW(messagereplies::normalizeConversation(Json::parse(body)), JsonTypeError)
            << body;
}

// What counts is whether the key exists, not its value: a null sender_id stays null although a
// company is known. A null company does not create a sender_id either.
TEST(MessageSender, IsTheSenderCompanyOnlyWhenNoSenderKeyExists)
{
    const Json keptNull = messagereplies::normalizeMessage(
        Json::parse(R"({"sender_id":null,"sender_company_id":"co"})"));
    EXPECT_TRUE(keptNull["sender_id"].is_null());
    const Json noCompany
        = messagereplies::normalizeMessage(Json::parse(R"({"sender_company_id":null})"));
    EXPECT_FALSE(noCompany.contains("sender_id"));
}

// Shows the company rule working through the data source: other_company is A, so B becomes the own
// company. The second conversation names no company and is still read, in its place after the
// first.
TEST_F(MessageTest, ListedConversationsAreReadInOrderWithTheirCompanies)
{
    server.script("GET", u"/api/v1/conversations"_s,
        ScriptedReply::bytes(200,
            R"({"data":[{"id":"c1","company_a":{"id":"A"},"company_b":{"id":"B"},"other_company":{"id":"A","name":"Acme"}},{"id":"c2"}]})",
            "application/json"));
    const QList<Conversation> conversations = awaitTask(source.getConversations());
    ASSERT_EQ(conversations.size(), 2);
    EXPECT_EQ(conversations[0].companyId, u"B"_s);
    EXPECT_EQ(conversations[0].otherCompanyId, u"A"_s);
    EXPECT_EQ(conversations[1].id, u"c2"_s);
}

// The three messages cover the sender rule in a list: m1 takes its company, m2 keeps its own
// sender although a company is named, and m3 has neither and stays without a sender instead of
// failing.
TEST_F(MessageTest, AThreadsMessagesNamedOnlyByTheirCompanyTakeItAsSender)
{
    server.script("GET", u"/api/v1/conversations/c1/messages"_s,
        ScriptedReply::bytes(200,
            R"({"data":[{"id":"m1","conversation_id":"c1","content":"2 doors at 149.90","sender_company_id":"co2"},{"id":"m2","conversation_id":"c1","content":"Hinges 12% off","sender_id":"u7","sender_company_id":"co2"},{"id":"m3","conversation_id":"c1","content":"ok"}]})",
            "application/json"));
    const QList<Message> messages = awaitTask(source.getMessages(u"c1"_s)).messages();
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[0].senderId, u"co2"_s);
    EXPECT_EQ(messages[1].senderId, u"u7"_s) << "a sender of its own is kept";
    EXPECT_FALSE(messages[2].senderId);
    EXPECT_EQ(messages[2].content, u"ok"_s);
}

// A single bad entry fails the whole list; it is not skipped, so the caller never gets a shortened
// list. Here the number 7 stands where a name must be text.
TEST_F(MessageTest, OneUnreadableConversationFailsTheListAndIsLoggedOnce)
{
    server.script("GET", u"/api/v1/conversations"_s,
        ScriptedReply::bytes(
            200, R"({"data":[{"id":"c1"},{"id":"c2","name":7}]})", "application/json"));
    CapturedLog log("default");
    EXPECT_THROW(awaitTask(source.getConversations()), JsonTypeError);
#ifndef NDEBUG
    // One failure writes two lines, the error and the raw data, and the index 1 in the first
    // counts from zero, so it means c2. These checks apply only to builds without NDEBUG; the
    // exception is expected in all builds.
    ASSERT_EQ(log.lines().size(), 2);
    EXPECT_TRUE(log.lines()[0].startsWith(u"❌ Error parsing conversation 1: "_s));
    EXPECT_TRUE(log.lines()[1].startsWith(u"📧 Raw data: "_s));
#endif
}

struct CountCase {
    const char *name;
    const char *body;
    std::optional<qint64> count; // none: a type failure
};

class UnreadCount : public MessageTest, public testing::WithParamInterface<CountCase> { };

// Looks at data first and at the body itself if there is no data. The same reply is used whether a
// count or an exception is expected.
TEST_P(UnreadCount, IsReadFromDataOrTheBody)
{
    server.script("GET", u"/api/v1/messages/unread-count"_s,
        ScriptedReply::bytes(200, GetParam().body, "application/json"));
    if (GetParam().count)
        EXPECT_EQ(awaitTask(source.getUnreadCount()), *GetParam().count);
    else
        EXPECT_THROW(awaitTask(source.getUnreadCount()), JsonTypeError);
}

// A count inside data wins over one beside it, so 4 is read and not 9. Missing and null counts are
// zero, but 2.5 is refused instead of being cut to 2, and data that is present must be an object.
INSTANTIATE_TEST_SUITE_P(Replies, UnreadCount,
    testing::Values(CountCase { "inData", R"({"data":{"count":4},"count":9})", 4 },
        CountCase { "inBody", R"({"count":9})", 9 },
        CountCase { "nullDataMeansBody", R"({"data":null,"count":9})", 9 },
        CountCase { "absent", R"({})", 0 }, CountCase { "nullCount", R"({"count":null})", 0 },
        CountCase { "real", R"({"count":2.5})", std::nullopt },
        CountCase { "dataNotAnObject", R"({"data":[1]})", std::nullopt },
        CountCase { "bodyNotAnObject", R"([1])", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// The reply leaves out the team's count, which becomes 0 on its own; it is not worked out from the
// total of 3 and the client's 1.
TEST_F(MessageTest, ProjectCountsDefaultToZeroEach)
{
    server.script("GET", u"/api/v1/projects/p1/messages/unread-count"_s,
        ScriptedReply::json(200, Json { { "data", { { "count", 3 }, { "client_count", 1 } } } }));
    const ProjectUnreadCounts counts = awaitTask(source.getProjectUnreadCount(u"p1"_s));
    EXPECT_EQ(counts.total, 3);
    EXPECT_EQ(counts.team, 0);
    EXPECT_EQ(counts.client, 1);
}

struct TypingCase {
    const char *name;
    // Chooses between the project and the conversation endpoint, whose replies are read by
    // different rules.
    bool project;
    const char *body;
    bool typing;
    std::optional<QString> userName;
};

class TypingRead : public MessageTest, public testing::WithParamInterface<TypingCase> { };

// One body serves both endpoints; the flag picks the path to script and the matching method, and
// these two choices have to agree.
TEST_P(TypingRead, NamesWhoIsTyping)
{
    const TypingCase &c = GetParam();
    const QString path
        = c.project ? u"/api/v1/projects/p1/typing"_s : u"/api/v1/conversations/c1/typing"_s;
    server.script("GET", path, ScriptedReply::bytes(200, c.body, "application/json"));
    const TypingState status = awaitTask(
        c.project ? source.getProjectTypingStatus(u"p1"_s) : source.getTypingStatus(u"c1"_s));
    EXPECT_EQ(status.isTyping, c.typing);
    EXPECT_EQ(status.userName, c.userName);
}

// A project reply counts as typing when it lists users, even if its flag says false, and the first
// user, Bo, gives the name. With an empty list the flag decides, but user_name is ignored there,
// unlike in a conversation. A null list is treated as an empty one.
INSTANTIATE_TEST_SUITE_P(Replies, TypingRead,
    testing::Values(TypingCase { "conversationUser", false,
                        R"({"data":{"is_typing":true,"user_name":"Ann"}})", true, u"Ann"_s },
        TypingCase { "conversationQuiet", false, R"({})", false, std::nullopt },
        TypingCase { "firstProjectUser", true,
            R"({"typing_users":[{"name":"Bo"},{"name":"Cy"}],"is_typing":false})", true, u"Bo"_s },
        TypingCase { "projectFlagWithoutUsers", true,
            R"({"typing_users":[],"is_typing":true,"user_name":"Ann"})", true, std::nullopt },
        TypingCase { "projectNullUsers", true, R"({"typing_users":null})", false, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// Typing is a side matter, so a dropped connection or a 500 must not disturb the caller: reads
// answer that nobody is typing and sends simply finish. This covers transport only; a reply that
// arrives with the wrong shape still throws.
TEST_F(MessageTest, TypingFailuresInTransportAreQuietButOtherShapesAreNot)
{
    server.script("GET", u"/api/v1/conversations/c1/typing"_s, ScriptedReply::drop());
    server.script("GET", u"/api/v1/projects/p1/typing"_s, ScriptedReply::json(500, Json::object()));
    server.script(
        "POST", u"/api/v1/conversations/c1/typing"_s, ScriptedReply::json(500, Json::object()));
    server.script("POST", u"/api/v1/projects/p1/typing"_s, ScriptedReply::drop());
    CapturedLog log("default");
    EXPECT_FALSE(awaitTask(source.getTypingStatus(u"c1"_s)).isTyping);
    EXPECT_FALSE(awaitTask(source.getProjectTypingStatus(u"p1"_s)).isTyping);
    EXPECT_NO_THROW(awaitTask(source.sendTypingStatus(u"c1"_s)));
    EXPECT_NO_THROW(awaitTask(source.sendProjectTypingStatus(u"p1"_s)));
#ifndef NDEBUG
    // Four calls failed but only the two reads wrote a line; the sends stay silent in the log as
    // well.
    ASSERT_EQ(log.lines().size(), 2);
    EXPECT_TRUE(log.lines()[0].startsWith(u"Error getting typing status: "_s));
    EXPECT_TRUE(log.lines()[1].startsWith(u"Error getting project typing status: "_s));
#endif

    // Text where the list of users belongs is a fault of the reply and not of the transport, so it
    // is not swallowed.
    server.script("GET", u"/api/v1/projects/p1/typing"_s,
        ScriptedReply::json(200, Json { { "typing_users", "Ann" } }));
    EXPECT_THROW(awaitTask(source.getProjectTypingStatus(u"p1"_s)), JsonTypeError);
}

// Separates two kinds of failure. A 404 becomes NotFoundException and a dropped connection
// AppException, while a reply of the wrong shape keeps its JsonTypeError and is not wrapped.
TEST_F(MessageTest, TransportFailuresAreTypedAndWrongShapesPassUnchanged)
{
    server.script(
        "GET", u"/api/v1/conversations/c1/messages"_s, ScriptedReply::json(404, Json::object()));
    EXPECT_THROW(awaitTask(source.getMessages(u"c1"_s)), NotFoundException);
    server.script("POST", u"/api/v1/conversations/c1/archive"_s, ScriptedReply::drop());
    EXPECT_THROW(awaitTask(source.archiveConversation(u"c1"_s)), AppException);

    // Uses c2, so the failures scripted above for c1 do not take part. An object in data is no
    // list of messages.
    server.script("GET", u"/api/v1/conversations/c2/messages"_s,
        ScriptedReply::json(200, Json { { "data", Json::object() } }));
    EXPECT_THROW(awaitTask(source.getMessages(u"c2"_s)), JsonTypeError);
    // A missing list is a failure, whereas an empty list, as in the shape cases, is a valid
    // answer.
    server.script("GET", u"/api/v1/conversations"_s, ScriptedReply::json(200, Json::object()));
    EXPECT_THROW(awaitTask(source.getConversations()), JsonTypeError) << "no list at all";
    // The data looks like a conversation, but it is not under the conversation key, so the reply
    // counts as incomplete.
    server.script("POST", u"/api/v1/conversations/c2/archive"_s,
        ScriptedReply::json(200, Json { { "data", { { "id", "c2" } } } }));
    EXPECT_THROW(awaitTask(source.archiveConversation(u"c2"_s)), JsonTypeError)
        << "a mutation reply without its conversation";
}

// Tests the path builders directly, without a server. A new path that takes an id has to be added
// to the list to be covered.
TEST(MessagePaths, KeepEveryValueInItsSegment)
{
    // Stores constants' functions and endpoint objects under one signature, from an id to a path.
    // Removing a participant appears twice because it has two ids: each is tested in turn while
    // the other is held fixed.
    const QList<std::function<QString(const QString &)>> builders {
        ApiConstants::conversationMessages,
        [](const QString &id) { return messagingapi::conversationMarkRead.path(id); },
        [](const QString &id) { return messagingapi::conversationTyping.path(id); },
        ApiConstants::archiveConversation,
        ApiConstants::unarchiveConversation,
        ApiConstants::updateGroupConversation,
        ApiConstants::addGroupParticipant,
        [](const QString &id) { return messagingapi::projectMessages.path(id); },
        [](const QString &id) { return messagingapi::projectMessagesUnreadCount.path(id); },
        [](const QString &id) { return messagingapi::projectMessagesMarkRead.path(id); },
        [](const QString &id) { return messagingapi::projectTyping.path(id); },
        [](const QString &id) { return ApiConstants::removeGroupParticipant(id, u"u1"_s); },
        [](const QString &id) { return ApiConstants::removeGroupParticipant(u"c1"_s, id); },
    };
    for (const auto &build : builders)
        dstest::expectSegmentSafe(build);
}

// The text "null", a ".." and an empty id are refused with AppException. The typing calls matter
// most here: they swallow transport failures, yet a refused id must still reach the caller.
TEST_F(MessageTest, ARefusedIdSendsNothing)
{
    EXPECT_THROW(awaitTask(source.getMessages(u"null"_s)), AppException);
    EXPECT_THROW(awaitTask(source.markProjectAsRead(u".."_s, true)), AppException);
    EXPECT_THROW(awaitTask(source.sendTypingStatus(QString())), AppException);
    EXPECT_THROW(awaitTask(source.getTypingStatus(u"null"_s)), AppException);
    // The second id of a path is checked as well, even when the first one is fine.
    EXPECT_THROW(awaitTask(source.removeGroupParticipant(u"c1"_s, u".."_s)), AppException);
    // Covers all five calls at once: the ids are refused while the path is built, before the
    // network is used.
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
