/*
 * Draws what happens where two walls meet, in the plan and in the elevation. The plan shows
 * joints, the hatched return zones of blind corner boxes and the boxes in conflict; the elevation
 * shows the stretches of a wall claimed by corner boxes, then that wall's own conflicting boxes.
 * Geometry objects map inches to the screen, and the domain's corner checks supply claims and
 * conflicts. One edge tolerance serves all of these checks.
 */
#include "features/layout/drawing/corner_drawing.h"

#include "features/layout/domain/wall_corners.h"
#include "features/layout/drawing/drawing_ink.h"
#include "features/layout/drawing/elevation_geometry.h"
#include "features/layout/drawing/plan_geometry.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

constexpr double kCornerEdgeTolerance = 0.0001;
constexpr double kDangerFillAlpha = 0.18;

// A rectangle in the corner's own coordinates, a and b, which geometry.cornerPoint turns into plan
// points.
struct ReturnZone {
    double a0 = 0;
    double a1 = 0;
    double b0 = 0;
    double b1 = 0;
};

// Gives the area between a blind box's depth and its return, or nothing if the box is not blind,
// lacks either measure or does not touch this corner.
std::optional<ReturnZone> returnZone(
    const LayoutDocument &doc, const Corner &corner, const BoxPlacement &box)
{
    if (box.corner != CornerType::blind || !box.depthIn || !box.cornerReturnIn)
        return std::nullopt;
    const double d = *box.depthIn;
    const double r = *box.cornerReturnIn;
    // A return no longer than the depth leaves no area to draw.
    if (!(d < r))
        return std::nullopt;
    // The corner lies at the end of the from wall and at the start of the to wall, so a box
    // touches it with its right end on the one and with x 0 on the other. The two zones mirror
    // each other: depth 24 and return 36 give a 0 to 24, b 24 to 36 here, and a 24 to 36, b 0 to
    // 24 on the to wall.
    if (box.wallId == corner.fromWallId
        && std::abs(doc.wall(box.wallId).lengthIn - box.rightIn()) < kCornerEdgeTolerance)
        return ReturnZone { .a0 = 0, .a1 = d, .b0 = d, .b1 = r };
    if (box.wallId == corner.toWallId && std::abs(box.xIn) < kCornerEdgeTolerance)
        return ReturnZone { .a0 = d, .a1 = r, .b0 = 0, .b1 = d };
    return std::nullopt;
}

// Translucent, so the box drawn underneath stays readable.
QColor dangerFill(const DrawingInk &ink)
{
    QColor color = ink.color(u"danger");
    color.setAlphaF(static_cast<float>(kDangerFillAlpha));
    return color;
}

struct MergedClaim {
    BoxPlacement box {};
    double startIn = 0;
    double endIn = 0;
};

// Joins all claims of one box into a single span, so that it is hatched and tagged once. Spans 0
// to 24 and 24 to 36 become 0 to 36; a gap between two spans would be covered too. Boxes keep the
// order in which their first claim appears.
QList<MergedClaim> mergedClaims(const LayoutDocument &doc, const QString &wallId)
{
    QList<MergedClaim> merged;
    const auto claims = cornerClaims(doc, ElevationBand::make(0, 96), wallId, kCornerEdgeTolerance);
    for (const CornerClaim &claim : claims) {
        const auto found = std::find_if(merged.begin(), merged.end(),
            [&claim](const MergedClaim &entry) { return entry.box.id == claim.box.id; });
        if (found == merged.end()) {
            merged.append({ claim.box, claim.span.startIn, claim.span.endIn });
        } else {
            found->startIn = std::min(found->startIn, claim.span.startIn);
            found->endIn = std::max(found->endIn, claim.span.endIn);
        }
    }
    return merged;
}

} // namespace

void paintPlanJoints(
    QPainter &painter, const PlanGeometry &geometry, const PlanView &view, const DrawingInk &ink)
{
    for (const Corner &corner : geometry.corners()) {
        const QPointF point = view.toScreen(geometry.end(corner.fromWallId));
        // The square is 4 screen units wide and centred on the corner, whatever the plan's scale.
        DrawingInk::fillRect(
            painter, QRectF(point - QPointF(2, 2), QSizeF(4, 4)), ink.color(u"drawing"));
    }
}

