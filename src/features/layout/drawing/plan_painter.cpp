/*
 * Draws the floor plan by building a geometry and a view for the given size and passing them, with
 * ink, colours and selection, through a fixed series of painting steps. Box outlines come from the
 * geometry's footprints in inches and are mapped to pixels before drawing. Later steps cover
 * earlier ones, so the order in paint decides what stays visible: cabinets, appliances, runs and
 * corners first, then codes, note markers, walls and joints.
 */
#include "features/layout/drawing/plan_painter.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/layout_planner.h"
#include "features/layout/drawing/box_option_marks.h"
#include "features/layout/drawing/corner_drawing.h"
#include "features/layout/drawing/island_drawing.h"
#include "features/layout/drawing/plan_geometry.h"
#include "features/layout/drawing/wall_features_painting.h"

#include <QPainter>
#include <QtMath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

constexpr double kSeenThroughAlpha = 0.3;
constexpr double kDimensionOffset = 22;

bool isAppliance(const BoxPlacement &box)
{
    return box.kind == u"appliance"_s;
}

// The mean of the corner points, not the centre of the area; an empty list gives the origin.
QPointF centroidOf(const QList<QPointF> &points)
{
    QPointF sum;
    for (const QPointF &point : points)
        sum += point;
    return points.isEmpty() ? sum : sum / static_cast<double>(points.size());
}

// What the painting steps share during one paint. It holds references only, so it must not outlive
// the objects it was built from.
struct PlanScene {
    const LayoutDocument &doc;
    const PlanGeometry &geometry;
    const PlanView &view;
    const DrawingInk &ink;
    const std::optional<QColor> &doorColor;
    const PlanPainter::Selection &selection;
};

// A selected box gets the accent fill in place of its door colour. A box above the floor is drawn
// with dashed edges and at most a translucent fill, so that what stands below it remains visible,
// while a floor box gets an opaque fill and a solid edge.
void paintCabinet(QPainter &painter, const PlanScene &scene, const BoxPlacement &box,
    const QList<QPointF> &outline)
{
    const bool selected = box.id == scene.selection.boxId;
    const auto color = boxDoorColor(scene.doc, box.wallId, scene.doorColor);
    if (selected)
        DrawingInk::fillPolygon(painter, outline, scene.ink.color(u"accent-soft"));
    if (box.bottomIn > 0) {
        if (!selected && color) {
            QColor seen = *color;
            seen.setAlphaF(static_cast<float>(kSeenThroughAlpha));
            DrawingInk::fillPolygon(painter, outline, seen);
        }
        const QPen pen = scene.ink.stroke(1);
        // The modulo joins the last point to the first and so closes the outline.
        for (qsizetype i = 0; i < outline.size(); ++i)
            DrawingInk::dashedLine(painter, outline[i], outline[(i + 1) % outline.size()], pen, 3);
        return;
    }
    if (!selected)
        DrawingInk::fillPolygon(painter, outline, color.value_or(scene.ink.color(u"surface")));
    DrawingInk::strokePolygon(painter, outline, scene.ink.stroke(1.5));
}

void paintBoxes(QPainter &painter, const PlanScene &scene)
{
    QList<QRectF> labels;
    // Two passes over the same placements put appliances on top of cabinets, whatever their order
    // in the document.
    for (const bool appliances : { false, true }) {
        for (const BoxPlacement &box : scene.doc.placements()) {
            if (isAppliance(box) != appliances)
                continue;
            const QList<QPointF> outline = scene.view.toScreen(scene.geometry.footprint(box));
            if (appliances)
                paintPlanAppliance(
                    painter, outline, box, scene.ink, box.id == scene.selection.boxId, labels);
            else
                paintCabinet(painter, scene, box, outline);
        }
    }
}

// The angle, in degrees, that turns text to run along `edge`, never upside down.
double readableAngle(QPointF edge)
{
    // The result lies above -90 and up to 90. An edge pointing left has 180 degrees and becomes 0;
    // one pointing straight up has -90 and becomes 90.
    double angle = qRadiansToDegrees(std::atan2(edge.y(), edge.x()));
    if (angle > 90)
        angle -= 180;
    if (angle <= -90)
        angle += 180;
    return angle;
}

