/*
 * Fetches the card gateways through the payments repository, declaring both the gateways and the
 * QuickBooks connection as read so that a change to either reloads the list.
 */
#include "presentation/common/payments/cards/payment_gateways_provider.h"

#include "core/network/backend_resources.h"
#include "data/repositories/accounting/qb_payments_repository.h"
#include "data/repositories/accounting/qb_payments_repository_provider.h"

QCoro::Task<QList<PaymentGatewayInfo>> loadAvailableCardGateways(state::Ref &ref)
{
    ref.reads({ backendresource::paymentGateways, backendresource::quickBooksConnection });
    const auto repository = ref.watch(qbPaymentsRepositoryProvider);
    co_return co_await repository->getAvailableGateways();
}
