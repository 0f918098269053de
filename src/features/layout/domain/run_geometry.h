#pragma once

#include "features/layout/domain/layout_document.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace layout {

struct PlanPoint {
    double x = 0;
    double y = 0;
};

struct PlanFrame {
    double dx = 1;
    double dy = 0;
    double lengthIn = 0;
    double sx = 0;
    double sy = 0;

    [[nodiscard]] PlanPoint at(double along, double out) const
    {
        return { sx + along * dx - out * dy, sy + along * dy + out * dx };
    }
};

struct PlanRect {
    double b = 0;
    double l = 0;
    double r = 0;
    double t = 0;
};

// Plan frames by wall or side id; `order` keeps walls first, then each run's work and seat side.
struct PlanFrames {
    QHash<QString, PlanFrame> byId {};
    QList<QString> order {};

    [[nodiscard]] const PlanFrame &operator[](const QString &id) const
    {
        return byId.find(id).value();
    }
    [[nodiscard]] bool contains(const QString &id) const { return byId.contains(id); }
};

struct RunConflict {
    QString runPlacementId {};
    QString wallId {};
    QString wallPlacementId {};
};

struct Clearance {
    double distanceIn = 0;
    PlanPoint from {};
    PlanPoint to {};
    QString runId {};
    QString wallId {};
};

struct FacingGap {
    double distanceIn = 0;
    PlanPoint from {};
    PlanPoint to {};
};

// Maps run-frame points and lengths of one run into the plan.
struct RunBodyFrame {
    PlanPoint origin {};
    PlanPoint alongUnit {}; // plan direction of +u
    PlanPoint acrossUnit {}; // plan direction of +v

    [[nodiscard]] PlanPoint point(double u, double v) const
    {
        return { origin.x + u * alongUnit.x + v * acrossUnit.x,
            origin.y + u * alongUnit.y + v * acrossUnit.y };
    }
    [[nodiscard]] PlanPoint direction(double s) const
    {
        return { s * alongUnit.x, s * alongUnit.y };
    }
};

PlanFrames planFrames(const LayoutDocument &doc);
RunBodyFrame runBodyFrame(const PlanFrames &frames, const FreestandingRun &run);
PlanRect planRectOf(const QList<PlanPoint> &points);
PlanRect runRect(const FreestandingRun &run, const PlanFrames &frames, double u0, double u1,
    double v0, double v1);
PlanRect runBodyRect(const FreestandingRun &run, const PlanFrames &frames);
PlanRect runCounterRect(const FreestandingRun &run, const PlanFrames &frames);
std::optional<PlanRect> boxPlanRect(const PlanFrames &frames, const BoxPlacement &box);
QList<WallSpan> runClaims(const LayoutDocument &doc, const ElevationBand &band,
    const QString &plane, const QString &targetId, double tolerance);
QList<RunConflict> runConflicts(const LayoutDocument &doc, double tolerance);
QList<Clearance> islandClearances(const LayoutDocument &doc, bool peninsulas = false);
std::optional<FacingGap> facingGap(const PlanRect &a, const PlanRect &b);
// (left end exposed, right end exposed) of a run side; none for a wall id.
std::optional<std::pair<bool, bool>> exposedEnds(const LayoutDocument &doc, const QString &id);

} // namespace layout
