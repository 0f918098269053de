#pragma once

#include "ui/map/map_features.h"

#include <QList>
#include <QPolygonF>
#include <QRectF>

namespace ui {

/// The polygons and circles of a map in world pixels at one zoom, each outline thinned to the
/// pixels that zoom shows, with the box it covers.
class MapScreenShapes {
public:
    struct Polygon {
        QPolygonF outline;
        QRectF bounds;
    };
    struct Circle {
        QPointF center;
        qreal radius = 0;
        QRectF bounds;
    };

    MapScreenShapes(const MapFeatures &features, double zoom);
    /// In the order of the features' polygons and circles.
    [[nodiscard]] const QList<Polygon> &polygons() const { return _polygons; }
    [[nodiscard]] const QList<Circle> &circles() const { return _circles; }

private:
    QList<Polygon> _polygons;
    QList<Circle> _circles;
};

namespace mapmath {

/// The outline with the corners dropped that lie within `tolerance` of the line its kept
/// neighbours draw (Douglas-Peucker over the closed ring); at least three corners stay.
[[nodiscard]] QPolygonF thinnedOutline(const QPolygonF &outline, qreal tolerance);

} // namespace mapmath
} // namespace ui
