/*
 * Draws the layout as a DXF: the floor plan first, then a row of elevations to its right. Plan
 * geometry comes from PlanGeometry and is mirrored in y just before it reaches the writer, and
 * everything is passed on in inches, the writer being given the scale for millimetres. The writer
 * also gathers the extents of what has been drawn, and these place the plan's title and the first
 * elevation, so the plan has to be complete before they are read.
 */
#include "features/layout/shop/layout_dxf.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/kitchen_features.h"
#include "features/layout/domain/layout_planner.h"
#include "features/layout/domain/shop_units.h"
#include "features/layout/drawing/plan_geometry.h"
#include "features/layout/shop/area_names.h"
#include "features/layout/shop/dxf_elevation.h"
#include "l10n/texts/layout_drawing_titles.h"

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

constexpr double kWallThicknessIn = 4.5;
constexpr double kPlanTextIn = 3;
constexpr double kTitleIn = 6;
constexpr double kFinishedEndIn = 0.75;
constexpr double kElevationGapIn = 60;
constexpr double kElevationHeightIn = 96;

// DXF's y axis points up, so y is negated. This holds for directions as well as for points, as the
// mirroring has no offset.
QPointF flipped(QPointF p)
{
    return { p.x(), -p.y() };
}

QList<QPointF> flipped(const QList<QPointF> &points)
{
    QList<QPointF> out;
    for (const QPointF &p : points)
        out.append(flipped(p));
    return out;
}

// An empty list gives the origin instead of dividing by zero.
QPointF centreOf(const QList<QPointF> &points)
{
    QPointF sum;
    for (const QPointF &p : points)
        sum += p;
    return points.isEmpty() ? sum : sum / double(points.size());
}

QList<QPointF> ring(QPointF centre, double rx, double ry)
{
    QList<QPointF> points;
    // Sixteen steps of pi/8 make one full turn; the first point is not repeated at the end.
    for (int j = 0; j < 16; ++j) {
        const double a = j * std::numbers::pi / 8;
        points.append(centre + QPointF(rx * std::cos(a), ry * std::sin(a)));
    }
    return points;
}

// A box whose spec is unknown gets an empty string, which planBox takes as no label.
QString skuOf(const BoxPlacement &box, const QHash<QString, BoxSpec> &specs)
{
    const auto spec = specs.constFind(box.catalogItemId);
    return spec == specs.cend() ? QString() : spec->sku.toUpper();
}

// The plan symbol of an appliance over its footprint c0..c3 (drawing axes).
void planAppliance(DxfWriter &w, const BoxPlacement &box, const QList<QPointF> &c)
{
    const QString layer = u"APPLIANCES"_s;
    // Maps fractions of the footprint to drawing points: u runs from c0 to c1 and v from c0 to c3.
    // Symbols given in these fractions turn and stretch with the appliance, whichever wall it
    // stands on.
    const auto P = [&](double u, double v) { return c[0] + u * (c[1] - c[0]) + v * (c[3] - c[0]); };
    const auto rect = [&](double a, double b, double cc, double e) {
        w.poly(layer, { P(a, b), P(cc, b), P(cc, e), P(a, e) });
    };
    const double width = std::hypot(c[1].x() - c[0].x(), c[1].y() - c[0].y());
    const double depth = std::hypot(c[3].x() - c[0].x(), c[3].y() - c[0].y());
    // Round details are sized by the shorter side, so they stay circles in an oblong footprint: at
    // 30 by 24 inches a burner's radius is 0.14 * 24 = 3.36.
    const double m = std::min(width, depth);
    const QString kind = box.appliance.value_or(QString());
    // A cooktop does not count as raised even when its bottom is above the floor, so its outline
    // is drawn like that of a floor appliance.
    const bool raised = box.bottomIn > 0 && kind != u"cooktop"_s;
    w.poly(layer, c, raised);
    QPointF labelAt = centreOf(c);
    if (kind == u"cooktop"_s) {
        for (const auto &[u, v] :
            { std::pair(0.27, 0.3), { 0.73, 0.3 }, { 0.27, 0.72 }, { 0.73, 0.72 } })
            w.poly(layer, ring(P(u, v), 0.14 * m, 0.14 * m));
        // Below the burners: the far pair ends at 0.72 + 0.14 = 0.86 of the depth at most, so a
        // label centred on 0.92 has its middle clear of them.
        labelAt = P(0.5, 0.92);
    } else if (kind == u"toilet"_s) {
        rect(0.04, 0, 0.96, 0.3);
        w.poly(layer, ring(P(0.5, 0.64), 0.36 * width, 0.34 * depth));
    } else if (kind == u"bathtub"_s) {
        rect(0.05, 0.12, 0.95, 0.88);
        w.poly(layer, ring(P(0.12, 0.5), 0.05 * m, 0.05 * m));
    } else if (kind == u"shower"_s) {
        rect(0.04, 0.04, 0.96, 0.96);
        w.poly(layer, ring(P(0.5, 0.5), 0.05 * m, 0.05 * m));
    } else if (!raised) {
        // A floor appliance with no symbol of its own is crossed corner to corner; a raised one
        // keeps the bare outline.
        w.line(layer, c[0], c[2]);
        w.line(layer, c[1], c[3]);
    }
    const bool hiddenLabel = (kind == u"wall_oven"_s || kind == u"microwave"_s) && box.bottomIn > 0;
    if (!hiddenLabel)
        w.text(u"TEXT"_s, labelAt, applianceLabel(box, ShopUnits::current()), kPlanTextIn);
}

