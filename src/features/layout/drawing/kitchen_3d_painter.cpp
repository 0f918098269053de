/*
 * Paints a kitchen scene as an orbit camera sees it, relying on paint order to hide what lies
 * behind. Background, floor and walls come first, then the boxes in the order `drawOrder` returns.
 * For each box the faces turned to the eye are shaded, filled, given front or top details and
 * outlined, while faces pressed against an opaque neighbour are dropped. `FrontFrame` lets the
 * detail code work in distances across a front, whichever way the box faces.
 */
#include "features/layout/drawing/kitchen_3d_painter.h"

#include "core/theme/hex_color.h"
#include "features/layout/drawing/cabinet_fronts.h"

#include "core/theme/argb.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

constexpr double kPaintedWallIn = 96;
// Offset that holds details slightly off the face they belong to.
constexpr double kLift = 0.05;
constexpr double kFloorGridIn = 12;

// Axes are numbered 0 for x, 1 for y and 2 for z, which lets the face code below treat all
// directions alike.
double component(Vec3 v, int axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

void setComponent(Vec3 &v, int axis, double value)
{
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
}

Vec3 unitAxis(int axis, double sign)
{
    Vec3 v;
    setComponent(v, axis, sign);
    return v;
}

// Linear blend in RGB: t = 0 gives `color`, t = 1 gives `target`. Alpha is blended too, so mixing
// a translucent colour with an opaque one makes it more solid.
QColor mixed(const QColor &color, const QColor &target, double t)
{
    const auto mix = [t](float a, float b) { return static_cast<float>(a + (b - a) * t); };
    const QColor a = color.toRgb();
    const QColor b = target.toRgb();
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()),
        mix(a.blueF(), b.blueF()), mix(a.alphaF(), b.alphaF()));
}

QColor towardsBlack(const QColor &color, double t)
{
    // The black is fully opaque, so at t = 0.28 glass with alpha 0.45 ends at about 0.6.
    return mixed(color, QColor::fromRgba(0xFF000000), t);
}

