/*
 * Converts a line's quantity and unit price between the stored figures and the texts typed in the
 * editor. Both directions share one factor and use it in opposite ways: quantity is divided by it
 * for showing and multiplied for storing, price the other way round, so quantity times price stays
 * the same but for rounding. A factor of 1 skips the conversion and its rounding.
 */
#include "presentation/features/quotes/quote_form/quote_line_fields.h"

#include "core/utils/numbers/decimal_round.h"
#include "core/utils/numbers/number_text.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kEditorSquareFeetPerSquareMetre = 10.7639;
constexpr double kEditorFeetPerMetre = 3.280839895013123;

} // namespace

double quoteLineUnitFactor(const QString &unit, bool metric)
{
    if (!metric)
        return 1;
    if (unit == u"sqft"_s)
        return kEditorSquareFeetPerSquareMetre;
    // The three spellings of the linear-feet key convert alike.
    if (unit == u"linearFt"_s || unit == u"linear_ft"_s || unit == u"lin ft"_s)
        return kEditorFeetPerMetre;
    return 1;
}

std::pair<QString, QString> quoteLineFieldTexts(
    const QString &unit, const QString &currencyCode, bool metric, double qty, double unitPrice)
{
    const double factor = quoteLineUnitFactor(unit, metric);
    if (factor != 1) {
        // A price in the user's units is a conversion: written to the cent, as it is typed.
        return { formatEditorQty(qty / factor, 3),
            CurrencyInputFormatter::format(currencyCode, unitPrice * factor) };
    }
    // A price as stored, every decimal of it.
    return { QString::number(qty, 'f', 2),
        CurrencyInputFormatter::format(
            currencyCode, unitPrice, CurrencyInputFormatter::kUnitPriceDecimals) };
}

std::pair<double, double> quoteLineStoredValues(
    const QString &qtyText, const QString &priceText, const QString &unit, bool metric)
{
    const double qty = numbertext::parseReal(qtyText).value_or(1);
    const double price
        = CurrencyInputFormatter::parse(priceText, CurrencyInputFormatter::kUnitPriceDecimals);
    const double factor = quoteLineUnitFactor(unit, metric);
    if (factor == 1)
        return { qty, price };
    // For "sqft", a typed 10 at 53.82 is stored as 107.639 at 5: 53.82 / 10.7639 is 5.00005 before
    // rounding. Four decimals absorb what the cent-rounded price text lost.
    return { roundAsWritten(qty * factor, 4), roundAsWritten(price / factor, 4) };
}

QString formatEditorQty(double value, int decimals)
{
    const double rounded = roundAsWritten(value, decimals);
    // Tested after rounding, so 2.9996 at three decimals is written "3.0" in no case: it rounds to
    // 3 and reads "3".
    if (rounded == std::trunc(rounded))
        return QString::number(static_cast<qint64>(rounded));
    return QString::number(rounded, 'f', QLocale::FloatingPointShortest);
}

QString quoteLineUnitLabel(const QString &unit, const AppLocalizations &l10n, bool metric)
{
    if (unit == u"sqft"_s)
        return metric ? texts::priceUnitPerSquareMeter(l10n) : texts::priceUnitPerSquareFoot(l10n);
    if (unit == u"linear_ft"_s)
        return metric ? texts::priceUnitPerLinearMeter(l10n) : texts::priceUnitPerLinearFoot(l10n);
    if (unit == u"each"_s)
        return texts::priceUnitEach(l10n);
    if (unit == u"hour"_s)
        return texts::priceUnitPerHour(l10n);
    return texts::priceUnitFlatRate(l10n);
}
