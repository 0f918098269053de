/*
 * Writes the texts of a quote line: its quantity, unit, price, tax and type label, and the units
 * of its area. Quantities and prices are converted to the user's unit system with one shared
 * factor, while the words come from the localized texts and the amounts from the caller's money
 * function. Nothing is kept between calls, apart from a constant list of line types.
 */
#include "presentation/features/quotes/quote_page/lines/quote_line_texts.h"

#include "data/models/billing/tax_rate.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_detail_page.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_line_words.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "presentation/common/quotes/quote_line_units.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Lines counted one by one whatever unit they carry.
bool isCountedLineType(const std::optional<QString> &type)
{
    static const QStringList kCounted = { u"cutout"_s, u"sink_cutout"_s, u"cooktop_cutout"_s,
        u"faucet_cutout"_s, u"outlet_cutout"_s, u"waterfall_install"_s };
    // A line without a type is not counted one by one.
    return type && kCounted.contains(*type);
}

// The type the unit tables know the line by.
std::optional<QString> unitLookupType(const QuoteLineItem &line)
{
    // The factor and the unit word both go through this lookup, so the number shown and its unit
    // belong together.
    if (line.type == u"edge"_s)
        return u"edge_finish"_s;
    return line.type;
}

double displayFactor(const QuoteLineItem &line, bool metric)
{
    return quoteLineDisplayFactor(unitLookupType(line), metric, line.unit);
}

} // namespace

QString formatQuoteQty(double quantity, QChar decimalPoint)
{
    // Rounding goes through text, so the test for a whole number sees the same two decimals the
    // user would: 2.999 becomes 3 and is written "3", not "3.00".
    const double rounded = QString::number(quantity, 'f', 2).toDouble();
    if (rounded == std::floor(rounded))
        return QString::number(rounded, 'f', 0);
    QString text = QString::number(rounded, 'f', 2);
    // Drops a single closing zero: 2.5 is first "2.50" and then "2.5", while "2.25" stays.
    if (text.endsWith(u'0') && !text.endsWith(u"00"_s))
        text.chop(1);
    // QString::number writes a point in any language, so the user's own sign goes in last: "2.5"
    // becomes "2,5".
    return text.replace(u'.', decimalPoint);
}

QString quoteLineTypeLabel(const AppLocalizations &l10n, const QString &type)
{
    // Types are matched without regard to case, but an unknown one is returned with the capitals
    // it was stored with.
    const QString key = type.toLower();
    if (key == u"material")
        return texts::material(l10n);
    if (key == u"installation")
        return texts::installation(l10n);
    if (key == u"edge_finish" || key == u"appliance_edge")
        return texts::edge(l10n);
    if (key == u"cutout")
        return texts::cutouts(l10n);
    if (key == u"waterfall" || key == u"waterfall_install" || key == u"waterfall_labor")
        return texts::waterfall(l10n);
    if (key == u"mitered" || key == u"mitered_material")
        return texts::miteredEdge(l10n);
    if (key == u"fabrication")
        return texts::fabrication(l10n);
    if (key == u"backsplash")
        return texts::backsplash(l10n);
    if (key == u"corner")
        return texts::quotePageCorner(l10n);
    if (key == u"bumpout")
        return texts::bumpouts(l10n);
    if (key == u"product")
        return texts::product(l10n);
    if (key == u"item")
        return texts::quoteLineTypeItem(l10n);
    return type;
}

QString quoteLineUnitText(const AppLocalizations &l10n, const QuoteLineItem &line, bool metric)
{
    // A suffix from the unit tables wins. Only without one can the line be marked as counted by
    // the piece.
    const QString suffix = quoteLineUnitSuffix(unitLookupType(line), metric, line.unit);
    if (!suffix.isEmpty())
        return u" "_s + quoteLineUnitWord(l10n, suffix);
    if (line.unit == u"each"_s || isCountedLineType(line.type))
        return u" "_s + texts::quoteLineEachShort(l10n);
    return {};
}

QString quoteLinePriceText(
    const AppLocalizations &l10n, const QuoteLineItem &line, const QuoteLineNumbers &numbers)
{
    const double factor = displayFactor(line, numbers.metric);
    // The quantity is divided by the factor and the price multiplied by it, so their product stays
    // the same. With a factor of 2, 10 at 3.00 reads as 5 at 6.00, and both make 30.
    const double quantity = line.qty / factor;
    const QString price = numbers.money(line.unitPrice * factor);
    const QString unit = quoteLineUnitText(l10n, line, numbers.metric);
    // Counts of 1, 0 or less take the short form, which also keeps a zero out of the division
    // below.
    if (line.areaUnits < 2)
        return formatQuoteQty(quantity, numbers.decimalPoint) + unit + u" × "_s + price;
    // The stored quantity covers all units of the area, so it is divided to show one unit's share:
    // 30 pieces over 3 units read "10 ea × 3 × $120.00".
    return formatQuoteQty(quantity / double(line.areaUnits), numbers.decimalPoint) + unit + u" × "_s
        + QString::number(line.areaUnits) + u" × "_s + price;
}

QString quoteLineTaxText(
    const AppLocalizations &l10n, const QuoteLineItem &line, const MoneyText &money)
{
    if (!line.isTaxable || line.taxAmount <= 0)
        return {};
    QString text = texts::tax(l10n);
    // Without a rate above zero the percentage is left out: "Tax: $12.38".
    if (line.taxRate > 0)
        text += u" ("_s + formatTaxPercent(line.taxRate) + u"%)"_s;
    return text + u": "_s + money(line.taxAmount);
}

QString quoteAreaUnitsText(const AppLocalizations &l10n, qint64 units)
{
    // The number is passed as plain digits, without grouping.
    return texts::quotePageAreaUnits(l10n, QString::number(units));
}
