/*
 * Turns the boxes of a layout into footprints and answers questions about them: where they lie in
 * the plan, how much of an edge stays open, whether a box can carry a countertop and whether a
 * wall closes an end. Footprints start as along and depth values in the frame of a wall or run
 * side, go to plan coordinates to be compared across walls, and come back through localRange. The
 * functions share no changing state, and kCounterEps keeps rounding from deciding whether two
 * boxes touch.
 */
#include "features/layout/shop/counter_geometry.h"

#include "features/layout/domain/layout_planner.h"
#include "features/layout/domain/wall_corners.h"
#include "features/layout/drawing/plan_geometry.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

// A floor box topping out between these two limits, say at 35 in, neither carries a counter nor
// counts as a tall obstacle.
constexpr double kTopOfCounterBoxIn = 34.51;
constexpr double kTallAboveIn = 36.0001;

// The covered length of intervals, each [start, end], once merged.
double mergedLength(QList<std::pair<double, double>> spans)
{
    // Sorting by start lets one pass merge: [0, 10], [5, 20] and [30, 40] give 20 + 10 = 30, with
    // the overlap counted once.
    std::sort(spans.begin(), spans.end());
    double covered = 0;
    std::optional<std::pair<double, double>> current;
    for (const auto &span : spans) {
        if (current && span.first <= current->second) {
            current->second = std::max(current->second, span.second);
            continue;
        }
        if (current)
            covered += current->second - current->first;
        current = span;
    }
    if (current)
        covered += current->second - current->first;
    return covered;
}

// Tests the point a hair beyond the line on the outward side, so a rectangle that ends at the line
// from within does not count.
bool touchesFromOutside(double lo, double hi, double line, double sign)
{
    if (sign > 0)
        return lo <= line + kCounterEps && line + kCounterEps < hi;
    return lo < line - kCounterEps && line - kCounterEps <= hi;
}

} // namespace

bool isFillerBox(const BoxPlacement &box)
{
    return box.kind == u"filler"_s || LayoutPlanner::isFiller(box);
}

QList<BoxPart> boxPartsOf(const LayoutDocument &doc)
{
    QList<BoxPart> parts;
    for (const BoxPlacement &box : doc.placements()) {
        parts.append(BoxPart { .box = box,
            .depth = boxDepthIn(box),
            .runId = box.wallId,
            .x0 = box.xIn,
            .x1 = box.xIn + box.widthIn });
        // A corner box yields a second part on the neighbouring wall, so the same box can turn up
        // twice in the result.
        if (const std::optional<CornerLeg> leg = cornerLeg(doc, box)) {
            parts.append(BoxPart { .box = box,
                .depth = leg->depthIn,
                .runId = leg->wallId,
                .x0 = leg->startIn,
                .x1 = leg->endIn });
        }
    }
    return parts;
}

PlanRect partRect(const PlanFrames &frames, const BoxPart &part)
{
    return rectInFrame(frames[part.runId], part.x0, part.x1, 0, part.depth);
}

PlanRect rectInFrame(const PlanFrame &frame, double x0, double x1, double y0, double y1)
{
    const PlanPoint a = frame.at(x0, y0);
    const PlanPoint b = frame.at(x1, y1);
    return PlanRect { .b = std::max(a.y, b.y),
        .l = std::min(a.x, b.x),
        .r = std::max(a.x, b.x),
        .t = std::min(a.y, b.y) };
}

std::optional<PlanRect> intersectRects(const PlanRect &p, const PlanRect &q)
{
    const PlanRect overlap { .b = std::min(p.b, q.b),
        .l = std::max(p.l, q.l),
        .r = std::min(p.r, q.r),
        .t = std::max(p.t, q.t) };
    if (overlap.r - overlap.l > kCounterEps && overlap.b - overlap.t > kCounterEps)
        return overlap;
    return std::nullopt;
}

