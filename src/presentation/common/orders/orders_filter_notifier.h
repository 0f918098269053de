#pragma once

#include "presentation/common/orders/orders_filter.h"

#include "state/state.h"

#include <QDateTime>
#include <QString>

#include <optional>

/// The orders list's filter and sort, kept for the whole run. Each change is a new filter.
class OrdersFilterNotifier final : public state::Notifier<OrdersFilter> {
public:
    OrdersFilter build() override { return {}; }

    /// An absent or empty text clears the search.
    void setSearch(std::optional<QString> search);
    void setOrderStatus(std::optional<OrderStatus> status);
    void setPaymentStatus(std::optional<OrderPaymentStatus> status);
    void setQuickbooksStatus(std::optional<QuickBooksStatus> status);
    void setProjectId(std::optional<QString> projectId);
    /// Each absent bound clears that bound.
    void setDateRange(std::optional<QDateTime> start, std::optional<QDateTime> end);
    void setAmountRange(std::optional<double> minimum, std::optional<double> maximum);
    void setOverdueOnly(bool overdueOnly);
    void setHasBalanceOnly(bool hasBalanceOnly);
    void setSortBy(OrdersSortBy sortBy);
    void setSortAscending(bool ascending);
    /// Back to no criteria and no project, newest first.
    void clearAll();

private:
    template <typename Change> void change(Change change);
};

inline const auto ordersFilterProvider
    = state::notifierProvider<OrdersFilterNotifier>(state::Lifetime::KeepAlive);
