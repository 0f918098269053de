#include "presentation/features/clients/client_page/client_payment_methods_provider.h"

#include "core/network/backend_resources.h"
#include "data/repositories/accounting/qb_payments_repository.h"
#include "data/repositories/accounting/qb_payments_repository_provider.h"

QCoro::Task<QList<QbPaymentToken>> loadClientPaymentMethods(state::Ref &ref, QString clientId)
{
    ref.reads({ backendresource::paymentMethods });
    const auto repository = ref.watch(qbPaymentsRepositoryProvider);
    co_return co_await repository->getPaymentMethods(clientId);
}

QCoro::Task<QList<PaymentGatewayInfo>> loadAvailableCardGateways(state::Ref &ref)
{
    const auto repository = ref.watch(qbPaymentsRepositoryProvider);
    co_return co_await repository->getAvailableGateways();
}
