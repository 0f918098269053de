/*
 * Draws one wall seen from the front as DXF entities: outline, openings, cabinets, appliances,
 * corner returns, tags and dimensions. drawElevation gathers the wall's boxes into an Elevation,
 * sorts them from left to right and passes it to the drawing helpers, which share its writer and
 * origin. The helpers work in inches on the wall, x from its start and y up from the floor, and
 * the origin is added only when something is written. The document is only read.
 */
#include "features/layout/shop/dxf_elevation.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/kitchen_features.h"
#include "features/layout/domain/layout_planner.h"
#include "features/layout/domain/wall_corners.h"
#include "features/layout/drawing/plan_geometry.h"
#include "features/layout/shop/counter_geometry.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

// Height of the drawn wall outline, and also the top of the band searched for corner claims.
constexpr double kElevationWallIn = 96;
constexpr double kElevationLabelIn = 2.5;
// Taken off all four sides of a front, so neighbouring fronts show a gap of 0.18 in.
constexpr double kElevationRevealIn = 0.09;
constexpr double kElevationToeKickIn = 4;

// One elevation being drawn: its writer, its origin and the boxes of its wall.
struct Elevation {
    // The writer, document and specs are held by reference, so an Elevation must not outlive them.
    DxfWriter &w;
    const LayoutDocument &doc;
    const QHash<QString, BoxSpec> &specs;
    QPointF origin;
    QList<BoxPlacement> boxes;

    [[nodiscard]] QPointF at(double x, double y) const { return origin + QPointF(x, y); }
    // (a, b) and (c, e) are opposite corners in wall coordinates; the origin is added here, so
    // callers must not add it themselves.
    void rect(
        const QString &layer, double a, double b, double c, double e, bool dashed = false) const
    {
        QList<QPointF> points;
        for (const QPointF &p : dxfRect(a, b, c, e))
            points.append(origin + p);
        w.poly(layer, points, dashed);
    }
    void line(const QString &layer, QPointF a, QPointF b, bool dashed = false) const
    {
        w.line(layer, origin + a, origin + b, dashed);
    }
    void label(QPointF p, const QString &text) const
    {
        w.text(u"TEXT"_s, origin + p, text, kElevationLabelIn);
    }
    void dim(double x0, double x1, double y, const QString &text) const
    {
        w.dim(at(x0, y), at(x1, y), text);
    }
};

// Falls back to the box's kind when the catalog item has no spec or its sku is empty.
QString tagOf(const BoxPlacement &box, const QHash<QString, BoxSpec> &specs)
{
    const auto spec = specs.constFind(box.catalogItemId);
    const QString sku = spec == specs.cend() ? QString() : spec->sku;
    return (sku.isEmpty() ? box.kind : sku).toUpper();
}

// Searches the whole document rather than e.boxes, so a nested box counts whichever wall it names.
bool hostsNested(const Elevation &e, const BoxPlacement &host)
{
    return std::any_of(e.doc.placements().begin(), e.doc.placements().end(),
        [&](const BoxPlacement &box) { return drawingEngine().nests(box, host); });
}

void openings(const Elevation &e, const LayoutWall &wall)
{
    for (const WallOpening &o : wall.openings) {
        const double x0 = o.offsetIn;
        const double x1 = o.offsetIn + o.widthIn;
        e.rect(u"OPENINGS"_s, x0, o.sillIn, x1, o.sillIn + o.heightIn);
        if (o.isDoor()) {
            // The swing's radius is the shorter side, which keeps the quarter arc inside the
            // opening: 36 for a door 36 wide and 80 high.
            const double rd = std::min(o.widthIn, o.heightIn);
            const QPointF c(x0, o.sillIn);
            e.line(u"OPENINGS"_s, c, c + QPointF(0, rd));
            // This goes straight to the writer, so the origin has to be added to each point here.
            e.w.quarter(e.origin + c, e.origin + c + QPointF(0, rd), e.origin + c + QPointF(rd, 0));
            continue;
        }
        // A quarter of the shorter side, at most 1.5 in, keeps the inner frame from collapsing in
        // a small opening: a 4 in side gives 1 in and leaves 2 in.
        const double inset = std::min(std::min(o.widthIn, o.heightIn) / 4, 1.5);
        e.rect(
            u"OPENINGS"_s, x0 + inset, o.sillIn + inset, x1 - inset, o.sillIn + o.heightIn - inset);
        e.line(u"OPENINGS"_s, { x0 - 1.5, o.sillIn }, { x1 + 1.5, o.sillIn });
    }
}

