#pragma once

#include "ui/map/map_features.h"
#include "ui/map/map_tile_source.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui {

class MapCameraController;
class MapShapesLayer;
class MapZoomButton;
class NetworkImageLoader;

/// How a map starts and which gestures and buttons it offers.
struct MapViewOptions {
    GeoPoint center;
    double zoom = 12;
    double maxZoom = 18;
    bool showZoomControls = false;
    bool interactive = true;
    bool scrollWheelZoom = false;
    std::optional<GeoPoint> userPosition;
};

/// A raster tile map: web-mercator tiles from a tile source on a light grey ground, with
/// markers, circles, polygons and lines over them and optional zoom and "my location" buttons.
/// Tiles that fail stay blank.
class MapView : public QWidget {
    Q_OBJECT
public:
    MapView(MapViewOptions options, NetworkImageLoader *tiles, QWidget *parent = nullptr);

    void setTileSource(MapTileSource source);
    /// Where marker pictures load; without one, picture markers show their substitute.
    void setPictureLoader(NetworkImageLoader *pictures);
    [[nodiscard]] const MapTileSource &tileSource() const { return _source; }
    void setFeatures(MapFeatures features);
    [[nodiscard]] const MapFeatures &features() const { return _features; }
    /// Called with the point under the mouse when a tap lands on no marker that takes taps.
    void setOnTap(std::function<void(GeoPoint)> onTap) { _onTap = std::move(onTap); }
    /// Called once, when the map is first shown, with its camera.
    void setOnMapCreated(std::function<void(MapCameraController &)> onMapCreated);
    [[nodiscard]] MapCameraController &camera() { return *_camera; }
    /// The polygons and circles as painted off the UI thread.
    [[nodiscard]] const MapShapesLayer &shapesLayer() const { return *_shapesLayer; }
    /// Where a point falls in this view.
    [[nodiscard]] QPointF pointOf(const GeoPoint &point) const;
    /// The place under a point of this view.
    [[nodiscard]] GeoPoint geoPointAt(QPointF position) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void buildButtons();
    void placeButtons();
    void requestTiles();
    void requestPictures();
    void zoomBy(int steps);
    void paintTiles(QPainter &painter);
    void paintFeatures(QPainter &painter);
    void paintShapes(QPainter &painter);
    [[nodiscard]] const MapMarkerData *markerAt(QPointF position) const;

    MapViewOptions _options;
    QPointer<NetworkImageLoader> _tiles;
    QPointer<NetworkImageLoader> _pictures;
    MapTileSource _source;
    MapFeatures _features;
    MapCameraController *_camera;
    MapShapesLayer *_shapesLayer;
    std::function<void(GeoPoint)> _onTap;
    std::function<void(MapCameraController &)> _onMapCreated;
    bool _created = false;
    QList<MapZoomButton *> _buttons;
    std::optional<QPoint> _pressedAt;
    QPoint _lastDragPosition;
    bool _dragging = false;
};

} // namespace ui
