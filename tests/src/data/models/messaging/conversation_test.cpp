/*
 * Checks how conversations and messages are read from and written to JSON, using tables of small
 * documents that each name the expected outcome and, where useful, a check on the value read. A
 * parameterised fixture takes one row at a time and passes it to the shared runner. Plain tests
 * cover what a row cannot express: full round trips, equality, and the getters that choose a name
 * or contact from several sources. Values are built afresh from literal text in each test, so no
 * state is shared and the order of running does not matter.
 */
#include "data/models/messaging/conversation.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The empty body is enough: the base class supplies GetParam(), and the type ties the rows of the
// table to the test body that runs them.
class ConversationRead : public testing::TestWithParam<ReadCase<Conversation>> { };

TEST_P(ConversationRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Rows that expect a failure give no check, as there is no value to look at. Number handling
// differs by field: an unread_count of 2.9 is cut to 2, not rounded to 3, while the text "2" is
// refused. A created_by of 15 becomes the text "15", yet an id of 1 is refused.
INSTANTIATE_TEST_SUITE_P(Json, ConversationRead,
    testing::Values(
        ReadCase<Conversation> { "defaults", R"({"id":"c1","source":null})", Outcome::Value,
            [](const Conversation &c) {
                // The default covers only an absent type. A type that is present but unknown, such
                // as "direct" in the next row, fails instead of falling back to External.
                EXPECT_EQ(c.type, ConversationType::External);
                EXPECT_FALSE(c.source);
                EXPECT_EQ(c.unreadCount, 0);
                // A missing creator is held as the four-letter text "null", not as an empty
                // string, and goes out again as that text instead of a JSON null. An emptiness
                // check therefore does not detect it.
                EXPECT_EQ(c.createdBy, u"null"_s);
                EXPECT_EQ(c.toJson()["created_by"], Json("null"));
            } },
        ReadCase<Conversation> {
            "unknownType", R"({"id":"c1","type":"direct"})", Outcome::Argument },
        ReadCase<Conversation> { "unreadReal", R"({"id":"c1","unread_count":2.9})", Outcome::Value,
            [](const Conversation &c) { EXPECT_EQ(c.unreadCount, 2); } },
        ReadCase<Conversation> { "unreadText", R"({"id":"c1","unread_count":"2"})", Outcome::Type },
        ReadCase<Conversation> { "createdByNumber", R"({"id":"c1","created_by":15})",
            Outcome::Value, [](const Conversation &c) { EXPECT_EQ(c.createdBy, u"15"_s); } },
        ReadCase<Conversation> { "participantWithoutName",
            R"({"id":"c1","participants":[{"id":1}]})", Outcome::Missing },
        ReadCase<Conversation> { "idNumber", R"({"id":1})", Outcome::Type },
        ReadCase<Conversation> { "widgetSource", R"({"id":"c1","source":"widget_chat"})",
            Outcome::Value,
            [](const Conversation &c) { EXPECT_EQ(c.source, ConversationSource::WidgetChat); } }),
    CaseName());

class MessageRead : public testing::TestWithParam<ReadCase<Message>> { };

TEST_P(MessageRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Mentioned ids may arrive as whole reals, so 4.0 reads as 4, but the text "3" is refused. A
// quoted message without a type gets "text", while a message without content fails as missing.
INSTANTIATE_TEST_SUITE_P(Json, MessageRead,
    testing::Values(ReadCase<Message> { "defaults",
                        R"({"id":"m","conversation_id":"c","content":"hi"})", Outcome::Value,
                        [](const Message &m) {
                            EXPECT_EQ(m.type, MessageType::Text);
                            EXPECT_TRUE(m.seenBy.isEmpty());
                            // Mentions stay unset when their key is absent, unlike seenBy, which
                            // becomes an empty list, so callers must test for a value before using
                            // them.
                            EXPECT_FALSE(m.mentionedUserIds);
                            EXPECT_EQ(m.sendStatus, MessageSendStatus::Sent);
                            const Json written = m.toJson();
                            // Only three keys came in, yet 24 go out, because unset fields are
                            // written too, created_at as null. A key added to or dropped from the
                            // writer changes this count.
                            EXPECT_EQ(written.size(), 24u);
                            EXPECT_TRUE(written["created_at"].is_null());
                        } },
        ReadCase<Message> { "mentionsMadeWhole", R"({"id":"m","conversation_id":"c",
                          "content":"hi","mentioned_user_ids":[3,4.0]})",
            Outcome::Value,
            [](const Message &m) {
                // This has to be an assertion that ends the check, since the next statement
                // dereferences the optional and must not run when it is empty.
                ASSERT_TRUE(m.mentionedUserIds);
                EXPECT_EQ(
                    std::vector<qint64>(m.mentionedUserIds->begin(), m.mentionedUserIds->end()),
                    (std::vector<qint64> { 3, 4 }));
            } },
        ReadCase<Message> { "mentionText", R"({"id":"m","conversation_id":"c","content":"hi",
                          "mentioned_user_ids":["3"]})",
            Outcome::Type },
        ReadCase<Message> { "replyWithoutType", R"({"id":"m","conversation_id":"c","content":"hi",
                          "replied_to":{"id":"r","content":"x"}})",
            Outcome::Value, [](const Message &m) { EXPECT_EQ(m.repliedTo->type, u"text"_s); } },
        ReadCase<Message> {
            "contentMissing", R"({"id":"m","conversation_id":"c"})", Outcome::Missing }),
    CaseName());

