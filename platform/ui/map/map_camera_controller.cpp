/*
 * Holds a map's centre and zoom; panBy() turns a shift in pixels into a new centre and hands it to
 * move(), which limits, stores and announces it.
 */
#include "ui/map/map_camera_controller.h"

#include <algorithm>

namespace ui {

MapCameraController::MapCameraController(
    GeoPoint center, double zoom, double maxZoom, QObject *parent)
    : QObject(parent)
    , _center(center)
    , _zoom(mapmath::clampZoom(zoom, maxZoom))
    , _maxZoom(maxZoom)
{ }

void MapCameraController::move(GeoPoint center, double zoom)
{
    center.latitude = std::clamp(center.latitude, -mapmath::kMaxLatitude, mapmath::kMaxLatitude);
    const double clamped = mapmath::clampZoom(zoom, _maxZoom);
    // Compared after clamping, so zooming in further at the maximum emits nothing.
    if (center == _center && clamped == _zoom)
        return;
    _center = center;
    _zoom = clamped;
    emit moved();
}

void MapCameraController::panBy(QPointF pixels)
{
    const QPointF middle = mapmath::worldPixel(_center, _zoom) + pixels;
    GeoPoint center = mapmath::geoPoint(middle, _zoom);
    // Longitudes wrap, so panning never ends at the date line.
    while (center.longitude > 180)
        center.longitude -= 360;
    // A centre of -185 becomes 175.
    while (center.longitude < -180)
        center.longitude += 360;
    move(center, _zoom);
}

} // namespace ui
