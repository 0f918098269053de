/*
 * Checks how notifications are read from loosely shaped JSON, where a field may come under several
 * keys or inside a nested data object, and how they are written back. The reading time is passed
 * in as an argument, so the fallback for a missing creation date can be predicted. One table
 * covers reading, a second shows which types survive being written and read again, and plain tests
 * cover the date fallback and copying.
 */
#include "data/models/messaging/notification.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Dereferencing is fine only because this literal parses; it happens while the program starts,
// before a test could report a failure.
const DateTime kReadAt = *DateTime::parse(u"2026-11-01T07:30:00Z");

struct NotificationCase {
    const char *name;
    const char *json;
    Outcome outcome;
    // Stays empty in rows that expect a failure, and the test body looks for that before calling
    // it.
    testsupport::CaseCall<void(const AppNotification &)> check = {};
};

class NotificationRead : public testing::TestWithParam<NotificationCase> { };

TEST_P(NotificationRead, ReadsEveryAgreedFormOrFailsOnWrongKinds)
{
    const NotificationCase &c = GetParam();
    const Json json = Json::parse(c.json);
    // Must stop the test on a mismatch, since the second read below would otherwise throw out of
    // the test body. The input is read twice because the first call yields only the kind of
    // outcome and not the notification.
    ASSERT_EQ(outcomeOf([&] { AppNotification::fromJson(json, kReadAt); }), c.outcome);
    if (c.check)
        c.check(AppNotification::fromJson(json, kReadAt));
}

// The two dates treat bad text differently. An eventAt of "soon" leaves the event date unset, and
// the valid event_at is not tried because the first key was present. A createdAt of "soon" makes
// the whole read fail. Type names must match exactly: "Quote_Sent" and " quote_sent" both end up
// as System.
INSTANTIATE_TEST_SUITE_P(Json, NotificationRead,
    testing::Values(NotificationCase { "numbersBecomeTexts",
                        R"({"id":12,"type":"new_message","conversation_id":7,
                            "created_at":"2024-01-01T00:00:00Z"})",
                        Outcome::Value,
                        [](const AppNotification &n) {
                            // Ids that arrive as numbers are held as texts, so 12 becomes "12" and
                            // 7 becomes "7".
                            EXPECT_EQ(n.id, u"12"_s);
                            EXPECT_EQ(n.type, NotificationType::Message);
                            EXPECT_EQ(n.conversationId, u"7"_s);
                        } },
        NotificationCase { "dataWins", R"({"type":"review","data":{"type":"quote_sent",
                         "project_id":4},"projectId":"9"})",
            Outcome::Value,
            [](const AppNotification &n) {
                // Values inside data win over those at the top level: "quote_sent" beats "review",
                // and project 4 beats "9" although the outer key is spelled differently.
                EXPECT_EQ(n.type, NotificationType::QuoteSent);
                EXPECT_EQ(n.projectId, u"4"_s);
            } },
        NotificationCase { "readAt", R"({"read_at":"2024-01-01"})", Outcome::Value,
            [](const AppNotification &n) { EXPECT_TRUE(n.read); } },
        NotificationCase { "readAtNull", R"({"read_at":null})", Outcome::Value,
            [](const AppNotification &n) { EXPECT_FALSE(n.read); } },
        NotificationCase { "badEventDateSkipsSnakeKey",
            R"({"eventAt":"soon","event_at":"2024-01-01T00:00:00Z"})", Outcome::Value,
            [](const AppNotification &n) { EXPECT_FALSE(n.eventAt); } },
        NotificationCase { "emptyDataIsNone", R"({"data":{}})", Outcome::Value,
            [](const AppNotification &n) {
                // An empty data object counts as none and its key is then left out when writing,
                // so {} does not come back as {}.
                EXPECT_FALSE(n.data);
                EXPECT_FALSE(n.toJson().contains("data"));
            } },
        NotificationCase { "caseDiffersIsSystem", R"({"type":"Quote_Sent"})", Outcome::Value,
            [](const AppNotification &n) { EXPECT_EQ(n.type, NotificationType::System); } },
        NotificationCase { "blankAroundIsSystem", R"({"type":" quote_sent"})", Outcome::Value,
            [](const AppNotification &n) { EXPECT_EQ(n.type, NotificationType::System); } },
        NotificationCase { "aliases", R"({"data":{"type":"quote_rejected","remindable_id":5}})",
            Outcome::Value,
            [](const AppNotification &n) {
                // Two older-style inputs map to other names here: "quote_rejected" reads as
                // QuoteFollowUp, and remindable_id fills the activity id.
                EXPECT_EQ(n.type, NotificationType::QuoteFollowUp);
                EXPECT_EQ(n.activityId, u"5"_s);
            } },
        NotificationCase { "bodyIsMessage", R"({"body":"hello"})", Outcome::Value,
            [](const AppNotification &n) { EXPECT_EQ(n.message, u"hello"_s); } },
        NotificationCase { "badCreatedAt", R"({"createdAt":"soon"})", Outcome::Format },
        NotificationCase { "createdAtNumber", R"({"createdAt":5})", Outcome::Type },
        NotificationCase { "titleNumber", R"({"data":{"title":5}})", Outcome::Type },
        NotificationCase { "dataList", R"({"data":[]})", Outcome::Type },
        NotificationCase { "readText", R"({"read":"yes"})", Outcome::Type }),
    CaseName());

