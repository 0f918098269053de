#include "presentation/features/settings/payments/methods/payment_method_changes.h"

#include "presentation/common/payments/methods/payment_methods_notifier.h"

#include "../../../common/payments/payment_fixture.h"

#include "support/wait.h"

#include "state/container.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace paymentmethodchangestest {

using paymentfixture::Json;

struct FormCase {
    const char *name;
    PaymentMethodFormValues saved;
    // What the update sends; none when it sends nothing at all.
    const char *body;
};

class MethodFormSaves : public paymentfixture::PaymentViewTest,
                        public testing::WithParamInterface<FormCase> { };

// The stored "Check", with an icon of an older version and a tie to Stripe, edited in the form.
PaymentMethod storedCheck()
{
    PaymentMethod check;
    check.id = u"7"_s;
    check.name = u"Check"_s;
    check.icon = u"cheque_scan"_s;
    check.paymentGatewayId = u"stripe"_s;
    return check;
}

// A save from the method form sends what the user changed, and only that: an icon or gateway
// the form could not show stays as stored unless the user chose another.
TEST_P(MethodFormSaves, SendOnlyWhatTheUserChanged)
{
    const FormCase &c = GetParam();
    answer("PATCH", u"/payment-methods/7"_s, Json { { "id", "7" }, { "name", "Check" } });
    const PaymentMethodChanges changes = methodChangesOf(storedCheck(), c.saved);
    if (!c.body) {
        EXPECT_TRUE(changesNothing(changes));
        return;
    }
    ASSERT_FALSE(changesNothing(changes));
    const auto notifier = container.notifier(paymentMethodsProvider);
    testsupport::awaitTask(notifier->updateMethod(u"7"_s, changes));
    ASSERT_EQ(countOf("PATCH", u"/payment-methods/7"_s), 1);
    EXPECT_EQ(Json::parse(server.requests().constLast().body), Json::parse(c.body));
}

INSTANTIATE_TEST_SUITE_P(Form, MethodFormSaves,
    testing::Values(
        FormCase { "untouched", { u"Check"_s, u"cheque_scan"_s, u"stripe"_s }, nullptr },
        FormCase {
            "renamed", { u"Cheque"_s, u"cheque_scan"_s, u"stripe"_s }, R"({"name":"Cheque"})" },
        FormCase { "anIconChosen", { u"Check"_s, u"receipt_long"_s, u"stripe"_s },
            R"({"icon":"receipt_long"})" },
        FormCase {
            "theIconCleared", { u"Check"_s, std::nullopt, u"stripe"_s }, R"({"icon":null})" },
        FormCase { "untiedWithNone", { u"Check"_s, u"cheque_scan"_s, std::nullopt },
            R"({"payment_gateway_id":null})" },
        FormCase { "tiedToAnother", { u"Cheque"_s, u"fact_check"_s, u"helcim"_s },
            R"({"name":"Cheque","icon":"fact_check","payment_gateway_id":"helcim"})" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace paymentmethodchangestest
