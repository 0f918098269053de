#pragma once

#include "features/layout/domain/layout_document.h"

#include <QColor>
#include <QList>
#include <QRectF>

class QPainter;

namespace layout {

class DrawingInk;
class PlanGeometry;
struct PlanView;

// One row of door leaves of a box's front in the elevation.
struct DoorFront {
    QRectF rect {};
    int count = 1;
};

// Thick lines on the finished ends of boxes in the plan.
void paintPlanFinishedEnds(QPainter &painter, const DrawingInk &ink, const PlanGeometry &geometry,
    const QList<BoxPlacement> &boxes, const PlanView &view);
// Hinge swings on the door leaves and hatched strips on the finished ends of one box.
void paintElevationOptions(QPainter &painter, const DrawingInk &ink, const BoxPlacement &box,
    const QRectF &rect, const QList<DoorFront> &doors, const QColor &frontColor, double scale);

} // namespace layout
