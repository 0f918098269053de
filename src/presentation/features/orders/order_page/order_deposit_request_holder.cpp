#include "presentation/features/orders/order_page/order_deposit_request_holder.h"

#include "data/repositories/projects/crm_repository_provider.h"

// Kept: no reads(...): the holder's state is nothing read; the sending is logged through the
// change notice its path sends.

QCoro::Task<nlohmann::ordered_json> OrderDepositRequests::preview(QString quoteId)
{
    const auto repository = read(crmRepositoryProvider);
    co_return co_await repository->depositRequestPreview(std::move(quoteId));
}

QCoro::Task<> OrderDepositRequests::send(QString quoteId, QStringList copies, QString email)
{
    const auto repository = read(crmRepositoryProvider);
    co_await repository->sendDepositRequest(
        std::move(quoteId), std::move(copies), std::move(email));
}
