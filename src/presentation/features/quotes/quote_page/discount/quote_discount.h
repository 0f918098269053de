#pragma once

#include "data/models/quotes/quote_requests.h"

#include <QList>
#include <QString>

#include <optional>

struct Quote;

/// The figures of a quote before any discount, in cents, that a new discount is worked from.
struct QuoteDiscountBasis {
    qint64 grossSubtotal = 0;
    /// The part of the gross subtotal whose lines allow a discount.
    qint64 discountableSubtotal = 0;
    qint64 grossTax = 0;
    /// The tax of the taxable lines at their rates.
    qint64 lineTax = 0;
    double oldRatio = 0;
    bool oldAppliesToTax = false;

    static QuoteDiscountBasis of(const Quote &quote);
};

/// The discount asked for: a type ("percentage" or "fixed") and value, or none to remove it.
struct QuoteDiscountChoice {
    std::optional<QString> type;
    double value = 0;
    bool applyToTax = false;
};

/// The discount in cents that `type` and `value` take off `cents`: a percentage held between 0
/// and 100, a fixed amount held between 0 and `cents`.
qint64 quoteDiscountCents(const QString &type, double value, qint64 cents);

/// Whether saving the choice changes the share of the discount that reduces the lines' tax, so
/// that the lines go out again with their new tax.
bool quoteDiscountChangesLineTax(const Quote &quote, const QuoteDiscountChoice &choice);

/// The one update a discount makes: the discount as applied, subtotal, tax and total, the
/// lines' tax (from `rawLines`, when given), the material options and an unpaid deposit.
QuoteChanges quoteDiscountChanges(const Quote &quote, const QuoteDiscountChoice &choice,
    const std::optional<QList<nlohmann::ordered_json>> &rawLines);
