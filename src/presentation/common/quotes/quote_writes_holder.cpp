/*
 * Forwards quote writes to the repository and hands back its answer. Each method looks the
 * repository up when called, moves its arguments into the request and awaits it. Nothing is caught
 * or stored, so an exception reaches the caller through the awaited task.
 */
#include "presentation/common/quotes/quote_writes_holder.h"

#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.

QCoro::Task<Order> QuoteWritesHolder::createOrderFromQuote(QString quoteId, OrderFromQuote terms)
{
    // Looked up with `read`, not watched: a write needs the repository once, at the moment of the
    // call.
    const auto repository = read(crmRepositoryProvider);
    // The arguments are moved from here on, so nothing after this line may use them.
    auto creating = repository->createOrderFromQuote(std::move(quoteId), std::move(terms));
    co_return co_await std::move(creating);
}

QCoro::Task<> QuoteWritesHolder::deleteQuote(QString quoteId)
{
    const auto repository = read(crmRepositoryProvider);
    auto deleting = repository->deleteQuote(std::move(quoteId));
    // There is no result to return: finishing without an exception is the only sign of success.
    co_await std::move(deleting);
}

QCoro::Task<Quote> QuoteWritesHolder::updateQuote(QString quoteId, QuoteChanges changes)
{
    const auto repository = read(crmRepositoryProvider);
    auto updating = repository->updateQuote(std::move(quoteId), std::move(changes));
    // Returns the quote the repository answers with, not one assembled from `changes`.
    co_return co_await std::move(updating);
}

QCoro::Task<QString> QuoteWritesHolder::shareQuotePdf(QString quoteId, QuotePdfShare share)
{
    const auto repository = read(crmRepositoryProvider);
    auto sharing = repository->shareQuotePdf(std::move(quoteId), std::move(share));
    co_return co_await std::move(sharing);
}

QCoro::Task<QString> QuoteWritesHolder::quoteApprovalLink(QString quoteId)
{
    const auto repository = read(crmRepositoryProvider);
    auto asking = repository->getQuoteAcceptLink(std::move(quoteId));
    co_return co_await std::move(asking);
}
