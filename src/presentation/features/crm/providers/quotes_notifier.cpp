/*
 * Loads the quotes, narrowed by project, status and client-side filters, and passes creation,
 * changes and deletion to the repository. The list follows each write differently: creation starts
 * a reload without waiting, an update waits for the reload, and a deletion edits the list at once
 * and puts it back on failure. Filters are stored in members and take effect when invalidation
 * makes build run again.
 */
#include "presentation/features/crm/providers/quotes_notifier.h"

#include "core/errors/failure_log.h"
#include "core/tasks/next_turn.h"
#include "core/utils/provider_future.h"
#include "core/utils/provider_registry.h"
#include "data/repositories/projects/crm_repository_provider.h"
#include "presentation/common/quotes/quote_lookups_provider.h"

#include <QDebug>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kQuotesRegistration(u"quotesProvider"_s, quotesProvider);

// Keeps the order of the remaining quotes; an id that is not in the list gives an equal copy.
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
    const auto repository = read(crmRepositoryProvider);
    QuoteFilters filters;
    // Project and status narrow the request itself; applyQuoteClientFilters then works on the
    // quotes that came back.
    filters.projectId = _projectId;
    filters.status = _filter.status;
    const QuoteList list = co_await repository->getQuotes(filters);
    // The filter held when the answer arrives.
    co_return applyQuoteClientFilters(list.quotes, _filter);
}

void QuotesNotifier::setFilters(QuotesFilter filter, std::optional<QString> projectId)
{
    _filter = std::move(filter);
    _projectId = std::move(projectId);
    // While unmounted, only the values are stored; build reads them when it runs.
    if (mounted())
        ref().container().invalidate(quotesProvider);
}

void QuotesNotifier::startReload()
{
    // Kept: the list follows its own creations by reloading (its deletions edit it in place).
    invalidateSelf();
}

QCoro::Task<> QuotesNotifier::reload()
{
    // A write forgets the shared client's remembered reads on the next turn; reading before
    // that would bring back the list from before the write.
    co_await nextTurn();
    if (!mounted())
        co_return;
    // Taken while still mounted; the rest of the method needs no member of the notifier.
    state::Container &container = ref().container();
    container.invalidate(quotesProvider);
    try {
        co_await readProviderFuture(container, quotesProvider);
    } catch (...) {
        // The failed reload is the list's error state.
        logIgnoredFailure(u"Reloading quotes"_s, std::current_exception());
    }
}

QCoro::Task<Quote> QuotesNotifier::createQuote(QuoteDraft draft)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const Quote created = co_await repository->createQuote(std::move(draft));
        startReload();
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
        // The caller gets its quote only after the list was read again. A failed read ends inside
        // reload and does not reach the catch below, since the update itself succeeded.
        co_await reload();
        co_return updated;
    } catch (...) {
        qDebug().noquote() << u"Error updating quote: "_s
                + describeFailure(std::current_exception());
        throw;
    }
}

QCoro::Task<ApiActionResult> QuotesNotifier::deleteQuote(QString quoteId)
{
    // The whole state from before the edit, kept to undo it. Deleting B from A, B, C shows A, C at
    // once; if the request fails, A, B, C is back in its old order.
    const state::AsyncValue<QList<Quote>> previous = state();
    // Without a list there is nothing to edit, but the deletion is still sent.
    if (previous.hasValue())
        setData(withoutQuote(previous.value(), quoteId));
    try {
        const auto repository = read(crmRepositoryProvider);
        co_await repository->deleteQuote(quoteId);
        co_return ApiActionResult::ok();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        qDebug().noquote() << u"Error deleting quote: "_s + describeFailure(failure);
        if (mounted())
            setState(previous);
        // The failure is returned, not thrown as in createQuote and updateQuote, so the caller
        // must look at the result.
        co_return ApiActionResult::failed(failure);
    }
}
