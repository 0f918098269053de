/*
 * Turns a layout document into walls, a floor and axis-aligned 3D boxes, and sorts those boxes for
 * painting. Plan x and y become scene x and z, while y is height. KitchenScene::fromDoc measures
 * walls and floor through one PlanGeometry, lets SceneBuilder collect boxes for placements,
 * openings and wall counters in turn, then appends the slabs of the freestanding runs. The
 * finished scene offers cameras derived from its walls and floor, and drawOrder arranges its boxes
 * for a given eye.
 */
#include "features/layout/drawing/kitchen_scene.h"

#include "features/layout/domain/layout_planner.h"
#include "features/layout/domain/wall_corners.h"
#include "features/layout/domain/wall_layout_engine.h"
#include "features/layout/drawing/plan_extent.h"
#include "features/layout/drawing/plan_geometry.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

constexpr double kToeKickIn = 4;
constexpr double kToeKickSetBackIn = 3;
constexpr double kOpeningDepthIn = 0.4;
constexpr double kWallTopIn = 96;
constexpr double kCounterIn = 1.5;
// Highest top at which a floor box on a wall still gets a counter: one ending at 34.5 does, one
// ending at 36 does not.
constexpr double kLowTopIn = 34.51;
constexpr double kCounterGapIn = 0.5;
constexpr double kPanelIn = 0.75;
constexpr double kRoomReachIn = 60;
constexpr double kRunMarginIn = 36;
// Lets boxes that share a face count as apart despite rounding; without it, touching neighbours
// could look overlapped and lose their drawing order.
constexpr double kOrderTolerance = 0.000001;

// Also used for plan positions, which land at height 0.
Vec3 sceneDirection(QPointF plan)
{
    return { plan.x(), 0, plan.y() };
}

// Builds the boxes on walls and run sides in the scene's order.
class SceneBuilder {
public:
    SceneBuilder(const LayoutDocument &doc, const PlanGeometry &geometry)
        : _doc(doc)
        , _geometry(geometry)
    { }

    QList<SceneBox> boxes;

    // Measures along the area's direction from its start and across along its normal, then takes
    // the min and max of two opposite corners, because a direction may run towards smaller
    // coordinates. With start (100, 0), direction (-1, 0) and normal (0, 1), along 10 to 40 and
    // across 0 to 24 give x 60 to 90 and z 0 to 24.
    void add(const std::optional<BoxPlacement> &placement, const QString &areaId, double along0,
        double along1, double across0, double across1, double bottom, double top, ScenePart part)
    {
        const QPointF s = _geometry.starts().value(areaId);
        const QPointF d = _geometry.directions().value(areaId);
        const QPointF n = _geometry.normal(areaId);
        const QPointF p1 = s + d * along0 + n * across0;
        const QPointF p2 = s + d * along1 + n * across1;
        // An area that belongs to a run passes on that run's door colour; otherwise the colour
        // stays unset.
        const auto area = _doc.runOf(areaId);
        boxes.append(
            SceneBox { .min = { std::min(p1.x(), p2.x()), bottom, std::min(p1.y(), p2.y()) },
                .max = { std::max(p1.x(), p2.x()), top, std::max(p1.y(), p2.y()) },
                .part = part,
                .normal = sceneDirection(n),
                .placement = placement,
                .doorColorHex = area ? area->run.doorColorHex : std::nullopt });
    }