QPen scenePen(const QColor &color, double width)
{
    QPen pen(color);
    pen.setWidthF(width);
    // Round joins avoid long spikes where perspective makes a corner very sharp.
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The face of a box at its min (upper false) or max on one axis.
QList<Vec3> faceCorners(const SceneBox &box, int axis, bool upper)
{
    // The other two axes in cyclic order; for axis 1 they are 2 and 0.
    const int j = (axis + 1) % 3;
    const int k = (axis + 2) % 3;
    const double plane = component(upper ? box.max : box.min, axis);
    QList<Vec3> corners;
    // The pairs walk round the edge of the face, changing one coordinate at a time. Another order
    // could make the polygon cross itself.
    for (const auto &[uj, uk] : { std::pair(false, false), std::pair(true, false),
             std::pair(true, true), std::pair(false, true) }) {
        Vec3 p;
        setComponent(p, axis, plane);
        setComponent(p, j, component(uj ? box.max : box.min, j));
        setComponent(p, k, component(uk ? box.max : box.min, k));
        corners.append(p);
    }
    return corners;
}

// Positions across a box's front from its left end as seen from the room, at scene heights.
struct FrontFrame {
    // The left end of the front at height 0. `right` runs along the front, `out` points into the
    // room, and `width` and `depth` are the box's extents along them.
    Vec3 origin {};
    Vec3 right {};
    Vec3 out {};
    double width = 0;
    double depth = 0;

    [[nodiscard]] Vec3 at(double s, double y) const
    {
        Vec3 p = origin + right * s + out * kLift;
        // Heights are absolute scene heights, so callers add the bottom of the box themselves.
        p.y = y;
        return p;
    }
    [[nodiscard]] QList<Vec3> rect(double s0, double s1, double y0, double y1) const
    {
        // Corner order is bottom left, bottom right, top right, top left. `paintFronts` picks
        // panel edges by these indexes, so the order must not change.
        return { at(s0, y0), at(s1, y0), at(s1, y1), at(s0, y1) };
    }
    // A point on the top at a fraction across and a fraction of the depth from the back.
    [[nodiscard]] Vec3 top(double across, double fromBack, double y) const
    {
        // The origin lies on the front, so a fraction of 1 is the front edge and 0 the back. With
        // a depth of 24, a fraction of 0.3 lands 16.8 behind the front.
        Vec3 p = origin + right * (across * width) + out * (depth * (fromBack - 1));
        p.y = y + kLift;
        return p;
    }
};

// Finds one coordinate of the front's left end. Along the axis the front runs on, left is the low
// side if `right` is positive and the high side if it is negative. If `right` has no share in this
// axis, the axis is the normal's, and the side it points to is the front plane.
double edgeFor(double rightAxis, double normalAxis, double low, double high)
{
    if (rightAxis > 0)
        return low;
    if (rightAxis < 0)
        return high;
    return normalAxis > 0 ? high : low;
}

FrontFrame frontFrame(const SceneBox &box)
{
    const Vec3 n = box.normal;
    // The normal turned a quarter about the vertical axis. For a normal of (0, 0, 1) this gives
    // (1, 0, 0), so the origin is at min x and max z, the width is the x span and the depth the z
    // span. The spans are exact for normals along x or z.
    const Vec3 right { n.z, 0, -n.x };
    const Vec3 origin { edgeFor(right.x, n.x, box.min.x, box.max.x), 0,
        edgeFor(right.z, n.z, box.min.z, box.max.z) };
    const double spanX = box.max.x - box.min.x;
    const double spanZ = box.max.z - box.min.z;
    return { origin, right, n, std::abs(right.x) * spanX + std::abs(right.z) * spanZ,
        std::abs(n.x) * spanX + std::abs(n.z) * spanZ };
}

QColor baseColour(const SceneBox &box, const QColor &doorColor)
{
    switch (box.part) {
    case ScenePart::counter:
        return argb(0xFFE2DCD0);
    case ScenePart::toeKick:
        return argb(0xFF3B3833);
    case ScenePart::window:
        return argb(0xFFBFDCEF);
    case ScenePart::door:
        return argb(0xFF6E6559);
    case ScenePart::appliance: {
        const QString finish = applianceFinish(box);
        if (finish == u"cooktop"_s)
            return argb(0xFF34363A);
        if (finish == u"porcelain"_s)
            return argb(0xFFF4F2EC);
        // The one translucent base colour here. `againstAnotherBox` looks at this alpha, so faces
        // behind glass are still painted.
        if (finish == u"glass"_s)
            return argb(0xFFBFDCEF, 115);
        return argb(0xFFB9BDC1);
    }
    // These parts share the door colour: the box's own if it parses, else the one for the whole
    // scene. Listing them without a default lets the compiler warn when a new part is added.
    case ScenePart::cabinet:
    case ScenePart::filler:
    case ScenePart::panel:
        break;
    }
    return parseHexColor(box.doorColorHex).value_or(doorColor);
}

// The lines of one face's details: thin until the first handle, then thick.
class DetailPen {
public:
    explicit DetailPen(const SceneView &view)
        : _view(view)
    { }
    void line(QPainter &painter, Vec3 a, Vec3 b) const
    {
        _view.line(painter, a, b, scenePen(argb(0xFF55595E), _width));
    }
    void handle(QPainter &painter, Vec3 a, Vec3 b)
    {
        // The width is not reset, so thin seams have to be drawn before the first handle of a
        // face.
        _width = 2.0;
        line(painter, a, b);
    }

private:
    const SceneView &_view;
    double _width = 1.2;
};

void paintFrontDetail(
    QPainter &painter, const SceneView &view, const SceneBox &box, const FrontFrame &f)
{
    const double w = f.width;
    const double b = box.min.y;
    const double h = box.max.y - box.min.y;
    const double topY = box.max.y;
    // A fresh pen for each face, so every one starts with thin lines again.
    DetailPen pen(view);
    // Takes fractions of the front's width and height, so appliance details scale with the box.
    const auto fillArea = [&](double a0, double a1, double h0, double h1, QRgb color) {
        view.fill(painter, f.rect(a0 * w, a1 * w, b + h0 * h, b + h1 * h), argb(color));
    };
    if (box.part == ScenePart::window) {
        // The white frame sits one unit inside the edge, and two bars through the middle divide
        // the window into four panes.
        view.outline(painter, f.rect(1, w - 1, b + 1, topY - 1), Qt::white);
        const QPen bar = scenePen(Qt::white, 2.2);
        view.line(painter, f.at(w / 2, b + 1), f.at(w / 2, topY - 1), bar);
        view.line(painter, f.at(1, b + h / 2), f.at(w - 1, b + h / 2), bar);
        return;
    }
    if (box.part == ScenePart::door) {
        // A doorway reads as a door: a light casing round it, a leaf with two panels and a knob.
        const double casing = std::min(3.5, w / 8);
        view.fill(painter, f.rect(casing, w - casing, b, topY - casing), argb(0xFFA48F74));
        const QPen panelLine = scenePen(argb(0xFF5A5247), 1.1);
        // Casing and inset are capped by the width so that a narrow door still has room for
        // panels. At a width of 24 they are 3 and 4, and the panels run from 7 to 17.
        const double inset = std::min(4.0, w / 6);
        const double left = casing + inset;
        const double right = w - casing - inset;
        const double split = b + 0.45 * h;
        view.outline(painter, f.rect(left, right, b + inset, split - inset / 2), panelLine.color());
        view.outline(painter, f.rect(left, right, split + inset / 2, topY - casing - inset),
            panelLine.color());
        view.outline(painter, f.rect(0, w, b, topY), argb(0xFFE8E2D6));
        // The knob is a very short line in a thick pen, close to the right side of the leaf.
        const double knob = w - casing - std::min(2.5, w / 10);
        view.line(painter, f.at(knob, b + 0.46 * h), f.at(knob, b + 0.48 * h),
            scenePen(argb(0xFFD9C89A), 3));
        return;
    }
    // Only appliances with a placement get further. An unset appliance gives an empty kind, which
    // matches no branch and leaves the face plain.
    if (box.part != ScenePart::appliance || !box.placement)
        return;
    const QString kind = box.placement->appliance.value_or(QString());
    if (kind == u"range"_s) {
        fillArea(0.14, 0.86, 0.18, 0.62, 0xFF34363A);
        pen.handle(painter, f.at(0.12 * w, b + 0.74 * h), f.at(0.88 * w, b + 0.74 * h));
    } else if (kind == u"refrigerator"_s) {
        // The seams come before the handles because the first handle thickens the pen.
        pen.line(painter, f.at(0, b + 0.64 * h), f.at(w, b + 0.64 * h));
        if (w > 32)
            pen.line(painter, f.at(w / 2, b), f.at(w / 2, b + 0.64 * h));
        // Above 32 wide the front has a centre seam and a handle on each side of it: a width of 36
        // puts them at 16.5 and 19.5. A width of 30 has a single column at 27.5. Each column has
        // one handle below the cross seam and one above.
        const QList<double> handles
            = w > 32 ? QList<double> { w / 2 - 1.5, w / 2 + 1.5 } : QList<double> { w - 2.5 };
        for (const double s : handles) {
            pen.handle(painter, f.at(s, b + 0.3 * h), f.at(s, b + 0.55 * h));
            pen.handle(painter, f.at(s, b + 0.7 * h), f.at(s, b + 0.85 * h));
        }
    } else if (kind == u"dishwasher"_s) {
        // Measured down from the top in scene units, not as a fraction, so the strip keeps its
        // height on any dishwasher.
        pen.line(painter, f.at(0, topY - 4), f.at(w, topY - 4));
        pen.handle(painter, f.at(0.3 * w, topY - 6), f.at(0.7 * w, topY - 6));
    } else if (kind == u"wall_oven"_s) {
        fillArea(0.14, 0.86, 0.3, 0.7, 0xFF34363A);
        pen.handle(painter, f.at(0.15 * w, b + 0.8 * h), f.at(0.85 * w, b + 0.8 * h));
    } else if (kind == u"microwave"_s) {
        fillArea(0.08, 0.66, 0.15, 0.85, 0xFF34363A);
        pen.line(painter, f.at(0.74 * w, b), f.at(0.74 * w, topY));
    } else if (kind == u"wine_cooler"_s) {
        fillArea(0.1, 0.9, 0.08, 0.9, 0xFFBFDCEF);
        // Four shelves split the glass, which runs from 0.08 to 0.9 of the height, into five equal
        // gaps of 0.82 / 5 = 0.164. The first is at 0.244.
        for (int k = 1; k <= 4; ++k) {
            const double y = b + (0.08 + 0.164 * k) * h;
            pen.line(painter, f.at(0.1 * w, y), f.at(0.9 * w, y));
        }
    } else if (kind == u"shower"_s && applianceFinish(box) == u"glass"_s) {
        pen.line(painter, f.at(w / 2, b), f.at(w / 2, topY));
        pen.handle(painter, f.at(w / 2 - 2, b + 0.45 * h), f.at(w / 2 - 2, b + 0.6 * h));
    }
}

void paintTopDetail(
    QPainter &painter, const SceneView &view, const SceneBox &box, const FrontFrame &f)
{
    if (!box.placement)
        return;
    const QString kind = box.placement->appliance.value_or(QString());
    const double y = box.max.y;
    if (kind == u"bathtub"_s) {
        view.fill(painter,
            { f.top(0.06, 0.12, y), f.top(0.94, 0.12, y), f.top(0.94, 0.88, y),
                f.top(0.06, 0.88, y) },
            argb(0xFFE2DFD6));
        return;
    }
    if (kind != u"range"_s && kind != u"cooktop"_s)
        return;
    // Based on the shorter side so that burners fit on narrow tops: 30 by 24 gives a radius of
    // 3.36.
    const double radius = 0.14 * std::min(f.width, f.depth);
    for (const auto &[across, fromBack] : { std::pair(0.27, 0.3), std::pair(0.73, 0.3),
             std::pair(0.27, 0.72), std::pair(0.73, 0.72) }) {
        const Vec3 centre = f.top(across, fromBack, y);
        QList<Vec3> burner;
        // Twelve points 30 degrees apart stand in for a circle. They are placed in scene space, so
        // the camera foreshortens the burner together with the top.
        for (int k = 0; k < 12; ++k) {
            const double angle = k * std::numbers::pi / 6;
            burner.append(
                centre + f.right * (radius * std::cos(angle)) + f.out * (radius * std::sin(angle)));
        }
        // Burners on a range are filled dark, while a cooktop gets light rings, since its dark
        // finish has the very colour of the filled discs.
        if (kind == u"range"_s)
            view.fill(painter, burner, argb(0xFF34363A));
        else
            view.outline(painter, burner, argb(0xFFB9BDC1));
    }
}

// Whether the face lies flat against an opaque box that holds all of it: it is inside the solids
// and never seen, so painting it would only be painted over.
bool againstAnotherBox(const QList<SceneBox> &boxes, const SceneBox &box, int axis, bool upper,
    const QColor &doorColor)
{
    constexpr double eps = 1e-6;
    const double plane = component(upper ? box.max : box.min, axis);
    const int j = (axis + 1) % 3;
    const int k = (axis + 2) % 3;
    // Checks one direction within the face. The tolerance allows for rounding between boxes that
    // share an edge.
    const auto holds = [&](const SceneBox &other, int along) {
        return component(other.min, along) <= component(box.min, along) + eps
            && component(other.max, along) >= component(box.max, along) - eps;
    };
    // One neighbour has to cover the whole face by itself; several that cover it jointly do not
    // count. Where a deep box stands beside a shallow one, the shallow one's side is dropped and
    // the deep one's is painted.
    return std::any_of(boxes.begin(), boxes.end(), [&](const SceneBox &other) {
        // The box is told from its neighbours by address, so `box` must be an element of `boxes`
        // and not a copy.
        return &other != &box
            && std::abs(component(upper ? other.min : other.max, axis) - plane) < eps
            && holds(other, j) && holds(other, k) && baseColour(other, doorColor).alpha() == 255;
    });
}

void paintBackground(QPainter &painter, QSizeF size)
{
    QLinearGradient gradient(QPointF(0, 0), QPointF(0, size.height()));
    gradient.setColorAt(0, argb(0xFFF8F6F2));
    gradient.setColorAt(1, argb(0xFFE8E3DA));
    painter.fillRect(QRectF(QPointF(0, 0), size), gradient);
}

void paintFloor(QPainter &painter, const SceneView &view, const QRectF &floor)
{
    const double l = floor.left();
    const double r = floor.right();
    const double t = floor.top();
    const double b = floor.bottom();
    view.fill(painter, { { l, 0, t }, { r, 0, t }, { r, 0, b }, { l, 0, b } },
        view.shade(argb(0xFFE6DCCB), { 0, 1, 0 }));
    const QPen grid = scenePen(argb(0x1A22384F), 0.7);
    // Starts at the first multiple of 12 inside the floor, so the grid is tied to the scene origin
    // and not to the room's edge: a left edge at -30 gives ceil(-2.5) * 12 = -24.
    for (double x = std::ceil(l / kFloorGridIn) * kFloorGridIn; x <= r; x += kFloorGridIn)
        view.line(painter, { x, 0, t }, { x, 0, b }, grid);
    for (double z = std::ceil(t / kFloorGridIn) * kFloorGridIn; z <= b; z += kFloorGridIn)
        view.line(painter, { l, 0, z }, { r, 0, z }, grid);
}

void paintSceneWalls(QPainter &painter, const SceneView &view, const KitchenScene &scene)
{
    const QColor paint = parseHexColor(scene.doc().wallColorHex()).value_or(argb(0xFFF7F4EF));
    const Vec3 up { 0, kPaintedWallIn, 0 };
    for (const SceneWall &wall : scene.walls()) {
        // A wall seen from behind or edge-on is left out, which lets the camera look into the room
        // from outside.
        if ((view.eye() - wall.a).dot(wall.normal) <= 0)
            continue;
        const QList<Vec3> quad { wall.a, wall.b, wall.b + up, wall.a + up };
        view.fill(painter, quad, view.shade(paint, wall.normal));
        view.outline(painter, quad, argb(0x3322384F));
    }
}

} // namespace

