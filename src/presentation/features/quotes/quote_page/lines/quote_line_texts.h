#pragma once

#include "data/models/quotes/quote_line_item.h"

#include <QString>

#include <functional>

class AppLocalizations;

/// Writes an amount of the quote's currency.
using MoneyText = std::function<QString(double)>;

/// How a line's quantity and price are written for the user: their unit system, the decimal
/// point of their language and the quote's money.
struct QuoteLineNumbers {
    bool metric = false;
    QChar decimalPoint = u'.';
    MoneyText money;
};

/// A quantity rounded to two decimals: "3", "2.5", "2.25", "1.23" (with the decimal point
/// given); thousands not grouped.
[[nodiscard]] QString formatQuoteQty(double quantity, QChar decimalPoint);

/// The label of a line type on its chip; an unknown type as stored, an empty one empty.
[[nodiscard]] QString quoteLineTypeLabel(const AppLocalizations &l10n, const QString &type);

/// What a line's quantity is counted in, with its leading blank: " sq ft", " m²", " ea" (" un"
/// in Portuguese), or empty.
[[nodiscard]] QString quoteLineUnitText(
    const AppLocalizations &l10n, const QuoteLineItem &line, bool metric);

/// "12.5 sq ft × $45.00", or with several units of the area "10 ea × 3 × $120.00", in the
/// user's unit system and language.
[[nodiscard]] QString quoteLinePriceText(
    const AppLocalizations &l10n, const QuoteLineItem &line, const QuoteLineNumbers &numbers);

/// "Tax (8.25%): $12.38", or empty when the line carries no tax.
[[nodiscard]] QString quoteLineTaxText(
    const AppLocalizations &l10n, const QuoteLineItem &line, const MoneyText &money);

/// "× 3 units" for an area quoted several times.
[[nodiscard]] QString quoteAreaUnitsText(const AppLocalizations &l10n, qint64 units);
