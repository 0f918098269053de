/*
 * Exports a layout as JSON in inches: floor, walls with openings, boxes, cameras and door finish.
 * The kitchen scene built from the document supplies the solids. For cabinets, the front face is
 * reduced to the spans no other box covers and to the height bands left free by nested appliances,
 * and each pairing of the two is filled with doors and drawers. A walking viewpoint is found by
 * searching the floor for open space. Lengths along a face are counted from its left edge as seen
 * from the front, heights from the scene's zero.
 */
#include "features/layout/drawing/scene_export.h"

#include "features/layout/domain/wall_layout_engine.h"
#include "features/layout/drawing/kitchen_scene.h"

#include "data/models/catalog/catalog.h"

#include <nlohmann/json.hpp>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kExportWallIn = 96;
constexpr double kDoorThicknessIn = 0.75;
constexpr double kStileIn = 2.25;
// Taken off each edge of a front, so two neighbours are 0.125 apart.
constexpr double kFrontRevealIn = 0.0625;
// The least width of a span and the least height of a band that still gets fronts.
constexpr double kMinSpanIn = 3;
constexpr double kGridInsetIn = 12;
constexpr double kWalkStepIn = 3;
// Clearance beyond this counts as equal, so in open space the distance to the cabinets decides.
constexpr double kClearanceCapIn = 60;
constexpr double kEyeHeightIn = 63;
constexpr double kLookHeightIn = 48;

// Keeps four decimals. The comparison also turns negative zero into plain zero: -0.00001 rounds to
// -0 and would otherwise be written with its sign.
double rounded(double value)
{
    const double r = std::round(value * 10000) / 10000;
    return r == 0 ? 0.0 : r;
}

Json numbers(std::initializer_list<double> values)
{
    Json list = Json::array();
    for (const double value : values)
        list.push_back(rounded(value));
    return list;
}

Json vec(Vec3 v)
{
    return numbers({ v.x, v.y, v.z });
}

std::string text(const QString &value)
{
    return value.toStdString();
}

// The export name is the text form without its ScenePart. prefix, except for the toe kick, which
// is written with an underscore.
QString partName(ScenePart part)
{
    if (part == ScenePart::toeKick)
        return u"toe_kick"_s;
    return textForm(part).mid(QStringLiteral("ScenePart.").size());
}

