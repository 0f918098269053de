#pragma once

#include "data/models/billing/invoice.h"
#include "presentation/common/tables/listed_rows.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

enum class InvoicesSortBy { createdAt, issueDate, dueDate, amount, client };

/// What the invoices list narrows and orders on this side; the status goes to the backend.
struct InvoicesFilter {
    // As typed, not trimmed.
    std::optional<QString> search;
    // Bounds on the issue date; the upper bound admits the whole of its day.
    std::optional<QDateTime> dateFrom;
    std::optional<QDateTime> dateTo;
    // Bounds on the total, both included.
    std::optional<double> minAmount;
    std::optional<double> maxAmount;
    // A salesperson's name, as the invoices carry it.
    std::optional<QString> salesperson;
    InvoicesSortBy sortBy = InvoicesSortBy::createdAt;
    bool sortAscending = false;

    /// Whether any criterion narrows the list; the sort never counts.
    [[nodiscard]] bool hasFilters() const;
    /// The invoices that pass every set criterion, in the chosen order (newest first by
    /// default), as positions in `invoices` (which the result shares).
    [[nodiscard]] ListedRows<Invoice> apply(QList<Invoice> invoices) const;
    bool operator==(const InvoicesFilter &) const = default;
};

/// The last instant an upper date bound admits: 23:59:59 local time of its calendar day.
QDateTime endOfBoundDay(const QDateTime &bound);
