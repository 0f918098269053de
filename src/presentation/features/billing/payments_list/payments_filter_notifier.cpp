/*
 * Changes the filter by copying the current state, altering the fields concerned and handing the
 * copy to setState(). The other conditions and the sort thus survive each setter; clearAll() alone
 * starts from a default filter.
 */
#include "presentation/features/billing/payments_list/payments_filter_notifier.h"

void PaymentsFilterNotifier::setSearch(std::optional<QString> search)
{
    PaymentsFilter next = state();
    // An emptied search box is stored as absent, so the filter compares equal to one that was
    // never searched.
    next.search = search && !search->isEmpty() ? search : std::nullopt;
    setState(std::move(next));
}

void PaymentsFilterNotifier::setDateRange(std::optional<QDate> start, std::optional<QDate> end)
{
    PaymentsFilter next = state();
    next.dateFrom = start;
    next.dateTo = end;
    setState(std::move(next));
}

void PaymentsFilterNotifier::setAmountRange(
    std::optional<double> minimum, std::optional<double> maximum)
{
    PaymentsFilter next = state();
    next.minAmount = minimum;
    next.maxAmount = maximum;
    setState(std::move(next));
}

void PaymentsFilterNotifier::setSortBy(PaymentsSortBy sortBy)
{
    PaymentsFilter next = state();
    next.sortBy = sortBy;
    setState(std::move(next));
}

void PaymentsFilterNotifier::setSortAscending(bool ascending)
{
    PaymentsFilter next = state();
    next.sortAscending = ascending;
    setState(std::move(next));
}

void PaymentsFilterNotifier::clearAll()
{
    setState({});
}