void doorMarks(const Elevation &e, const BoxPlacement &box, const FrontRow &row, int j, double fx0,
    double fx1, double fy0, double fy1)
{
    const int n = row.count;
    // A single door has its handle on the right unless it is hinged R. In a row, doors in the
    // first half have it on the right and the others on the left, so a pair meets in the middle.
    // With three doors the first two count as the first half, since 1 < 1.5.
    const bool handleLeft = (n == 1 && box.hinge == u"R"_s) || (n > 1 && j >= n / 2.0);
    const double hx = handleLeft ? fx0 + 1.6 : fx1 - 1.6;
    // Doors of this kind have the handle mark near the bottom edge, all others near the top.
    if (row.kind == u"door-wall"_s)
        e.line(u"CABINETS"_s, { hx, fy0 + 1.5 }, { hx, fy0 + 5.5 });
    else
        e.line(u"CABINETS"_s, { hx, fy1 - 5.5 }, { hx, fy1 - 1.5 });
    if (!box.hinge)
        return;
    // The opposite of the handle side. The two dashed lines start at the corners away from the
    // hinge and meet halfway up the hinge edge.
    const bool hingeLeft = (n < 2 && box.hinge != u"R"_s) || (n >= 2 && j < n / 2.0);
    const double hingeX = hingeLeft ? fx0 : fx1;
    const double otherX = hingeLeft ? fx1 : fx0;
    const QPointF middle(hingeX, (fy0 + fy1) / 2);
    e.line(u"CABINETS"_s, { otherX, fy1 }, middle, true);
    e.line(u"CABINETS"_s, { otherX, fy0 }, middle, true);
}

void fronts(const Elevation &e, const BoxPlacement &box, double frontsFrom)
{
    const auto found = e.specs.constFind(box.catalogItemId);
    const std::optional<BoxSpec> spec
        = found == e.specs.cend() ? std::nullopt : std::optional(*found);
    const double x0 = box.xIn;
    const double w = box.widthIn;
    for (const FrontRow &row : frontRows(box, spec, frontsFrom, box.topIn(), std::nullopt, w)) {
        for (int j = 0; j < row.count; ++j) {
            // Fronts share the width equally: in a 30 in box with two fronts, the first runs from
            // 0.09 to 14.91 in from the box's left edge.
            const double fx0 = x0 + j * w / row.count + kElevationRevealIn;
            const double fx1 = x0 + (j + 1) * w / row.count - kElevationRevealIn;
            const double fy0 = row.bottomIn + kElevationRevealIn;
            const double fy1 = row.topIn - kElevationRevealIn;
            e.rect(u"CABINETS"_s, fx0, fy0, fx1, fy1);
            // The inner frame is drawn only if more than 1 in is left inside it both ways. A front
            // 6 in high gets an inset of 1.56 and keeps 2.88 in.
            const double inset = std::min(0.26 * (fy1 - fy0), 2.25);
            if ((fx1 - fx0) - 2 * inset > 1 && (fy1 - fy0) - 2 * inset > 1)
                e.rect(u"CABINETS"_s, fx0 + inset, fy0 + inset, fx1 - inset, fy1 - inset);
            if (row.kind == u"drawer"_s) {
                const double cx = (fx0 + fx1) / 2;
                // The pull spans 40% of the front's width, but no more than 6 in.
                const double half = std::min(0.2 * (fx1 - fx0), 3.0);
                e.line(
                    u"CABINETS"_s, { cx - half, (fy0 + fy1) / 2 }, { cx + half, (fy0 + fy1) / 2 });
            } else if (row.kind.startsWith(u"door"_s)) {
                doorMarks(e, box, row, j, fx0, fx1, fy0, fy1);
            }
        }
    }
}

