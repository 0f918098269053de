/*
 * Closes narrow gaps beside cabinets with filler boxes, starting each time from the document
 * stripped of its earlier fillers. For the base band and then the wall band, each wall's gaps come
 * from the engine, are filtered by what stands next to them, cut into stock-sized pieces and
 * placed one by one into a growing copy of the document. Pull fillers are added last, on top of
 * that result. The catalog lists passed between the helpers hold pointers into the caller's items,
 * so that list must outlive them.
 */
#include "features/layout/domain/corner_planning.h"
#include "features/layout/domain/layout_planner.h"

#include <algorithm>
#include <cmath>
#include <iterator>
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
    // With no mixed lines, or for an area without a line, the whole catalog passes; otherwise only
    // items with exactly that line id do.
    QList<const CatalogItem *> result;
    for (const CatalogItem &item : items) {
        if (!mixedLines || !lineId || item.lineId == *lineId)
            result.append(&item);
    }
    return result;
}

// Looks at both ends of the span but not at height, so a bath fixture ending at the gap keeps it
// open in the base band and in the wall band alike.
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

QList<const CatalogItem *> fillerItemsOf(const QList<const CatalogItem *> &items)
{
    QList<const CatalogItem *> fillers;
    std::copy_if(items.begin(), items.end(), std::back_inserter(fillers),
        [](const CatalogItem *item) { return isFillerItem(*item); });
    return fillers;
}

// A filler closes a gap beside a box: a span whose both ends are a door, a wall end or a corner
// (the strip beyond a doorway) has no cabinet to close up to and stays open.
bool besideABox(const LayoutDocument &doc, const QString &wallId, const ElevationBand &band,
    const WallSpan &span, double tolerance)
{
    // The box must share more than the tolerance of height with the band, so touching it edge to
    // edge is not enough. A box from 0 to 34.5 against a band starting at 54 gives 34.5 - 54 =
    // -19.5 and does not count.
    const auto &boxes = doc.placements();
    return std::any_of(boxes.begin(), boxes.end(), [&](const BoxPlacement &box) {
        return box.wallId == wallId && box.plane == u"front"_s
            && std::min(box.topIn(), band.topIn()) - std::max(box.bottomIn, band.bottomIn)
            > tolerance
            && (std::fabs(box.rightIn() - span.startIn) <= tolerance
                || std::fabs(box.xIn - span.endIn) <= tolerance);
    });
}

} // namespace

double LayoutPlanner::thinnestFillerIn() const
{
    // Both limits are in inches, and the tolerance wins when it is the larger, so a piece is never
    // judged finer than the planner can tell apart.
    return std::max(tolerance(), _units.metric ? 0.125 : 1.0 / 64);
}

// Cuts a gap into full widths of the widest stock, then takes the narrowest stock that still
// covers the rest. With stock of 3 and 6, a gap of 8 gives a whole 6 and a 2 cut from the 3. The
// list must not be empty, since the fallback below reads its first item.
QList<LayoutPlanner::FillerPiece> LayoutPlanner::fillerPieces(
    const QList<const CatalogItem *> &fillerItems, double widthIn, double tolerance,
    double thinnestIn)
{
    const CatalogItem *widest = nullptr;
    for (const CatalogItem *item : fillerItems) {
        if (item->widthIn.value_or(0) > 0 && (!widest || *item->widthIn > *widest->widthIn))
            widest = item;
    }
    // No item states a usable width, so one piece of the first item spans the whole gap.
    if (!widest)
        return { { fillerItems.first(), widthIn } };
    QList<FillerPiece> pieces;
    double rest = widthIn;
    // The widest width is above zero here, which lets the loop end. The tolerance keeps a gap
    // equal to the stock as one piece instead of a full piece plus a rest of nearly nothing.
    while (rest > *widest->widthIn + tolerance) {
        pieces.append({ widest, *widest->widthIn });
        rest -= *widest->widthIn;
    }
    // A sliver beside whole pieces (a gap a hair wider than its stock) is left open, as a gap
    // that narrow is: no filler is made that cannot be cut.
    if (!pieces.isEmpty() && rest < thinnestIn)
        return pieces;
    const CatalogItem *narrowestFitting = widest;
    for (const CatalogItem *item : fillerItems) {
        const double width = item->widthIn.value_or(0);
        if (width > 0 && width >= rest - tolerance && width < *narrowestFitting->widthIn)
            narrowestFitting = item;
    }
    pieces.append({ narrowestFitting, rest });
    return pieces;
}