double axisOf(Vec3 v, int axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// The conditional yields a reference to the chosen component, so the assignment changes v itself.
Vec3 &setAxis(Vec3 &v, int axis, double value)
{
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    return v;
}

// The frame of a box's front face: along which axis it runs, where its left edge and plane lie.
struct FaceFrame {
    int along = 0;
    int out = 2;
    int rightSign = 1;
    int outSign = 1;
    double left = 0;
    double width = 0;
    double front = 0;

    static FaceFrame of(const SceneBox &box)
    {
        FaceFrame f;
        const Vec3 n = box.normal;
        // A face whose normal points along z runs along x, and the other way round. The normal is
        // expected to be horizontal; boxObject returns before this for vertical ones.
        const bool alongX = std::abs(n.z) > 0.5;
        f.along = alongX ? 0 : 2;
        f.out = alongX ? 2 : 0;
        // Right as seen by someone looking at the front. A face towards +z has its right at +x,
        // but a face towards +x has its right at -z, so the sign depends on the axis as well as
        // the direction.
        f.rightSign = alongX ? (n.z > 0 ? 1 : -1) : (n.x < 0 ? 1 : -1);
        f.outSign = axisOf(n, f.out) > 0 ? 1 : -1;
        const double lo = axisOf(box.min, f.along);
        const double hi = axisOf(box.max, f.along);
        // When right runs towards lower coordinates, the left edge is the upper bound.
        f.left = f.rightSign == 1 ? lo : hi;
        f.width = hi - lo;
        f.front = f.outSign == 1 ? axisOf(box.max, f.out) : axisOf(box.min, f.out);
        return f;
    }

    // Gives the left end, the unit direction to the right and the width, all in floor coordinates
    // x and z. The caller chooses the plane, as cabinets use one behind their doors.
    [[nodiscard]] Json json(double plane) const
    {
        Vec3 o;
        setAxis(o, along, left);
        setAxis(o, out, plane);
        Vec3 r;
        setAxis(r, along, rightSign);
        return { { "o", numbers({ o.x, o.z }) }, { "r", numbers({ r.x, r.z }) },
            { "w", rounded(width) } };
    }

    // Starts with the whole width and cuts out the stretch of each covering box. If a box covers
    // 30 to 54 of a face 36 wide, 0 to 30 remains; one covering the middle leaves a span on either
    // side.
    [[nodiscard]] QList<std::pair<double, double>> visibleSpans(
        const SceneBox &box, const QList<const SceneBox *> &others) const
    {
        QList<std::pair<double, double>> spans { { 0, width } };
        for (const SceneBox *other : others) {
            const double overlap
                = std::min(box.max.y, other->max.y) - std::max(box.min.y, other->min.y);
            // Boxes that share an inch of height or less do not cover each other, which leaves out
            // those that merely meet at top and bottom.
            if (!(overlap > 1))
                continue;
            const double oMin = axisOf(other->min, out);
            const double oMax = axisOf(other->max, out);
            // To cover the face, a box must begin at or behind its plane and reach at least half
            // an inch in front of it. A neighbour with a flush front therefore cuts nothing.
            const bool covers = outSign == 1 ? (oMin <= front + 0.01 && oMax >= front + 0.5)
                                             : (oMax >= front - 0.01 && oMin <= front - 0.5);
            if (!covers)
                continue;
            // Both ends become distances from the left edge. With a negative right sign they swap,
            // so they are ordered again.
            const double a = (axisOf(other->min, along) - left) * rightSign;
            const double b = (axisOf(other->max, along) - left) * rightSign;
            const double lo = std::min(a, b);
            const double hi = std::max(a, b);
            QList<std::pair<double, double>> cut;
            for (const auto &[s, e] : std::as_const(spans)) {
                if (std::min(e, lo) - s > 0.01)
                    cut.append({ s, std::min(e, lo) });
                if (e - std::max(s, hi) > 0.01)
                    cut.append({ std::max(s, hi), e });
            }
            spans = cut;
        }
        // Short spans go after the last cut, since an intermediate span may still shrink.
        spans.removeIf([](const auto &span) { return span.second - span.first < kMinSpanIn; });
        return spans;
    }
};

// A stretch of the cabinet's height that gets fronts of its own. high is empty when no appliance
// is nested, false below or between appliances and true above the last one.
struct Band {
    double bottom = 0;
    double top = 0;
    std::optional<bool> high {};
};

// Walks upwards and collects the free heights around the nested appliances. A cabinet from 4 to 84
// with an oven from 30 to 60 gives 4 to 30 with high false and 60 to 84 with high true. The box
// must have a placement.
QList<Band> bandsOf(const SceneBox &box, const QList<const SceneBox *> &others)
{
    static const WallLayoutEngine engine(0.0001);
    QList<std::pair<double, double>> nested;
    for (const SceneBox *other : others) {
        if (other->part == ScenePart::appliance && other->placement
            && engine.nests(*other->placement, *box.placement))
            nested.append({ other->min.y, other->max.y });
    }
    // The walk moves only upwards, so the appliances have to be in order of their bottoms.
    std::stable_sort(nested.begin(), nested.end());
    QList<Band> bands;
    double running = box.min.y;
    for (const auto &[bottom, top] : std::as_const(nested)) {
        if (bottom >= running + kMinSpanIn)
            bands.append({ running, bottom, false });
        // Taking the larger value keeps an overlapping appliance with a lower top from moving the
        // walk back down.
        running = std::max(running, top);
    }
    if (box.max.y >= running + kMinSpanIn)
        bands.append(
            { running, box.max.y, nested.isEmpty() ? std::nullopt : std::optional<bool>(true) });
    return bands;
}

// The pull sits 1.25 from the edge opposite the hinge, low on wall doors and high on others. A
// left-hinged base door with u from 0 to 18 and y from 4 to 30 gets it at u 16.75, y 26.5.
Json doorPull(bool hingeLeft, bool wallDoor, double u0, double u1, double y0, double y1)
{
    return { { "u", rounded(hingeLeft ? u1 - 1.25 : u0 + 1.25) },
        { "y", rounded(wallDoor ? y0 + 3.5 : y1 - 3.5) }, { "dir", "v" }, { "len", 4.0 } };
}

// A centred pull a third of the width long, held between 3 and 10: a drawer 24 wide gets 8, one 6
// wide gets 3.
Json drawerPull(double u0, double u1, double y0, double y1)
{
    return { { "u", rounded((u0 + u1) / 2) }, { "y", rounded((y0 + y1) / 2) }, { "dir", "h" },
        { "len", rounded(std::clamp((u1 - u0) / 3, 3.0, 10.0)) } };
}

// Fills one span and one band with fronts. Explicit rows take precedence over computed ones, and
// kinds other than base, wall and tall get an empty list.
Json frontsOf(const BoxPlacement &placement, const std::optional<BoxSpec> &spec, double start,
    double end, const Band &band)
{
    Json fronts = Json::array();
    static const QStringList kFronted { u"base"_s, u"wall"_s, u"tall"_s };
    if (!kFronted.contains(placement.kind))
        return fronts;
    const auto explicitRows = explicitFronts(placement, spec, band.high, band.bottom, band.top);
    const QList<FrontRow> rows = explicitRows
        ? *explicitRows
        : frontRows(placement, spec, band.bottom, band.top, band.high, end - start);
    // A stored right hinge applies to computed rows only when the whole box is narrow enough for
    // one door; explicit rows use it wherever a row has a single door.
    const bool singleRight = placement.hinge == u"R"_s
        && (explicitRows.has_value() || doorCount(placement.widthIn) == 1);
    for (const FrontRow &row : rows) {
        const bool door = row.kind.startsWith(u"door"_s);
        const bool wallDoor = row.kind == u"door-wall"_s;
        const int count = std::max(1, row.count);
        const double w = (end - start) / count;
        // Each row is divided evenly over the span. Two doors over 0 to 36 become 0.0625 to
        // 17.9375 and 18.0625 to 35.9375.
        for (int j = 0; j < count; ++j) {
            const double u0 = start + j * w + kFrontRevealIn;
            const double u1 = start + (j + 1) * w - kFrontRevealIn;
            const double y0 = row.bottomIn + kFrontRevealIn;
            const double y1 = row.topIn - kFrontRevealIn;
            Json front { { "type", door ? "door" : text(row.kind) }, { "u0", rounded(u0) },
                { "u1", rounded(u1) }, { "y0", rounded(y0) }, { "y1", rounded(y1) } };
            if (door) {
                // Doors side by side hinge on their outer sides: of two, the first is left and the
                // second right. Of three, the first two are left, since 1 is below 1.5.
                const bool right = count == 1 ? singleRight : j >= count / 2.0;
                front["hinge"] = right ? "R" : "L";
                front["pull"] = doorPull(!right, wallDoor, u0, u1, y0, y1);
            } else if (row.kind == u"drawer"_s) {
                front["pull"] = drawerPull(u0, u1, y0, y1);
            }
            fronts.push_back(front);
        }
    }
    return fronts;
}

// The scene box includes the doors, so the exported body is shortened by the door thickness at the
// front and the face plane is moved back equally. A front at z 24 facing +z gives a body and a
// face at 23.25.
Json cabinetBox(Json object, const SceneBox &box, const FaceFrame &face,
    const QList<const SceneBox *> &others, const QHash<QString, BoxSpec> &specs)
{
    const BoxPlacement &placement = *box.placement;
    Vec3 low = box.min;
    Vec3 high = box.max;
    if (face.outSign == 1)
        setAxis(high, face.out, axisOf(high, face.out) - kDoorThicknessIn);
    else
        setAxis(low, face.out, axisOf(low, face.out) + kDoorThicknessIn);
    const auto found = specs.constFind(placement.catalogItemId);
    const std::optional<BoxSpec> spec
        = found == specs.constEnd() ? std::nullopt : std::optional<BoxSpec>(*found);
    Json fronts = Json::array();
    const QList<Band> bands = bandsOf(box, others);
    for (const auto &[start, end] : face.visibleSpans(box, others)) {
        for (const Band &band : bands) {
            for (const Json &front : frontsOf(placement, spec, start, end, band))
                fronts.push_back(front);
        }
    }
    // Counted from the finished fronts, so the totals agree with the exported list even where
    // spans were cut.
    int doors = 0;
    int drawers = 0;
    for (const Json &front : fronts) {
        doors += front["type"] == "door" ? 1 : 0;
        drawers += front["type"] == "drawer" ? 1 : 0;
    }
    object["min"] = vec(low);
    object["max"] = vec(high);
    object["face"] = face.json(face.front - face.outSign * kDoorThicknessIn);
    object["kind"] = text(placement.kind);
    if (spec && !spec->sku.isEmpty())
        object["sku"] = text(spec->sku);
    object["doors"] = doors;
    object["drawers"] = drawers;
    if (placement.hinge)
        object["hinge"] = text(*placement.hinge);
    if (placement.corner)
        object["corner"] = text(wireName(*placement.corner));
    object["fronts"] = fronts;
    return object;
}

// Every box gets part, bounds and normal. Colour is added for cabinets, fillers and panels only,
// then appliances and cabinets gain their own details.
Json boxObject(const SceneBox &box, const QList<const SceneBox *> &others,
    const QHash<QString, BoxSpec> &specs)
{
    Json object { { "part", text(partName(box.part)) }, { "min", vec(box.min) },
        { "max", vec(box.max) }, { "front", vec(box.normal) } };
    const bool coloured = box.part == ScenePart::cabinet || box.part == ScenePart::filler
        || box.part == ScenePart::panel;
    if (coloured && box.doorColorHex)
        object["color"] = text(*box.doorColorHex);
    // Boxes facing up or down and boxes without a placement end here. The code below depends on
    // that, as it needs a horizontal normal and reads the placement directly.
    if (std::abs(box.normal.y) > 0.5 || !box.placement)
        return object;
    const FaceFrame face = FaceFrame::of(box);
    if (box.part == ScenePart::appliance) {
        const QString kind = box.placement->appliance.value_or(QString());
        object["appliance"] = text(kind);
        object["face"] = face.json(face.front);
        // Toilets and showers consist of several scene boxes with one placement. The one that
        // starts above the placement's bottom is the upper piece; the small margin absorbs
        // rounding errors.
        const bool above = box.min.y > box.placement->bottomIn + 0.000001;
        if (kind == u"toilet"_s)
            object["piece"] = above ? "tank" : "bowl";
        else if (kind == u"shower"_s)
            object["piece"] = above ? "glass" : "pan";
        return object;
    }
    if (box.part == ScenePart::cabinet)
        return cabinetBox(object, box, face, others, specs);
    return object;
}

// The first valid colour wins: the document's, then the catalog line's swatch, then a fixed
// default. An invalid value is passed over like an absent one.
QString doorHex(const LayoutDocument &doc, const std::optional<CatalogLine> &line)
{
    for (const std::optional<QString> &candidate :
        { doc.doorColorHex(), line ? line->swatchHex : std::nullopt }) {
        if (candidate && isHexColor(*candidate))
            return candidate->toUpper();
    }
    return u"#F1ECE2"_s;
}

bool isSlab(const std::optional<CatalogLine> &line)
{
    static const QRegularExpression kSlab(
        u"slab|euro|frameless|flat front"_s, QRegularExpression::CaseInsensitiveOption);
    // Door style and line name are searched as one text, so a match in either is enough. Without a
    // line the style is shaker.
    return line && kSlab.match(line->doorStyle.value_or(QString()) + u' ' + line->name).hasMatch();
}

Json doorFinish(const LayoutDocument &doc, const std::optional<CatalogLine> &line)
{
    Json finish { { "color", text(doorHex(doc, line)) },
        { "style", isSlab(line) ? "slab" : "shaker" } };
    if (line) {
        finish["line"] = text(line->name);
        if (line->doorStyle)
            finish["door_style"] = text(*line->doorStyle);
    }
    finish["thickness"] = kDoorThicknessIn;
    finish["stile"] = kStileIn;
    return finish;
}

// Zero inside the rectangle or on its edge; beside it only one of the two differences counts, off
// a corner both do.
double distanceTo(QPointF point, const QRectF &rect)
{
    const double dx = std::max({ rect.left() - point.x(), 0.0, point.x() - rect.right() });
    const double dy = std::max({ rect.top() - point.y(), 0.0, point.y() - rect.bottom() });
    return std::hypot(dx, dy);
}

QRectF footprint(const SceneBox &box)
{
    return QRectF(QPointF(box.min.x, box.min.z), QPointF(box.max.x, box.max.z));
}

// Tries points in a grid on the floor and stands the viewer where the nearest obstacle is farthest
// away, looking at the middle of the cabinets, or of the floor if there are none.
Json walkView(const KitchenScene &scene)
{
    QList<QRectF> obstacles;
    std::optional<QRectF> cabinets;
    for (const SceneBox &box : scene.boxes()) {
        // Boxes that begin at 40 or higher, such as high wall cabinets, do not block the walker.
        if (box.min.y < 40)
            obstacles.append(footprint(box));
        if (box.part == ScenePart::cabinet)
            cabinets = cabinets ? cabinets->united(footprint(box)) : footprint(box);
    }
    const QRectF floor = scene.floor();
    const QPointF target = cabinets ? cabinets->center() : floor.center();
    QPointF best = floor.center();
    // Below any possible clearance, so the first grid point is accepted. A floor too small for the
    // inset yields no points and keeps its centre.
    double bestClearance = -1;
    const QRectF grid = floor.adjusted(kGridInsetIn, kGridInsetIn, -kGridInsetIn, -kGridInsetIn);
    for (double x = grid.left(); x <= grid.right(); x += kWalkStepIn) {
        for (double z = grid.top(); z <= grid.bottom(); z += kWalkStepIn) {
            const QPointF point(x, z);
            double clearance = kClearanceCapIn;
            for (const QRectF &obstacle : std::as_const(obstacles))
                clearance = std::min(clearance, distanceTo(point, obstacle));
            const auto toTarget = [&target](QPointF p) {
                return std::hypot(p.x() - target.x(), p.y() - target.y());
            };
            // Larger clearance wins. Equal ones, compared with a small tolerance, go to the point
            // nearer the target, which settles the many ties that the cap creates.
            if (clearance > bestClearance + 0.000000001
                || (std::abs(clearance - bestClearance) <= 0.000000001
                    && toTarget(point) < toTarget(best))) {
                best = point;
                bestClearance = clearance;
            }
        }
    }
    Vec3 look { target.x(), kLookHeightIn, target.y() };
    const double fromTarget = std::hypot(best.x() - target.x(), best.y() - target.y());
    // Standing almost on the target would leave no useful direction to look in. The view then
    // turns to the wall with the most placements, the first one on a tie, at a point 12 inches in
    // front of its middle. The index is shared by document walls and scene walls.
    if (fromTarget < 24 && !scene.walls().isEmpty()) {
        qsizetype busiest = 0;
        qsizetype most = -1;
        for (qsizetype i = 0; i < scene.doc().walls().size(); ++i) {
            const QString &id = scene.doc().walls()[i].id;
            const auto count
                = std::count_if(scene.doc().placements().begin(), scene.doc().placements().end(),
                    [&id](const BoxPlacement &box) { return box.wallId == id; });
            if (count > most) {
                most = count;
                busiest = i;
            }
        }
        const SceneWall &wall = scene.walls()[busiest];
        const Vec3 mid = (wall.a + wall.b) * 0.5 + wall.normal * 12;
        look = { mid.x, kLookHeightIn, mid.z };
    }
    return { { "eye", numbers({ best.x(), kEyeHeightIn, best.y() }) }, { "look", vec(look) } };
}

// Openings are measured along the wall from its start. Doors begin at the floor and tops are
// limited to the wall height: a sill of 36 with a height of 72 ends at 96, not 108.
Json wallObject(const LayoutWall &wall, const SceneWall &scene)
{
    Json openings = Json::array();
    for (const WallOpening &opening : wall.openings) {
        openings.push_back({ { "type", text(opening.type) }, { "u0", rounded(opening.offsetIn) },
            { "u1", rounded(opening.offsetIn + opening.widthIn) },
            { "y0", rounded(opening.isDoor() ? 0 : opening.sillIn) },
            { "y1", rounded(std::min(opening.sillIn + opening.heightIn, kExportWallIn)) } });
    }
    return { { "id", text(wall.id) }, { "a", numbers({ scene.a.x, scene.a.z }) },
        { "b", numbers({ scene.b.x, scene.b.z }) },
        { "normal", numbers({ scene.normal.x, scene.normal.z }) }, { "height", kExportWallIn },
        { "openings", openings } };
}

} // namespace

