/*
 * Passes the reads and writes of a client's stored payment methods on to the payments repository.
 * The two loaders obtain the repository with `watch`, while each write takes it with `read` at the
 * moment of the call. The writes return no data, so a caller learns of success by the task ending
 * without an exception.
 */
#include "presentation/features/clients/client_page/client_payment_methods_provider.h"

#include "core/errors/app_exception.h"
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

QCoro::Task<> ClientPaymentMethodWrites::saveCard(
    QString clientId, PaymentCard card, bool setAsDefault, std::optional<QString> gateway)
{
    const auto repository = read(qbPaymentsRepositoryProvider);
    // The wait belongs inside the `try`: a failure within the repository's coroutine is rethrown
    // at `co_await`, not at the call that creates the task. Only a `QbTokenizeException` is turned
    // into an `AppException`; other exceptions pass through unchanged.
    try {
        auto saving = repository->saveCardDirect(
            std::move(clientId), std::move(card), setAsDefault, std::move(gateway));
        co_await std::move(saving);
    } catch (const QbTokenizeException &refused) {
        // The payments service's refusal is already worded for the user.
        throw AppException(refused.message());
    }
}

QCoro::Task<> ClientPaymentMethodWrites::makeDefault(QString paymentTokenId)
{
    const auto repository = read(qbPaymentsRepositoryProvider);
    auto setting = repository->setDefaultPaymentMethod(std::move(paymentTokenId));
    co_await std::move(setting);
}

QCoro::Task<> ClientPaymentMethodWrites::remove(QString paymentTokenId)
{
    const auto repository = read(qbPaymentsRepositoryProvider);
    auto removing = repository->deletePaymentMethod(std::move(paymentTokenId));
    co_await std::move(removing);
}
