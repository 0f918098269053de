#include "presentation/common/payments/methods/payment_methods_notifier.h"

#include "payment_fixture.h"

#include "support/wait.h"

#include "state/container.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace paymentsettingsprovidertest {

using paymentfixture::Json;

struct NoticeCase {
    const char *name;
    const char *method;
    QString path;
    int gatewayReads;
    int methodReads;
};

class PaymentSettingsReload : public paymentfixture::PaymentViewTest,
                              public testing::WithParamInterface<NoticeCase> { };

// The methods and the gateways are shown by pickers and fee notices that never reload by hand:
// a write's change notice must reach the readers of what it changed, and leave the others alone.
TEST_P(PaymentSettingsReload, AChangeNoticeReloadsTheReadersOfWhatItChanged)
{
    const NoticeCase &c = GetParam();
    answer("GET", u"/payment-gateways"_s, Json::array());
    answer("GET", u"/payment-methods"_s,
        Json::array(
            { { { "id", "1" }, { "name", "Cash" }, { "is_active", true }, { "sequence", 1 } } }));
    const auto shown = container.listen(paymentMethodsListProvider, [](auto, auto) {});
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return container.read(paymentMethodsListProvider).hasValue(); }));
    server.script(c.method, u"/api/v1"_s + c.path,
        testsupport::ScriptedReply::json(
            200, Json { { "success", true }, { "data", Json::object() } }));
    ASSERT_EQ(send({ .method = c.method, .path = c.path }), 200);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return countOf("GET", u"/payment-gateways"_s) == c.gatewayReads
            && countOf("GET", u"/payment-methods"_s) == c.methodReads
            && container.read(paymentMethodsListProvider).hasValue();
    }));
    testsupport::runQueuedWork();
    EXPECT_EQ(countOf("GET", u"/payment-gateways"_s), c.gatewayReads);
    EXPECT_EQ(countOf("GET", u"/payment-methods"_s), c.methodReads);
}

INSTANTIATE_TEST_SUITE_P(Notices, PaymentSettingsReload,
    testing::Values(
        // The methods follow the gateways: a gateway turned off takes its card method along.
        NoticeCase { "gatewayChanged", "PUT", u"/payment-gateways/stripe"_s, 2, 2 },
        NoticeCase { "gatewayTested", "POST", u"/payment-gateways/stripe/test"_s, 1, 1 },
        NoticeCase { "methodChanged", "PUT", u"/payment-methods/1"_s, 1, 2 },
        // A client's saved cards are not the company's methods.
        NoticeCase { "clientCardRemoved", "DELETE", u"/quickbooks/payments/methods/5"_s, 1, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace paymentsettingsprovidertest