// Lays the pieces side by side from the strip's left edge, all with its bottom and height. The
// counter belongs to the caller and carries on between calls, which keeps the ids distinct over
// all bands and walls of one pass.
QList<BoxPlacement> LayoutPlanner::fillerBoxes(const QList<const CatalogItem *> &fillerItems,
    const BoxPlacement &strip, const QString &idPrefix, int &counter) const
{
    QList<BoxPlacement> boxes;
    double x = strip.xIn;
    for (const FillerPiece &piece :
        fillerPieces(fillerItems, strip.widthIn, tolerance(), thinnestFillerIn())) {
        boxes.append({ .id = idPrefix + QString::number(counter),
            .wallId = strip.wallId,
            .catalogItemId = piece.stock->id,
            .kind = u"filler"_s,
            .xIn = x,
            .bottomIn = strip.bottomIn,
            .widthIn = piece.widthIn,
            .heightIn = strip.heightIn });
        x += piece.widthIn;
        ++counter;
    }
    return boxes;
}

LayoutDocument LayoutPlanner::withFillers(
    const LayoutDocument &doc, const QList<CatalogItem> &items, double wallHeight) const
{
    const auto &runs = doc.runs();
    const bool mixedLines = std::any_of(
        runs.begin(), runs.end(), [](const FreestandingRun &run) { return run.lineId; });
    // Pull fillers are chosen by the document's own line, unlike the strips below, which follow
    // the line of the run they stand on.
    const auto pullItems = fillerItemsOf(itemsOfLine(items, mixedLines, doc.lineId()));
    // A catalog without fillers still clears the old ones, so none stay behind that the current
    // items cannot supply.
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
            const auto fillerItems = fillerItemsOf(areaItems);
            if (fillerItems.isEmpty())
                continue;
            // The narrowest cabinet of this band sets the upper limit: a gap it would fit is left
            // for a cabinet. If it is 9 wide, the limit is 9 less the tolerance. With no such
            // cabinet there is no limit to work from and the wall is skipped.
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
            // Tall units and appliances do not count, so a wall holding nothing else gets no
            // fillers in this band.
            const bool standsInBand = std::any_of(boxes.begin(), boxes.end(), [&](const auto &b) {
                return b.wallId == wall.id && b.kind != u"tall"_s && !b.appliance
                    && bandFor(b.kind).bottomIn == band.bottomIn;
            });
            if (!standsInBand)
                continue;
            // The gaps are listed once, before any filler of this wall and band goes in, while the
            // checks in the loop read the document as it grows.
            const auto candidates
                = _engine.fillerCandidates(current, band, wall.id, largest, smallest);
            for (const FillerCandidate &candidate : candidates) {
                if (touchesBathFixture(current, wall.id, candidate.span, tol)
                    || !besideABox(current, wall.id, band, candidate.span, tol))
                    continue;
                const BoxPlacement strip { .wallId = wall.id,
                    .xIn = candidate.span.startIn,
                    .bottomIn = band.bottomIn,
                    .widthIn = candidate.span.widthIn(),
                    .heightIn = band.heightIn };
                for (const BoxPlacement &filler :
                    fillerBoxes(fillerItems, strip, u"filler-"_s, counter))
                    current = _engine.place(current, filler);
            }
        }
    }
    if (!pullItems.isEmpty())
        return withPullFillers(*this, current, pullItems);
    return current;
}

} // namespace layout
