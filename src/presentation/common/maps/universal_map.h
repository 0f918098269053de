#pragma once

#include "ui/map/map_features.h"
#include "ui/map/map_tile_source.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace ui {
class MapCameraController;
class MapView;
class NetworkImageLoader;
} // namespace ui

/// What a map of the application shows and allows.
struct UniversalMapArgs {
    double latitude = 0;
    double longitude = 0;
    double zoom = 12;
    double maxZoom = 18;
    QList<ui::MapMarkerData> markers;
    QList<ui::MapPolylineData> polylines;
    QList<ui::MapCircleData> circles;
    QList<ui::MapPolygonData> polygons;
    bool showZoomControls = false;
    bool interactive = true;
    bool scrollWheelZoom = false;
    std::function<void()> onTap;
    std::function<void(ui::MapCameraController &)> onMapCreated;
    std::optional<double> userLatitude;
    std::optional<double> userLongitude;
    /// The tiles for a light or dark theme; `cartoTileLayer` when empty.
    std::function<ui::MapTileSource(bool dark)> tileLayer;
    /// Where tiles load; `quietTileProvider` when null.
    ui::NetworkImageLoader *tiles = nullptr;
    /// Where marker pictures load; the application's picture cache when null.
    ui::NetworkImageLoader *pictures = nullptr;
};

/// The one map view of the application: tiles that follow the theme, the markers and shapes
/// given, and the buttons asked for. The camera keeps its place when the shapes change.
class UniversalMap : public QWidget {
    Q_OBJECT
public:
    explicit UniversalMap(UniversalMapArgs args, QWidget *parent = nullptr);

    /// Replaces the markers and shapes; the camera stays where it is.
    void setFeatures(QList<ui::MapMarkerData> markers, QList<ui::MapPolylineData> polylines,
        QList<ui::MapCircleData> circles, QList<ui::MapPolygonData> polygons);
    [[nodiscard]] ui::MapView &mapView() { return *_map; }

private:
    void applyTileLayer();

    std::function<ui::MapTileSource(bool dark)> _tileLayer;
    ui::MapView *_map;
};
