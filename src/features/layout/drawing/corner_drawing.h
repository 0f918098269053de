#pragma once

#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/layout_document.h"

#include <QHash>
#include <QPen>
#include <QSet>
#include <QString>

class QPainter;
class QPainterPath;

namespace layout {

class DrawingInk;
class ElevationGeometry;
class PlanGeometry;
struct PlanView;

// A small square at every wall corner of the plan.
void paintPlanJoints(
    QPainter &painter, const PlanGeometry &geometry, const PlanView &view, const DrawingInk &ink);
// The return zones of blind corner boxes and the marks of boxes in a corner conflict.
void paintPlanCorners(
    QPainter &painter, const PlanGeometry &geometry, const PlanView &view, const DrawingInk &ink);
// The ids of every box that takes part in a corner conflict.
QSet<QString> cornerConflictIds(const LayoutDocument &doc);
// Fills the path with lines rising at 45 degrees, 6 px apart.
void hatch(QPainter &painter, const QPainterPath &path, const QPen &pen);
// What the neighbouring walls' boxes take of this wall, and this wall's conflicting boxes.
void paintElevationCorners(QPainter &painter, const ElevationGeometry &geometry,
    const LayoutDocument &doc, const LayoutWall &wall, const QHash<QString, BoxSpec> &specs,
    const DrawingInk &ink);

} // namespace layout