TEST(Conversation, WritesEveryKeyAndReadsBackEqual)
{
    // Nested company, project, client, message and piece objects are filled in, so their readers
    // and writers take part as well. The deadline "soon" shows that this field is plain text and
    // not a date, and the fraction .000001 would be lost by a reader that kept only milliseconds.
    expectRoundTrip<Conversation>(R"({"id":"c1","type":"project","source":"portal",
        "visitor_metadata":{"visitor_name":"V"},"name":null,"avatar_url":null,"created_by":7,
        "participants":[{"id":1,"name":"A","avatar":null,"email":null,
        "company":{"id":"co","name":"Oak","logo":null}}],"user_id":"1","other_user_id":null,
        "other_user":null,"other_user_role":null,"company_id":"co","other_company_id":null,
        "other_company":null,"project_id":"p","project_deleted":false,
        "project":{"id":"p","title":"Kitchen","deadline":"soon","is_overdue":true,
        "client":{"id":"cl","display_name":"Client"}},"piece_id":"pc",
        "last_message":{"id":"m","conversation_id":"c1","content":"hi","type":"image",
        "seen_by":[{"id":2,"name":"B"}],"mentioned_user_ids":[1],
        "created_at":"2024-01-01T00:00:00.000001Z"},"latest_message":null,"unread_count":3,
        "created_at":null,"updated_at":null,"last_message_at":null,"archived_at":null,
        "piece":{"id":"pc","title":"Slab","imageUrl":"i.png"}})");
}

// The send status counts in equality but is not written. Two messages that differ only in it are
// unequal and still give the same JSON, so comparing JSON cannot tell a sending message from a
// sent one.
TEST(Message, SendStatusTakesPartInEquality)
{
    const Message sent
        = Message::fromJson(Json::parse(R"({"id":"m","conversation_id":"c","content":"hi"})"));
    // The lambda edits a copy, so the original keeps the Sent status it got by default and can
    // serve as the other side of the comparison.
    const Message sending
        = sent.copyWith([](Message &m) { m.sendStatus = MessageSendStatus::Sending; });
    EXPECT_NE(sent, sending);
    EXPECT_EQ(sending.toJson(), sent.toJson());
}

struct NameCase {
    const char *name;
    const char *json;
    const char *shown;
};

class OtherParticipantName : public testing::TestWithParam<NameCase> { };

TEST_P(OtherParticipantName, TakesTheFirstPartyThatNamesTheOtherSide)
{
    const auto conversation = Conversation::fromJson(Json::parse(GetParam().json));
    EXPECT_EQ(conversation.otherParticipantName(), QString::fromUtf8(GetParam().shown));
}

// An empty name is not treated alike everywhere. For a group or the other user, "" is the final
// answer and stops the search. A client display name of two blanks hides the client's own name
// "Named" and lets the search go on to the visitor, giving "V". A visitor name of 5 does not make
// reading fail; it is passed over and the result is "Unknown".
INSTANTIATE_TEST_SUITE_P(Table, OtherParticipantName,
    testing::Values(NameCase { "groupWithEmptyName", R"({"id":"c","type":"group","name":""})", "" },
        NameCase { "groupWithoutNameFallsThrough",
            R"({"id":"c","type":"group","other_company":{"id":"o","name":"Co"}})", "Co" },
        NameCase { "otherUserEvenIfEmpty", R"({"id":"c","other_user":{"id":1,"name":""},
                 "visitor_metadata":{"visitor_name":"V"}})",
            "" },
        NameCase { "blankDisplayNameHidesName", R"({"id":"c","project":{"id":"p","title":"t",
                 "client":{"id":"x","display_name":"  ","name":"Named"}},
                 "visitor_metadata":{"visitor_name":"V"}})",
            "V" },
        NameCase { "clientName", R"({"id":"c","project":{"id":"p","title":"t",
                 "client":{"id":"x","name":"Named"}}})",
            "Named" },
        NameCase { "visitorOnly", R"({"id":"c","source":"widget_chat",
                 "visitor_metadata":{"visitor_name":"Vera"}})",
            "Vera" },
        NameCase { "visitorNameNotText", R"({"id":"c","visitor_metadata":{"visitor_name":5}})",
            "Unknown" },
        NameCase { "nothing", R"({"id":"c"})", "Unknown" }),
    CaseName());

TEST(Conversation, VisitorContactPrefersTheClientUnlessBlank)
{
    // Phone and email are chosen separately. The client's phone is only blanks, so the visitor's
    // "555" is used, while the client's email is filled in and wins over the visitor's.
    const auto conversation = Conversation::fromJson(Json::parse(
        R"({"id":"c","project":{"id":"p","title":"t","client":{"id":"x","phone":"  ",
            "email":"c@x.y"}},"visitor_metadata":{"visitor_phone":"555",
            "visitor_email":"v@x.y"}})"));
    EXPECT_EQ(conversation.visitorPhone(), u"555"_s);
    EXPECT_EQ(conversation.visitorEmail(), u"c@x.y"_s);
    // With neither a client nor visitor data the result is an empty optional, not an empty string.
    EXPECT_FALSE(Conversation::fromJson(Json::parse(R"({"id":"c"})")).visitorPhone());
}

} // namespace

namespace {

TEST(ConversationCompany, TextFormNamesEachField)
{
    // An unset optional is printed as the word null, and texts appear without quotes.
    EXPECT_EQ((ConversationCompany { .id = u"1"_s, .name = u"Oak"_s }).toText(),
        u"ConversationCompany(id: 1, name: Oak, logo: null)"_s);
}

} // namespace
