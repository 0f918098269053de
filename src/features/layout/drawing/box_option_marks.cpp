/*
 * Marks the optional features of boxes in both drawings: finished ends in the plan, finished ends
 * and door swings in the elevation. The plan function takes a list of boxes and finds their edges
 * through the footprint, while the elevation function handles one box whose rectangle and door
 * rows the caller has already worked out. Both only add lines through DrawingInk.
 */
#include "features/layout/drawing/box_option_marks.h"

#include "features/layout/drawing/drawing_ink.h"
#include "features/layout/drawing/plan_geometry.h"

#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

// From two leaves up, the position decides and the box's hinge is ignored: of three leaves, 0 and
// 1 (below 1.5) hinge left and 2 hinges right. A single leaf hinges left unless the box says R.
bool hingesLeft(const BoxPlacement &box, int count, int leaf)
{
    if (count >= 2)
        return leaf < count / 2.0;
    return box.hinge != u"R"_s;
}

void paintHingeMarks(QPainter &painter, const DrawingInk &ink, const BoxPlacement &box,
    const QList<DoorFront> &doors, const QColor &frontColor, double scale)
{
    const QPen pen = ink.stroke(1, frontColor);
    for (const DoorFront &front : doors) {
        const int n = std::max(1, front.count);
        const double leafWidth = front.rect.width() / n;
        // Capped at a sixth of the leaf, so the two side insets together take at most a third of a
        // narrow leaf.
        const double inset = std::min(scale, leafWidth / 6);
        for (int leaf = 0; leaf < n; ++leaf) {
            const QRectF rect = QRectF(front.rect.left() + leaf * leafWidth, front.rect.top(),
                leafWidth, front.rect.height())
                                    .adjusted(inset, inset, -inset, -inset);
            const bool left = hingesLeft(box, n, leaf);
            // Both dashed lines meet halfway up the hinge side and open towards the free side's
            // corners.
            const QPointF point(left ? rect.left() : rect.right(), rect.center().y());
            const double far = left ? rect.right() : rect.left();
            DrawingInk::dashedLine(painter, QPointF(far, rect.top()), point, pen, 3);
            DrawingInk::dashedLine(painter, QPointF(far, rect.bottom()), point, pen, 3);
        }
    }
}

// The strip grows inwards from x0: direction 1 for the left edge, -1 for the right. It is at least
// 3 wide, so scale 2 gives 3 and scale 10 gives 7.5.
void paintFinishedStrip(QPainter &painter, const DrawingInk &ink, const QRectF &rect, double x0,
    int direction, double scale)
{
    const double w = std::max(0.75 * scale, 3.0);
    DrawingInk::strokeLine(
        painter, QPointF(x0, rect.top()), QPointF(x0, rect.bottom()), ink.stroke(3));
    const double x1 = x0 + direction * w;
    painter.save();
    painter.setClipRect(
        QRectF(QPointF(std::min(x0, x1), rect.top()), QPointF(std::max(x0, x1), rect.bottom())),
        Qt::IntersectClip);
    const QPen pen = ink.stroke(1);
    // Starting w above the top and running past the bottom fills both ends with slanted lines; the
    // clip cuts the overhang.
    for (double y = rect.top() - w; y < rect.bottom(); y += 4)
        DrawingInk::strokeLine(painter, QPointF(x0, y + w), QPointF(x1, y), pen);
    painter.restore();
}

} // namespace

void paintPlanFinishedEnds(QPainter &painter, const DrawingInk &ink, const PlanGeometry &geometry,
    const QList<BoxPlacement> &boxes, const PlanView &view)
{
    const QPen pen = ink.stroke(3);
    for (const BoxPlacement &box : boxes) {
        if (!box.finishedEndLeft && !box.finishedEndRight)
            continue;
        // Relies on the footprint's corner order: 0 to 3 is the left end, 1 to 2 the right.
        const QList<QPointF> p = view.toScreen(geometry.footprint(box));
        if (box.finishedEndLeft)
            DrawingInk::strokeLine(painter, p[0], p[3], pen);
        if (box.finishedEndRight)
            DrawingInk::strokeLine(painter, p[1], p[2], pen);
    }
}

void paintElevationOptions(QPainter &painter, const DrawingInk &ink, const BoxPlacement &box,
    const QRectF &rect, const QList<DoorFront> &doors, const QColor &frontColor, double scale)
{
    // Without a hinge value even a pair of doors gets no swing marks.
    if (box.hinge)
        paintHingeMarks(painter, ink, box, doors, frontColor, scale);
    if (box.finishedEndLeft)
        paintFinishedStrip(painter, ink, rect, rect.left(), 1, scale);
    if (box.finishedEndRight)
        paintFinishedStrip(painter, ink, rect, rect.right(), -1, scale);
}

} // namespace layout
