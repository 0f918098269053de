/*
 * Turns a quote line's type, stored unit and the reader's metric choice into a unit suffix, a
 * conversion factor and a printable quantity. An explicit unit is looked at before the type, which
 * serves as the fallback. Quantity and unit price go through the same factor in opposite
 * directions, so a line's total stays the same in both systems. All functions are stateless and
 * match the type and unit strings exactly, including case.
 */
#include "presentation/common/quotes/quote_line_units.h"

#include "core/utils/numbers/decimal_round.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/quote_line_words.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kSquareFeetPerSquareMetre = 10.7639;
constexpr double kFeetPerMetre = 3.28084;

const QStringList kAreaTypes { u"material"_s, u"backsplash"_s, u"waterfall"_s,
    u"mitered_material"_s, u"fabrication"_s, u"installation"_s };
const QStringList kLengthTypes { u"edge_finish"_s, u"appliance_edge"_s, u"mitered"_s,
    u"waterfall_labor"_s };
const QStringList kLengthUnits { u"linearFt"_s, u"linear_ft"_s, u"lin ft"_s, u"linearM"_s };

QString areaSuffix(bool metric)
{
    return metric ? u"m²"_s : u"sq ft"_s;
}

QString lengthSuffix(bool metric)
{
    return metric ? u"m"_s : u"lin ft"_s;
}

} // namespace

// The unit decides first; an absent, empty or unlisted one falls through to the type. With no
// unit, "material" gives "m²" for a metric reader and "sq ft" otherwise.
QString quoteLineUnitSuffix(const OptionalText &type, bool metric, const OptionalText &unit)
{
    const QString u = unit.value_or(QString());
    if (u == u"sqft"_s)
        return areaSuffix(metric);
    // Square metres keep their suffix whatever `metric` says, unlike "sqft", which follows the
    // reader.
    if (u == u"sqm"_s)
        return u"m²"_s;
    if (kLengthUnits.contains(u))
        return lengthSuffix(metric);
    if (u == u"each"_s || u == u"hour"_s) {
        // Returns at once instead of trying the type lists, so "material" priced by "each" has no
        // suffix, while "item" by "each" gives "ea".
        if (!isHandPricedQuoteLineType(type))
            return {};
        return u == u"hour"_s ? u"hr"_s : u"ea"_s;
    }
    const QString t = type.value_or(QString());
    if (kAreaTypes.contains(t))
        return areaSuffix(metric);
    if (kLengthTypes.contains(t))
        return lengthSuffix(metric);
    return {};
}

QString quoteLineUnitWord(const AppLocalizations &l10n, const QString &suffix)
{
    if (suffix == u"ea"_s)
        return texts::quoteLineEachShort(l10n);
    if (suffix == u"hr"_s)
        return texts::quoteLineHourShort(l10n);
    return suffix;
}

bool isHandPricedQuoteLineType(const OptionalText &type)
{
    // Absence is tested first because the comparisons below dereference the optional.
    if (!type || type->isEmpty())
        return true;
    return *type == u"item"_s || *type == u"other"_s || *type == u"custom"_s;
}

QString defaultQuoteLineUnit(const QString &type)
{
    static const QStringList areaTypes { u"material"_s, u"fabrication"_s, u"installation"_s,
        u"backsplash"_s, u"waterfall"_s };
    static const QStringList lengthTypes { u"edge_finish"_s, u"appliance_edge"_s, u"mitered"_s };
    static const QStringList flatTypes { u"delivery"_s, u"other"_s };
    if (areaTypes.contains(type))
        return u"sqft"_s;
    if (lengthTypes.contains(type))
        return u"linearFt"_s;
    if (flatTypes.contains(type))
        return u"flat"_s;
    // Catches "item" and every type not listed above, so the result is never empty.
    return u"each"_s;
}

// Stored quantities are in feet-based units, so a non-metric reader needs no conversion and gets
// 1. An absent unit is derived from the trimmed type, with a blank type read as "item", which
// leads to "each" and a factor of 1. A unit that is present is used as it stands, even when empty.
double quoteLineDisplayFactor(const OptionalText &type, bool metric, const OptionalText &unit)
{
    if (!metric)
        return 1;
    const QString trimmedType = type.value_or(QString()).trimmed();
    const QString key
        = unit ? *unit : defaultQuoteLineUnit(trimmedType.isEmpty() ? u"item"_s : trimmedType);
    if (key == u"sqft"_s)
        return kSquareFeetPerSquareMetre;
    if (key == u"linearFt"_s || key == u"linear_ft"_s || key == u"lin ft"_s)
        return kFeetPerMetre;
    return 1;
}

// Divides, since one metric unit holds several stored ones: 107.639 square feet / 10.7639 = 10 m².
double quoteLineQtyInShopUnit(
    const OptionalText &type, bool metric, const OptionalText &unit, double quantity)
{
    return quantity / quoteLineDisplayFactor(type, metric, unit);
}

// Multiplies, the inverse of the quantity: 10 per square foot becomes 107.639 per m². Ten m² at
// that price cost 1076.39, the same as 107.639 square feet at 10. Change both functions together
// or line totals drift.
double quoteLineUnitPriceInShopUnit(
    const OptionalText &type, bool metric, const OptionalText &unit, double unitPrice)
{
    return unitPrice * quoteLineDisplayFactor(type, metric, unit);
}

bool isMeasuredQuoteLineUnit(const OptionalText &type, bool metric, const OptionalText &unit)
{
    const QString suffix = quoteLineUnitSuffix(type, metric, unit);
    return !suffix.isEmpty() && suffix != u"ea"_s && suffix != u"hr"_s;
}

QString formatDocumentQty(QChar decimalSeparator, double quantity)
{
    const double rounded = roundAsWritten(quantity, 3);
    // Whole values leave here. In the loop below, "100.000" would lose its zeros and end as "100."
    // with a bare separator.
    if (rounded == std::trunc(rounded))
        return QString::number(static_cast<qint64>(rounded));
    QString text = QString::number(rounded, 'f', 3);
    // Stops at a nonzero decimal, which a fractional value still has after rounding: "2.500"
    // becomes "2.5", then "2,5" with a comma as separator.
    while (text.endsWith(u'0'))
        text.chop(1);
    text.replace(u'.', decimalSeparator);
    return text;
}
