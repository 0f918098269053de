/*
 * Fetches one client's saved payment methods through the payments repository, declaring them as
 * read so that a saved-card change reloads them; the id is taken by value and stays valid while
 * the request is awaited.
 */
#include "presentation/common/payments/cards/qb_payment_methods_provider.h"

#include "core/network/backend_resources.h"
#include "core/utils/debug_log.h"
#include "data/repositories/accounting/qb_payments_repository.h"
#include "data/repositories/accounting/qb_payments_repository_provider.h"

using namespace Qt::StringLiterals;

QCoro::Task<QList<QbPaymentToken>> loadClientPaymentMethods(state::Ref &ref, QString clientId)
{
    ref.reads({ backendresource::paymentMethods });
    const auto repository = ref.watch(qbPaymentsRepositoryProvider);
    debugLog(u"QB Payments: Fetching payment methods for client "_s + clientId);
    co_return co_await repository->getPaymentMethods(clientId);
}
