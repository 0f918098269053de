/*
 * Finds where neighbouring walls meet and works out how boxes on one wall take up space on the
 * other. layoutCorners pairs the walls, and cornerFootprint turns a box into floor rectangles in
 * the frame of one corner. Conflict checks compare those rectangles from both sides, while
 * cornerClaims converts them back into spans along the asked wall. Boxes without a depth have no
 * footprint and take no part. All functions read the document without changing it.
 */
#include "features/layout/domain/wall_corners.h"

#include "features/layout/domain/interval_overlap.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

// Both axes must overlap by more than the tolerance, so rectangles that only share an edge do not
// count.
bool rectsOverlap(const FootprintRect &a, const FootprintRect &b, double tolerance)
{
    return overlap(a.u0, a.u1, b.u0, b.u1) > tolerance
        && overlap(a.v0, a.v1, b.v0, b.v1) > tolerance;
}

// The pointers refer to the document's own placements, so they may be used only while the document
// lives and stays unchanged.
QList<const BoxPlacement *> deepBoxesOn(const LayoutDocument &doc, const QString &wallId)
{
    QList<const BoxPlacement *> boxes;
    for (const BoxPlacement &box : doc.placements()) {
        if (box.wallId == wallId && box.depthIn)
            boxes.append(&box);
    }
    return boxes;
}

} // namespace

QList<Corner> layoutCorners(const LayoutDocument &doc)
{
    QList<Corner> corners;
    const QList<LayoutWall> &walls = doc.walls();
    // Only consecutive walls are paired, so n walls give at most n - 1 corners and the last wall
    // is not joined back to the first. An empty list gives none, because the index is signed.
    for (qsizetype i = 0; i + 1 < walls.size(); ++i) {
        // One open side is enough to leave the pair without a corner.
        if (walls[i].endJoin == WallJoin::open || walls[i + 1].startJoin == WallJoin::open)
            continue;
        corners.append(Corner { walls[i].id, int(i), walls[i + 1].id });
    }
    return corners;
}

QList<FootprintRect> cornerFootprint(
    const LayoutDocument &doc, const Corner &corner, const BoxPlacement &box, double tolerance)
{
    if (!box.depthIn)
        return {};
    const double depth = *box.depthIn;
    QList<FootprintRect> rects;
    if (box.wallId == corner.fromWallId) {
        const double length = doc.wall(corner.fromWallId).lengthIn;
        // u runs back from the corner, so the box's right end becomes the near edge. On a 120 in
        // wall, a box at x 84 and 30 wide has a gap of 6 and covers u 6..36.
        const double gap = length - (box.xIn + box.widthIn);
        rects.append({ gap, length - box.xIn, 0, depth });
        // The return counts only when the box reaches the corner. It adds a second rectangle along
        // the other wall, making an L shape that shares the depth-by-depth square at the corner.
        if (box.cornerReturnIn && std::fabs(gap) <= tolerance)
            rects.append({ 0, depth, 0, *box.cornerReturnIn });
    } else if (box.wallId == corner.toWallId) {
        // On the to-wall the axes swap: depth extends along u and x is already the distance from
        // the corner.
        rects.append({ 0, depth, box.xIn, box.xIn + box.widthIn });
        if (box.cornerReturnIn && std::fabs(box.xIn) <= tolerance)
            rects.append({ 0, *box.cornerReturnIn, 0, depth });
    }
    return rects;
}

QList<CornerConflict> cornerConflictsAt(
    const LayoutDocument &doc, const Corner &corner, double tolerance)
{
    const auto toSide = deepBoxesOn(doc, corner.toWallId);
    if (toSide.isEmpty())
        return {};
    QList<CornerConflict> conflicts;
    for (const BoxPlacement *from : deepBoxesOn(doc, corner.fromWallId)) {
        const auto fromRects = cornerFootprint(doc, corner, *from, tolerance);
        for (const BoxPlacement *to : toSide) {
            // Boxes in different planes, or one above the other such as a wall box over a base
            // box, may share floor area without a conflict.
            if (from->plane != to->plane
                || overlap(from->bottomIn, from->topIn(), to->bottomIn, to->topIn()) <= tolerance)
                continue;
            const auto toRects = cornerFootprint(doc, corner, *to, tolerance);
            // Either box may have two rectangles, so one overlapping pair is enough and the box
            // pair is still reported once.
            const bool hit = std::any_of(fromRects.begin(), fromRects.end(), [&](const auto &a) {
                return std::any_of(toRects.begin(), toRects.end(),
                    [&](const auto &b) { return rectsOverlap(a, b, tolerance); });
            });
            if (hit)
                conflicts.append({ from->id, to->id });
        }
    }
    return conflicts;
}