void planBox(DxfWriter &w, const PlanGeometry &geo, const BoxPlacement &box,
    const QHash<QString, BoxSpec> &specs)
{
    const QList<QPointF> footprint = flipped(geo.footprint(box));
    if (box.appliance) {
        planAppliance(w, box, footprint);
        return;
    }
    w.poly(u"CABINETS"_s, footprint, box.bottomIn > 0);
    // The strips below need four corners in order, with the first two along the wall, so corner
    // boxes and other shapes are passed over.
    if (!box.corner && footprint.size() == 4) {
        // A step of one end panel's thickness along the wall. The left strip steps forward from p0
        // and p3 and the right one back from p1 and p2, so both lie inside the footprint.
        const QPointF d = flipped(geo.directions().value(box.wallId)) * kFinishedEndIn;
        const QPointF p0 = footprint[0], p1 = footprint[1], p2 = footprint[2], p3 = footprint[3];
        if (box.finishedEndLeft)
            w.poly(u"CABINETS"_s, { p0, p0 + d, p3 + d, p3 });
        if (box.finishedEndRight)
            w.poly(u"CABINETS"_s, { p1 - d, p1, p2, p2 - d });
    }
    const QString sku = skuOf(box, specs);
    // Boxes above the floor get no text, since it would fall on that of the base boxes under them.
    if (box.bottomIn <= 0 && !LayoutPlanner::isFiller(box) && !sku.isEmpty())
        w.text(u"TEXT"_s, centreOf(footprint), sku, kPlanTextIn);
}

void blindCorners(DxfWriter &w, const PlanGeometry &geo, const LayoutDocument &doc)
{
    for (const Corner &corner : geo.corners()) {
        const auto Q = [&](double a, double b) { return flipped(geo.cornerPoint(corner, a, b)); };
        for (const BoxPlacement &box : doc.placements()) {
            // Needs both measures, with the depth smaller than the return; otherwise the rectangle
            // drawn below would have no width.
            if (box.corner != CornerType::blind || !box.depthIn || !box.cornerReturnIn
                || !(*box.depthIn < *box.cornerReturnIn))
                continue;
            const double e = *box.depthIn;
            const double f = *box.cornerReturnIn;
            const double fromLength = doc.wall(corner.fromWallId).lengthIn;
            // Only a box touching the corner counts, within a small tolerance for rounding. With a
            // depth of 24 and a return of 36 the rectangle covers 0 to 24 on one corner axis and
            // 24 to 36 on the other; a box at the start of the next wall gets the same with the
            // axes swapped.
            if (box.wallId == corner.fromWallId && std::abs(fromLength - box.rightIn()) < 1e-4)
                w.poly(u"CABINETS"_s, { Q(0, e), Q(e, e), Q(e, f), Q(0, f) }, true);
            else if (box.wallId == corner.toWallId && std::abs(box.xIn) < 1e-4)
                w.poly(u"CABINETS"_s, { Q(e, 0), Q(f, 0), Q(f, e), Q(e, e) }, true);
        }
    }
}

QList<QPointF> rectCorners(const QRectF &rect)
{
    return flipped(
        QList<QPointF> { rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft() });
}

void runsAndClearances(DxfWriter &w, const PlanGeometry &geo, const LayoutDocument &doc)
{
    for (const FreestandingRun &run : doc.runs()) {
        w.poly(u"ISLANDS"_s, rectCorners(geo.runCounter(run.id)), true);
        w.poly(u"ISLANDS"_s, rectCorners(geo.runBody(run.id)));
    }
    // Keeps the smallest clearance of each run, so that an island gets one dimension at its
    // tightest place and not one for each neighbour.
    QList<Clearance> least;
    for (const Clearance &clearance : islandClearances(doc)) {
        auto same = std::find_if(least.begin(), least.end(),
            [&](const Clearance &c) { return c.runId == clearance.runId; });
        if (same == least.end())
            least.append(clearance);
        else if (clearance.distanceIn < same->distanceIn)
            *same = clearance;
    }
    for (const Clearance &clearance : least) {
        // Without a positive distance there is no gap to measure.
        if (clearance.distanceIn > 0)
            w.dim(flipped(QPointF(clearance.from.x, clearance.from.y)),
                flipped(QPointF(clearance.to.x, clearance.to.y)),
                formatInches(clearance.distanceIn, false, ShopUnits::current()));
    }
}

