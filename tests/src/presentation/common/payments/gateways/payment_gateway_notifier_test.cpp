/*
 * Drives the gateway notifier's writes and its connection test against scripted replies. One test
 * follows a refused update through the exception, the provider's state and the captured log, then
 * lets a later write succeed. The other checks that a failed connection test comes back as an
 * empty answer and leaves the provider's state without an error.
 */
#include "presentation/common/payments/gateways/payment_gateway_notifier.h"

#include "core/errors/app_exception.h"

#include "../payment_fixture.h"

#include "support/log_capture.h"
#include "support/wait.h"

#include "state/container.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace paymentgatewaynotifiertest {

using paymentfixture::Json;

class PaymentGatewayWrites : public paymentfixture::PaymentViewTest {
protected:
    std::shared_ptr<PaymentGatewayNotifier> notifier()
    {
        return container.notifier(paymentGatewayNotifierProvider);
    }

    // The debug lines written so far that start with `start`.
    static QStringList linesStarting(const QString &start)
    {
        // `start` goes into the pattern unescaped, so it must hold no regular expression
        // metacharacters. The anchor leaves out lines that merely mention the text further on.
        return testsupport::LogCapture::lines().filter(QRegularExpression(u"^"_s + start));
    }

    // Built with the fixture, so capturing is under way before a test sends its first request.
    testsupport::LogCapture log;
    const std::string secret = "sk_live_51HqLyjWDarjtT1zdp7dc";
};

// Bodies carry the keys, and a refusal may echo them: the debug line and the failure the page
// shows hold the failure's words with the key taken out.
TEST_F(PaymentGatewayWrites, ARefusedWriteIsThrownAndLoggedWithoutItsKeys)
{
    const auto holder = container.listen(paymentGatewayNotifierProvider, [](auto, auto) {});
    // The reply repeats the same key that the body sends, so the key could reach the log from
    // either direction.
    refuse("PUT", u"/payment-gateways/stripe"_s, 422,
        ("The secret key " + secret + " was refused by Stripe").c_str());
    const Json body { { "credentials", { { "secret_key", secret } } }, { "is_active", true } };
    EXPECT_THROW(
        testsupport::awaitTask(notifier()->updateGateway(u"stripe"_s, body)), AppException);
    EXPECT_TRUE(container.read(paymentGatewayNotifierProvider).hasError());
    const QString written = log.lines().join(u'\n');
    EXPECT_FALSE(written.contains(QString::fromStdString(secret))) << written.toStdString();
#ifndef NDEBUG // release builds write no debug lines
    // Exactly one line is expected, and it must keep the rest of the server's sentence: dropping
    // the whole message would fail here.
    const QStringList lines = linesStarting(u"Error updating gateway: "_s);
    ASSERT_EQ(lines.size(), 1) << written.toStdString();
    EXPECT_TRUE(lines.first().contains(u"was refused by Stripe"_s)) << lines.first().toStdString();
#endif

    // The same body now succeeds by another method, and the error left by the refused write must
    // be gone from the state.
    answer("POST", u"/payment-gateways/stripe"_s, Json::object());
    testsupport::awaitTask(notifier()->configureGateway(u"stripe"_s, body));
    const auto state = container.read(paymentGatewayNotifierProvider);
    EXPECT_TRUE(state.hasValue() && !state.hasError() && !state.isLoading());
}

TEST_F(PaymentGatewayWrites, AFailedTestAnswersNothingAndLeavesTheWritesState)
{
    const auto holder = container.listen(paymentGatewayNotifierProvider, [](auto, auto) {});
    refuse("POST", u"/payment-gateways/helcim/test"_s, 500, "Gateway unreachable");
    // Unlike a refused write, the 500 must not throw out of the awaited task: the empty optional
    // is how the caller learns of it.
    const std::optional<Json> answer = testsupport::awaitTask(notifier()->testGateway(
        u"helcim"_s, Json { { "api_token", "aB3dE5gH7jK9" } }, u"sandbox"_s));
    EXPECT_FALSE(answer.has_value());
#ifndef NDEBUG // release builds write no debug lines
    EXPECT_EQ(linesStarting(u"Error testing gateway: "_s).size(), 1);
#endif
    EXPECT_FALSE(container.read(paymentGatewayNotifierProvider).hasError());
    EXPECT_EQ(countOf("GET", u"/payment-gateways"_s), 0) << "a test reloads no list";
}

} // namespace paymentgatewaynotifiertest
