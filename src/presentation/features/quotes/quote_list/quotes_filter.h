#pragma once

#include "data/models/quotes/quote.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

enum class QuotesSortBy { createdAt, validUntil, total, client };

/// What the quotes screen asks for: the status goes to the backend, the rest is applied here.
struct QuotesFilter {
    std::optional<QString> status;
    std::optional<QDate> dateFrom;
    std::optional<QDate> dateTo;
    std::optional<bool> hasOrders;
    std::optional<QString> search;
    std::optional<double> minAmount;
    std::optional<double> maxAmount;
    std::optional<bool> expiringOnly;
    QuotesSortBy sortBy = QuotesSortBy::createdAt;
    bool sortAscending = false;

    /// Whether any condition narrows the list; the sort never counts.
    [[nodiscard]] bool hasFilters() const;
    /// Whether the filter or the sort is other than the default's.
    [[nodiscard]] bool differsFromDefault() const;
    bool operator==(const QuotesFilter &) const = default;
};

/// The quotes that pass the filter's local criteria, in its sort order (newest first by
/// default).
QList<Quote> applyQuoteClientFilters(const QList<Quote> &quotes, const QuotesFilter &filter);