// Projects two opposite corners on the frame's direction and its perpendicular, which gives inches
// only if (dx, dy) has length 1. With origin (100, 0) and direction (0, 1), a rectangle from x 76
// to 100 and y 30 to 60 becomes along 30 to 60 and across 0 to 24.
FrameRange localRange(const PlanFrame &frame, const PlanRect &rect)
{
    const auto along
        = [&](double x, double y) { return (x - frame.sx) * frame.dx + (y - frame.sy) * frame.dy; };
    const auto across
        = [&](double x, double y) { return (y - frame.sy) * frame.dx - (x - frame.sx) * frame.dy; };
    const double a0 = along(rect.l, rect.t);
    const double a1 = along(rect.r, rect.b);
    const double c0 = across(rect.l, rect.t);
    const double c1 = across(rect.r, rect.b);
    return FrameRange { .along0 = std::min(a0, a1),
        .along1 = std::max(a0, a1),
        .across0 = std::min(c0, c1),
        .across1 = std::max(c0, c1) };
}

double openLength(const PlanFrame &frame, double a0, double a1, EdgeFacing facing,
    const QList<PlanRect> &obstacles, double c0, double c1)
{
    const double nx = facing.along * frame.dx - facing.across * frame.dy;
    const double ny = facing.along * frame.dy + facing.across * frame.dx;
    const PlanPoint p = frame.at(a0, c0);
    const PlanPoint q = frame.at(a1, c1);
    // For a frame parallel to the plan's axes the outward normal is near 1 or -1 on one axis and
    // near 0 on the other, so 0.5 tells the two cases apart despite rounding.
    const bool constantX = std::abs(nx) > 0.5;
    const double line = constantX ? p.x : p.y;
    const double sign = constantX ? nx : ny;
    const double from = constantX ? std::min(p.y, q.y) : std::min(p.x, q.x);
    const double to = constantX ? std::max(p.y, q.y) : std::max(p.x, q.x);
    QList<std::pair<double, double>> covered;
    for (const PlanRect &rect : obstacles) {
        const double lo = constantX ? rect.l : rect.t;
        const double hi = constantX ? rect.r : rect.b;
        if (!touchesFromOutside(lo, hi, line, sign))
            continue;
        const double start = std::max(from, constantX ? rect.t : rect.l);
        const double end = std::min(to, constantX ? rect.b : rect.r);
        if (end - start > kCounterEps)
            covered.append({ start, end });
    }
    // Overlapping obstacles are merged before the deduction: an edge of 100 covered over 20 to 50
    // and 40 to 60 keeps 60 open.
    return std::max(0.0, (to - from) - mergedLength(covered));
}

bool isFloorBox(const BoxPlacement &box)
{
    return box.bottomIn <= kCounterEps;
}

bool carriesCounter(const BoxPlacement &box)
{
    static const QStringList bathFixtures { u"toilet"_s, u"bathtub"_s, u"shower"_s };
    return isFloorBox(box) && box.topIn() <= kTopOfCounterBoxIn && box.kind != u"tall"_s
        && !(box.appliance && bathFixtures.contains(*box.appliance));
}

bool isTallObstacle(const BoxPlacement &box)
{
    return isFloorBox(box) && box.topIn() > kTallAboveIn;
}

bool endClosed(
    const LayoutDocument &doc, const QString &areaId, bool atStart, const BoxPlacement *box)
{
    if (const auto exposed = exposedEnds(doc, areaId))
        return atStart ? !exposed->first : !exposed->second;
    const QList<LayoutWall> &walls = doc.walls();
    qsizetype index = 0;
    while (index < walls.size() && walls[index].id != areaId)
        ++index;
    const bool inner = atStart ? index > 0 : index < walls.size() - 1;
    if (inner) {
        // Corner i joins walls i and i + 1, so a wall's start looks at the corner before it.
        const qsizetype cornerIndex = atStart ? index - 1 : index;
        const QList<Corner> corners = layoutCorners(doc);
        return std::any_of(corners.begin(), corners.end(),
            [&](const Corner &corner) { return corner.index == cornerIndex; });
    }
    const LayoutWall &wall = walls[index];
    const std::optional<WallJoin> join = atStart ? wall.startJoin : wall.endJoin;
    if (join == WallJoin::open)
        return false;
    // An outer end not marked open counts as closed unless the given box has a finished end there;
    // without a box it is closed.
    return !(box && (atStart ? box->finishedEndLeft : box->finishedEndRight));
}

bool isSinkSku(const QString &sku)
{
    // Anchored at the start and needing a digit: SB36 and DSBA33 match, SB alone does not.
    static const QRegularExpression pattern(u"^(?:SB|DSB|VSB|FSB|CSB)A?\\d"_s);
    return pattern.match(sku).hasMatch();
}

} // namespace layout
