#pragma once

class QPainter;

namespace layout {

class DrawingInk;
class PlanGeometry;
struct PlanView;

// The islands' and peninsulas' bodies and countertops, peninsula collisions and each island's
// clearance to the nearest wall.
void paintPlanRuns(
    QPainter &painter, const PlanGeometry &geometry, const PlanView &view, const DrawingInk &ink);

} // namespace layout
