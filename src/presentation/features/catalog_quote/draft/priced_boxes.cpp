/*
 * Pairs the boxes of a draft with their priced lines by item and order of appearance. The results
 * point into pricing.lineItems, so the pricing must outlive them and its list must stay unchanged.
 */
#include "presentation/features/catalog_quote/draft/priced_boxes.h"

#include <QHash>

using namespace Qt::StringLiterals;

QList<const PricedLine *> pricedLinesOfBoxes(
    const QList<QString> &itemIds, const CatalogPricing &pricing)
{
    QHash<QString, QList<const PricedLine *>> linesOfItem;
    for (const PricedLine &line : pricing.lineItems) {
        if (line.type == u"cabinet"_s && line.catalogItemId)
            linesOfItem[*line.catalogItemId].append(&line);
    }
    QHash<QString, qsizetype> taken;
    QList<const PricedLine *> lines;
    lines.reserve(itemIds.size());
    for (const QString &id : itemIds) {
        const QList<const PricedLine *> ofItem = linesOfItem.value(id);
        // Counts the boxes of this item met so far, from 0. For boxes A, B, A and two lines of A
        // the result is the first A line, null, the second A line.
        const qsizetype next = taken[id]++;
        lines.append(next < ofItem.size() ? ofItem.at(next) : nullptr);
    }
    return lines;
}
