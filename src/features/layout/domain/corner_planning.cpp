/*
 * Places and adjusts cabinets where two walls meet. A corner joins the end of its from-wall to the
 * start of its to-wall, so positions are counted back from the length on the first and up from
 * zero on the second. A blind corner box has a return along the other wall that is longer than its
 * depth, and that difference is what the pull fillers cover. Most functions return a new document
 * or box; trimDeadCorners edits the caller's gaps in place.
 */
#include "features/layout/domain/corner_planning.h"

#include "features/layout/domain/layout_errors.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

constexpr double kReachIn = 0.0001;

// The pointer leads into gaps itself and is good only until an entry is removed, so callers look
// it up again for each kind.
QList<GapEntry> *gapsOf(OpenGaps &gaps, const QString &wallId)
{
    for (auto &entry : gaps) {
        if (entry.first == wallId)
            return &entry.second;
    }
    return nullptr;
}

} // namespace

std::optional<LayoutDocument> placeCorner(const LayoutPlanner &planner, const LayoutDocument &doc,
    const CatalogItem &item, const Corner &corner, const QString &id, const QString &wallId,
    double wallHeight, double tallHeight)
{
    const auto type = cornerTypeForSku(item.sku);
    if (!type || !item.widthIn || !(*item.widthIn > 0))
        return std::nullopt;
    if (wallId != corner.fromWallId && wallId != corner.toWallId)
        return std::nullopt;
    // Fillers are dropped first so that they cannot block the corner box; the returned document is
    // therefore without them.
    const LayoutDocument base = LayoutPlanner::withoutFillers(doc);
    const double width = *item.widthIn;
    // A 36 in box on a 120 in from-wall starts at 84; on the to-wall it starts at 0. A negative
    // start means the wall is shorter than the box.
    const double x = wallId == corner.fromWallId ? base.wall(wallId).lengthIn - width : 0.0;
    if (x < 0)
        return std::nullopt;
    const double depth = item.depthIn.value_or(depthFor(item.kind));
    // The item's own height comes first, then the caller's height for its kind; 34.5 in is left
    // for the rest.
    double height = 34.5;
    if (item.heightIn)
        height = *item.heightIn;
    else if (item.kind == u"wall"_s)
        height = wallHeight;
    else if (item.kind == u"tall"_s)
        height = tallHeight;
    BoxPlacement box { .id = id,
        .wallId = wallId,
        .catalogItemId = item.id,
        .kind = item.kind,
        .xIn = x,
        .bottomIn = LayoutPlanner::bottomFor(item.kind),
        .widthIn = width,
        .heightIn = height,
        .depthIn = depth,
        .corner = type,
        .cornerReturnIn = *type == CornerType::blind ? depth + 3 : width };
    box.validate();
    try {
        // The engine refuses a box by throwing, which callers see as no placement.
        return planner.engine().place(base, box);
    } catch (const LayoutGeometryException &) {
        return std::nullopt;
    }
}

// Both walls are rewritten because each holds its own side of the join. The corner's index must
// have a wall after it.
LayoutDocument setJoin(const LayoutDocument &doc, const Corner &corner, WallJoin join)
{
    QList<LayoutWall> walls = doc.walls();
    walls[corner.index] = walls[corner.index].withJoin(std::nullopt, join);
    walls[corner.index + 1] = walls[corner.index + 1].withJoin(join, std::nullopt);
    // The walls are swapped within the document's JSON, so its other parts pass through unchanged.
    Json json = doc.toJson();
    Json list = Json::array();
    for (const LayoutWall &wall : walls)
        list.push_back(wall.toJson());
    json["walls"] = std::move(list);
    return LayoutDocument::fromJson(json);
}

// Corners and boxes are read from doc while pieces gather in current, so strips already added do
// not affect the later tests.
LayoutDocument withPullFillers(const LayoutPlanner &planner, const LayoutDocument &doc,
    const QList<const CatalogItem *> &fillerItems)
{
    LayoutDocument current = doc;
    int n = 0;
    for (const Corner &corner : layoutCorners(doc)) {
        for (const BoxPlacement &box : doc.placements()) {
            if (box.corner != CornerType::blind || !box.depthIn || !box.cornerReturnIn)
                continue;
            const bool onFrom = box.wallId == corner.fromWallId;
            if (!onFrom && box.wallId != corner.toWallId)
                continue;
            const double fromLength = doc.wall(corner.fromWallId).lengthIn;
            // Only a blind box that touches the corner counts: its right edge on the from-wall's
            // end, or its left edge on the to-wall's start.
            const bool reaches = onFrom ? std::fabs(fromLength - box.rightIn()) < kReachIn
                                        : std::fabs(box.xIn) < kReachIn;
            if (!reaches)
                continue;
            const QString other = onFrom ? corner.toWallId : corner.fromWallId;
            const double reach = *box.cornerReturnIn;
            const double depth = *box.depthIn;
            // With depth 24 and return 27 the strip is 3 in wide. It starts at 24 on the to-wall,
            // or at length - 27 on the from-wall, so it lies just past the blind box's body.
            const double position = onFrom ? depth : doc.wall(other).lengthIn - reach;
            const auto &boxes = doc.placements();
            // A filler is needed only beside a real cabinet on the other wall that shares some
            // height with the blind box.
            const bool partner = std::any_of(boxes.begin(), boxes.end(), [&](const auto &b) {
                return b.wallId == other && !LayoutPlanner::isFiller(b)
                    && std::min(b.topIn(), box.topIn()) - std::max(b.bottomIn, box.bottomIn)
                    > kReachIn;
            });
            if (!partner || !(reach - depth > kReachIn) || position < 0)
                continue;
            const BoxPlacement strip { .wallId = other,
                .xIn = position,
                .bottomIn = box.bottomIn,
                .widthIn = reach - depth,
                .heightIn = box.heightIn };
            // The pieces go onto a copy first, so a strip is added whole or not at all.
            LayoutDocument withPieces = current;
            bool fits = true;
            for (const BoxPlacement &filler :
                planner.fillerBoxes(fillerItems, strip, u"filler-pull-"_s, n)) {
                try {
                    withPieces = planner.engine().place(withPieces, filler);
                } catch (const LayoutGeometryException &) {
                    fits = false;
                }
            }
            if (fits)
                current = withPieces;
        }
    }
    return current;
}

