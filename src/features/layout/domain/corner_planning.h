#pragma once

#include "features/layout/domain/layout_planner.h"

#include <QList>

#include <optional>
#include <utility>

namespace layout {

std::optional<LayoutDocument> placeCorner(const LayoutPlanner &planner, const LayoutDocument &doc,
    const CatalogItem &item, const Corner &corner, const QString &id, const QString &wallId,
    double wallHeight, double tallHeight = 84);
LayoutDocument setJoin(const LayoutDocument &doc, const Corner &corner, WallJoin join);
// The fillers that pull a blind corner's partner out by the return beyond its depth, each cut
// from the stock of `fillerItems` that fits its width (not empty).
LayoutDocument withPullFillers(const LayoutPlanner &planner, const LayoutDocument &doc,
    const QList<const CatalogItem *> &fillerItems);
void trimDeadCorners(const LayoutDocument &doc, OpenGaps &gaps, double tolerance);
BoxPlacement swapCorner(
    const LayoutDocument &doc, const BoxPlacement &oldBox, const BoxPlacement &newBox);
QList<std::pair<double, double>> cornerStops(
    const LayoutPlanner &planner, const LayoutDocument &doc, const BoxPlacement &box);

} // namespace layout
