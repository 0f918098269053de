/*
 * Checks how support tickets are read, written and judged ready for a rating. A helper builds a
 * valid ticket text to which rows add their own members, so that a failure comes from the added
 * part; rows about a required field spell out the whole ticket instead. The reading table passes
 * through the shared runner, a filled-in ticket goes through a round trip, and a small table
 * covers the rating rule.
 */
#include "data/models/messaging/support_ticket.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// A ticket's required fields followed by the row's own.
std::string ticket(const char *extra = "")
{
    // The two literals join into one text, and the object is left open so that more members can
    // follow before the closing brace.
    std::string text = R"({"id":"t1","ticket_number":"T-1","subject":"s","category":"bug_report",)"
                       R"("priority":"high","status":"open")";
    // The comma is added only when members follow, because a trailing comma before the brace is
    // not valid JSON. The argument must hold bare members without a leading comma or outer braces,
    // and it may not be null since it is dereferenced here.
    if (*extra)
        text += std::string(",") + extra;
    return text + "}";
}

struct TicketCase {
    const char *name;
    // Owns its text, unlike a plain pointer, because ticket() returns a temporary string that is
    // gone once the row is built.
    std::string json;
    Outcome outcome;
    testsupport::CaseCall<void(const SupportTicket &)> check = {};
};

class SupportTicketRead : public testing::TestWithParam<TicketCase> { };

TEST_P(SupportTicketRead, ReadsOrFailsAsAgreed)
{
    // The pointer from c_str() stays valid during the call because the row, and the string in it,
    // outlive the test body.
    runReadCase(ReadCase<SupportTicket> {
        GetParam().name, GetParam().json.c_str(), GetParam().outcome, GetParam().check });
}

// Status names must match exactly, so "In Progress" is refused, and an absent status fails with
// the same Argument outcome. An attachment size is text such as "1 KB"; the number 12 is refused.
INSTANTIATE_TEST_SUITE_P(Json, SupportTicketRead,
    testing::Values(
        TicketCase { "listsAbsentAreNone", ticket(R"("messages_count":3.0)"), Outcome::Value,
            [](const SupportTicket &t) {
                // Absent lists stay unset instead of becoming empty. The counts are read on their
                // own, so a ticket can report 3 messages while holding no list, and the count must
                // not be used to index it.
                EXPECT_FALSE(t.messages);
                EXPECT_FALSE(t.attachments);
                EXPECT_EQ(t.messagesCount, 3);
                EXPECT_EQ(t.attachmentsCount, 0);
                EXPECT_TRUE(t.toJson()["messages"].is_null());
            } },
        TicketCase { "messageWithoutAttachments",
            ticket(R"("messages":[{"id":"m","message":"x","user":{"name":"S"}}])"), Outcome::Value,
            [](const SupportTicket &t) {
                // Inside a message, absent attachments do become an empty list, unlike those of
                // the ticket itself.
                EXPECT_TRUE(t.messages->at(0).attachments.isEmpty());
                EXPECT_FALSE(t.messages->at(0).user->isAdmin);
            } },
        TicketCase { "statusWithBlanks", R"({"id":"t","ticket_number":"1","subject":"s",
                   "category":"other","priority":"low","status":"In Progress"})",
            Outcome::Argument },
        TicketCase { "statusMissing", R"({"id":"t","ticket_number":"1","subject":"s",
                   "category":"other","priority":"low"})",
            Outcome::Argument },
        TicketCase { "idNumber", R"({"id":1,"ticket_number":"1","subject":"s",
                   "category":"other","priority":"low","status":"open"})",
            Outcome::Type },
        TicketCase { "attachmentSizeNumber",
            ticket(R"("attachments":[{"id":"a","filename":"f","size":12}])"), Outcome::Type },
        TicketCase { "assigneeWithoutName", ticket(R"("assigned_to":{})"), Outcome::Missing },
        TicketCase { "badDate", ticket(R"("created_at":"yesterday")"), Outcome::Format }),
    CaseName());

TEST(SupportTicket, WritesEveryKeyAndReadsBackEqual)
{
    // The temporary string lives until the end of the whole statement, so the pointer taken from
    // it is valid throughout the call. The empty attachments list differs from an absent one,
    // which would be unset.
    expectRoundTrip<SupportTicket>(ticket(
        R"("description":null,"assigned_to":{"name":"Ann"},"messages_count":1,
           "attachments_count":1,"satisfaction_rating":4,"satisfaction_comment":"ok",
           "messages":[{"id":"m","message":"x","user":{"name":"Ann","is_admin":true},
           "attachments":[{"id":"a","filename":"f.png","size":"1 KB","is_image":true,
           "uploaded_by":"Ann","created_at":null}],"created_at":"2024-01-01T00:00:00Z"}],
           "attachments":[],"metadata":{"steps_to_reproduce":"1","system_module":null,
           "expected_behavior":"e","actual_behavior":"a"},"created_at":null,
           "updated_at":"2024-01-02T00:00:00.250Z")")
                                       .c_str());
}

struct RateCase {
    const char *name;
    TicketStatus status;
    std::optional<qint64> rating;
    bool canRate;
};

class SupportTicketCanRate : public testing::TestWithParam<RateCase> { };

TEST_P(SupportTicketCanRate, OnlyFinishedUnratedTickets)
{
    // Only the two fields the rule is tested on are set; the rest keep their defaults.
    const SupportTicket t { .status = GetParam().status, .satisfactionRating = GetParam().rating };
    EXPECT_EQ(t.canRate(), GetParam().canRate);
}

// Both conditions must hold. Resolved without a rating can be rated, Closed with a rating of 4
// cannot because it already has one, and WaitingCustomer cannot because of its status although it
// is unrated.
INSTANTIATE_TEST_SUITE_P(Table, SupportTicketCanRate,
    testing::Values(RateCase { "resolvedUnrated", TicketStatus::Resolved, std::nullopt, true },
        RateCase { "closedRated", TicketStatus::Closed, 4, false },
        RateCase { "waiting", TicketStatus::WaitingCustomer, std::nullopt, false }),
    CaseName());

} // namespace
