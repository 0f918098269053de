#pragma once

#include "features/layout/domain/layout_document.h"

#include <QList>
#include <QPen>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace layout {

class DrawingInk;
class ElevationGeometry;

// The plan's wall line from s to e with gaps, jambs, swings and glazing for its openings; n is
// the wall's normal on screen and scale the plan's pixels per inch.
void paintPlanWall(QPainter &painter, const LayoutWall &wall, QPointF s, QPointF e, QPointF n,
    const QPen &wallPen, double scale, const DrawingInk &ink);
// An appliance or bath fixture in the plan over its screen outline (wall left, wall right, front
// right, front left). Its label stays clear of the labels in `labels`, which it joins.
void paintPlanAppliance(QPainter &painter, const QList<QPointF> &outline, const BoxPlacement &box,
    const DrawingInk &ink, bool selected, QList<QRectF> &labels);
// Where a label of `size` goes: centred on `centre`, else moved along `across` (a unit vector)
// a label's height at a time, to one side and then the other, to the first place clear of
// `taken`; at the centre when no nearby place is clear.
QRectF clearLabelPlace(QSizeF size, QPointF centre, QPointF across, const QList<QRectF> &taken);
void paintElevationAppliance(QPainter &painter, const QRectF &rect, const BoxPlacement &box,
    const DrawingInk &ink, bool selected);
void paintElevationOpenings(QPainter &painter, const ElevationGeometry &geometry,
    const LayoutWall &wall, const DrawingInk &ink);

} // namespace layout
