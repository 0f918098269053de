/*
 * Loads the gateway list through the datasource and sends the requests that change or test a
 * gateway. Configuring, updating and disconnecting share one path: each takes the datasource,
 * starts its request and hands the task to write(), which puts loading, idle or error around the
 * await. A test stays off that path, so it leaves the notifier's state alone and reports a failure
 * as an empty optional.
 */
#include "presentation/common/payments/gateways/payment_gateway_notifier.h"

#include "core/errors/error_messages.h"
#include "core/network/backend_resources.h"
#include "core/utils/debug_log.h"
#include "data/datasources/billing/payment_gateway_datasource_provider.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

QCoro::Task<QList<PaymentGatewayConfig>> loadPaymentGateways(state::Ref &ref)
{
    ref.reads({ backendresource::paymentGateways });
    const auto datasource = ref.watch(paymentGatewayDatasourceProvider);
    auto fetching = datasource->getGateways();
    co_return co_await std::move(fetching);
}

QCoro::Task<PaymentGatewayActionsIdle> PaymentGatewayNotifier::build()
{
    co_return PaymentGatewayActionsIdle {};
}

QCoro::Task<> PaymentGatewayNotifier::configureGateway(QString gateway, Json body)
{
    const auto datasource = read(paymentGatewayDatasourceProvider);
    auto writing = write(datasource->configureGateway(std::move(gateway), std::move(body)),
        u"Error configuring gateway: "_s);
    co_await std::move(writing);
}

QCoro::Task<> PaymentGatewayNotifier::updateGateway(QString gateway, Json body)
{
    const auto datasource = read(paymentGatewayDatasourceProvider);
    auto writing = write(datasource->updateGateway(std::move(gateway), std::move(body)),
        u"Error updating gateway: "_s);
    co_await std::move(writing);
}

QCoro::Task<> PaymentGatewayNotifier::disconnectGateway(QString gateway)
{
    const auto datasource = read(paymentGatewayDatasourceProvider);
    auto writing = write(
        datasource->disconnectGateway(std::move(gateway)), u"Error disconnecting gateway: "_s);
    co_await std::move(writing);
}

QCoro::Task<std::optional<PaymentGatewayNotifier::Json>> PaymentGatewayNotifier::testGateway(
    QString gateway, std::optional<Json> credentials, QString environment)
{
    // Taking the datasource is inside the try too, so a failure there also ends as none rather
    // than as an exception.
    try {
        const auto datasource = read(paymentGatewayDatasourceProvider);
        auto testing = datasource->testGateway(
            std::move(gateway), std::move(credentials), std::move(environment));
        std::optional<Json> answer = co_await std::move(testing);
        co_return answer;
    } catch (...) {
        debugLog(u"Error testing gateway: "_s + friendlyErrorMessage(std::current_exception()));
        co_return std::nullopt;
    }
}

QCoro::Task<> PaymentGatewayNotifier::write(QCoro::Task<> sending, QString failureLine)
{
    // QCoro tasks start when called, so the request may already be under way here. Its failure
    // stays in the task until the await below, which is why that await has to be inside the try.
    setState(state::AsyncValue<PaymentGatewayActionsIdle>::loading());
    try {
        co_await std::move(sending);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        debugLog(failureLine + friendlyErrorMessage(failure));
        // The notifier may have gone during the await, so its state is set only while mounted. The
        // rethrow does not depend on that: the caller learns of the failure either way.
        if (mounted())
            setError(failure);
        throw;
    }
    if (mounted())
        setData(PaymentGatewayActionsIdle {});
}