void cabinet(const Elevation &e, const BoxPlacement &box)
{
    const double x0 = box.xIn;
    const double x1 = box.rightIn();
    e.rect(u"CABINETS"_s, x0, box.bottomIn, x1, box.topIn());
    // A filler is only an outline: no finished ends, toe kick or fronts.
    if (LayoutPlanner::isFiller(box))
        return;
    if (box.finishedEndLeft)
        e.rect(u"CABINETS"_s, x0, box.bottomIn, x0 + 0.75, box.topIn());
    if (box.finishedEndRight)
        e.rect(u"CABINETS"_s, x1 - 0.75, box.bottomIn, x1, box.topIn());
    // A box that hosts others gets no fronts of its own, as they would be drawn over the nested
    // boxes.
    if (hostsNested(e, box))
        return;
    double frontsFrom = box.bottomIn;
    // Only a box standing exactly on the floor and taller than 8 in has a toe kick, and its fronts
    // then start above it. Others have fronts from their bottom edge.
    if (box.bottomIn == 0 && box.heightIn > 8) {
        e.line(u"CABINETS"_s, { x0, kElevationToeKickIn }, { x1, kElevationToeKickIn });
        frontsFrom = kElevationToeKickIn;
    }
    fronts(e, box, frontsFrom);
}

void applianceSymbol(const Elevation &e, const BoxPlacement &box)
{
    const QString layer = u"APPLIANCES"_s;
    const double x0 = box.xIn;
    const double x1 = box.rightIn();
    const double w = box.widthIn;
    const double h = box.heightIn;
    const double top = box.topIn();
    // u runs left to right and v from the top down, both as fractions of the box. In a box 30 wide
    // and 36 high, f(0.5, 0.25) lies 15 in from the left and 9 in below the top.
    const auto f = [&](double u, double v) { return QPointF(x0 + u * w, top - v * h); };
    const auto seg = [&](QPointF a, QPointF b) { e.line(layer, a, b); };
    // Adds the origin itself because it calls the writer directly, whereas seg leaves that to
    // e.line.
    const auto closed = [&](const QList<QPointF> &points) {
        QList<QPointF> placed;
        for (const QPointF &p : points)
            placed.append(e.origin + p);
        e.w.poly(layer, placed);
    };
    // A kind with no branch below gets no symbol, just the outline and label drawn by appliance().
    const QString kind = box.appliance.value_or(QString());
    if (kind == u"range"_s) {
        seg(f(0, 0.12), f(1, 0.12));
        const double i = 0.08 * w;
        e.rect(layer, x0 + i, box.bottomIn + i, x1 - i, top - 0.3 * h - i);
    } else if (kind == u"refrigerator"_s) {
        seg(f(0, 0.35), f(1, 0.35));
    } else if (kind == u"dishwasher"_s) {
        seg(f(0, 0.14), f(1, 0.14));
    } else if (kind == u"hood"_s) {
        seg(f(0, 1), f(0.3, 0));
        seg(f(1, 1), f(0.7, 0));
    } else if (kind == u"cooktop"_s) {
        // This strip sits on top of the box instead of inside it, which is why appliance() moves
        // the label to 9 in above the top.
        e.rect(layer, x0 + 0.06 * w, top, x1 - 0.06 * w, top + 0.9);
    } else if (kind == u"wall_oven"_s) {
        seg(f(0, 0.12), f(1, 0.12));
        seg(f(0.2, 0.2), f(0.8, 0.2));
        closed({ f(0.14, 0.3), f(0.86, 0.3), f(0.86, 0.7), f(0.14, 0.7) });
    } else if (kind == u"microwave"_s) {
        closed({ f(0.08, 0.15), f(0.66, 0.15), f(0.66, 0.85), f(0.08, 0.85) });
        seg(f(0.74, 0), f(0.74, 1));
    } else if (kind == u"wine_cooler"_s) {
        closed({ f(0.1, 0.08), f(0.9, 0.08), f(0.9, 0.9), f(0.1, 0.9) });
        // Four lines divide the frame's height of 0.82 into five equal bands of 0.164, the first
        // line at 0.244.
        for (int k = 1; k <= 4; ++k)
            seg(f(0.1, 0.08 + 0.164 * k), f(0.9, 0.08 + 0.164 * k));
    } else if (kind == u"toilet"_s) {
        closed({ f(0, 0), f(1, 0), f(1, 0.42), f(0, 0.42) });
        seg(f(0.06, 0.5), f(0.94, 0.5));
        seg(f(0.06, 0.5), f(0.28, 1));
        seg(f(0.94, 0.5), f(0.72, 1));
    } else if (kind == u"bathtub"_s) {
        seg(f(0, 0.18), f(1, 0.18));
    } else if (kind == u"shower"_s) {
        seg(f(0, 0.95), f(1, 0.95));
        seg(f(0.5, 0), f(0.5, 0.95));
    }
}

