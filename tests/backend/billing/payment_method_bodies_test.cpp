#include "body_cases.h"
#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;
using salestest::SalesShop;

namespace paymentmethodbodiestest {

class PaymentMethodBodies : public testing::TestWithParam<BodyCase> { };

TEST_P(PaymentMethodBodies, AreTakenAsTheShopWritesThemOrRefusedNamingTheMember)
{
    static SalesShop *s = &salestest::keptForTheRun(std::make_unique<SalesShop>());
    expectTakenOrRefused(s->backend, s->ann, GetParam(), [](const QString &name) {
        EXPECT_EQ(name, u"method");
        return salestest::idOf(
            s->backend.json("POST", u"/payment-methods"_s, Json { { "name", "Check" } }, s->ann));
    });
}

INSTANTIATE_TEST_SUITE_P(Backend, PaymentMethodBodies,
    testing::Values(BodyCase { "AMethodOfAGateway", "POST", "/payment-methods",
                        R"({"name":"Cartão de crédito","icon":"credit_card","is_active":true,
                "sequence":2,"payment_gateway_id":"quickbooks","gateway_name":"QuickBooks"})",
                        nullptr },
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
