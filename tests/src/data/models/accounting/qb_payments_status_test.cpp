/*
 * Tests reading the payments status from JSON. Absent and null keys must both give the default
 * object, while a value of the wrong JSON type must fail instead of being converted.
 */
#include "data/models/accounting/qb_payments_status.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qbpaymentsstatustest {

class QbPaymentsStatusRead : public testing::TestWithParam<ReadCase<QbPaymentsStatus>> { };

TEST_P(QbPaymentsStatusRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Flags are strict: "yes" is not taken as true, and the number 7 is not turned into URL text. An
// empty array is refused too, though an empty object is valid.
INSTANTIATE_TEST_SUITE_P(Json, QbPaymentsStatusRead,
    testing::Values(ReadCase<QbPaymentsStatus> { "nothingGivenIsNotAvailable", "{}", Outcome::Value,
                        [](const QbPaymentsStatus &s) {
                            // Comparing with a default-constructed status covers its compared
                            // fields at once, so JSON defaults and C++ initialisers have to stay
                            // in step. The URL is checked separately as an optional without a
                            // value.
                            EXPECT_EQ(s, QbPaymentsStatus {});
                            EXPECT_FALSE(s.tokensUrl.has_value());
                        } },
        ReadCase<QbPaymentsStatus> { "everythingGiven",
            R"({"payments_enabled":true,"payments_scope_granted":true,"is_connected":true,"needs_reauthorization":true,"tokens_url":"https://tokens.test/v4"})",
            Outcome::Value,
            [](const QbPaymentsStatus &s) {
                // The four flags are joined with &&, so one flag that was read wrongly fails the
                // whole check.
                EXPECT_TRUE(s.paymentsEnabled && s.paymentsScopeGranted && s.isConnected
                    && s.needsReauthorization);
                EXPECT_EQ(s.tokensUrl, u"https://tokens.test/v4"_s);
            } },
        ReadCase<QbPaymentsStatus> { "nullsAreDefaults",
            R"({"payments_enabled":null,"tokens_url":null})", Outcome::Value,
            [](const QbPaymentsStatus &s) { EXPECT_EQ(s, QbPaymentsStatus {}); } },
        ReadCase<QbPaymentsStatus> { "flagAsText", R"({"is_connected":"yes"})", Outcome::Type },
        ReadCase<QbPaymentsStatus> { "urlAsNumber", R"({"tokens_url":7})", Outcome::Type },
        ReadCase<QbPaymentsStatus> { "notAnObject", "[]", Outcome::Type }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace qbpaymentsstatustest
