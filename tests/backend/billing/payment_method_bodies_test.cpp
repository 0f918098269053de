/*
 * Sends literal JSON bodies to the payment-method routes, with one table row per request. The base
 * class runs a row, and value() supplies the id of a real method where the row writes "{method}".
 * The last field of a row is the member a refusal has to name, or null where the body is to be
 * accepted.
 */
#include "shop_body_table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;

namespace paymentmethodbodiestest {

class PaymentMethodBodies : public salestest::ShopBodyTable<PaymentMethodBodies> {
protected:
    QString value(const QString &name) override
    {
        // The rows use no placeholder but "{method}", so a mistyped one fails here instead of
        // passing as the id of a method.
        EXPECT_EQ(name, u"method");
        return salestest::idOf(shop->backend.json(
            "POST", u"/payment-methods"_s, Json { { "name", "Check" } }, shop->ann));
    }
};

TEST_P(PaymentMethodBodies, AreTakenAsTheShopWritesThemOrRefusedNamingTheMember)
{
    expectAnswer();
}

// Refused rows differ from good ones by one member, so the name in the answer is unambiguous: 5 is
// accepted as a sequence, while -1 and 1.5 are refused as "sequence". A member the route does not
// take, like "fee", is refused too.
INSTANTIATE_TEST_SUITE_P(Backend, PaymentMethodBodies,
    testing::Values(BodyCase { "AMethodOfNoGateway", "POST", "/payment-methods",
                        R"({"name":"Cartão de crédito","icon":"credit_card","is_active":true,
                "sequence":2,"payment_gateway_id":null})",
                        nullptr },
        BodyCase { "AGatewayNotConfigured", "POST", "/payment-methods",
            R"({"name":"Cartão","payment_gateway_id":"quickbooks"})", "payment_gateway_id" },
        BodyCase { "AnOrderAsText", "POST", "/payment-methods/reorder",
            R"({"method_ids":"{method}"})", "method_ids" },
        BodyCase { "AnOrderWithAPlace", "POST", "/payment-methods/reorder",
            R"({"method_ids":["{method}"],"sequence":0})", "sequence" },
        BodyCase { "AResetWithABody", "POST", "/payment-methods/reset-defaults", R"({"keep":true})",
            "keep" },
        BodyCase {
            "SwitchedOff", "PUT", "/payment-methods/{method}", R"({"is_active":false})", nullptr },
        BodyCase {
            "MovedDown", "PATCH", "/payment-methods/{method}", R"({"sequence":5})", nullptr },
        BodyCase { "ANameThatIsAList", "POST", "/payment-methods", R"({"name":["Cash"]})", "name" },
        BodyCase { "ASequenceBelowZero", "PUT", "/payment-methods/{method}", R"({"sequence":-1})",
            "sequence" },
        BodyCase { "ASequenceWithAFraction", "POST", "/payment-methods",
            R"({"name":"Pix","sequence":1.5})", "sequence" },
        BodyCase { "AFeeOfItsOwn", "POST", "/payment-methods", R"({"name":"Pix","fee":2})", "fee" },
        BodyCase {
            "DeletedWithABody", "DELETE", "/payment-methods/{method}", R"({"name":"x"})", "name" }),
    backendtest::bodyCaseName);

} // namespace paymentmethodbodiestest
