#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

struct Payment;

enum class PaymentsSortBy { createdAt, paymentDate, amount, method };

/// What the payments list narrows and sorts the payments it read by, on this side.
struct PaymentsFilter {
    std::optional<QString> search; // as typed
    std::optional<QDate> dateFrom;
    std::optional<QDate> dateTo; // the whole of its day
    std::optional<double> minAmount;
    std::optional<double> maxAmount;
    PaymentsSortBy sortBy = PaymentsSortBy::paymentDate;
    bool sortAscending = false;

    /// Whether a search, a date bound or an amount bound is set (the sort does not count).
    [[nodiscard]] bool hasFilters() const;
    /// The payments that pass every set condition, in the chosen order. The search looks in the
    /// method, reference, transaction and notes, and in the amount as "1250.00".
    [[nodiscard]] QList<Payment> apply(const QList<Payment> &payments) const;
    bool operator==(const PaymentsFilter &) const = default;
};
