#pragma once

#include <QChar>
#include <QString>

#include <optional>

class AppLocalizations;

// How a stored quote line's quantity and price read on documents and on the quote page: the
// unit suffix after a quantity and the factor between stored shop units and what a metric user
// sees. Type and unit may be absent.
using OptionalText = std::optional<QString>;

/// "sq ft", "m²", "lin ft", "m", "ea", "hr" or empty.
QString quoteLineUnitSuffix(const OptionalText &type, bool metric, const OptionalText &unit);
/// A suffix as the user reads it: "ea" and "hr" in the user's language, measures as written.
QString quoteLineUnitWord(const AppLocalizations &l10n, const QString &suffix);
/// Lines priced by hand: no type, an empty one, "item", "other" or "custom".
bool isHandPricedQuoteLineType(const OptionalText &type);
/// The unit a line without one is priced in: "sqft", "linearFt", "each" or "flat" by its type.
QString defaultQuoteLineUnit(const QString &type);
/// Shop units per shown unit for a metric user: 10.7639 for square feet and 3.28084 for linear
/// feet. A line in any other unit shows as typed, as the quote editor left it.
double quoteLineDisplayFactor(const OptionalText &type, bool metric, const OptionalText &unit);
double quoteLineQtyInShopUnit(
    const OptionalText &type, bool metric, const OptionalText &unit, double quantity);
double quoteLineUnitPriceInShopUnit(
    const OptionalText &type, bool metric, const OptionalText &unit, double unitPrice);
/// A suffix that is a measure (area or length), not a count or hours.
bool isMeasuredQuoteLineUnit(const OptionalText &type, bool metric, const OptionalText &unit);
/// A document's quantity: at most three decimals, trailing zeros dropped, in the separator given.
QString formatDocumentQty(QChar decimalSeparator, double quantity);