    // Splits a floor box into a recessed toe kick and a body above it. A box 34.5 high and 24 deep
    // becomes a kick from 0 to 4 that is 21 deep, and a body from 4 to 34.5 at full depth.
    // Appliances branch off first and get neither kick nor corner leg.
    void addPlacement(const BoxPlacement &box)
    {
        const double depth = boxDepthIn(box);
        if (box.appliance) {
            addAppliance(box, depth);
            return;
        }
        const bool filler = LayoutPlanner::isFiller(box) || box.kind == u"filler"_s;
        const ScenePart part = filler ? ScenePart::filler : ScenePart::cabinet;
        // The height test keeps low boxes whole: with a kick, a box 4 high or less would have a
        // body starting at or above its own top.
        const bool toeKick = box.bottomIn == 0 && box.heightIn > 8;
        const double bodyBottom = toeKick ? kToeKickIn : box.bottomIn;
        if (toeKick)
            add(box, box.wallId, box.xIn, box.rightIn(), 0, depth - kToeKickSetBackIn, 0,
                kToeKickIn, ScenePart::toeKick);
        add(box, box.wallId, box.xIn, box.rightIn(), 0, depth, bodyBottom, box.topIn(), part);
        // A corner box has a second leg, built with the same kick and body heights and carrying
        // the same placement.
        const auto leg = cornerLeg(_doc, box);
        if (!leg)
            return;
        if (toeKick)
            add(box, leg->wallId, leg->startIn, leg->endIn, 0, depth - kToeKickSetBackIn, 0,
                kToeKickIn, ScenePart::toeKick);
        add(box, leg->wallId, leg->startIn, leg->endIn, 0, depth, bodyBottom, box.topIn(),
            ScenePart::cabinet);
        // addCountertops selects boxes by their own wallId and so does not pick up the leg, which
        // gets its counter here.
        if (box.bottomIn == 0 && box.topIn() <= kLowTopIn)
            add(std::nullopt, leg->wallId, leg->startIn, leg->endIn, 0, depth + 1, box.topIn(),
                box.topIn() + kCounterIn, ScenePart::counter);
    }

    // Openings are thin plates on the wall face, cut off at kWallTopIn: a sill at 40 with a height
    // of 60 ends at 96, not 100.
    void addOpenings(const LayoutWall &wall)
    {
        for (const WallOpening &opening : wall.openings)
            add(std::nullopt, wall.id, opening.offsetIn, opening.offsetIn + opening.widthIn, 0,
                kOpeningDepthIn, opening.sillIn,
                std::min(opening.sillIn + opening.heightIn, kWallTopIn),
                opening.isDoor() ? ScenePart::door : ScenePart::window);
    }

    // Joins neighbouring low boxes into shared counter slabs. Boxes at 0 to 24, 24.3 to 48 and 60
    // to 90 give two slabs, 0 to 48 and 60 to 90, since only gaps up to kCounterGapIn are bridged.
    // A slab takes the highest top and greatest depth of its group, plus 1 of overhang.
    void addCountertops(const LayoutWall &wall)
    {
        QList<BoxPlacement> low;
        for (const BoxPlacement &box : _doc.placements()) {
            if (box.wallId == wall.id && box.bottomIn == 0 && box.topIn() <= kLowTopIn
                && box.kind != u"tall"_s && !box.isBathFixture())
                low.append(box);
        }
        // The merge below compares each box only with the current group's end, so it depends on
        // ascending xIn.
        std::stable_sort(low.begin(), low.end(),
            [](const BoxPlacement &a, const BoxPlacement &b) { return a.xIn < b.xIn; });
        qsizetype i = 0;
        while (i < low.size()) {
            double start = low[i].xIn;
            double end = low[i].rightIn();
            double top = low[i].topIn();
            double depth = low[i].depthIn.value_or(24);
            for (++i; i < low.size() && low[i].xIn <= end + kCounterGapIn; ++i) {
                // A box can end inside an earlier, wider one, so the end must not move back.
                end = std::max(end, low[i].rightIn());
                top = std::max(top, low[i].topIn());
                depth = std::max(depth, low[i].depthIn.value_or(24));
            }
            add(std::nullopt, wall.id, start, end, 0, depth + 1, top, top + kCounterIn,
                ScenePart::counter);
        }
    }

private:
    // Returns a copy of the first other placement that the engine says this box nests in. The id
    // test keeps a box from being its own host.
    std::optional<BoxPlacement> hostOf(const BoxPlacement &box) const
    {
        for (const BoxPlacement &candidate : _doc.placements()) {
            if (candidate.id != box.id && drawingEngine().nests(box, candidate))
                return candidate;
        }
        return std::nullopt;
    }

