/*
 * Each filter setter copies the current state, changes its own fields and passes the copy to
 * setState, so the other criteria stay as they were. The set of pending deletions is changed by
 * copy in the same way.
 */
#include "presentation/common/invoices/invoices_filter_notifier.h"

// Kept: no reads(...): the filter, the search and the pending deletions are the user's own
// choices, read from no backend.

void InvoicesFilterNotifier::setSearch(std::optional<QString> search)
{
    InvoicesFilter next = state();
    // Filters compare field by field, so an empty string kept here would make a filter differ from
    // one with no search.
    next.search = search && !search->isEmpty() ? std::move(search) : std::nullopt;
    setState(std::move(next));
}

void InvoicesFilterNotifier::setSalesperson(std::optional<QString> salesperson)
{
    InvoicesFilter next = state();
    next.salesperson = std::move(salesperson);
    setState(std::move(next));
}

void InvoicesFilterNotifier::setAmountRange(
    std::optional<double> minimum, std::optional<double> maximum)
{
    InvoicesFilter next = state();
    // Both bounds are replaced together: passing only a minimum drops a maximum set earlier.
    next.minAmount = minimum;
    next.maxAmount = maximum;
    setState(std::move(next));
}

void InvoicesFilterNotifier::setDateRange(
    std::optional<QDateTime> start, std::optional<QDateTime> end)
{
    InvoicesFilter next = state();
    next.dateFrom = std::move(start);
    next.dateTo = std::move(end);
    setState(std::move(next));
}

void InvoicesFilterNotifier::setSortBy(InvoicesSortBy sortBy)
{
    InvoicesFilter next = state();
    next.sortBy = sortBy;
    setState(std::move(next));
}

void InvoicesFilterNotifier::setSortAscending(bool ascending)
{
    InvoicesFilter next = state();
    next.sortAscending = ascending;
    setState(std::move(next));
}

void InvoicesFilterNotifier::clearAll()
{
    setState(InvoicesFilter {});
}

QSet<QString> PendingInvoiceDeletionsNotifier::mark(const QString &invoiceId)
{
    QSet<QString> next = state();
    // Marking an id twice leaves one entry, so a single unmark clears it.
    next.insert(invoiceId);
    setState(next);
    return next;
}

void PendingInvoiceDeletionsNotifier::unmark(const QString &invoiceId)
{
    // An id that is not in the set leaves the state alone, without a setState call.
    if (!state().contains(invoiceId))
        return;
    QSet<QString> next = state();
    next.remove(invoiceId);
    setState(std::move(next));
}
