#include "presentation/features/quotes/quote_list/quotes_notifier.h"

#include "core/errors/failure_log.h"
#include "core/network/backend_resources.h"
#include "data/repositories/projects/crm_repository_provider.h"
#include "presentation/common/quotes/quote_lookups_provider.h"

#include <QDebug>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QList<Quote> withoutQuote(const QList<Quote> &quotes, const QString &quoteId)
{
    QList<Quote> rest;
    std::copy_if(quotes.cbegin(), quotes.cend(), std::back_inserter(rest),
        [&quoteId](const Quote &quote) { return quote.id != quoteId; });
    return rest;
}

} // namespace

QCoro::Task<QList<Quote>> QuotesNotifier::build()
{
    reads({ backendresource::quotes });
    const auto repository = read(crmRepositoryProvider);
    QuoteFilters filters;
    filters.projectId = _projectId;
    filters.status = _filter.status;
    const QuoteList list = co_await repository->getQuotes(filters);
    _truncatedAt = list.truncated ? std::optional(int(list.quotes.size())) : std::nullopt;
    // The filter held when the answer arrives.
    co_return applyQuoteClientFilters(list.quotes, _filter);
}

void QuotesNotifier::setFilters(QuotesFilter filter, std::optional<QString> projectId)
{
    _filter = std::move(filter);
    _projectId = std::move(projectId);
    // Kept: a new filter is a new query, of which no change notice tells.
    if (mounted())
        ref().container().invalidate(quotesProvider);
}

QCoro::Task<Quote> QuotesNotifier::createQuote(QuoteDraft draft)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const Quote created = co_await repository->createQuote(std::move(draft));
        co_return created;
    } catch (...) {
        qDebug().noquote() << u"Error creating quote: "_s
                + describeFailure(std::current_exception());
        throw;
    }
}

QCoro::Task<Quote> QuotesNotifier::updateQuote(QString quoteId, QuoteChanges changes)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const Quote updated = co_await repository->updateQuote(quoteId, std::move(changes));
        co_await readersSettled(backendresource::quotes);
        co_return updated;
    } catch (...) {
        qDebug().noquote() << u"Error updating quote: "_s
                + describeFailure(std::current_exception());
        throw;
    }
}

QCoro::Task<> QuotesNotifier::deleteQuote(QString quoteId)
{
    const state::AsyncValue<QList<Quote>> previous = state();
    if (previous.hasValue())
        setData(withoutQuote(previous.value(), quoteId));
    try {
        const auto repository = read(crmRepositoryProvider);
        co_await repository->deleteQuote(quoteId);
    } catch (...) {
        qDebug().noquote() << u"Error deleting quote: "_s
                + describeFailure(std::current_exception());
        if (mounted())
            setState(previous);
        throw;
    }
}
