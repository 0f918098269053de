#pragma once

#include "ui/map/map_features.h"

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QVector>

#include <functional>

class QImage;
class QPainter;

namespace ui {

/// Where a geographic point falls on the screen.
using MapProjector = std::function<QPointF(const GeoPoint &)>;

/// Draws the markers, circles, polygons and lines of a map over its tiles.
namespace mappainting {

/// The box a marker takes, centred on its point: 40 by 40, or 64 by 60 with a caption.
[[nodiscard]] QRectF markerBox(const MapMarkerData &marker, QPointF at);
/// The on and off lengths of a dashed line `length` pixels long: 10 on and 8 off, stretched so
/// that the line ends on a whole dash.
[[nodiscard]] QVector<qreal> dashPattern(qreal length);

/// Draws a marker; a picture marker shows `picture` in its ring once it has loaded, and the shop
/// icon on the marker's colour until then or when it fails.
void paintMarker(
    QPainter &painter, const MapMarkerData &marker, QPointF at, const QImage *picture = nullptr);
void paintCircle(QPainter &painter, const MapCircleData &circle, QPointF at, qreal radiusPixels);
/// Fills and borders a polygon along `outline`, its corners in view pixels.
void paintPolygon(QPainter &painter, const MapPolygonData &polygon, const QPolygonF &outline);
void paintPolyline(QPainter &painter, const MapPolylineData &line, const MapProjector &project);

} // namespace mappainting
} // namespace ui
