#pragma once

#include "features/layout/domain/layout_document.h"
#include "features/layout/domain/run_geometry.h"

#include <QList>
#include <QString>

#include <optional>

namespace layout {

// The one tolerance of the countertop and molding measurements, in inches.
inline constexpr double kCounterEps = 1e-4;

// One footprint of a box along a wall or run side: its own, or the leg a corner box puts on the
// neighbouring wall.
struct BoxPart {
    BoxPlacement box {};
    double depth = 0;
    QString runId {};
    double x0 = 0;
    double x1 = 0;
};

// Ranges of a plan rectangle taken back into a frame.
struct FrameRange {
    double along0 = 0;
    double along1 = 0;
    double across0 = 0;
    double across1 = 0;
};

// The outward direction of an edge in its frame: (-1, 0), (1, 0), (0, 1) or (0, -1).
struct EdgeFacing {
    int along = 0;
    int across = 0;
};

QList<BoxPart> boxPartsOf(const LayoutDocument &doc);
PlanRect partRect(const PlanFrames &frames, const BoxPart &part);

PlanRect rectInFrame(const PlanFrame &frame, double x0, double x1, double y0, double y1);
std::optional<PlanRect> intersectRects(const PlanRect &p, const PlanRect &q);
FrameRange localRange(const PlanFrame &frame, const PlanRect &rect);
// The length of the edge from (a0, c0) to (a1, c1) that no obstacle touches from outside.
double openLength(const PlanFrame &frame, double a0, double a1, EdgeFacing facing,
    const QList<PlanRect> &obstacles, double c0, double c1);

bool carriesCounter(const BoxPlacement &box);
bool isFloorBox(const BoxPlacement &box);
bool isTallObstacle(const BoxPlacement &box);
// Whether a wall stands against the start (or end) of a wall or run side.
bool endClosed(const LayoutDocument &doc, const QString &areaId, bool atStart,
    const BoxPlacement *box = nullptr);
bool isSinkSku(const QString &sku);
bool isFillerBox(const BoxPlacement &box);

} // namespace layout
