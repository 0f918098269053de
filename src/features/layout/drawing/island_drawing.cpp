/*
 * Draws freestanding runs onto the plan: outlines, then conflict outlines, then clearance
 * dimensions, each over the last. `paintPlanRuns` makes one warning pen for both kinds of problem,
 * and all plan positions pass through the same `PlanView`.
 */
#include "features/layout/drawing/island_drawing.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/run_geometry.h"
#include "features/layout/drawing/drawing_ink.h"
#include "features/layout/drawing/plan_geometry.h"

#include <QPainter>
#include <QPainterPath>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

constexpr double kConflictTolerance = 0.0001;
constexpr double kClearanceIn = 36;

QRectF screenRect(const PlanView &view, const QRectF &plan)
{
    // Normalising keeps the size positive even if the view mapping swaps the corners.
    return QRectF(view.toScreen(plan.topLeft()), view.toScreen(plan.bottomRight())).normalized();
}

void paintRunOutlines(
    QPainter &painter, const PlanGeometry &geometry, const PlanView &view, const DrawingInk &ink)
{
    for (const FreestandingRun &run : geometry.doc().runs()) {
        const QRectF body = screenRect(view, geometry.runBody(run.id));
        const QRectF counter = screenRect(view, geometry.runCounter(run.id));
        DrawingInk::dashedRect(painter, counter, ink.stroke(1), 3);
        QPainterPath outline;
        outline.addRect(body);
        painter.strokePath(outline, ink.stroke(2));
    }
}

void paintPeninsulaConflicts(
    QPainter &painter, const PlanGeometry &geometry, const PlanView &view, const QPen &warning)
{
    // Both boxes of a conflict are marked. The set ensures that a box involved in several
    // conflicts is outlined once.
    QSet<QString> ids;
    for (const RunConflict &conflict : runConflicts(geometry.doc(), kConflictTolerance)) {
        ids.insert(conflict.runPlacementId);
        ids.insert(conflict.wallPlacementId);
    }
    for (const BoxPlacement &box : geometry.doc().placements()) {
        if (ids.contains(box.id))
            DrawingInk::strokePolygon(painter, view.toScreen(geometry.footprint(box)), warning);
    }
}

// The nearest clearance of each island, in run order.
QList<Clearance> nearestClearances(const LayoutDocument &doc)
{
    // The first pass keeps one entry per run and replaces it only for a strictly smaller distance,
    // so the earlier of two equal ones stays: 40, 30, 30 leaves the first 30.
    QList<Clearance> nearest;
    for (const Clearance &clearance : islandClearances(doc)) {
        const auto found = std::find_if(nearest.begin(), nearest.end(),
            [&clearance](const Clearance &kept) { return kept.runId == clearance.runId; });
        if (found == nearest.end())
            nearest.append(clearance);
        else if (clearance.distanceIn < found->distanceIn)
            *found = clearance;
    }
    // The second pass puts the entries in document run order, whatever order the clearances
    // arrived in; an entry whose run is not in the document drops out.
    QList<Clearance> ordered;
    for (const FreestandingRun &run : doc.runs()) {
        for (const Clearance &clearance : std::as_const(nearest)) {
            if (clearance.runId == run.id)
                ordered.append(clearance);
        }
    }
    return ordered;
}

void paintClearances(QPainter &painter, const PlanGeometry &geometry, const PlanView &view,
    const DrawingInk &ink, const QPen &warning)
{
    for (const Clearance &clearance : nearestClearances(geometry.doc())) {
        // Touching or overlapping leaves no gap to measure.
        if (clearance.distanceIn <= 0)
            continue;
        const QPointF from = view.toScreen(QPointF(clearance.from.x, clearance.from.y));
        const QPointF to = view.toScreen(QPointF(clearance.to.x, clearance.to.y));
        // Less than 36 in is too tight, so 35.9 gets the warning line and exactly 36 does not. The
        // line goes down first and the dimension is drawn over it.
        if (clearance.distanceIn < kClearanceIn)
            DrawingInk::strokeLine(painter, from, to, warning);
        ink.dimension(painter, from, to,
            formatInches(clearance.distanceIn, false, ShopUnits::current()), false);
    }
}

} // namespace

void paintPlanRuns(
    QPainter &painter, const PlanGeometry &geometry, const PlanView &view, const DrawingInk &ink)
{
    // Without runs nothing can conflict or need clearance, so the later steps are skipped.
    if (geometry.doc().runs().isEmpty())
        return;
    paintRunOutlines(painter, geometry, view, ink);
    const QPen warning = ink.stroke(2, ink.color(u"danger"));
    paintPeninsulaConflicts(painter, geometry, view, warning);
    paintClearances(painter, geometry, view, ink, warning);
}

} // namespace layout
