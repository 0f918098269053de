#pragma once

#include "ui/map/map_features.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>

namespace ui {

/// What a map shows: the zoom and centre of its camera, its size and its device pixel ratio.
struct MapLayerCamera {
    double zoom = 0;
    GeoPoint center;
    QSize size;
    qreal devicePixelRatio = 1;
    bool operator==(const MapLayerCamera &) const = default;
};

/// What a shapes layer is painted for: a camera and the version of the shapes.
struct MapLayerKey {
    MapLayerCamera camera;
    quint64 shapesVersion = 0;
    bool operator==(const MapLayerKey &) const = default;
};

/// A painted shapes layer; its picture is null when there were no shapes to paint.
struct MapShapesPicture {
    MapLayerKey key;
    QImage image;
};

/// The polygons and circles of `shapes` (its markers and lines are not looked at), with their
/// borders, on a transparent picture of the view `camera` shows; a null picture when there are
/// none. Safe on any thread.
[[nodiscard]] QImage paintMapShapes(const MapFeatures &shapes, const MapLayerCamera &camera);

/// Where a layer painted for `painted` lies in a view showing `shown`: moved by the pan between
/// the two cameras and scaled by their zoom about the view's centre.
[[nodiscard]] QTransform layerPlacement(const MapLayerCamera &painted, const MapLayerCamera &shown);

/// The polygons and circles of a map painted off the UI thread, one render at a time: a frame
/// asks for the layer of its camera and shows the latest finished one, placed for its camera,
/// until the one it asked for arrives. A few shapes are painted at once, in the frame.
class MapShapesLayer : public QObject {
    Q_OBJECT
public:
    /// Runs a render somewhere off the UI thread.
    using Runner = std::function<void(std::function<void()>)>;

    /// Renders on the application's thread pool.
    explicit MapShapesLayer(QObject *parent = nullptr);
    MapShapesLayer(Runner run, QObject *parent = nullptr);
    ~MapShapesLayer() override;

    /// The shapes to paint from now on; the layers painted so far are shown until new ones
    /// arrive.
    void setShapes(QList<MapPolygonData> polygons, QList<MapCircleData> circles);
    /// Asks for the layer of `camera` and answers the one to show now: the asked one when it is
    /// in, or the latest finished one, which `layerPlacement` puts in place.
    const MapShapesPicture &request(const MapLayerCamera &camera);
    [[nodiscard]] const MapShapesPicture &latest() const { return _latest; }
    /// The key of the layer asked for last.
    [[nodiscard]] const MapLayerKey &wanted() const { return _wanted; }

signals:
    /// A render came in and `latest` changed.
    void rendered();

private:
    class Mailbox;

    void start(const MapLayerKey &key);
    void finished(MapShapesPicture picture);

    Runner _run;
    std::shared_ptr<Mailbox> _mailbox;
    std::shared_ptr<const MapFeatures> _shapes;
    quint64 _version = 0;
    MapLayerKey _wanted;
    std::optional<MapLayerKey> _inFlight;
    std::optional<MapLayerKey> _queued;
    MapShapesPicture _latest;
};

} // namespace ui