    void addAppliance(const BoxPlacement &box, double d)
    {
        const double x0 = box.xIn;
        const double x1 = box.rightIn();
        const double b = box.bottomIn;
        const double t = box.topIn();
        const double half = box.heightIn / 2;
        const auto piece
            = [&](double a0, double a1, double c0, double c1, double bottom, double top) {
                  add(box, box.wallId, a0, a1, c0, c1, bottom, top, ScenePart::appliance);
              };
        const QString kind = box.appliance.value_or(QString());
        // Tested before the kinds, so any nested appliance becomes a thin plate on the front of
        // its host; at the host's depth of 24 it spans 24 to 24.4 instead of being buried inside.
        if (const auto host = hostOf(box)) {
            const double hostDepth = host->depthIn.value_or(depthFor(host->kind));
            piece(x0, x1, hostDepth, hostDepth + kOpeningDepthIn, b, t);
        } else if (kind == u"cooktop"_s) {
            // Only a plate resting on the box's top is made, with no body beneath.
            piece(x0, x1, 0, d, t, t + kOpeningDepthIn);
        } else if (kind == u"toilet"_s) {
            // The upper half is a shallow full-width block and the lower half a deeper one, inset
            // by 15 percent on each side. A width of 20 and depth of 30 give an upper depth of 9
            // and a lower part from 3 to 17.
            const double narrow = 0.15 * box.widthIn;
            piece(x0, x1, 0, std::min(d / 3, 9.0), b + half, t);
            piece(x0 + narrow, x1 - narrow, 0, d, b, b + half);
        } else if (kind == u"shower"_s) {
            // applianceFinish tells these two pieces apart by their bottom, so the 4 here and its
            // threshold must change together.
            piece(x0, x1, 0, d, b, b + 4);
            piece(x0, x1, 0, d, b + 4, t);
        } else {
            piece(x0, x1, 0, d, b, t);
        }
    }

    const LayoutDocument &_doc;
    const PlanGeometry &_geometry;
};

// Collects the floor boxes on both sides of the run that are not tall; their highest top sets the
// counter height in runSceneBoxes.
QList<BoxPlacement> supportingBoxes(const LayoutDocument &doc, const FreestandingRun &run)
{
    QList<BoxPlacement> boxes;
    const QString work = run.sideId(RunSide::work);
    const QString seat = run.sideId(RunSide::seat);
    for (const BoxPlacement &box : doc.placements()) {
        if ((box.wallId == work || box.wallId == seat) && box.bottomIn == 0
            && box.kind != u"tall"_s)
            boxes.append(box);
    }
    return boxes;
}

// Unlike supportingBoxes, this counts boxes of any kind and height.
bool seatSideHoldsAny(const LayoutDocument &doc, const FreestandingRun &run)
{
    const QString seat = run.sideId(RunSide::seat);
    return std::any_of(doc.placements().begin(), doc.placements().end(),
        [&seat](const BoxPlacement &box) { return box.wallId == seat; });
}

// Whether box a cannot hide box b from the eye: they are apart on an axis and the eye is on
// b's side of a.
bool cannotCover(const SceneBox &a, const SceneBox &b, Vec3 eye)
{
    const double e = kOrderTolerance;
    // One axis is enough to rule out covering. With a at 0 to 10 and b at 10 to 20, an eye at 15
    // is already past a, so a cannot stand in between; an eye at 5 proves nothing on this axis.
    const auto apart = [e](double aMin, double aMax, double bMin, double bMax, double eyeAt) {
        return (aMax <= bMin + e && eyeAt >= aMax - e) || (bMax <= aMin + e && eyeAt <= aMin + e);
    };
    return apart(a.min.x, a.max.x, b.min.x, b.max.x, eye.x)
        || apart(a.min.y, a.max.y, b.min.y, b.max.y, eye.y)
        || apart(a.min.z, a.max.z, b.min.z, b.max.z, eye.z);
}

} // namespace

QString textForm(ScenePart part)
{
    // Indexed by the enum's value, so the names must follow the order of ScenePart, and a new part
    // needs an entry here.
    static const QStringList kNames { u"cabinet"_s, u"door"_s, u"counter"_s, u"toeKick"_s,
        u"filler"_s, u"panel"_s, u"appliance"_s, u"window"_s };
    return u"ScenePart."_s + kNames[static_cast<int>(part)];
}

