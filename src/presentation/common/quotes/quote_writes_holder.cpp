#include "presentation/common/quotes/quote_writes_holder.h"

#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.

QCoro::Task<Order> QuoteWritesHolder::createOrderFromQuote(QString quoteId, OrderFromQuote terms)
{
    const auto repository = read(crmRepositoryProvider);
    auto creating = repository->createOrderFromQuote(std::move(quoteId), std::move(terms));
    co_return co_await std::move(creating);
}

QCoro::Task<> QuoteWritesHolder::deleteQuote(QString quoteId)
{
    const auto repository = read(crmRepositoryProvider);
    auto deleting = repository->deleteQuote(std::move(quoteId));
    co_await std::move(deleting);
}