// When both walls are open at a corner, the from-wall keeps its full gap and the to-wall gives up
// the depth a cabinet there would take. Corners go in order, so a to-wall already trimmed is read
// as the from-wall of the next one.
void trimDeadCorners(const LayoutDocument &doc, OpenGaps &gaps, double tolerance)
{
    for (const Corner &corner : layoutCorners(doc)) {
        const double length = doc.wall(corner.fromWallId).lengthIn;
        for (const QString &kind : { u"base"_s, u"wall"_s }) {
            const QList<GapEntry> *fromGaps = gapsOf(gaps, corner.fromWallId);
            QList<GapEntry> *toGaps = gapsOf(gaps, corner.toWallId);
            if (!fromGaps || !toGaps)
                continue;
            const bool intoCorner
                = std::any_of(fromGaps->begin(), fromGaps->end(), [&](const auto &g) {
                      return g.kind == kind && g.span.endIn >= length - tolerance;
                  });
            if (!intoCorner)
                continue;
            const auto found = std::find_if(toGaps->begin(), toGaps->end(),
                [&](const auto &g) { return g.kind == kind && g.span.startIn <= tolerance; });
            if (found == toGaps->end())
                continue;
            // A base gap of 0 to 100 becomes 24 to 100; one of 0 to 20 has nothing left and is
            // removed.
            const double dead = std::min(kind == u"wall"_s ? 12.0 : 24.0, found->span.endIn);
            if (found->span.endIn - dead > tolerance) {
                *found = GapEntry { kind, WallSpan { dead, found->span.endIn } };
                continue;
            }
            toGaps->erase(found);
            // A wall without gaps loses its entry too, and the lookup for the next kind then skips
            // it.
            if (toGaps->isEmpty()) {
                gaps.removeIf([&](const auto &entry) { return entry.first == corner.toWallId; });
            }
        }
    }
}

// Keeps the old box's corner type and its end of the wall while taking the new box's size.
BoxPlacement swapCorner(
    const LayoutDocument &doc, const BoxPlacement &oldBox, const BoxPlacement &newBox)
{
    const double length = doc.wall(oldBox.wallId).lengthIn;
    // A box that fills the whole wall touches both ends and counts as standing at the start.
    const bool atEnd = std::fabs(length - oldBox.rightIn()) < kReachIn && oldBox.xIn > kReachIn;
    const double depth = newBox.depthIn.value_or(depthFor(newBox.kind));
    // The old pull beyond the depth is carried over: a return of 27 on a depth of 24 leaves 3, so
    // a new depth of 21 gets a return of 24.
    const double extra = oldBox.corner == CornerType::blind
        ? oldBox.cornerReturnIn.value_or(0) - oldBox.depthIn.value_or(depth)
        : 3.0;
    BoxPlacement result { .id = newBox.id,
        .wallId = newBox.wallId,
        .catalogItemId = newBox.catalogItemId,
        .kind = newBox.kind,
        .plane = newBox.plane,
        .xIn = atEnd ? std::max(0.0, length - newBox.widthIn) : newBox.xIn,
        .bottomIn = newBox.bottomIn,
        .widthIn = newBox.widthIn,
        .heightIn = newBox.heightIn,
        .depthIn = depth,
        .corner = oldBox.corner,
        .cornerReturnIn = oldBox.corner == CornerType::blind ? depth + extra : newBox.widthIn };
    return result;
}

// The spans of this wall that corner boxes claim at the box's own height and plane, as start and
// end.
QList<std::pair<double, double>> cornerStops(
    const LayoutPlanner &planner, const LayoutDocument &doc, const BoxPlacement &box)
{
    QList<std::pair<double, double>> stops;
    const ElevationBand band { box.bottomIn, box.heightIn };
    for (const CornerClaim &claim :
        cornerClaims(doc, band, box.wallId, planner.tolerance(), box.plane))
        stops.append({ claim.span.startIn, claim.span.endIn });
    return stops;
}

} // namespace layout
