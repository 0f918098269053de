/*
 * Holds the filter as an immutable value: each setter copies the current state, replaces its own
 * criteria and publishes the copy, so the other criteria survive.
 */
#include "presentation/common/commissions/commissions_filter_notifier.h"

// Kept: no reads(...): the filter is the user's own choice, read from no backend.

void CommissionsFilterNotifier::setSearch(std::optional<QString> search)
{
    CommissionsFilter next = state();
    // Empty text is stored as no search, because the defaulted comparison would treat an empty
    // string and an absent one as different filters.
    next.search = search && !search->isEmpty() ? std::move(search) : std::nullopt;
    setState(std::move(next));
}

void CommissionsFilterNotifier::setDateRange(std::optional<QDate> start, std::optional<QDate> end)
{
    CommissionsFilter next = state();
    next.dateFrom = start;
    next.dateTo = end;
    setState(std::move(next));
}

void CommissionsFilterNotifier::setAmountRange(
    std::optional<double> minimum, std::optional<double> maximum)
{
    CommissionsFilter next = state();
    next.minAmount = minimum;
    next.maxAmount = maximum;
    setState(std::move(next));
}

void CommissionsFilterNotifier::clearAll()
{
    setState({});
}
