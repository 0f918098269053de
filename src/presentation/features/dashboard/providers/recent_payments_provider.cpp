/*
 * Reads one page of payments through the billing datasource, sorts it by payment date and keeps
 * the newest few for the dashboard.
 */
#include "presentation/features/dashboard/providers/recent_payments_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/billing/billing_datasource_provider.h"

#include <algorithm>

namespace {

constexpr int kPaymentsPage = 50;
constexpr int kPaymentsShown = 5;

} // namespace

QList<Payment> newestPayments(QList<Payment> payments, int count)
{
    // The stable sort leaves payments with equal dates in the backend's order; mid() returns the
    // whole list if it holds fewer than `count`.
    std::stable_sort(payments.begin(), payments.end(), [](const Payment &a, const Payment &b) {
        return b.paymentDate.microsecondsSinceEpoch() < a.paymentDate.microsecondsSinceEpoch();
    });
    return payments.mid(0, count);
}

QCoro::Task<QList<Payment>> loadRecentPayments(state::Ref &ref)
{
    ref.reads({ backendresource::payments });
    const auto repository = ref.watch(billingDatasourceProvider);
    co_return newestPayments(co_await repository->getPayments(kPaymentsPage), kPaymentsShown);
}
