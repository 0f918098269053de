#pragma once

#include "core/utils/time/date_time.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote_requests.h"
#include "presentation/common/tables/listed_rows.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

enum class OrdersSortBy { createdAt, saleDate, dueDate, amount, balanceDue, client };

/// What the orders list narrows and orders by. The order status, the payment status and the
/// project go to the backend; the rest is applied on this side.
struct OrdersFilter {
    std::optional<OrderPaymentStatus> paymentStatus;
    std::optional<QuickBooksStatus> quickbooksStatus;
    std::optional<OrderStatus> orderStatus;
    // As typed, not trimmed.
    std::optional<QString> search;
    std::optional<QString> projectId;
    // Bounds on the sale date (the creation date when there is none); the upper bound admits
    // the whole of its day.
    std::optional<QDateTime> dateFrom;
    std::optional<QDateTime> dateTo;
    // Bounds on the total, both included.
    std::optional<double> minAmount;
    std::optional<double> maxAmount;
    // Not paid and past the payment due date.
    bool overdueOnly = false;
    // A balance above 0.01 still due.
    bool hasBalanceOnly = false;
    OrdersSortBy sortBy = OrdersSortBy::createdAt;
    bool sortAscending = false;

    /// Whether any criterion narrows the list; the project and the sort never count.
    [[nodiscard]] bool hasFilters() const;
    /// What the backend is asked for: the status, the payment status and the project.
    [[nodiscard]] OrderFilters backendQuery() const;
    /// The orders that pass every criterion applied on this side, in the chosen order, as
    /// positions in `orders` (which the result shares); `now` is the moment an overdue order is
    /// past.
    [[nodiscard]] ListedRows<Order> apply(QList<Order> orders, const DateTime &now) const;
    bool operator==(const OrdersFilter &) const = default;
};
