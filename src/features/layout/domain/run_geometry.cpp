/*
 * Lays walls and freestanding runs out in one plan coordinate system and works out how they get in
 * each other's way. planFrames gives each wall and each side of a run a frame with start,
 * direction and length; runBodyFrame gives a run's body axes, u along its length and v across its
 * depth. The rectangle helpers turn both into axis-parallel rectangles, on which claims, conflicts
 * and clearances are measured. In these rectangles y grows downwards, as t is the least y.
 */
#include "features/layout/domain/run_geometry.h"

#include "features/layout/domain/interval_overlap.h"

#include <algorithm>
#include <cmath>

namespace layout {

namespace {

PlanPoint turn(PlanPoint p, int times)
{
    for (int i = 0; i < times; ++i)
        p = { -p.y, p.x };
    return p;
}

} // namespace

PlanFrames planFrames(const LayoutDocument &doc)
{
    static const PlanPoint kDirections[] = { { 1, 0 }, { 0, 1 }, { -1, 0 }, { 0, -1 } };
    PlanFrames frames;
    PlanPoint start;
    const QList<LayoutWall> &walls = doc.walls();
    for (qsizetype i = 0; i < walls.size(); ++i) {
        // Each wall begins where the last ended, a quarter turn further on: after walls of 120 and
        // 96 the third starts at (120, 96) from the first one's start and runs back along -x.
        const PlanPoint d = kDirections[i % 4];
        frames.byId.insert(walls[i].id, { d.x, d.y, walls[i].lengthIn, start.x, start.y });
        frames.order.append(walls[i].id);
        start = { start.x + d.x * walls[i].lengthIn, start.y + d.y * walls[i].lengthIn };
    }
    // The walls have to be in the frames by now, because the body of a peninsula is placed from
    // the frame of its wall.
    for (const FreestandingRun &run : doc.runs()) {
        const RunBodyFrame body = runBodyFrame(frames, run);
        // Both sides lie back to back on the line v = depthIn and run in opposite directions, so
        // that the normal (-dy, dx) points to v = 0 on the work side and away from it on the seat
        // side. A peninsula at the end of its wall has mirrored body axes, so there the directions
        // swap.
        const bool workFromEnd = run.type == RunType::island || !run.atEnd;
        for (RunSide side : { RunSide::work, RunSide::seat }) {
            const bool fromEnd = (side == RunSide::work) == workFromEnd;
            const PlanPoint s = body.point(fromEnd ? run.lengthIn : 0, run.depthIn);
            const PlanPoint d = body.direction(fromEnd ? -1 : 1);
            frames.byId.insert(run.sideId(side), { d.x, d.y, run.lengthIn, s.x, s.y });
            frames.order.append(run.sideId(side));
        }
    }
    return frames;
}

RunBodyFrame runBodyFrame(const PlanFrames &frames, const FreestandingRun &run)
{
    const double depth = run.bodyDepthIn();
    if (run.type == RunType::island) {
        const int k = int(run.rotation / 90) % 4;
        double minX = 0;
        double minY = 0;
        bool first = true;
        for (PlanPoint corner : { PlanPoint { 0, 0 }, PlanPoint { run.lengthIn, 0 },
                 PlanPoint { run.lengthIn, depth }, PlanPoint { 0, depth } }) {
            // The turned rectangle is shifted so that its least corner lies at the run's x and y:
            // 60 by 36 turned once spans x -36 to 0, so the origin moves by +36 in x.
            const PlanPoint p = turn(corner, k);
            minX = first ? p.x : std::min(minX, p.x);
            minY = first ? p.y : std::min(minY, p.y);
            first = false;
        }
        return { { run.xIn.value_or(0) - minX, run.yIn.value_or(0) - minY }, turn({ 1, 0 }, k),
            turn({ 0, 1 }, k) };
    }
    const PlanFrame &wall = frames[run.wallId.value_or(QString())];
    const PlanPoint normal { -wall.dy, wall.dx };
    // u leads from the wall into the room, and v grows towards the end of the wall where the run
    // stands. On a wall of 120, a run at its end with depth 36 has base 120 - 36 = 84, and v = 36
    // lies at 120.
    const double s0 = run.atEnd ? wall.lengthIn : 0;
    const double sign = run.atEnd ? -1 : 1;
    // Point (u, v) = wall start + dir × (s0 + sign × (D − v)) + normal × u.
    const double base = s0 + sign * depth;
    return { { wall.sx + wall.dx * base, wall.sy + wall.dy * base }, normal,
        { -sign * wall.dx, -sign * wall.dy } };
}

// Needs at least one point. Two opposite corners are enough for the callers here, as everything in
// plan stands at quarter turns.
PlanRect planRectOf(const QList<PlanPoint> &points)
{
    PlanRect rect { points[0].y, points[0].x, points[0].x, points[0].y };
    for (const PlanPoint &p : points) {
        rect.l = std::min(rect.l, p.x);
        rect.r = std::max(rect.r, p.x);
        rect.t = std::min(rect.t, p.y);
        rect.b = std::max(rect.b, p.y);
    }
    return rect;
}

PlanRect runRect(const FreestandingRun &run, const PlanFrames &frames, double u0, double u1,
    double v0, double v1)
{
    const RunBodyFrame body = runBodyFrame(frames, run);
    return planRectOf({ body.point(u0, v0), body.point(u1, v1) });
}

PlanRect runBodyRect(const FreestandingRun &run, const PlanFrames &frames)
{
    return runRect(run, frames, 0, run.lengthIn, 0, run.bodyDepthIn());
}

PlanRect runCounterRect(const FreestandingRun &run, const PlanFrames &frames)
{
    return runRect(run, frames, 0, run.lengthIn, 0, run.bodyDepthIn() + run.overhangIn);
}

// Empty for a box without a depth, so callers check depthIn before they dereference the result.
std::optional<PlanRect> boxPlanRect(const PlanFrames &frames, const BoxPlacement &box)
{
    if (!box.depthIn)
        return std::nullopt;
    const PlanFrame &frame = frames[box.wallId];
    return planRectOf({ frame.at(box.xIn, 0), frame.at(box.xIn + box.widthIn, *box.depthIn) });
}

// Finds the stretches of a target that boxes standing crosswise to it take up: for a wall the
// boxes of its peninsulas, for a peninsula side the boxes of its wall, for an island none. The
// spans are clipped to the target but neither sorted nor merged.
QList<WallSpan> runClaims(const LayoutDocument &doc, const ElevationBand &band,
    const QString &plane, const QString &targetId, double tolerance)
{
    QList<QString> countingAreas;
    const auto area = doc.runOf(targetId);
    if (!area) {
        for (const FreestandingRun &run : doc.runs()) {
            if (run.type == RunType::peninsula && run.wallId == targetId) {
                countingAreas.append(run.sideId(RunSide::work));
                countingAreas.append(run.sideId(RunSide::seat));
            }
        }
    } else if (area->run.type == RunType::peninsula) {
        countingAreas.append(area->run.wallId.value_or(QString()));
    }
    if (countingAreas.isEmpty())
        return {};
    const PlanFrames frames = planFrames(doc);
    const PlanFrame &frame = frames[targetId];
    const PlanPoint normal { -frame.dy, frame.dx };
    QList<WallSpan> claims;
    // Runs in run order, each with its own boxes: two sides per peninsula in the wall case.
    for (qsizetype first = 0; first < countingAreas.size(); first += area ? 1 : 2) {
        const qsizetype last = area ? first : first + 1;
        for (const BoxPlacement &box : doc.placements()) {
            if ((box.wallId != countingAreas[first] && box.wallId != countingAreas[last])
                || box.plane != plane || !box.depthIn
                || overlap(box.bottomIn, box.topIn(), band.bottomIn, band.topIn()) <= tolerance)
                continue;
            const PlanRect rect = *boxPlanRect(frames, box);
            double acrossMin = 0, acrossMax = 0, alongMin = 0, alongMax = 0;
            bool firstCorner = true;
            for (PlanPoint p : { PlanPoint { rect.l, rect.t }, PlanPoint { rect.r, rect.b } }) {
                const double across = (p.x - frame.sx) * normal.x + (p.y - frame.sy) * normal.y;
                const double along = (p.x - frame.sx) * frame.dx + (p.y - frame.sy) * frame.dy;
                acrossMin = firstCorner ? across : std::min(acrossMin, across);
                acrossMax = firstCorner ? across : std::max(acrossMax, across);
                alongMin = firstCorner ? along : std::min(alongMin, along);
                alongMax = firstCorner ? along : std::max(alongMax, along);
                firstCorner = false;
            }
            // Only a box that reaches into the strip in front of the target, as deep as the box
            // itself, takes space from it. A 24 in deep peninsula box reaching 0 to 60 out from
            // the wall counts; one from 30 to 60 does not, since 24 - 30 is negative.
            if (std::min(acrossMax, *box.depthIn) - std::max(acrossMin, 0.0) <= tolerance)
                continue;
            const double start = std::max(0.0, alongMin);
            const double end = std::min(frame.lengthIn, alongMax);
            if (end - start > tolerance)
                claims.append(WallSpan { start, end });
        }
    }
    return claims;
}

QList<RunConflict> runConflicts(const LayoutDocument &doc, double tolerance)
{
    QList<RunConflict> conflicts;
    std::optional<PlanFrames> frames;
    for (const FreestandingRun &run : doc.runs()) {
        if (run.type != RunType::peninsula)
            continue;
        // Worked out at the first peninsula and reused, so a document without one skips it.
        if (!frames)
            frames = planFrames(doc);
        const QString wallId = run.wallId.value_or(QString());
        const QString work = run.sideId(RunSide::work);
        const QString seat = run.sideId(RunSide::seat);
        for (const BoxPlacement &wallBox : doc.placements()) {
            if (wallBox.wallId != wallId || !wallBox.depthIn)
                continue;
            const PlanRect w = *boxPlanRect(*frames, wallBox);
            for (const BoxPlacement &runBox : doc.placements()) {
                if ((runBox.wallId != work && runBox.wallId != seat) || !runBox.depthIn
                    || runBox.plane != wallBox.plane
                    || overlap(wallBox.bottomIn, wallBox.topIn(), runBox.bottomIn, runBox.topIn())
                        <= tolerance)
                    continue;
                const PlanRect p = *boxPlanRect(*frames, runBox);
                // Boxes that merely touch, or overlap by no more than the tolerance in one axis,
                // do not conflict.
                if (overlap(w.l, w.r, p.l, p.r) > tolerance
                    && overlap(w.t, w.b, p.t, p.b) > tolerance)
                    conflicts.append({ runBox.id, wallId, wallBox.id });
            }
        }
    }
    return conflicts;
}

std::optional<FacingGap> facingGap(const PlanRect &a, const PlanRect &b)
{
    const double xo = std::min(a.r, b.r) - std::max(a.l, b.l);
    const double yo = std::min(a.b, b.b) - std::max(a.t, b.t);
    const double mx = (std::max(a.l, b.l) + std::min(a.r, b.r)) / 2;
    const double my = (std::max(a.t, b.t) + std::min(a.b, b.b)) / 2;
    if (xo > 0 && yo > 0)
        return FacingGap { 0, { mx, my }, { mx, my } };
    // From here the rectangles overlap in at most one axis, and the gap is measured along the
    // other, at the middle of the shared stretch. With x 0 to 60, y 0 to 36 against x 30 to 90, y
    // 78 to 102 it is 42, from (45, 36) to (45, 78). Rectangles that are only diagonal to each
    // other have no gap.
    if (xo > 0) {
        if (b.b > a.t)
            return FacingGap { b.t - a.b, { mx, a.b }, { mx, b.t } };
        return FacingGap { a.t - b.b, { mx, a.t }, { mx, b.b } };
    }
    if (yo > 0) {
        if (b.r > a.l)
            return FacingGap { b.l - a.r, { a.r, my }, { b.l, my } };
        return FacingGap { a.l - b.r, { a.l, my }, { b.r, my } };
    }
    return std::nullopt;
}

// Measures from the counter, overhang included, to the nearest of the bare wall line and the boxes
// that stand on the floor along it. A peninsula is not measured against its own wall.
QList<Clearance> islandClearances(const LayoutDocument &doc, bool peninsulas)
{
    const PlanFrames frames = planFrames(doc);
    QList<Clearance> clearances;
    for (const FreestandingRun &run : doc.runs()) {
        if (run.type != RunType::island && !peninsulas)
            continue;
        const PlanRect counter = runCounterRect(run, frames);
        for (const LayoutWall &wall : doc.walls()) {
            if (run.type == RunType::peninsula && run.wallId == wall.id)
                continue;
            const PlanFrame &frame = frames[wall.id];
            QList<PlanRect> candidates { planRectOf(
                { frame.at(0, 0), frame.at(frame.lengthIn, 0) }) };
            for (const BoxPlacement &box : doc.placements()) {
                if (box.wallId == wall.id && box.bottomIn == 0 && box.depthIn)
                    candidates.append(*boxPlanRect(frames, box));
            }
            std::optional<FacingGap> best;
            for (const PlanRect &candidate : candidates) {
                const auto gap = facingGap(counter, candidate);
                if (gap && (!best || gap->distanceIn < best->distanceIn))
                    best = gap;
            }
            if (best)
                clearances.append({ best->distanceIn, best->from, best->to, run.id, wall.id });
        }
    }
    return clearances;
}

std::optional<std::pair<bool, bool>> exposedEnds(const LayoutDocument &doc, const QString &id)
{
    const auto area = doc.runOf(id);
    if (!area)
        return std::nullopt;
    if (area->run.type == RunType::island)
        return std::pair { true, true };
    const PlanFrames frames = planFrames(doc);
    const PlanFrame &wall = frames[area->run.wallId.value_or(QString())];
    const PlanFrame &side = frames[id];
    // Distance of the side's start from the wall line. At zero the start is the attached end, so
    // only the far end is exposed; otherwise it is the other way round.
    const double d = (side.sx - wall.sx) * (-wall.dy) + (side.sy - wall.sy) * wall.dx;
    if (std::fabs(d) < 0.000001)
        return std::pair { false, true };
    return std::pair { true, false };
}

} // namespace layout
