/*
 * Turns a layout document into plan coordinates in inches and fits them to a canvas. The
 * constructor resolves frames and corners once and keeps a start and a direction per area;
 * outlines, corner points and bounds are then computed from these. A view is derived from the
 * bounds and the canvas size, and maps inches to pixels and back. The geometry holds its own copy
 * of the document, so a changed document needs a new geometry.
 */
#include "features/layout/drawing/plan_geometry.h"

#include "features/layout/domain/layout_planner.h"
#include "features/layout/domain/wall_layout_engine.h"
#include "features/layout/drawing/plan_extent.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

constexpr double kCornerTolerance = 0.0001;
constexpr double kPlanMargin = 44;
constexpr double kBaseDepthIn = 24;

using CornerPoints = QList<std::pair<double, double>>;

// Outline of a corner box standing on the wall that leads into the corner. Each pair is (a, b) for
// cornerPoint: a inches back from the corner, b inches along the next wall, so the width w is
// counted in a. A lazy susan keeps the inner point (d, d) and gets an L of six points; other types
// join (d, r) to (w, d) by a diagonal front.
CornerPoints fromWallOutline(CornerType type, double w, double d, double r)
{
    if (type == CornerType::lazySusan)
        return { { w, 0 }, { 0, 0 }, { 0, r }, { d, r }, { d, d }, { w, d } };
    return { { w, 0 }, { 0, 0 }, { 0, r }, { d, r }, { w, d } };
}

// The mirrored case: the box stands on the wall that leaves the corner, so its width is counted in
// b and the return r in a.
CornerPoints toWallOutline(CornerType type, double w, double d, double r)
{
    if (type == CornerType::lazySusan)
        return { { 0, 0 }, { 0, w }, { d, w }, { d, d }, { r, d }, { r, 0 } };
    return { { 0, 0 }, { 0, w }, { d, w }, { r, d }, { r, 0 } };
}

} // namespace

QPointF PlanView::toScreen(QPointF plan) const
{
    return { (plan.x() - bounds.left()) * scale + origin.x(),
        (plan.y() - bounds.top()) * scale + origin.y() };
}

QPointF PlanView::toPlan(QPointF screen) const
{
    // The exact inverse of toScreen, which needs a scale other than zero.
    return { (screen.x() - origin.x()) / scale + bounds.left(),
        (screen.y() - origin.y()) / scale + bounds.top() };
}

QList<QPointF> PlanView::toScreen(const QList<QPointF> &plan) const
{
    QList<QPointF> screen;
    screen.reserve(plan.size());
    for (const QPointF &point : plan)
        screen.append(toScreen(point));
    return screen;
}

// Frames and corners are computed from the stored copy, so _doc has to stay declared before them.
PlanGeometry::PlanGeometry(LayoutDocument doc)
    : _doc(std::move(doc))
    , _frames(planFrames(_doc))
    , _corners(layoutCorners(_doc))
{
    for (const QString &id : std::as_const(_frames.order)) {
        const PlanFrame &frame = _frames[id];
        _starts.insert(id, QPointF(frame.sx, frame.sy));
        _directions.insert(id, QPointF(frame.dx, frame.dy));
    }
}

// The direction turned a quarter: (1, 0) gives (0, 1). Boxes extend from the wall line to this
// side.
QPointF PlanGeometry::normal(const QString &areaId) const
{
    const QPointF d = _directions.value(areaId);
    return { -d.y(), d.x() };
}

QPointF PlanGeometry::end(const QString &areaId) const
{
    const double length = _doc.wall(areaId).lengthIn;
    return _starts.value(areaId) + _directions.value(areaId) * length;
}

QPointF PlanGeometry::cornerPoint(const Corner &corner, double a, double b) const
{
    return end(corner.fromWallId) - _directions.value(corner.fromWallId) * a
        + _directions.value(corner.toWallId) * b;
}

