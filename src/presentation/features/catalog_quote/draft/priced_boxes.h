#pragma once

#include "data/models/catalog/catalog_pricing.h"

#include <QList>
#include <QString>

/// The priced cabinet line of each box, for the boxes' catalog item ids in the draft's order;
/// null where the pricing has none. Boxes pair with lines by item: the n-th box of an item takes
/// the n-th cabinet line of that item, so that a box the pricing has no line for moves no other
/// box onto a line that is not its own.
[[nodiscard]] QList<const PricedLine *> pricedLinesOfBoxes(
    const QList<QString> &itemIds, const CatalogPricing &pricing);
