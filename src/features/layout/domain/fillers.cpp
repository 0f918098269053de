#include "features/layout/domain/corner_planning.h"
#include "features/layout/domain/layout_planner.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

bool isFillerItem(const CatalogItem &item)
{
    return item.kind == u"filler"_s;
}

// The items that belong to an area whose line is `lineId`, when lines are mixed.
QList<const CatalogItem *> itemsOfLine(
    const QList<CatalogItem> &items, bool mixedLines, const std::optional<QString> &lineId)
{
    QList<const CatalogItem *> result;
    for (const CatalogItem &item : items) {
        if (!mixedLines || !lineId || item.lineId == *lineId)
            result.append(&item);
    }
    return result;
}

bool touchesBathFixture(
    const LayoutDocument &doc, const QString &wallId, const WallSpan &span, double tolerance)
{
    const auto &boxes = doc.placements();
    return std::any_of(boxes.begin(), boxes.end(), [&](const BoxPlacement &box) {
        return box.wallId == wallId && box.isBathFixture()
            && (std::fabs(box.rightIn() - span.startIn) <= tolerance
                || std::fabs(box.xIn - span.endIn) <= tolerance);
    });
}

} // namespace

LayoutDocument LayoutPlanner::withFillers(
    const LayoutDocument &doc, const QList<CatalogItem> &items, double wallHeight) const
{
    const auto &runs = doc.runs();
    const bool mixedLines = std::any_of(
        runs.begin(), runs.end(), [](const FreestandingRun &run) { return run.lineId; });
    const auto documentItems = itemsOfLine(items, mixedLines, doc.lineId());
    const auto pull = std::find_if(documentItems.begin(), documentItems.end(),
        [](const CatalogItem *item) { return isFillerItem(*item); });
    if (std::none_of(items.begin(), items.end(), isFillerItem))
        return withoutFillers(doc);

    LayoutDocument current = withoutFillers(doc);
    int counter = 0;
    const double tol = tolerance();
    const double smallest = std::max(tol, _units.metric ? 0.125 : 0.0);
    for (const QString &bandKind : { u"base"_s, u"wall"_s }) {
        const ElevationBand band = bandFor(bandKind, wallHeight);
        for (const LayoutWall &wall : doc.allWalls()) {
            const auto area = doc.runOf(wall.id);
            const std::optional<QString> lineId
                = area && area->run.lineId ? area->run.lineId : doc.lineId();
            const auto areaItems = itemsOfLine(items, mixedLines, lineId);
            const auto fillerItem = std::find_if(areaItems.begin(), areaItems.end(),
                [](const auto *item) { return isFillerItem(*item); });
            if (fillerItem == areaItems.end())
                continue;
            double narrowest = std::numeric_limits<double>::infinity();
            for (const CatalogItem *item : areaItems) {
                if (item->kind == bandKind && item->widthIn.value_or(0) > 0)
                    narrowest = std::min(narrowest, *item->widthIn);
            }
            if (std::isinf(narrowest))
                continue;
            const double largest = narrowest - tol;
            if (largest < smallest)
                continue;
            const auto &boxes = current.placements();
            const bool standsInBand = std::any_of(boxes.begin(), boxes.end(), [&](const auto &b) {
                return b.wallId == wall.id && b.kind != u"tall"_s && !b.appliance
                    && bandFor(b.kind).bottomIn == band.bottomIn;
            });
            if (!standsInBand)
                continue;
            const auto candidates
                = _engine.fillerCandidates(current, band, wall.id, largest, smallest);
            for (const FillerCandidate &candidate : candidates) {
                if (touchesBathFixture(current, wall.id, candidate.span, tol))
                    continue;
                BoxPlacement filler { .id = u"filler-"_s + QString::number(counter),
                    .wallId = wall.id,
                    .catalogItemId = (*fillerItem)->id,
                    .kind = u"filler"_s,
                    .xIn = candidate.span.startIn,
                    .bottomIn = band.bottomIn,
                    .widthIn = candidate.span.widthIn(),
                    .heightIn = band.heightIn };
                current = _engine.place(current, filler);
                ++counter;
            }
        }
    }
    if (pull != documentItems.end())
        return withPullFillers(*this, current, **pull);
    return current;
}

} // namespace layout
