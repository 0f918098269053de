#include "ui/map/map_shapes_layer.h"

#include "ui/map/map_feature_painter.h"
#include "ui/map/map_screen_shapes.h"

#include <QPainter>
#include <QThreadPool>

#include <cmath>
#include <mutex>

namespace ui {

namespace {

// Up to this many polygons and circles paint in a small part of a frame: the frame paints them
// itself and shows them at once, as it always did.
constexpr qsizetype kFewShapes = 8;

bool isFew(const MapFeatures &shapes)
{
    return shapes.polygons.size() + shapes.circles.size() <= kFewShapes;
}

QPointF viewOrigin(const MapLayerCamera &camera)
{
    return mapmath::worldPixel(camera.center, camera.zoom)
        - QPointF(camera.size.width() / 2.0, camera.size.height() / 2.0);
}

} // namespace

QImage paintMapShapes(const MapFeatures &shapes, const MapLayerCamera &camera)
{
    if ((shapes.polygons.isEmpty() && shapes.circles.isEmpty()) || camera.size.isEmpty())
        return {};
    const qreal ratio = camera.devicePixelRatio;
    QImage image(QSize(int(std::ceil(camera.size.width() * ratio)),
                     int(std::ceil(camera.size.height() * ratio))),
        QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // Shapes are laid out in world pixels at the zoom; the view is the window of them it shows,
    // and what lies outside it is not drawn.
    const MapScreenShapes screen(shapes, camera.zoom);
    const QPointF origin = viewOrigin(camera);
    const QRectF view(origin, QSizeF(camera.size));
    const auto shows = [&view](const QRectF &bounds, double borderWidth) {
        const qreal reach = borderWidth / 2 + 1;
        return bounds.adjusted(-reach, -reach, reach, reach).intersects(view);
    };
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF outline;
    for (qsizetype i = 0; i < shapes.polygons.size(); ++i) {
        const MapPolygonData &polygon = shapes.polygons[i];
        const MapScreenShapes::Polygon &shape = screen.polygons()[i];
        if (polygon.points.size() < 3 || !shows(shape.bounds, polygon.borderWidth))
            continue;
        outline.resize(shape.outline.size());
        for (qsizetype c = 0; c < shape.outline.size(); ++c)
            outline[c] = shape.outline[c] - origin;
        mappainting::paintPolygon(painter, polygon, outline);
    }
    for (qsizetype i = 0; i < shapes.circles.size(); ++i) {
        const MapScreenShapes::Circle &shape = screen.circles()[i];
        const MapCircleData &circle = shapes.circles[i];
        if (shows(shape.bounds, circle.borderWidth))
            mappainting::paintCircle(painter, circle, shape.center - origin, shape.radius);
    }
    return image;
}

QTransform layerPlacement(const MapLayerCamera &painted, const MapLayerCamera &shown)
{
    // A world pixel at the painted zoom is `scale` world pixels at the shown one.
    const double scale = std::exp2(shown.zoom - painted.zoom);
    const QPointF shift = viewOrigin(painted) * scale - viewOrigin(shown);
    return { scale, 0, 0, scale, shift.x(), shift.y() };
}

// Where a render hands its picture to the layer. The layer closes it when it goes, so that a
// render that outlives the layer drops its picture.
class MapShapesLayer::Mailbox {
public:
    explicit Mailbox(MapShapesLayer *layer)
        : _layer(layer)
    { }

    void deliver(MapShapesPicture picture)
    {
        const std::lock_guard lock(_mutex);
        if (!_layer)
            return;
        // Queued to the layer's thread; a call still queued when the layer goes is dropped
        // with it.
        QMetaObject::invokeMethod(
            _layer,
            [layer = _layer, picture = std::move(picture)]() mutable {
                layer->finished(std::move(picture));
            },
            Qt::QueuedConnection);
    }

    void close()
    {
        const std::lock_guard lock(_mutex);
        _layer = nullptr;
    }

private:
    std::mutex _mutex;
    MapShapesLayer *_layer;
};

MapShapesLayer::MapShapesLayer(QObject *parent)
    : MapShapesLayer(
        [](std::function<void()> render) {
            QThreadPool::globalInstance()->start(std::move(render));
        },
        parent)
{ }

MapShapesLayer::MapShapesLayer(Runner run, QObject *parent)
    : QObject(parent)
    , _run(std::move(run))
    , _mailbox(std::make_shared<Mailbox>(this))
    , _shapes(std::make_shared<const MapFeatures>())
{ }

MapShapesLayer::~MapShapesLayer()
{
    _mailbox->close();
}

void MapShapesLayer::setShapes(QList<MapPolygonData> polygons, QList<MapCircleData> circles)
{
    // A render under way keeps the shapes it was given.
    _shapes = std::make_shared<const MapFeatures>(
        MapFeatures { .circles = std::move(circles), .polygons = std::move(polygons) });
    ++_version;
}

const MapShapesPicture &MapShapesLayer::request(const MapLayerCamera &camera)
{
    _wanted = { camera, _version };
    if (_latest.key != _wanted && isFew(*_shapes))
        _latest = { _wanted, paintMapShapes(*_shapes, camera) };
    if (_latest.key == _wanted || _inFlight == _wanted)
        _queued.reset();
    else if (_inFlight)
        _queued = _wanted; // in place of any asked for before
    else
        start(_wanted);
    return _latest;
}

void MapShapesLayer::start(const MapLayerKey &key)
{
    _inFlight = key;
    _run([shapes = _shapes, key, mailbox = _mailbox] {
        mailbox->deliver({ key, paintMapShapes(*shapes, key.camera) });
    });
}

void MapShapesLayer::finished(MapShapesPicture picture)
{
    _inFlight.reset();
    if (_queued) {
        start(*_queued);
        _queued.reset();
    }
    // One painted for another camera shows better than an older one until the wanted one is in;
    // once it is, later ones it asked for no more are dropped.
    if (_latest.key == _wanted && picture.key != _wanted)
        return;
    _latest = std::move(picture);
    emit rendered();
}

} // namespace ui
