/*
 * Reads workflow settings from JSON and checks either the resulting record or the kind of failure.
 * The table rows pass through runReadCase, and a row that expects a value brings its own check of
 * the record. A separate test sends one complete text through expectRoundTrip.
 */
#include "data/models/quotes/quote_workflow_settings.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

class QuoteWorkflowSettingsRead : public testing::TestWithParam<ReadCase<QuoteWorkflowSettings>> {
};

TEST_P(QuoteWorkflowSettingsRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Types are strict even though keys may be absent: the number 5000 is accepted, the text "5000"
// fails with Outcome::Type, and a single number among the channels fails the whole read.
INSTANTIATE_TEST_SUITE_P(Json, QuoteWorkflowSettingsRead,
    testing::Values(
        ReadCase<QuoteWorkflowSettings> { "emptyObjectGivesTheDefaults", "{}", Outcome::Value,
            [](const QuoteWorkflowSettings &s) {
                EXPECT_EQ(s, QuoteWorkflowSettings {});
                // Both thresholds are written as null when unset, not left out, so the written
                // object has all six keys.
                EXPECT_EQ(s.toJson(), Json::parse(R"({"approval_required":false,
                        "approver_roles":["owner","admin"],"min_amount_for_approval":null,
                        "notify_channels":["push","email"],"auto_approve_below":null,
                        "auto_create_order_on_acceptance":false})"));
            } },
        ReadCase<QuoteWorkflowSettings> { "emptyRolesStayEmpty",
            R"({"approver_roles":[],"notify_channels":null})", Outcome::Value,
            [](const QuoteWorkflowSettings &s) {
                // An empty list is a value and is kept, whereas null brings back the default
                // channels.
                EXPECT_TRUE(s.approverRoles.isEmpty());
                EXPECT_EQ(s.notifyChannels, (QStringList { u"push"_s, u"email"_s }));
            } },
        ReadCase<QuoteWorkflowSettings> { "minimumAsNumber", R"({"min_amount_for_approval":5000})",
            Outcome::Value,
            [](const QuoteWorkflowSettings &s) { EXPECT_EQ(s.minAmountForApproval, 5000.0); } },
        ReadCase<QuoteWorkflowSettings> {
            "minimumAsText", R"({"min_amount_for_approval":"5000"})", Outcome::Type },
        ReadCase<QuoteWorkflowSettings> {
            "channelNumber", R"({"notify_channels":["push",1]})", Outcome::Type },
        ReadCase<QuoteWorkflowSettings> {
            "approvalRequiredText", R"({"approval_required":"yes"})", Outcome::Type }),
    CaseName());

TEST(QuoteWorkflowSettings, WritesEveryKeyAndReadsBackEqual)
{
    // Each of the six values differs from its default, so a key lost in writing would come back as
    // the default and break equality.
    expectRoundTrip<QuoteWorkflowSettings>(R"({"approval_required":true,
        "approver_roles":["owner"],"min_amount_for_approval":2500.5,"notify_channels":[],
        "auto_approve_below":100,"auto_create_order_on_acceptance":true})");
}

} // namespace