KitchenScene::KitchenScene(
    LayoutDocument doc, QList<SceneWall> walls, QList<SceneBox> boxes, QRectF floor)
    : _doc(std::move(doc))
    , _walls(std::move(walls))
    , _boxes(std::move(boxes))
    , _floor(floor)
{ }

KitchenScene KitchenScene::fromDoc(const LayoutDocument &doc)
{
    const PlanGeometry geometry(doc);
    QList<SceneWall> walls;
    PlanExtent floor;
    for (const LayoutWall &wall : doc.walls()) {
        const QPointF start = geometry.starts().value(wall.id);
        const QPointF end = start + geometry.directions().value(wall.id) * wall.lengthIn;
        const QPointF normal = geometry.normal(wall.id);
        walls.append({ sceneDirection(start), sceneDirection(end), sceneDirection(normal) });
        floor.take(start);
        floor.take(end);
        // The floor reaches kRoomReachIn into the room. One far corner is enough because the
        // extent is a rectangle: a wall of 120 along x yields a floor of 120 by 60.
        floor.take(end + normal * kRoomReachIn);
    }
    for (const QRectF &rect : runFloorRects(doc, geometry.frames()))
        floor.take(rect.adjusted(-kRunMarginIn, -kRunMarginIn, kRunMarginIn, kRunMarginIn));

    // List order has an effect later: drawOrder settles equal distances in favour of the earlier
    // box.
    SceneBuilder builder(doc, geometry);
    for (const BoxPlacement &box : doc.placements())
        builder.addPlacement(box);
    for (const LayoutWall &wall : doc.walls())
        builder.addOpenings(wall);
    for (const LayoutWall &wall : doc.walls())
        builder.addCountertops(wall);
    builder.boxes.append(runSceneBoxes(doc, geometry.frames()));
    return KitchenScene(doc, std::move(walls), std::move(builder.boxes), floor.rect());
}

// Looks at the wall from the room side, because the yaw is taken from the wall's normal. The index
// must be valid for walls(). The distance grows with the wall but has a floor: a length of 120
// gives 150, and lengths up to 110 give 137.5.
OrbitCamera KitchenScene::wallView(qsizetype index) const
{
    const SceneWall &wall = _walls[index];
    Vec3 target = (wall.a + wall.b) * 0.5 + wall.normal * 12;
    target.y = 48;
    const double length = (wall.b - wall.a).length();
    return OrbitCamera(
        target, std::atan2(wall.normal.x, wall.normal.z), 0.12, 1.25 * std::max(length, 110.0));
}

// Adds up the wall normals to view from the open side: normals along +x and +z give a yaw of about
// 0.785, halfway between them.
OrbitCamera KitchenScene::isoView() const
{
    double sumX = 0;
    double sumZ = 0;
    for (const SceneWall &wall : _walls) {
        sumX += wall.normal.x;
        sumZ += wall.normal.z;
    }
    // Without walls, or when facing normals cancel out, there is no direction to follow, so the
    // view comes from +z.
    if (sumX == 0 && sumZ == 0)
        sumZ = 1;
    return OrbitCamera(center(), std::atan2(sumX, sumZ), 0.5, std::max(1.35 * extent(), 160.0));
}

QList<SceneBox> runSceneBoxes(const LayoutDocument &doc, const PlanFrames &frames)
{
    QList<SceneBox> boxes;
    for (const FreestandingRun &run : doc.runs()) {
        const QList<BoxPlacement> supporting = supportingBoxes(doc, run);
        // The counter height comes from these boxes, so a run without them adds nothing to the
        // scene.
        if (supporting.isEmpty())
            continue;
        double h = 0;
        for (const BoxPlacement &box : supporting)
            h = std::max(h, box.topIn());
        const auto slab = [&](double u0, double u1, double v0, double v1, double bottom, double top,
                              ScenePart part) {
            const QRectF rect = rectOf(runRect(run, frames, u0, u1, v0, v1));
            boxes.append(SceneBox { .min = { rect.left(), bottom, rect.top() },
                .max = { rect.right(), top, rect.bottom() },
                .part = part,
                .normal = { 0, 1, 0 },
                .doorColorHex = run.doorColorHex });
        };
        const double length = run.lengthIn;
        const double depth = run.bodyDepthIn();
        const bool island = run.type == RunType::island;
        // Only an island's counter extends past its start; other runs stay flush there and get no
        // start panel. An island 72 long with a body depth of 24 and an overhang of 12 has a
        // counter from -1 to 73 by -1 to 36.
        slab(island ? -1 : 0, length + 1, -1, depth + std::max(run.overhangIn, 1.0), h,
            h + kCounterIn, ScenePart::counter);
        if (island)
            slab(-kPanelIn, 0, 0, depth, 0, h, ScenePart::panel);
        slab(length, length + kPanelIn, 0, depth, 0, h, ScenePart::panel);
        // The back is closed with a panel only when it has no depth of its own and no boxes placed
        // on it.
        if (run.backDepthIn == 0 && !seatSideHoldsAny(doc, run))
            slab(0, length, depth, depth + kPanelIn, 0, h, ScenePart::panel);
    }
    return boxes;
}