TEST(AppNotification, MissingCreationDateIsTheTimeOfReading)
{
    // Comparing with the time passed in, not with the clock, keeps the result the same on every
    // run.
    EXPECT_EQ(AppNotification::fromJson(Json::object(), kReadAt).createdAt, kReadAt);
}

struct WrittenCase {
    const char *name;
    NotificationType type;
    // False marks types that turn into another type when their written form is read.
    bool readsBackAsItself;
};

class NotificationTypeWritten : public testing::TestWithParam<WrittenCase> { };

TEST_P(NotificationTypeWritten, ReadsBackWhenTheTableKnowsItsName)
{
    const AppNotification n { .type = GetParam().type };
    // Going through dumped text makes the reader see what a receiver of the written JSON would
    // see.
    const AppNotification back = AppNotification::fromJson(Json::parse(n.toJson().dump()), kReadAt);
    // Comparing the match with the flag also makes the false rows strict: such a type fails the
    // test if it starts to read back as itself.
    EXPECT_EQ(back.type == GetParam().type, GetParam().readsBackAsItself);
}

// QuoteSent is false although the text "quote_sent" reads as QuoteSent in the table above, so
// reading and writing do not use the same text for it. Do not take them for mirror images when
// adding a type.
INSTANTIATE_TEST_SUITE_P(Table, NotificationTypeWritten,
    testing::Values(WrittenCase { "quoteAccepted", NotificationType::QuoteAccepted, true },
        WrittenCase { "mentionInChat", NotificationType::MentionInChat, true },
        WrittenCase { "quoteCreated", NotificationType::QuoteCreated, false },
        WrittenCase { "quoteSent", NotificationType::QuoteSent, false },
        WrittenCase { "clientMessage", NotificationType::ClientMessage, false }),
    CaseName());

TEST(AppNotification, MarkingReadKeepsEveryOtherField)
{
    const AppNotification n = AppNotification::fromJson(
        Json::parse(
            R"({"id":"1","eventAt":"2024-01-01T00:00:00Z","createdAt":"2024-01-02T00:00:00Z",
            "quoteId":3})"),
        kReadAt);
    const AppNotification read = n.copyWith([](AppNotification &c) { c.read = true; });
    EXPECT_TRUE(read.read);
    EXPECT_EQ(read.eventAt, n.eventAt);
    // Changing just this one key in the original's JSON and comparing the whole covers the
    // remaining written fields without naming them.
    Json expected = n.toJson();
    expected["read"] = true;
    EXPECT_EQ(read.toJson(), expected);
    // The quote id arrived as the number 3 and is written as text.
    EXPECT_EQ(expected["quoteId"], Json("3"));
}

} // namespace
