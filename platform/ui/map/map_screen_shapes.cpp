/*
 * Projects map polygons and circles to world pixels at one zoom and works out the box each covers.
 * Polygon outlines are thinned after projection, so the tolerance is in pixels and a lower zoom
 * can drop more corners. Each shape is appended in input order, even one with few or no corners,
 * so an index here matches the same index in the features.
 */
#include "ui/map/map_screen_shapes.h"

#include <QLineF>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

// Corners nearer than this to the line around them move the outline by less than antialiasing
// shows.
constexpr qreal kOutlineTolerance = 0.5;

qreal distanceToSegment(QPointF point, QPointF from, QPointF to)
{
    const QPointF along = to - from;
    const qreal lengthSquared = QPointF::dotProduct(along, along);
    // Two equal ends have no direction, and dividing by their zero length would spoil the result.
    if (lengthSquared == 0)
        return QLineF(point, from).length();
    // Held to 0..1 so that a point past either end is measured to that end, not to the endless
    // line.
    const qreal t = std::clamp(QPointF::dotProduct(point - from, along) / lengthSquared, 0.0, 1.0);
    return QLineF(point, from + t * along).length();
}

// Marks the corners between `first` and `last` (the ends kept) that the outline needs.
void keepFarCorners(const QPolygonF &ring, qsizetype first, qsizetype last, qreal tolerance,
    std::vector<bool> &kept)
{
    // A work list instead of recursion, so a long outline can't exhaust the call stack.
    std::vector<std::pair<qsizetype, qsizetype>> spans { { first, last } };
    while (!spans.empty()) {
        const auto [from, to] = spans.back();
        spans.pop_back();
        qreal farthest = 0;
        qsizetype at = -1;
        for (qsizetype i = from + 1; i < to; ++i) {
            // The second half of the ring ends at index ring.size(), which stands for the first
            // corner again.
            const qreal distance = distanceToSegment(ring[i], ring[from], ring[to % ring.size()]);
            if (distance > farthest) {
                farthest = distance;
                at = i;
            }
        }
        // No corner was found when the span has none inside or they all lie exactly on the line.
        if (at < 0 || farthest <= tolerance)
            continue;
        kept[at] = true;
        spans.push_back({ from, at });
        spans.push_back({ at, to });
    }
}

} // namespace

namespace mapmath {

QPolygonF thinnedOutline(const QPolygonF &outline, qreal tolerance)
{
    const qsizetype count = outline.size();
    if (count <= 3)
        return outline;
    // The ring is cut at its first corner and at the corner farthest from it, both kept; each
    // half is then thinned on its own.
    qsizetype opposite = 1;
    for (qsizetype i = 2; i < count; ++i) {
        if (QLineF(outline[0], outline[i]).length()
            > QLineF(outline[0], outline[opposite]).length())
            opposite = i;
    }
    std::vector<bool> kept(count, false);
    kept[0] = kept[opposite] = true;
    keepFarCorners(outline, 0, opposite, tolerance, kept);
    keepFarCorners(outline, opposite, count, tolerance, kept);
    QPolygonF thinned;
    for (qsizetype i = 0; i < count; ++i) {
        if (kept[i])
            thinned.append(outline[i]);
    }
    // A flat ring can shrink to its two cut points: (0,0), (10,0.2), (20,0), (10,-0.2) at
    // tolerance 0.5 keeps only the first and third, so the full outline is returned.
    return thinned.size() >= 3 ? thinned : outline;
}

} // namespace mapmath

MapScreenShapes::MapScreenShapes(const MapFeatures &features, double zoom)
{
    _polygons.reserve(features.polygons.size());
    QPolygonF outline;
    for (const MapPolygonData &polygon : features.polygons) {
        outline.clear();
        for (const GeoPoint &point : polygon.points)
            outline.append(mapmath::worldPixel(point, zoom));
        Polygon shape { mapmath::thinnedOutline(outline, kOutlineTolerance), {} };
        shape.bounds = shape.outline.boundingRect();
        _polygons.append(std::move(shape));
    }
    _circles.reserve(features.circles.size());
    for (const MapCircleData &circle : features.circles) {
        const QPointF center = mapmath::worldPixel(circle.center, zoom);
        // Mercator stretches with latitude, so the same radius takes about twice the pixels at 60
        // degrees as at the equator.
        const qreal radius = circle.radius / mapmath::metresPerPixel(circle.center.latitude, zoom);
        _circles.append({ center, radius,
            QRectF(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius) });
    }
}

} // namespace ui