void appliance(const Elevation &e, const BoxPlacement &box)
{
    e.rect(u"APPLIANCES"_s, box.xIn, box.bottomIn, box.rightIn(), box.topIn());
    applianceSymbol(e, box);
    const double cx = box.xIn + box.widthIn / 2;
    const double y
        = box.appliance == u"cooktop"_s ? box.topIn() + 9 : (box.bottomIn + box.topIn()) / 2;
    e.label({ cx, y }, applianceLabel(box, ShopUnits::current()));
}

void cornerReturns(const Elevation &e, const LayoutWall &wall)
{
    QList<std::pair<BoxPlacement, WallSpan>> merged;
    for (const CornerClaim &claim :
        cornerClaims(e.doc, ElevationBand { 0, kElevationWallIn }, wall.id, kCounterEps)) {
        // Several claims can name the same box. They merge into one span, so the box is drawn and
        // labelled once: 0 to 24 and 12 to 36 become 0 to 36.
        auto same = std::find_if(merged.begin(), merged.end(),
            [&](const auto &entry) { return entry.first.id == claim.box.id; });
        if (same == merged.end()) {
            merged.append({ claim.box, claim.span });
            continue;
        }
        same->second.startIn = std::min(same->second.startIn, claim.span.startIn);
        same->second.endIn = std::max(same->second.endIn, claim.span.endIn);
    }
    for (const auto &[box, span] : merged) {
        // The horizontal extent comes from the claim on this wall, the heights from the box
        // itself. The dashed outline tells it from the boxes placed on this wall.
        e.rect(u"CABINETS"_s, span.startIn, box.bottomIn, span.endIn, box.topIn(), true);
        const auto spec = e.specs.constFind(box.catalogItemId);
        if (spec != e.specs.cend() && !spec->sku.isEmpty())
            e.label({ (span.startIn + span.endIn) / 2, box.bottomIn + box.heightIn / 2 },
                spec->sku.toUpper());
    }
}

