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

/// The figures a discount gives, in cents, as the stand-in stores them: by the figures rule over
/// the quote's lines, or from the stored figures of a quote without lines.
struct QuoteDiscountPreview {
    /// Before the discount.
    qint64 grossSubtotal = 0;
    qint64 discount = 0;
    qint64 subtotal = 0;
    qint64 tax = 0;
    qint64 total = 0;
};

QuoteDiscountPreview quoteDiscountPreview(const Quote &quote, const QuoteDiscountChoice &choice);

/// Whether saving the choice changes a line's tax, so that the lines go out again with their new
/// tax.
bool quoteDiscountChangesLineTax(const Quote &quote, const QuoteDiscountChoice &choice);

/// The one update a discount makes: the discount as applied, subtotal, tax and total, the
/// lines' tax (from `rawLines`, when given), the material options and an unpaid deposit.
QuoteChanges quoteDiscountChanges(const Quote &quote, const QuoteDiscountChoice &choice,
    const std::optional<QList<nlohmann::ordered_json>> &rawLines);