// Reads the door colour through `_scene`, because the parameter has been moved from. Members are
// initialised in declaration order, so `_scene` must be declared before `_doorColor`, and the
// scene must not be null.
Kitchen3dPainter::Kitchen3dPainter(
    std::shared_ptr<const KitchenScene> scene, OrbitCamera camera, QHash<QString, BoxSpec> specs)
    : _scene(std::move(scene))
    , _camera(camera)
    , _specs(std::move(specs))
    , _doorColor(parseHexColor(_scene->doc().doorColorHex()).value_or(argb(0xFFF1ECE2)))
{ }

void Kitchen3dPainter::paint(QPainter &painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintBackground(painter, size);
    // A scene without walls shows just the background.
    if (!_scene->walls().isEmpty()) {
        const SceneView view(_camera, size);
        paintFloor(painter, view, _scene->floor());
        paintSceneWalls(painter, view, *_scene);
        const QList<SceneBox> ordered = drawOrder(_scene->boxes(), view.eye());
        // The boxes come from the same list that is passed along, as the address comparison in
        // `againstAnotherBox` requires.
        for (const SceneBox &box : ordered)
            paintBox(painter, view, box, ordered);
    }
    painter.restore();
}

void Kitchen3dPainter::paintBox(QPainter &painter, const SceneView &view, const SceneBox &box,
    const QList<SceneBox> &boxes) const
{
    const bool opening = box.part == ScenePart::window || box.part == ScenePart::door;
    // Windows and doors vanish with the wall they belong to once the eye is behind them.
    if (opening && (view.eye() - box.center()).dot(box.normal) <= 0)
        return;
    const QColor base = baseColour(box, _doorColor);
    const double outlineMix = box.part == ScenePart::counter ? 0.18 : 0.28;
    const bool detailed = opening || box.part == ScenePart::appliance;
    for (int axis = 0; axis < 3; ++axis) {
        for (const bool upper : { false, true }) {
            const double plane = component(upper ? box.max : box.min, axis);
            // Positive when the eye is beyond this face. With x from 0 to 24 and the eye at 100,
            // the upper face gives 76 and the lower -100. The eye can be beyond only one side per
            // axis, so at most three faces are painted.
            const double outside = (component(view.eye(), axis) - plane) * (upper ? 1 : -1);
            if (!(outside > 0) || againstAnotherBox(boxes, box, axis, upper, _doorColor))
                continue;
            const Vec3 normal = unitAxis(axis, upper ? 1 : -1);
            const QList<Vec3> corners = faceCorners(box, axis, upper);
            // Details are coloured from the shaded face, so they follow its lighting.
            const QColor face = view.shade(base, normal);
            view.fill(painter, corners, face);
            const bool front = normal.dot(box.normal) > 0.5;
            const bool top = normal.y > 0.5;
            if (front && box.part == ScenePart::cabinet)
                paintFronts(painter, view, box, face);
            if (detailed && (front || top)) {
                if (front)
                    paintFrontDetail(painter, view, box, frontFrame(box));
                else
                    paintTopDetail(painter, view, box, frontFrame(box));
            }
            // Outlined last so that fronts and details do not cut into the edge. Counters get a
            // fainter line than other parts.
            view.outline(painter, corners, towardsBlack(face, outlineMix));
        }
    }
}

