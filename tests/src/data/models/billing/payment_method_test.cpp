/*
 * Checks how a PaymentMethod is read from JSON and written back. Each read case pairs a JSON text
 * with the outcome it must end in, and the cases that yield a record also carry checks on its
 * fields. Writing is covered by one round trip at the end.
 */
#include "data/models/billing/payment_method.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace paymentmethodtest {

class PaymentMethodRead : public testing::TestWithParam<ReadCase<PaymentMethod>> { };

TEST_P(PaymentMethodRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, PaymentMethodRead,
    testing::Values(ReadCase<PaymentMethod> { "minimal", R"({"name":"Cash"})", Outcome::Value,
                        [](const PaymentMethod &m) {
                            // A missing id does not fail the read. It becomes the four-letter text
                            // "null", so a test for an empty id would not catch it.
                            EXPECT_EQ(m.id, u"null"_s);
                            EXPECT_TRUE(m.isActive);
                            EXPECT_EQ(m.sequence, 0);
                            EXPECT_FALSE(m.paymentGatewayId);
                        } },
        ReadCase<PaymentMethod> { "numberIds",
            R"({"id":5,"company_id":2,"name":"Card","payment_gateway_id":9})", Outcome::Value,
            [](const PaymentMethod &m) {
                // Ids given as JSON numbers become text, so 5 is read as "5". The icon field is
                // stricter: the number 1 there ends in Type.
                EXPECT_EQ(m.id, u"5"_s);
                EXPECT_EQ(m.companyId, u"2"_s);
                EXPECT_EQ(m.paymentGatewayId, u"9"_s);
            } },
        ReadCase<PaymentMethod> { "nameMissing", R"({"id":"m"})", Outcome::Missing },
        ReadCase<PaymentMethod> { "iconNumber", R"({"name":"Cash","icon":1})", Outcome::Type },
        ReadCase<PaymentMethod> {
            "createdNotIso", R"({"name":"Cash","created_at":"today"})", Outcome::Format }),
    CaseName());

TEST(PaymentMethod, WritesEveryKeyAndReadsBackEqual)
{
    // One date is set and the other is null, so both forms pass through the trip.
    expectRoundTrip<PaymentMethod>(R"({"id":"m","company_id":"c","name":"Card","icon":"card",
        "sequence":2,"is_active":false,"payment_gateway_id":"g","gateway_name":"Stripe",
        "created_at":"2024-01-01T00:00:00.000Z","updated_at":null})");
}

} // namespace paymentmethodtest
