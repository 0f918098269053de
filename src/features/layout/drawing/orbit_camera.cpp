/*
 * Projects scene points onto a canvas for a camera circling a target, and paints lines and
 * polygons with the result. OrbitCamera turns yaw, pitch and distance into an eye and a basis,
 * which SceneView computes once at construction and reuses. Shapes are cut at kNearPlane before
 * projection, since dividing by a depth near zero would throw points far off and a negative one
 * would mirror them.
 */
#include "features/layout/drawing/orbit_camera.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace layout {
namespace {

constexpr double kMinPitch = 0.03;
constexpr double kMaxPitch = 1.45;
constexpr double kMinDistance = 40;
constexpr double kMaxDistance = 3000;
// Smaller than kNearPlane, so points cut at the near plane still project despite rounding.
constexpr double kProjectDepth = 1;
constexpr double kNearPlane = 2;
constexpr double kFocal = 1.1;

// The two depths must lie on opposite sides of kNearPlane. With 10 inside and -6 outside the
// factor is 8 / 16, the midpoint.
Vec3 nearCrossing(Vec3 inside, Vec3 outside, double zInside, double zOutside)
{
    return outside + (inside - outside) * ((kNearPlane - zOutside) / (zInside - zOutside));
}

} // namespace

OrbitCamera::OrbitCamera(Vec3 target, double yaw, double pitch, double distance)
    : _target(target)
    , _yaw(yaw)
    , _pitch(pitch)
    , _distance(distance)
{ }

// The pitch limit stays below a quarter turn, where forward would be parallel to the vertical and
// basis() could not derive a right vector. Yaw is unbounded because sine and cosine repeat.
OrbitCamera OrbitCamera::copyWith(const Changes &changes) const
{
    return OrbitCamera(_target, changes.yaw.value_or(_yaw),
        std::clamp(changes.pitch.value_or(_pitch), kMinPitch, kMaxPitch),
        std::clamp(changes.distance.value_or(_distance), kMinDistance, kMaxDistance));
}

Vec3 OrbitCamera::eye() const
{
    return _target
        + Vec3 { std::sin(_yaw) * std::cos(_pitch), std::sin(_pitch),
              std::cos(_yaw) * std::cos(_pitch) }
        * _distance;
}

CameraBasis OrbitCamera::basis() const
{
    const Vec3 forward = (_target - eye()).unit();
    const Vec3 right = forward.cross({ 0, 1, 0 }).unit();
    return { forward, right, right.cross(forward) };
}

std::optional<QPointF> OrbitCamera::project(
    Vec3 point, QSizeF canvas, const CameraBasis &basis, Vec3 eye)
{
    const Vec3 d = point - eye;
    const double z = basis.forward.dot(d);
    if (z < kProjectDepth)
        return std::nullopt;
    // The shorter side sets the scale, so the view fits either orientation: on an 800 by 600
    // canvas, one unit at depth 100 covers 6.6 pixels.
    const double s = kFocal * std::min(canvas.width(), canvas.height()) / z;
    return QPointF(
        canvas.width() / 2 + basis.right.dot(d) * s, canvas.height() / 2 - basis.up.dot(d) * s);
}

SceneView::SceneView(const OrbitCamera &camera, QSizeF canvas)
    : _canvas(canvas)
    , _basis(camera.basis())
    , _eye(camera.eye())
    , _light((_basis.up * 0.8 - _basis.forward + _basis.right * 0.25).unit())
{ }

QPointF SceneView::projected(Vec3 point) const
{
    return OrbitCamera::project(point, _canvas, _basis, _eye).value_or(QPointF());
}

double SceneView::depth(Vec3 point) const
{
    return (point - _eye).dot(_basis.forward);
}

// Walks the edges, keeping points in front and adding one where an edge crosses the plane. A
// triangle with one corner behind yields four points; a shape wholly behind yields none.
QList<QPointF> SceneView::clip(const QList<Vec3> &points) const
{
    QList<QPointF> out;
    const qsizetype count = points.size();
    for (qsizetype i = 0; i < count; ++i) {
        const Vec3 p = points[i];
        const Vec3 q = points[(i + 1) % count];
        const double zp = depth(p);
        const double zq = depth(q);
        const bool pIn = zp >= kNearPlane;
        if (pIn)
            out.append(projected(p));
        if (pIn != (zq >= kNearPlane))
            out.append(projected(p + (q - p) * ((kNearPlane - zp) / (zq - zp))));
    }
    return out;
}

QPainterPath SceneView::path(const QList<Vec3> &points) const
{
    const QList<QPointF> clipped = clip(points);
    QPainterPath path;
    if (clipped.size() < 3)
        return path;
    path.addPolygon(QPolygonF(clipped));
    // addPolygon leaves the subpath open, and outline would then miss the last edge.
    path.closeSubpath();
    return path;
}

void SceneView::line(QPainter &painter, Vec3 a, Vec3 b, const QPen &pen) const
{
    const double za = depth(a);
    const double zb = depth(b);
    if (za < kNearPlane && zb < kNearPlane)
        return;
    if (za < kNearPlane)
        a = nearCrossing(b, a, zb, za);
    else if (zb < kNearPlane)
        b = nearCrossing(a, b, za, zb);
    painter.setPen(pen);
    painter.drawLine(projected(a), projected(b));
}

void SceneView::fill(QPainter &painter, const QList<Vec3> &points, const QColor &color) const
{
    const QList<QPointF> clipped = clip(points);
    if (clipped.size() < 3)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawConvexPolygon(clipped.constData(), int(clipped.size()));
}

void SceneView::outline(QPainter &painter, const QList<Vec3> &points, const QColor &color) const
{
    const QPainterPath shape = path(points);
    if (shape.isEmpty())
        return;
    QPen pen(color);
    pen.setWidthF(0.8);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(shape, pen);
}

QColor SceneView::shade(const QColor &color, Vec3 normal) const
{
    // For unit normals the factor runs from 0.8 facing away to 1.02 facing the light, hence the
    // cap at 1.
    const double factor = 0.8 + 0.22 * std::max(0.0, normal.dot(_light));
    const auto lit
        = [factor](float channel) { return static_cast<float>(std::min(1.0, channel * factor)); };
    QColor rgb = color.toRgb();
    return QColor::fromRgbF(lit(rgb.redF()), lit(rgb.greenF()), lit(rgb.blueF()), rgb.alphaF());
}

} // namespace layout
