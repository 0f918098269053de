/*
 * Checks how the outcome of one stage action is read from JSON and classified, and when an update
 * as a whole has results. A table covers the reading and the three status questions; a plain test
 * covers the rest.
 */
#include "data/models/projects/stage_update_result.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ActionResultCase {
    const char *name;
    const char *json;
    Outcome outcome;
    // The defaults from here on let a row stop at its outcome and name only what differs from "no
    // status matched".
    const char *type = "";
    bool success = false;
    bool skipped = false;
    bool error = false;
};

class ActionResultRead : public testing::TestWithParam<ActionResultCase> { };

TEST_P(ActionResultRead, ReadsAndTellsItsStatusExactly)
{
    const ActionResultCase &c = GetParam();
    const auto json = nlohmann::ordered_json::parse(c.json);
    // The first read only finds out how it ends; the result is read again below once it is known
    // to succeed.
    ASSERT_EQ(outcomeOf([&] { ActionResult::fromJson(json); }), c.outcome);
    // Rows that expect a failure have no result to look at.
    if (c.outcome != Outcome::Value)
        return;
    const ActionResult result = ActionResult::fromJson(json);
    EXPECT_EQ(result.type, QString::fromUtf8(c.type));
    EXPECT_EQ(result.isSuccess(), c.success);
    EXPECT_EQ(result.isSkipped(), c.skipped);
    EXPECT_EQ(result.isError(), c.error);
}

// The status must match exactly, so "Success" is neither success, skipped nor error. A missing
// type and a null type both read as "unknown", while a numeric message fails the read.
INSTANTIATE_TEST_SUITE_P(Json, ActionResultRead,
    testing::Values(ActionResultCase { "emptyObject", "{}", Outcome::Value, "unknown" },
        ActionResultCase { "success", R"({"type":"notify_client","status":"success"})",
            Outcome::Value, "notify_client", true },
        ActionResultCase { "successWithCapital", R"({"type":"send_email","status":"Success"})",
            Outcome::Value, "send_email" },
        ActionResultCase { "skipped", R"({"type":null,"status":"skipped","message":"off"})",
            Outcome::Value, "unknown", false, true },
        ActionResultCase { "error", R"({"type":"update_field","status":"error"})", Outcome::Value,
            "update_field", false, false, true },
        ActionResultCase { "messageNumber", R"({"message":5})", Outcome::Type }),
    CaseName());

TEST(StageUpdateResult, HasResultsOnlyWithOutcomes)
{
    EXPECT_FALSE(StageUpdateResult {}.hasResults());
    // A default-built entry is enough: the list being non-empty counts, not what the entry says.
    EXPECT_TRUE(StageUpdateResult { .actionResults = { ActionResult {} } }.hasResults());
    EXPECT_EQ(ActionResult::fromJson(nlohmann::ordered_json::parse("{}")).message, QString());
}

} // namespace
