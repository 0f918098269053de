/*
 * Reads typed prices and turns priced cut-list totals into a marked-up total and into quote lines.
 * Both results take their rows from cutListCost and the same factor from markupFactor. The total
 * applies it once to the unrounded sum, while each quote line rounds its own quantity and unit
 * price, so the two can differ slightly.
 */
#include "features/layout/shop/material_cost.h"

#include "features/layout/domain/shop_units.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

double cents(double value)
{
    return std::round(value * 100) / 100;
}

double tenThousandths(double value)
{
    return std::round(value * 10000) / 10000;
}

double markupFactor(const QHash<QString, double> &prices)
{
    // The markup shares the price map under its own key: 15 gives a factor of 1.15, and no entry
    // gives 1.
    return 1 + prices.value(u"markup"_s, 0) / 100;
}

} // namespace

std::optional<double> typedPrice(const QString &text)
{
    // Every comma becomes a point, so "1,234.5" turns into "1.234.5" and is refused, not misread.
    const QString trimmed = text.trimmed().replace(u',', u'.');
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString priceText(double price, bool decimalComma)
{
    return ShopUnits { .decimalComma = decimalComma }.number(price, 2);
}

QString shortTotalLabel(const QString &label)
{
    if (!label.endsWith(u')'))
        return label;
    const qsizetype open = label.indexOf(u'(');
    return open < 0 ? label : label.left(open).trimmed();
}

QString quoteLineName(const CutTotal &total)
{
    const QString name = shortTotalLabel(total.label);
    const qsizetype space = total.shown.lastIndexOf(u' ');
    if (space < 0)
        return name;
    return name + u" ("_s + total.shown.mid(space + 1) + u')';
}

double materialTotal(const QList<CutTotal> &totals, const QHash<QString, double> &prices)
{
    return cutListCost(totals, prices).sum * markupFactor(prices);
}

CatalogQuoteDraft materialQuoteDraft(
    const QList<CutTotal> &totals, const QHash<QString, double> &prices)
{
    const double factor = markupFactor(prices);
    CatalogQuoteDraft draft;
    for (const CutCostLine &line : cutListCost(totals, prices).lines)
        draft = draft.addCustom(DraftCustom { .name = quoteLineName(line.total),
            .qty = cents(line.total.qty),
            .unitPrice = tenThousandths(line.price * factor),
            .isTaxable = true });
    return draft;
}

} // namespace layout
