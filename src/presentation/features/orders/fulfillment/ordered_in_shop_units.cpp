/*
 * Converts a by-unit order line from feet or square feet to metres or square metres on a copy, so
 * the caller's line keeps its stored amount.
 */
#include "presentation/features/orders/fulfillment/ordered_in_shop_units.h"

#include "presentation/common/quotes/quote_line_units.h"

#include <cmath>

using namespace Qt::StringLiterals;

OrderedByUnit inShopUnits(const OrderedByUnit &line, bool metric)
{
    // The order keeps a line's run in feet, as its quote stores it.
    const QString stored = line.unit == u"lf"_s ? u"linear_ft"_s
        : line.unit == u"sq_ft"_s               ? u"sqft"_s
                                                : QString();
    if (!metric || stored.isEmpty())
        return line;
    OrderedByUnit shown = line;
    // Rounding the hundredfold keeps two decimals: 6.7056 becomes 670.56, then 671, then 6.71.
    shown.qty = std::round(quoteLineQtyInShopUnit(u"item"_s, true, stored, line.qty) * 100) / 100;
    shown.unit = line.unit == u"lf"_s ? u"m"_s : u"sq_m"_s;
    return shown;
}