void paintPlanCorners(
    QPainter &painter, const PlanGeometry &geometry, const PlanView &view, const DrawingInk &ink)
{
    const LayoutDocument &doc = geometry.doc();
    for (const Corner &corner : geometry.corners()) {
        for (const BoxPlacement &box : doc.placements()) {
            const auto zone = returnZone(doc, corner, box);
            if (!zone)
                continue;
            QPolygonF polygon;
            // The four points go round the rectangle in order; another order would make the
            // outline cross itself.
            for (const auto &[a, b] :
                { std::pair(zone->a0, zone->b0), std::pair(zone->a1, zone->b0),
                    std::pair(zone->a1, zone->b1), std::pair(zone->a0, zone->b1) })
                polygon.append(view.toScreen(geometry.cornerPoint(corner, a, b)));
            QPainterPath path;
            path.addPolygon(polygon);
            path.closeSubpath();
            hatch(painter, path, ink.stroke(1, ink.color(u"muted")));
            DrawingInk::dashedRect(painter, path.boundingRect(), ink.stroke(1));
        }
    }
    // Conflicts come after the zones, so their tint and outline lie on top of the hatching.
    const QSet<QString> conflicting = cornerConflictIds(doc);
    for (const BoxPlacement &box : doc.placements()) {
        if (!conflicting.contains(box.id))
            continue;
        const QList<QPointF> outline = view.toScreen(geometry.footprint(box));
        DrawingInk::fillPolygon(painter, outline, dangerFill(ink));
        DrawingInk::strokePolygon(painter, outline, ink.stroke(2, ink.color(u"danger")));
    }
}

// Both sides of each conflict are collected, and a box in several conflicts appears once.
QSet<QString> cornerConflictIds(const LayoutDocument &doc)
{
    QSet<QString> ids;
    for (const CornerCheck &check : checkCorners(doc, kCornerEdgeTolerance)) {
        for (const CornerConflict &conflict : check.conflicts) {
            ids.insert(conflict.fromPlacementId);
            ids.insert(conflict.toPlacementId);
        }
    }
    return ids;
}

void hatch(QPainter &painter, const QPainterPath &path, const QPen &pen)
{
    const QRectF bounds = path.boundingRect();
    const double h = bounds.height();
    painter.save();
    painter.setClipPath(path, Qt::IntersectClip);
    // Each line moves right by the full height while rising, hence 45 degrees. Starting one height
    // left of the bounds lets lines reach the upper left part: a path 20 wide and 10 high from x 0
    // gets lines at -10, -4, 2, 8 and 14. The clip trims them to the path.
    for (double x = bounds.left() - h; x < bounds.right(); x += 6)
        DrawingInk::strokeLine(
            painter, QPointF(x, bounds.bottom()), QPointF(x + h, bounds.top()), pen);
    painter.restore();
}

void paintElevationCorners(QPainter &painter, const ElevationGeometry &geometry,
    const LayoutDocument &doc, const LayoutWall &wall, const QHash<QString, BoxSpec> &specs,
    const DrawingInk &ink)
{
    for (const MergedClaim &claim : mergedClaims(doc, wall.id)) {
        // Screen y runs opposite to height, so the rectangle from bottom to top may come out with
        // a negative height until it is normalized.
        const QRectF rect = QRectF(geometry.at(claim.startIn, claim.box.bottomIn),
            geometry.at(claim.endIn, claim.box.topIn()))
                                .normalized();
        // The ground colour hides whatever was painted in the claimed stretch before, so call this
        // after the drawing it should cover.
        DrawingInk::fillRect(painter, rect, ink.color(u"ground"));
        QPainterPath path;
        path.addRect(rect);
        hatch(painter, path, ink.stroke(1, ink.color(u"muted")));
        DrawingInk::dashedRect(painter, rect, ink.stroke(1));
        const auto spec = specs.constFind(claim.box.catalogItemId);
        // The 10 matches the horizontal padding that tagSize adds. Without a spec or enough room
        // the claim stays untagged.
        if (spec != specs.constEnd() && ink.text(spec->sku).width() + 10 < rect.width())
            ink.tag(painter, spec->sku, rect.center());
    }
    const QSet<QString> conflicting = cornerConflictIds(doc);
    for (const BoxPlacement &box : doc.placements()) {
        if (box.wallId != wall.id || !conflicting.contains(box.id))
            continue;
        QPainterPath outline;
        outline.addRect(geometry.rect(box));
        painter.strokePath(outline, ink.stroke(2, ink.color(u"danger")));
    }
}

} // namespace layout
