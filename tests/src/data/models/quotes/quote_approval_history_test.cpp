/*
 * Pins down how a QuoteApprovalHistory entry is read from JSON and written back. The table sends
 * small texts through runReadCase, with a check on the value where reading succeeds and the kind
 * of failure where it does not. A separate test takes an entry with every key present and checks
 * the round trip and the number of keys written.
 */
#include "data/models/quotes/quote_approval_history.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

class QuoteApprovalHistoryRead : public testing::TestWithParam<ReadCase<QuoteApprovalHistory>> { };

TEST_P(QuoteApprovalHistoryRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The failure rows tell apart cases that look alike. A missing "quote_id" is Outcome::Missing, but
// a missing "action" is Outcome::Argument, the same outcome as the actor type "robot", which
// matches no known name. A client without its name fails the whole entry.
INSTANTIATE_TEST_SUITE_P(Json, QuoteApprovalHistoryRead,
    testing::Values(
        ReadCase<QuoteApprovalHistory> { "idQuoteAndAction",
            R"({"id":"h1","quote_id":"q1","action":"viewed","actor_type":null})", Outcome::Value,
            [](const QuoteApprovalHistory &h) {
                // Comparing the whole struct also proves that the fields absent from the text keep
                // their defaults.
                EXPECT_EQ(h,
                    (QuoteApprovalHistory {
                        .id = u"h1"_s, .quoteId = u"q1"_s, .action = ApprovalAction::Viewed }));
                // An explicit null for "actor_type" gives User, whereas an unknown text fails.
                EXPECT_EQ(h.actorType, ActorType::User);
                // The metadata key is written as null when the entry has none.
                EXPECT_TRUE(h.toJson()["metadata"].is_null());
            } },
        ReadCase<QuoteApprovalHistory> { "userIdAsNumber",
            R"({"id":"h1","quote_id":"q1","action":"sent","user_id":42})", Outcome::Value,
            [](const QuoteApprovalHistory &h) { EXPECT_EQ(h.userId, u"42"_s); } },
        ReadCase<QuoteApprovalHistory> { "revisionRequested",
            R"({"id":"h1","quote_id":"q1","action":"revision_requested"})", Outcome::Value,
            [](const QuoteApprovalHistory &h) {
                EXPECT_EQ(h.action, ApprovalAction::RevisionRequested);
                // The enum value must map back to the very text it was read from.
                EXPECT_EQ(h.toJson()["action"], "revision_requested");
            } },
        ReadCase<QuoteApprovalHistory> { "clientWithNumbersAsTexts",
            R"({"id":"h1","quote_id":"q1","action":"accepted_by_client","actor_type":"client",
                "client":{"id":"c","company_id":"co","name":"Ana","projects_count":"3"}})",
            Outcome::Value,
            [](const QuoteApprovalHistory &h) {
                // Stops the test before the dereference below if no client was read. The client's
                // "projects_count" is the text "3", which must not make the read fail.
                ASSERT_TRUE(h.client);
                EXPECT_EQ(h.client->name, u"Ana"_s);
            } },
        ReadCase<QuoteApprovalHistory> {
            "actionMissing", R"({"id":"h1","quote_id":"q1"})", Outcome::Argument },
        ReadCase<QuoteApprovalHistory> { "actorTypeOutsideTheTable",
            R"({"id":"h1","quote_id":"q1","action":"sent","actor_type":"robot"})",
            Outcome::Argument },
        ReadCase<QuoteApprovalHistory> {
            "quoteIdMissing", R"({"id":"h1","action":"sent"})", Outcome::Missing },
        ReadCase<QuoteApprovalHistory> { "metadataAsList",
            R"({"id":"h1","quote_id":"q1","action":"sent","metadata":[]})", Outcome::Type },
        ReadCase<QuoteApprovalHistory> { "clientWithoutName",
            R"({"id":"h1","quote_id":"q1","action":"sent","client":{"id":"c","company_id":"co"}})",
            Outcome::Missing }),
    CaseName());

TEST(QuoteApprovalHistory, WritesSixteenKeysAndReadsBackEqual)
{
    const char *full = R"({"id":"h1","quote_id":"q1","user_id":"u1","client_id":null,
        "actor_type":"system","actor_name":"Robot","action":"follow_up_sent",
        "action_label":"Second reminder","comment":"auto","metadata":{"follow_up_number":2},
        "recipient_email":"a@b.c","ip_address":"10.0.0.1","created_at":"2024-05-01T10:00:00Z",
        "updated_at":null,"user":{"id":"u1","name":"Ana","email":"a@b.c"},"client":null})";
    expectRoundTrip<QuoteApprovalHistory>(full);
    // The text has sixteen keys, three of them null: "client_id", "updated_at" and "client". The
    // count holds only if null fields are written too, so leaving them out of toJson would break
    // it.
    EXPECT_EQ(QuoteApprovalHistory::fromJson(Json::parse(full)).toJson().size(), 16u);
}

} // namespace
