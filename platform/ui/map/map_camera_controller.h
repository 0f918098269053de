#pragma once

#include "ui/map/map_geometry.h"

#include <QObject>

namespace ui {

/// The camera of a map: its centre and zoom, which its owner may move.
class MapCameraController : public QObject {
    Q_OBJECT
public:
    MapCameraController(GeoPoint center, double zoom, double maxZoom, QObject *parent = nullptr);

    [[nodiscard]] GeoPoint center() const { return _center; }
    [[nodiscard]] double zoom() const { return _zoom; }
    [[nodiscard]] double maxZoom() const { return _maxZoom; }
    /// Moves to `center` at `zoom`, held within the map's zoom limits.
    void move(GeoPoint center, double zoom);
    /// Shifts the centre by a distance in screen pixels.
    void panBy(QPointF pixels);

signals:
    void moved();

private:
    GeoPoint _center;
    double _zoom;
    double _maxZoom;
};

} // namespace ui
