/*
 * Checks that PaymentGatewayInfo reads a gateway and its display name from JSON and refuses
 * records that lack the name or hold wrong types. Each case names a JSON text and its expected
 * outcome, and runReadCase does the comparing.
 */
#include "data/models/billing/payment_gateway_info.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace paymentgatewayinfotest {

class PaymentGatewayInfoRead : public testing::TestWithParam<ReadCase<PaymentGatewayInfo>> { };

TEST_P(PaymentGatewayInfoRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The icon may be null but not a number, so its type is checked even though no case looks at its
// value. A bare 7 ends in Type, not Missing: the record must be an object before its keys matter.
INSTANTIATE_TEST_SUITE_P(Json, PaymentGatewayInfoRead,
    testing::Values(
        ReadCase<PaymentGatewayInfo> { "withIcon",
            R"({"gateway":"stripe","display_name":"Stripe","icon":"card"})", Outcome::Value,
            [](const PaymentGatewayInfo &g) {
                EXPECT_EQ(g.gateway, u"stripe"_s);
                EXPECT_EQ(g.displayName, u"Stripe"_s);
            } },
        ReadCase<PaymentGatewayInfo> { "nullIcon",
            R"({"gateway":"quickbooks","display_name":"QuickBooks","icon":null})", Outcome::Value },
        ReadCase<PaymentGatewayInfo> {
            "iconNotAText", R"({"gateway":"a","display_name":"A","icon":3})", Outcome::Type },
        ReadCase<PaymentGatewayInfo> { "nameMissing", R"({"gateway":"a"})", Outcome::Missing },
        ReadCase<PaymentGatewayInfo> { "notAnObject", "7", Outcome::Type }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace paymentgatewayinfotest