// Writes the sku on floor cabinets only. Boxes above the floor are skipped, as are fillers,
// appliances, boxes whose catalog item is unknown or has no sku, and boxes where the code fits in
// neither direction.
void paintCodes(QPainter &painter, const PlanScene &scene, const QHash<QString, BoxSpec> &specs)
{
    for (const BoxPlacement &box : scene.doc.placements()) {
        if (box.bottomIn != 0 || LayoutPlanner::isFiller(box) || isAppliance(box))
            continue;
        const QList<QPointF> outline = scene.view.toScreen(scene.geometry.footprint(box));
        const auto spec = specs.constFind(box.catalogItemId);
        const QString code = spec == specs.constEnd() ? QString() : spec->sku;
        const double width = box.widthIn * scene.view.scale;
        const double depth = box.depthIn.value_or(depthFor(box.kind)) * scene.view.scale;
        // The rotated case below reads the second and third outline points, so shorter outlines
        // stop here.
        if (code.isEmpty() || outline.size() < 3)
            continue;
        // A box too narrow for its code across its width carries it along its depth.
        const bool across = scene.ink.codeFits(code, width, depth);
        if (!across && !scene.ink.codeFits(code, depth, width))
            continue;
        const bool selected = box.id == scene.selection.boxId;
        // On a selected box the accent fill is what lies under the code, so no door colour is
        // passed on.
        const auto fill
            = selected ? std::nullopt : boxDoorColor(scene.doc, box.wallId, scene.doorColor);
        const QPointF centre = centroidOf(outline);
        if (across) {
            scene.ink.tag(painter, code, centre, fill, width - 10);
            continue;
        }
        // The painter is moved to the centre and turned there, so the tag is drawn at the origin.
        // In a rectangular footprint the edge from the second to the third point runs from back to
        // front, which is the depth direction. Restoring undoes both for the next box.
        painter.save();
        painter.translate(centre);
        painter.rotate(readableAngle(outline[2] - outline[1]));
        scene.ink.tag(painter, code, QPointF(), fill, depth - 10);
        painter.restore();
    }
}

void paintPlanNoteMarkers(QPainter &painter, const PlanScene &scene)
{
    const QMap<QString, int> numbers = scene.doc.noteNumbers();
    for (const BoxPlacement &box : scene.doc.placements()) {
        const auto number = numbers.constFind(box.id);
        if (number == numbers.constEnd())
            continue;
        const QList<QPointF> outline = scene.view.toScreen(scene.geometry.footprint(box));
        // The marker sits just over halfway from the centre to the second outline point, which
        // keeps it off the code at the centre. With a centre of (100, 100) and a corner at (140,
        // 80) it lands on (122, 89).
        scene.ink.noteMarker(painter, centroidOf(outline) * 0.45 + outline[1] * 0.55, *number);
    }
}

void paintPlanWalls(QPainter &painter, const PlanScene &scene)
{
    for (const LayoutWall &wall : scene.doc.walls()) {
        const QPointF s = scene.geometry.starts().value(wall.id);
        const QPointF d = scene.geometry.directions().value(wall.id);
        const QPointF a = scene.view.toScreen(s);
        const QPointF b = scene.view.toScreen(s + d * wall.lengthIn);
        // The view scales both axes alike and does not rotate, so the plan normal also serves as a
        // unit normal in pixels.
        const QPointF n(-d.y(), d.x());
        const bool selected = wall.id == scene.selection.wallId;
        const QPen pen = scene.ink.stroke(4, scene.ink.color(selected ? u"accent" : u"drawing"));
        paintPlanWall(painter, wall, a, b, n, pen, scene.view.scale, scene.ink);
        // The dimension line is moved against the normal, to the side of the wall away from its
        // boxes, by a fixed number of pixels at any scale.
        scene.ink.dimension(painter, a - n * kDimensionOffset, b - n * kDimensionOffset,
            formatInches(wall.lengthIn, true, ShopUnits::current()));
    }
}

} // namespace

std::optional<QColor> boxDoorColor(
    const LayoutDocument &doc, const QString &areaId, const std::optional<QColor> &documentColor)
{
    if (const auto area = doc.runOf(areaId)) {
        if (const auto own = doorColorFromHex(area->run.doorColorHex))
            return own;
    }
    return documentColor;
}

PlanPainter::PlanPainter(LayoutDocument doc, QHash<QString, BoxSpec> specs, DrawingInk ink,
    std::optional<QColor> doorColor, Selection selection)
    : _doc(std::move(doc))
    , _specs(std::move(specs))
    , _ink(std::move(ink))
    , _doorColor(std::move(doorColor))
    , _selection(std::move(selection))
{ }

void PlanPainter::paint(QPainter &painter, QSizeF size) const
{
    // Without walls nothing is drawn, even when the document has freestanding runs.
    if (_doc.walls().isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const PlanGeometry geometry(_doc);
    const PlanView view = geometry.view(size);
    // The geometry and the view are locals that the scene refers to, so they have to be created
    // first and live through the steps below.
    const PlanScene scene { _doc, geometry, view, _ink, _doorColor, _selection };
    paintBoxes(painter, scene);
    paintPlanRuns(painter, geometry, view, _ink);
    paintPlanFinishedEnds(painter, _ink, geometry, _doc.placements(), view);
    paintPlanCorners(painter, geometry, view, _ink);
    paintCodes(painter, scene, _specs);
    paintPlanNoteMarkers(painter, scene);
    paintPlanWalls(painter, scene);
    paintPlanJoints(painter, geometry, view, _ink);
    painter.restore();
}

bool PlanPainter::shouldRepaint(const PlanPainter &previous) const
{
    return !previous._doc.isSameAs(_doc) || previous._selection.wallId != _selection.wallId
        || previous._selection.boxId != _selection.boxId || previous._doorColor != _doorColor
        || !previous._ink.sharesPalette(_ink);
}

} // namespace layout