// A box gets a corner shape only when it touches the corner: on the first wall its right edge must
// meet the wall's end, on the second its left edge must be at 0, both within the tolerance. Blind
// corners and boxes without a stored depth or return give none, and footprint then draws a
// rectangle.
std::optional<QList<QPointF>> PlanGeometry::cornerOutline(const BoxPlacement &box) const
{
    if (!box.corner || *box.corner == CornerType::blind || !box.depthIn || !box.cornerReturnIn)
        return std::nullopt;
    const double w = box.widthIn;
    const double d = *box.depthIn;
    const double r = *box.cornerReturnIn;
    for (const Corner &corner : _corners) {
        CornerPoints points;
        if (box.wallId == corner.fromWallId
            && std::abs(_doc.wall(box.wallId).lengthIn - box.rightIn()) < kCornerTolerance)
            points = fromWallOutline(*box.corner, w, d, r);
        else if (box.wallId == corner.toWallId && std::abs(box.xIn) < kCornerTolerance)
            points = toWallOutline(*box.corner, w, d, r);
        else
            continue;
        QList<QPointF> outline;
        for (const auto &[a, b] : points)
            outline.append(cornerPoint(corner, a, b));
        return outline;
    }
    return std::nullopt;
}

// The rectangle runs back left, back right, front right, front left. The plan painter relies on
// this order when it picks points by index.
QList<QPointF> PlanGeometry::footprint(const BoxPlacement &box) const
{
    if (auto outline = cornerOutline(box))
        return *outline;
    const QPointF s = _starts.value(box.wallId);
    const QPointF d = _directions.value(box.wallId);
    const QPointF n = normal(box.wallId);
    const double depth = boxDepthIn(box);
    const QPointF left = s + d * box.xIn;
    const QPointF right = s + d * box.rightIn();
    return { left, right, right + n * depth, left + n * depth };
}

QRectF PlanGeometry::bounds() const
{
    PlanExtent grown;
    for (const LayoutWall &wall : _doc.walls()) {
        const QPointF s = _starts.value(wall.id);
        const QPointF d = _directions.value(wall.id);
        grown.take(s);
        grown.take(s + d * wall.lengthIn);
        // One point at counter depth is enough for a wall parallel to an axis, because the extent
        // keeps a bounding box.
        grown.take(s + QPointF(-d.y(), d.x()) * kBaseDepthIn);
    }
    for (const FreestandingRun &run : _doc.runs())
        grown.take(runCounter(run.id));
    return grown.rect();
}

// The tighter direction sets the scale. A plan of 120 by 24 on a canvas of 688 by 400 allows 600 /
// 120 = 5 and 312 / 24 = 13, so the scale is 5 and the origin is (44, 140). Bounds below one inch
// count as one inch to avoid a division by zero.
PlanView PlanGeometry::view(QSizeF canvas) const
{
    const QRectF b = bounds();
    const double bw = std::max(b.width(), 1.0);
    const double bh = std::max(b.height(), 1.0);
    const double scale = std::min(
        (canvas.width() - 2 * kPlanMargin) / bw, (canvas.height() - 2 * kPlanMargin) / bh);
    const QPointF origin(
        (canvas.width() - b.width() * scale) / 2, (canvas.height() - b.height() * scale) / 2);
    return { .scale = scale,
        .bounds = b,
        .origin = QPointF(std::max(origin.x(), kPlanMargin), std::max(origin.y(), kPlanMargin)) };
}

// The id must belong to a run of this document, since the search result is dereferenced directly.
const FreestandingRun &PlanGeometry::run(const QString &runId) const
{
    const auto &runs = _doc.runs();
    return *std::find_if(runs.begin(), runs.end(),
        [&runId](const FreestandingRun &candidate) { return candidate.id == runId; });
}

QRectF PlanGeometry::runCounter(const QString &runId) const
{
    return rectOf(runCounterRect(run(runId), _frames));
}

QRectF PlanGeometry::runBody(const QString &runId) const
{
    return rectOf(runBodyRect(run(runId), _frames));
}

double boxDepthIn(const BoxPlacement &box)
{
    if (box.depthIn)
        return *box.depthIn;
    if (box.kind == u"filler"_s || LayoutPlanner::isFiller(box))
        return depthFor(box.bottomIn > 0 ? u"wall"_s : u"base"_s);
    return depthFor(box.kind);
}

QRectF rectOf(const PlanRect &rect)
{
    return QRectF(QPointF(rect.l, rect.t), QPointF(rect.r, rect.b));
}

std::optional<QColor> doorColorFromHex(const std::optional<QString> &text)
{
    if (!text || !isHexColor(*text))
        return std::nullopt;
    // The leading # is dropped and full alpha is added: #F1ECE2 becomes 0xFFF1ECE2.
    return QColor::fromRgb(QRgb(0xFF000000U | text->mid(1).toUInt(nullptr, 16)));
}

const WallLayoutEngine &drawingEngine()
{
    static const WallLayoutEngine engine(kCornerTolerance);
    return engine;
}

} // namespace layout