Json exportScene(const LayoutDocument &doc, const std::optional<CatalogLine> &line,
    const QHash<QString, BoxSpec> &specs)
{
    const KitchenScene scene = KitchenScene::fromDoc(doc);
    // The ordered JSON type keeps keys as inserted, so the order of the assignments here is the
    // order in the output.
    Json out { { "v", 1 }, { "unit", "in" } };
    const QRectF floor = scene.floor();
    out["floor"] = { { "min", numbers({ floor.left(), floor.top() }) },
        { "max", numbers({ floor.right(), floor.bottom() }) } };
    Json walls = Json::array();
    // Document and scene walls are paired by index, so both lists must keep the same order.
    for (qsizetype i = 0; i < doc.walls().size(); ++i)
        walls.push_back(wallObject(doc.walls()[i], scene.walls()[i]));
    out["walls"] = walls;
    if (doc.wallColorHex())
        out["room"] = { { "wall_color", text(doc.wallColorHex()->toUpper()) } };
    QList<const SceneBox *> exported;
    for (const SceneBox &box : scene.boxes()) {
        // Windows and doors are left out as boxes and therefore do not cut the fronts of cabinets
        // either.
        if (box.part != ScenePart::window && box.part != ScenePart::door)
            exported.append(&box);
    }
    Json boxes = Json::array();
    for (const SceneBox *box : std::as_const(exported)) {
        // Each box is compared with all the other exported ones, so the work grows with the square
        // of their number.
        QList<const SceneBox *> others = exported;
        others.removeOne(box);
        boxes.push_back(boxObject(*box, others, specs));
    }
    out["boxes"] = boxes;
    const OrbitCamera camera = scene.isoView();
    out["camera"] = { { "target", vec(camera.target()) }, { "eye", vec(camera.eye()) } };
    out["walk"] = walkView(scene);
    out["door"] = doorFinish(doc, line);
    return out;
}

} // namespace layout
