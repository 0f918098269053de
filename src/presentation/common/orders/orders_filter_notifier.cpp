/*
 * Holds the orders filter and replaces it as a whole on each change. The setters go through
 * change(), which copies the current filter, lets the setter edit the copy and stores it with
 * setState(); clearAll() stores a fresh filter directly.
 */
#include "presentation/common/orders/orders_filter_notifier.h"

// Kept: no reads(...): the filter is the user's own choice, read from no backend.

template <typename Change> void OrdersFilterNotifier::change(Change change)
{
    // The edit is made on a copy, so the current state stays untouched until setState() takes the
    // finished filter.
    OrdersFilter next = state();
    change(next);
    setState(std::move(next));
}

void OrdersFilterNotifier::setSearch(std::optional<QString> search)
{
    // Capturing by reference is sound here because change() runs the function before it returns.
    change([&](OrdersFilter &next) {
        // An empty text is stored as absent, so both ways of clearing the search give equal
        // filters.
        next.search = search && !search->isEmpty() ? std::move(search) : std::nullopt;
    });
}

void OrdersFilterNotifier::setOrderStatus(std::optional<OrderStatus> status)
{
    change([&](OrdersFilter &next) { next.orderStatus = status; });
}

void OrdersFilterNotifier::setPaymentStatus(std::optional<OrderPaymentStatus> status)
{
    change([&](OrdersFilter &next) { next.paymentStatus = status; });
}

void OrdersFilterNotifier::setQuickbooksStatus(std::optional<QuickBooksStatus> status)
{
    change([&](OrdersFilter &next) { next.quickbooksStatus = status; });
}

void OrdersFilterNotifier::setProjectId(std::optional<QString> projectId)
{
    change([&](OrdersFilter &next) { next.projectId = std::move(projectId); });
}

void OrdersFilterNotifier::setDateRange(
    std::optional<QDateTime> start, std::optional<QDateTime> end)
{
    // Both bounds go in with one setState(), so a range with only one end replaced is never
    // stored.
    change([&](OrdersFilter &next) {
        next.dateFrom = std::move(start);
        next.dateTo = std::move(end);
    });
}

void OrdersFilterNotifier::setAmountRange(
    std::optional<double> minimum, std::optional<double> maximum)
{
    // As with the dates, both limits are replaced in a single step.
    change([&](OrdersFilter &next) {
        next.minAmount = minimum;
        next.maxAmount = maximum;
    });
}

void OrdersFilterNotifier::setOverdueOnly(bool overdueOnly)
{
    change([&](OrdersFilter &next) { next.overdueOnly = overdueOnly; });
}

void OrdersFilterNotifier::setHasBalanceOnly(bool hasBalanceOnly)
{
    change([&](OrdersFilter &next) { next.hasBalanceOnly = hasBalanceOnly; });
}

void OrdersFilterNotifier::setSortBy(OrdersSortBy sortBy)
{
    change([&](OrdersFilter &next) { next.sortBy = sortBy; });
}

void OrdersFilterNotifier::setSortAscending(bool ascending)
{
    change([&](OrdersFilter &next) { next.sortAscending = ascending; });
}

void OrdersFilterNotifier::clearAll()
{
    // The defaults of OrdersFilter are also what build() starts from, so the sort is reset too.
    setState(OrdersFilter {});
}
