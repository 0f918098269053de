/*
 * Checks how an optional commission type is read from JSON through the shared enum reader and its
 * table of wire names. Each row gives a JSON text, the value expected and how the read should end.
 */
#include "core/enums/commission_type.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct WireNameCase {
    const char *name;
    const char *json;
    std::optional<CommissionType> expected;
    Outcome outcome;
};

class CommissionTypeRead : public testing::TestWithParam<WireNameCase> { };

TEST_P(CommissionTypeRead, TakesOnlyTheExactWireNames)
{
    const WireNameCase &c = GetParam();
    const auto json = nlohmann::ordered_json::parse(c.json);
    // If the read throws, the assignment inside the lambda is skipped and this stays empty, which
    // is what the refused row expects.
    std::optional<CommissionType> read;
    EXPECT_EQ(outcomeOf([&] {
        read = jsonio::readOptionalEnum(json, "commission_type", kCommissionTypeNames);
    }),
        c.outcome);
    EXPECT_EQ(read, c.expected);
}

// Null and a missing key both read as no value without an error, while "Inclusive" is refused. All
// three leave the value empty, so only the outcome column tells them apart.
INSTANTIATE_TEST_SUITE_P(Json, CommissionTypeRead,
    testing::Values(WireNameCase { "inclusive", R"({"commission_type":"inclusive"})",
                        CommissionType::Inclusive, Outcome::Value },
        WireNameCase { "deductive", R"({"commission_type":"deductive"})", CommissionType::Deductive,
            Outcome::Value },
        WireNameCase { "null", R"({"commission_type":null})", std::nullopt, Outcome::Value },
        WireNameCase { "absent", R"({})", std::nullopt, Outcome::Value },
        WireNameCase {
            "otherCase", R"({"commission_type":"Inclusive"})", std::nullopt, Outcome::Argument }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