void Kitchen3dPainter::paintFronts(
    QPainter &painter, const SceneView &view, const SceneBox &box, const QColor &face) const
{
    // Without a placement there is nothing to derive doors and drawers from, so the cabinet stays
    // plain.
    if (!box.placement)
        return;
    const auto spec = _specs.constFind(box.placement->catalogItemId);
    const FrontFrame f = frontFrame(box);
    const auto rect = [&f](const FaceRect &r) { return f.rect(r.s0, r.s1, r.y0, r.y1); };
    const QPen groove = scenePen(towardsBlack(face, 0.4), 0.9);
    const QColor panel = towardsBlack(face, 0.04);
    const QPen shadow = scenePen(towardsBlack(face, 0.32), 1.1);
    const QPen highlight = scenePen(mixed(face, Qt::white, 0.55), 1.1);
    // A missing spec is passed on as empty. The heights come from the scene box, matching the
    // absolute heights `FrontFrame` expects.
    const auto fronts = cabinetFronts(*box.placement,
        spec == _specs.constEnd() ? std::nullopt : std::optional<BoxSpec>(*spec), box.min.y,
        box.max.y);
    for (const CabinetFront &front : fronts) {
        const QPainterPath outline = view.path(rect(front.front));
        // Nothing is stroked when the view returns an empty path for the front.
        if (!outline.isEmpty())
            painter.strokePath(outline, groove);
        if (front.panel) {
            const QList<Vec3> inset = rect(*front.panel);
            view.fill(painter, inset, panel);
            // Dark lines on the top and left edges and light ones on the bottom and right make the
            // panel look recessed, as if lit from the upper left.
            view.line(painter, inset[3], inset[2], shadow);
            view.line(painter, inset[0], inset[3], shadow);
            view.line(painter, inset[0], inset[1], highlight);
            view.line(painter, inset[1], inset[2], highlight);
        }
        if (front.handle) {
            const QList<Vec3> bar = rect(*front.handle);
            view.fill(painter, bar, argb(0xFF8A6A2E));
            view.outline(painter, bar, argb(0xFFC4922F));
        }
    }
}

bool Kitchen3dPainter::shouldRepaint(const Kitchen3dPainter &previous) const
{
    // Scenes are compared by pointer, so a changed kitchen has to arrive as a new scene object to
    // trigger a repaint.
    return previous._scene != _scene || !(previous._camera == _camera)
        || previous._doorColor != _doorColor;
}

} // namespace layout
