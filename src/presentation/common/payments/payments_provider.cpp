/*
 * Loads one payment, a list of payments or the payment figures through the billing datasource.
 * Each loader first names the payments resource it reads, which ties it to the change notices that
 * payment writes send, and then awaits a single call.
 */
#include "presentation/common/payments/payments_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/billing/billing_datasource.h"
#include "data/datasources/billing/billing_datasource_provider.h"

QCoro::Task<Payment> loadPayment(state::Ref &ref, QString paymentId)
{
    ref.reads({ backendresource::payments });
    const auto billing = ref.watch(billingDatasourceProvider);
    auto reading = billing->getPayment(std::move(paymentId));
    co_return co_await std::move(reading);
}

QCoro::Task<QList<Payment>> loadPayments(state::Ref &ref, QString status)
{
    ref.reads({ backendresource::payments });
    const auto billing = ref.watch(billingDatasourceProvider);
    BillingDatasource::PaymentFilter filter;
    // An empty status leaves the filter unset, which asks for payments in every status, instead of
    // filtering by an empty text.
    if (!status.isEmpty())
        filter.status = std::move(status);
    auto reading = billing->getEveryPayment(std::move(filter));
    co_return co_await std::move(reading);
}

QCoro::Task<nlohmann::ordered_json> loadPaymentStats(state::Ref &ref)
{
    ref.reads({ backendresource::payments });
    const auto billing = ref.watch(billingDatasourceProvider);
    auto reading = billing->getPaymentStats();
    co_return co_await std::move(reading);
}
