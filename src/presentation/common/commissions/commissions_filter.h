#pragma once

#include "data/models/accounting/commission_payable.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

/// What the commission report narrows on this side; the status goes to the backend.
struct CommissionsFilter {
    // As typed, not trimmed.
    std::optional<QString> search;
    // Bounds on the creation day; the upper one admits the whole of its day.
    std::optional<QDate> dateFrom;
    std::optional<QDate> dateTo;
    // Bounds on the commission amount, both included.
    std::optional<double> minAmount;
    std::optional<double> maxAmount;

    [[nodiscard]] bool hasFilters() const;
    /// The commissions that pass every set criterion, in the given order. The search looks in
    /// the recipient's name, the notes and the amount written with two decimals ("40.00").
    [[nodiscard]] QList<CommissionPayable> apply(const QList<CommissionPayable> &commissions) const;
    bool operator==(const CommissionsFilter &) const = default;
};