void planWall(DxfWriter &w, const PlanGeometry &geo, const LayoutWall &wall)
{
    const QPointF start = geo.starts().value(wall.id);
    const QPointF direction = geo.directions().value(wall.id);
    const QPointF normal = geo.normal(wall.id);
    // A point s along the wall and k away from its face, against the normal. The wall's thickness
    // lies at positive k; a door leaf is drawn at negative k, on the other side.
    const auto at = [&](double s, double k) { return flipped(start + s * direction - k * normal); };
    const bool meetsNext = std::any_of(geo.corners().begin(), geo.corners().end(),
        [&](const Corner &corner) { return corner.fromWallId == wall.id; });
    const auto band = [&](double a, double b) {
        // A stretch that reaches the wall's end is carried on by one thickness where another wall
        // follows, to fill the square between the two outer faces: a 120 inch wall is drawn to
        // 124.5.
        const double end = b >= wall.lengthIn && meetsNext ? b + kWallThicknessIn : b;
        w.poly(u"WALLS"_s,
            { at(a, 0), at(end, 0), at(end, kWallThicknessIn), at(a, kWallThicknessIn) });
    };
    // The sweep below needs the openings by rising offset, so a copy is sorted and the document
    // keeps its own order.
    QList<WallOpening> openings = wall.openings;
    std::stable_sort(openings.begin(), openings.end(),
        [](const WallOpening &a, const WallOpening &b) { return a.offsetIn < b.offsetIn; });
    // The end of what has been dealt with so far. In a 120 inch wall with an opening from 30 to
    // 66, the solid stretches are 0 to 30 and 66 to 120.
    double s = 0;
    for (const WallOpening &opening : openings) {
        const double a = opening.offsetIn;
        const double b = a + opening.widthIn;
        if (s < a)
            band(s, a);
        // Taking the larger value keeps an opening that lies within an earlier one from moving the
        // sweep back and drawing wall across the gap.
        s = std::max(s, b);
        if (opening.isDoor()) {
            const QPointF leafEnd = at(a, -opening.widthIn);
            w.line(u"OPENINGS"_s, at(a, 0), leafEnd);
            w.quarter(at(a, 0), leafEnd, at(b, 0));
        } else {
            w.poly(u"OPENINGS"_s,
                { at(a, 0), at(b, 0), at(b, kWallThicknessIn), at(a, kWallThicknessIn) });
            // The glass line, halfway through the 4.5 inch thickness; it has to follow
            // kWallThicknessIn if that changes.
            w.line(u"OPENINGS"_s, at(a, 2.25), at(b, 2.25));
        }
    }
    if (s < wall.lengthIn)
        band(s, wall.lengthIn);
    w.dim(at(0, 18), at(wall.lengthIn, 18), formatInches(wall.lengthIn, true, ShopUnits::current()),
        at(0, 19) - at(0, 18));
}

void plan(DxfWriter &w, const LayoutDocument &doc, const QHash<QString, BoxSpec> &specs)
{
    const PlanGeometry geo(doc);
    for (const BoxPlacement &box : doc.placements())
        planBox(w, geo, box, specs);
    blindCorners(w, geo, doc);
    runsAndClearances(w, geo, doc);
    for (const LayoutWall &wall : doc.walls())
        planWall(w, geo, wall);
}

} // namespace

QString layoutDxf(
    const LayoutDocument &doc, const QHash<QString, BoxSpec> &specs, const AppLocalizations &l10n)
{
    // Drawn in inches; a metric shop's file is written, and declared, in millimetres, as its
    // labels read.
    const bool metric = ShopUnits::current().metric;
    DxfWriter writer(DxfWriter::layoutLayers(), metric, metric ? 25.4 : 1);
    // Without walls there is no plan to take extents from, so the file ends with nothing drawn in
    // it.
    if (doc.walls().isEmpty())
        return writer.finish();
    plan(writer, doc, specs);
    // Read before the title is written, so that the title does not shift the elevations. As y
    // points up here, bottom() is the highest edge on the drawing, and the title stands above it.
    const QRectF extents = writer.extents();
    writer.text(u"TEXT"_s, QPointF(extents.left(), extents.bottom() + 14), texts::layPdfPlan(l10n),
        kTitleIn, 0, false);
    QPointF origin(extents.right() + kElevationGapIn, extents.bottom() - kElevationHeightIn);
    int number = 0;
    for (const LayoutWall &wall : doc.allWalls()) {
        const bool roomWall = !doc.runOf(wall.id);
        const bool carriesBoxes = std::any_of(doc.placements().begin(), doc.placements().end(),
            [&](const BoxPlacement &box) { return box.wallId == wall.id; });
        if (!roomWall && !carriesBoxes)
            continue;
        // Raised for each elevation drawn, island sides included, though only room walls show it.
        // The PDF pages walk the same walls with the same test, so a wall has the same number in
        // both.
        ++number;
        const QString title
            = roomWall ? texts::layWallElevation(l10n, number) : areaName(l10n, doc, wall.id);
        drawElevation(writer, doc, wall, specs, origin, title);
        // The next elevation starts one gap past this wall's end, so long walls do not run into
        // each other.
        origin.rx() += wall.lengthIn + kElevationGapIn;
    }
    return writer.finish();
}

} // namespace layout