// Includes runs without supporting boxes, so the floor extends under them as well.
QList<QRectF> runFloorRects(const LayoutDocument &doc, const PlanFrames &frames)
{
    QList<QRectF> rects;
    for (const FreestandingRun &run : doc.runs())
        rects.append(rectOf(runCounterRect(run, frames)));
    return rects;
}

// Builds a graph of which box must precede which, then repeatedly takes the farthest box that
// waits for nothing. Both the pair tests and the picking grow with the square of the box count.
QList<SceneBox> drawOrder(const QList<SceneBox> &boxes, Vec3 eye)
{
    const qsizetype n = boxes.size();
    QList<QList<qsizetype>> successors(n);
    QList<int> waiting(n, 0);
    const auto before = [&](qsizetype first, qsizetype then) {
        successors[first].append(then);
        ++waiting[then];
    };
    for (qsizetype i = 0; i < n; ++i) {
        for (qsizetype j = i + 1; j < n; ++j) {
            // A pair is ordered only if exactly one box may cover the other, and the covered one
            // goes first. If both or neither may, distance decides.
            const bool iMayCoverJ = !cannotCover(boxes[i], boxes[j], eye);
            const bool jMayCoverI = !cannotCover(boxes[j], boxes[i], eye);
            if (iMayCoverJ && !jMayCoverI)
                before(j, i);
            else if (jMayCoverI && !iMayCoverJ)
                before(i, j);
        }
    }
    QList<double> keys(n);
    for (qsizetype i = 0; i < n; ++i) {
        const Vec3 d = boxes[i].center() - eye;
        // Squared distance sorts the same as distance, so no root is taken.
        keys[i] = d.dot(d);
    }
    QList<bool> drawn(n, false);
    QList<SceneBox> ordered;
    ordered.reserve(n);
    for (qsizetype round = 0; round < n; ++round) {
        qsizetype pick = -1;
        // The second pass runs only when the remaining boxes wait for each other in a cycle; it
        // then takes the farthest of them regardless. This guarantees a pick in each round.
        for (const bool free : { true, false }) {
            for (qsizetype i = 0; i < n; ++i) {
                if (drawn[i] || (free && waiting[i] > 0))
                    continue;
                if (pick < 0 || keys[i] > keys[pick])
                    pick = i;
            }
            if (pick >= 0)
                break;
        }
        drawn[pick] = true;
        ordered.append(boxes[pick]);
        // After a cycle is broken this may also lower the count of a box already drawn, which has
        // no effect because drawn is checked first.
        for (const qsizetype next : std::as_const(successors[pick]))
            --waiting[next];
    }
    return ordered;
}

QString applianceFinish(const SceneBox &box)
{
    if (!box.placement)
        return u"steel"_s;
    const QString kind = box.placement->appliance.value_or(QString());
    if (kind == u"cooktop"_s)
        return u"cooktop"_s;
    if (kind == u"toilet"_s || kind == u"bathtub"_s)
        return u"porcelain"_s;
    // The lower piece starts at bottomIn and the upper one 4 above it; the threshold sits just
    // under 4 to absorb rounding.
    if (kind == u"shower"_s)
        return box.min.y >= box.placement->bottomIn + 3.999999 ? u"glass"_s : u"porcelain"_s;
    return u"steel"_s;
}

} // namespace layout
