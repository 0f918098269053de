#pragma once

#include "data/models/quotes/quote_line_item.h"

#include <QString>

#include <functional>

class AppLocalizations;

/// Writes an amount of the quote's currency.
using MoneyText = std::function<QString(double)>;

/// A quantity rounded to two decimals: "3", "2.5", "2.25", "1.23"; thousands not grouped.
[[nodiscard]] QString formatQuoteQty(double quantity);

/// The label of a line type on its chip; an unknown type as stored, an empty one empty.
[[nodiscard]] QString quoteLineTypeLabel(const AppLocalizations &l10n, const QString &type);

/// What a line's quantity is counted in, with its leading blank: " sq ft", " m²", " ea", or
/// empty.
[[nodiscard]] QString quoteLineUnitText(const QuoteLineItem &line, bool metric);

/// "12.5 sq ft × $45.00", or with several units of the area "10 ea × 3 × $120.00", in the
/// user's unit system.
[[nodiscard]] QString quoteLinePriceText(
    const QuoteLineItem &line, bool metric, const MoneyText &money);

/// The stored total, or quantity times unit price when the line has none.
[[nodiscard]] double quoteLineShownTotal(const QuoteLineItem &line);

/// "Tax (8.25%): $12.38", or empty when the line carries no tax.
[[nodiscard]] QString quoteLineTaxText(
    const AppLocalizations &l10n, const QuoteLineItem &line, const MoneyText &money);

/// "× 3 units" for an area quoted several times.
[[nodiscard]] QString quoteAreaUnitsText(const AppLocalizations &l10n, qint64 units);