void tags(const Elevation &e)
{
    for (const BoxPlacement &box : e.boxes) {
        if (box.appliance || LayoutPlanner::isFiller(box))
            continue;
        const double cx = box.xIn + box.widthIn / 2;
        const QString tag = tagOf(box, e.specs);
        if (box.bottomIn > 0) {
            e.label({ cx, 50 }, tag);
            // The leader leaves the text on the side facing the box: from 51.75 up to a box that
            // starts above 50, otherwise from 48.25.
            e.line(u"TEXT"_s, { cx, 50 < box.bottomIn ? 51.75 : 48.25 }, { cx, box.bottomIn });
        } else if (box.topIn() > 54) {
            // A tall box is labelled below whatever is nested in it. Standing on the floor with
            // its lowest nested box at 30, it gets the label at 15; with nothing nested, the label
            // sits at mid-height.
            double lowest = box.topIn();
            for (const BoxPlacement &nested : e.boxes) {
                if (drawingEngine().nests(nested, box))
                    lowest = std::min(lowest, nested.bottomIn);
            }
            e.label({ cx, (box.bottomIn + lowest) / 2 }, tag);
        } else {
            e.label({ cx, 40 }, tag);
            // Tags of lower floor boxes share one height above them, and the leader ends at 36,
            // the top of the counter strip.
            e.line(u"TEXT"_s, { cx, 38.25 }, { cx, 36 });
        }
    }
}

void dimensions(const Elevation &e, const LayoutWall &wall)
{
    const ShopUnits &units = ShopUnits::current();
    for (const BoxPlacement &box : e.boxes) {
        // Floor widths line up 6 in below the floor and the full wall length at 14 in below, so
        // the two rows stay apart.
        if (box.bottomIn == 0)
            e.dim(box.xIn, box.rightIn(), -6, formatInches(box.widthIn, false, units));
    }
    e.dim(0, wall.lengthIn, -14, formatInches(wall.lengthIn, true, units));
    QList<BoxPlacement> raised;
    for (const BoxPlacement &box : e.boxes) {
        // A raised appliance gets a width dimension only when its bottom is at 53.99 in or higher;
        // other raised boxes always do.
        if (box.bottomIn > 0 && (!box.appliance || box.bottomIn >= 53.99))
            raised.append(box);
    }
    double y = 0;
    // One shared height, 3 in above the tallest raised box, puts all these dimensions on a single
    // line clear of the boxes.
    for (const BoxPlacement &box : raised)
        y = std::max(y, box.topIn());
    for (const BoxPlacement &box : raised)
        e.dim(box.xIn, box.rightIn(), y + 3, formatInches(box.widthIn, false, units));
}

} // namespace

// The corners run in order round the rectangle, so joining them in sequence traces its outline
// without crossing.
QList<QPointF> dxfRect(double a, double b, double c, double e)
{
    return { { a, b }, { c, b }, { c, e }, { a, e } };
}

void drawElevation(DxfWriter &writer, const LayoutDocument &doc, const LayoutWall &wall,
    const QHash<QString, BoxSpec> &specs, QPointF origin, const QString &title)
{
    Elevation e { writer, doc, specs, origin, {} };
    for (const BoxPlacement &box : doc.placements()) {
        if (box.wallId == wall.id)
            e.boxes.append(box);
    }
    // The stable sort keeps boxes with the same xIn in document order, so the same document gives
    // the same drawing order.
    std::stable_sort(e.boxes.begin(), e.boxes.end(),
        [](const BoxPlacement &a, const BoxPlacement &b) { return a.xIn < b.xIn; });
    e.rect(u"WALLS"_s, 0, 0, wall.lengthIn, kElevationWallIn, true);
    e.line(u"WALLS"_s, { -4, 0 }, { wall.lengthIn + 4, 0 });
    openings(e, wall);
    for (const BoxPlacement &box : e.boxes) {
        // The strip is drawn box by box, so it breaks wherever a floor box does not carry the
        // counter.
        if (box.bottomIn == 0 && carriesCounter(box))
            e.rect(u"CABINETS"_s, box.xIn, 34.5, box.rightIn(), 36);
    }
    for (const BoxPlacement &box : e.boxes) {
        if (box.appliance)
            appliance(e, box);
        else
            cabinet(e, box);
    }
    cornerReturns(e, wall);
    tags(e);
    dimensions(e, wall);
    // The title's height of 110 lies above the wall outline, which ends at 96.
    writer.text(u"TEXT"_s, e.at(0, 110), title, 6, 0, false);
}

} // namespace layout
