/*
 * Fetches the company's payments status and decides from it whether cards can be taken. The status
 * is declared as depending on both the QuickBooks connection and the payment gateways, so a change
 * to either reloads it.
 */
#include "presentation/common/payments/cards/qb_payments_status_provider.h"

#include "core/network/backend_resources.h"
#include "core/utils/debug_log.h"
#include "data/repositories/accounting/qb_payments_repository.h"
#include "data/repositories/accounting/qb_payments_repository_provider.h"

using namespace Qt::StringLiterals;

bool canProcessCardPayments(const QbPaymentsStatus &status)
{
    // All three must hold: a live connection with payments enabled but the scope not granted still
    // gives false.
    return status.paymentsEnabled && status.paymentsScopeGranted && status.isConnected;
}

QCoro::Task<QbPaymentsStatus> loadQbPaymentsStatus(state::Ref &ref)
{
    ref.reads({ backendresource::quickBooksConnection, backendresource::paymentGateways });
    const auto repository = ref.watch(qbPaymentsRepositoryProvider);
    debugLog(u"QB Payments: Fetching payments status"_s);
    try {
        auto fetching = repository->getPaymentsStatus();
        const QbPaymentsStatus status = co_await std::move(fetching);
        debugLog(u"QB Payments: Status fetched - canProcess: "_s
            + (canProcessCardPayments(status) ? u"true"_s : u"false"_s));
        co_return status;
    } catch (...) {
        debugLog(u"QB Payments: Error fetching status"_s);
        // The handler only adds a log line; without the rethrow the provider would not see the
        // failure.
        throw;
    }
}