QList<CornerCheck> checkCorners(const LayoutDocument &doc, double tolerance)
{
    QList<CornerCheck> checks;
    // Corners without conflicts are listed too, with an empty conflict list.
    for (const Corner &corner : layoutCorners(doc))
        checks.append({ corner, cornerConflictsAt(doc, corner, tolerance) });
    return checks;
}

QList<CornerClaim> cornerClaims(const LayoutDocument &doc, const ElevationBand &band,
    const QString &wallId, double tolerance, const QString &plane)
{
    const double length = doc.wall(wallId).lengthIn;
    QList<CornerClaim> claims;
    for (const Corner &corner : layoutCorners(doc)) {
        // A middle wall can be the from-wall of one corner and the to-wall of another, so the side
        // is decided per corner.
        const bool askedIsFrom = corner.fromWallId == wallId;
        if (!askedIsFrom && corner.toWallId != wallId)
            continue;
        const QString neighbour = askedIsFrom ? corner.toWallId : corner.fromWallId;
        for (const BoxPlacement &box : doc.placements()) {
            if (box.wallId != neighbour || box.plane != plane || !box.depthIn
                || overlap(box.bottomIn, box.topIn(), band.bottomIn, band.topIn()) <= tolerance)
                continue;
            for (const FootprintRect &rect : cornerFootprint(doc, corner, box, tolerance)) {
                // Distance between the rectangle and the asked wall. A neighbour 24 deep that
                // starts 30 from the corner claims nothing, while one starting at 10 claims its
                // full depth.
                const double distance = askedIsFrom ? rect.v0 : rect.u0;
                if (distance >= *box.depthIn - tolerance)
                    continue;
                // Converts back to the asked wall's own x and clamps to its length. On a 120 in
                // from-wall, a neighbour at the corner with depth 24 claims 96..120. If it also
                // has a 36 in return, a second claim of 84..120 follows, so claims may overlap and
                // callers must merge them.
                const double start = std::max(0.0, askedIsFrom ? length - rect.u1 : rect.v0);
                const double end = std::min(length, askedIsFrom ? length - rect.u0 : rect.v1);
                if (end - start > tolerance)
                    claims.append({ box, corner, WallSpan { start, end } });
            }
        }
    }
    return claims;
}

std::optional<CornerType> cornerTypeForSku(const QString &sku)
{
    static const QRegularExpression blind(u"^(BBC|BLB|BRB|WBC)\\d|^BLIND CORNER \\d"_s);
    static const QRegularExpression lazySusan(u"^LS\\d|^CORNER \\d"_s);
    static const QRegularExpression diagonal(u"^DCW\\d|^WALL CORNER \\d"_s);
    // The patterns are upper case and anchored at the start, so " ls36" is recognised and "WALL
    // CORNER 24" cannot match the plain CORNER pattern.
    const QString text = sku.trimmed().toUpper();
    if (blind.match(text).hasMatch())
        return CornerType::blind;
    if (lazySusan.match(text).hasMatch())
        return CornerType::lazySusan;
    if (diagonal.match(text).hasMatch())
        return CornerType::diagonal;
    return std::nullopt;
}

std::optional<CornerLeg> cornerLeg(const LayoutDocument &doc, const BoxPlacement &box)
{
    // A return no longer than the depth leaves no leg beyond the box body, so such a box yields
    // nothing.
    if ((box.corner != CornerType::lazySusan && box.corner != CornerType::diagonal) || !box.depthIn
        || !box.cornerReturnIn || !(*box.depthIn < *box.cornerReturnIn))
        return std::nullopt;
    const double depth = *box.depthIn;
    const double reach = *box.cornerReturnIn;
    for (const Corner &corner : layoutCorners(doc)) {
        const double fromLength = doc.wall(corner.fromWallId).lengthIn;
        // The first depth inches on the other wall lie behind the box body, so the leg starts
        // after them: depth 24 and return 36 give 24..36.
        if (box.wallId == corner.fromWallId
            && std::fabs(fromLength - (box.xIn + box.widthIn)) <= 0.0001)
            return CornerLeg { depth, corner.toWallId, depth, reach };
        // Here the leg lies at the far end of the from-wall. With a length of 120, depth 24 and
        // return 36 it is 84..96.
        if (box.wallId == corner.toWallId && std::fabs(box.xIn) <= 0.0001)
            return CornerLeg { depth, corner.fromWallId, fromLength - reach, fromLength - depth };
    }
    return std::nullopt;
}

} // namespace layout
