/*
 * Shows a map and turns mouse input into camera moves and taps. The camera holds zoom and centre;
 * its moved signal requests tiles and repaints, and a finished image or shapes layer repaints too.
 * Painting draws what is already in memory: ground, tiles, the shapes layer, then lines and
 * markers on top. Tiles and marker pictures are requested outside painting, under the same keys
 * that painting looks up, while the shapes layer is requested by the paint itself.
 */
#include "ui/map/map_view.h"

#include "ui/map/map_camera_controller.h"
#include "ui/map/map_feature_painter.h"
#include "ui/map/map_shapes_layer.h"
#include "ui/map/map_zoom_button.h"
#include "ui/network_image_loader.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

const QColor kGround(0xE0, 0xE0, 0xE0);
constexpr int kButtonMargin = 16;
constexpr int kButtonGap = 8;
// A pointer movement of up to this many pixels, across and down added together, still counts as a
// tap.
constexpr int kTapSlop = 4;
constexpr double kMyLocationZoom = 14;

} // namespace

MapView::MapView(MapViewOptions options, NetworkImageLoader *tiles, QWidget *parent)
    : QWidget(parent)
    , _options(std::move(options))
    , _tiles(tiles)
    , _camera(new MapCameraController(_options.center, _options.zoom, _options.maxZoom, this))
    , _shapesLayer(new MapShapesLayer(this))
{
    setObjectName(u"mapView"_s);
    // Without tracking, move events arrive only while a button is held, which is all that dragging
    // needs.
    setMouseTracking(false);
    connect(_camera, &MapCameraController::moved, this, [this] {
        requestTiles();
        update();
    });
    connect(_shapesLayer, &MapShapesLayer::rendered, this, qOverload<>(&QWidget::update));
    if (_tiles)
        connect(_tiles, &NetworkImageLoader::loaded, this, qOverload<>(&QWidget::update));
    buildButtons();
}

void MapView::setTileSource(MapTileSource source)
{
    _source = std::move(source);
    requestTiles();
    update();
}

void MapView::setFeatures(MapFeatures features)
{
    _features = std::move(features);
    // Must come before the repaint: it raises the shapes version, by which the next paint knows
    // that the layer it has is out of date.
    _shapesLayer->setShapes(_features.polygons, _features.circles);
    requestPictures();
    update();
}

void MapView::setPictureLoader(NetworkImageLoader *pictures)
{
    if (_pictures)
        disconnect(_pictures, nullptr, this, nullptr);
    _pictures = pictures;
    if (_pictures)
        connect(_pictures, &NetworkImageLoader::loaded, this, qOverload<>(&QWidget::update));
    requestPictures();
    update();
}

void MapView::requestPictures()
{
    if (!_pictures)
        return;
    for (const MapMarkerData &marker : std::as_const(_features.markers)) {
        // The address text doubles as the cache key, and paintFeatures looks the picture up by
        // that same text.
        if (!marker.imageUrl.isEmpty())
            _pictures->load(marker.imageUrl, QUrl(marker.imageUrl));
    }
}

void MapView::setOnMapCreated(std::function<void(MapCameraController &)> onMapCreated)
{
    _onMapCreated = std::move(onMapCreated);
}

// Works from the distance to the camera's centre, which lies in the middle of the widget. A point
// 30 world pixels east of the centre in a widget 480 wide lands at x 270.
QPointF MapView::pointOf(const GeoPoint &point) const
{
    const double zoom = _camera->zoom();
    const QPointF offset
        = mapmath::worldPixel(point, zoom) - mapmath::worldPixel(_camera->center(), zoom);
    return QPointF(width() / 2.0, height() / 2.0) + offset;
}

// Undoes pointOf: the offset from the middle is added to the centre's world pixel and turned back
// into degrees. Both steps must use the same zoom.
GeoPoint MapView::geoPointAt(QPointF position) const
{
    const double zoom = _camera->zoom();
    const QPointF offset = position - QPointF(width() / 2.0, height() / 2.0);
    return mapmath::geoPoint(mapmath::worldPixel(_camera->center(), zoom) + offset, zoom);
}

QSize MapView::sizeHint() const
{
    return { 480, 320 };
}

void MapView::buildButtons()
{
    // The button is built only when a position was given, so its click handler can read the
    // position without checking.
    if (_options.userPosition) {
        auto *button = new MapZoomButton(u"my_location"_s, this);
        button->setObjectName(u"mapMyLocation"_s);
        connect(button, &QAbstractButton::clicked, this,
            [this] { _camera->move(*_options.userPosition, kMyLocationZoom); });
        _buttons.append(button);
    }
    if (!_options.showZoomControls)
        return;
    auto *zoomIn = new MapZoomButton(u"add"_s, this);
    zoomIn->setObjectName(u"mapZoomIn"_s);
    connect(zoomIn, &QAbstractButton::clicked, this, [this] { zoomBy(1); });
    auto *zoomOut = new MapZoomButton(u"remove"_s, this);
    zoomOut->setObjectName(u"mapZoomOut"_s);
    connect(zoomOut, &QAbstractButton::clicked, this, [this] { zoomBy(-1); });
    _buttons << zoomIn << zoomOut;
}

// Stacks the buttons upwards from the bottom right corner, going backwards through the list so the
// last one added is lowest. With a height of 320 and buttons 40 high, their tops are at 264, 216
// and so on.
void MapView::placeButtons()
{
    int bottom = height() - kButtonMargin;
    for (auto it = _buttons.rbegin(); it != _buttons.rend(); ++it) {
        MapZoomButton *button = *it;
        bottom -= button->height();
        button->move(width() - kButtonMargin - button->width(), bottom);
        bottom -= kButtonGap;
    }
}

void MapView::zoomBy(int steps)
{
    const double zoom = _camera->zoom();
    // At a limit nothing is sent to the camera, so a button press there causes no move.
    if ((steps > 0 && zoom >= _camera->maxZoom()) || (steps < 0 && zoom <= mapmath::kMinZoom))
        return;
    _camera->move(_camera->center(), zoom + steps);
}

void MapView::requestTiles()
{
    // A hidden view asks for nothing; showEvent asks again once it is visible, so skipped requests
    // are made up for.
    if (!_tiles || !_source.isUsable() || !isVisible())
        return;
    const auto placed = mapmath::tilesCovering(_camera->center(), _camera->zoom(), size());
    for (const mapmath::PlacedTile &tile : placed)
        _tiles->load(_source.cacheKeyFor(tile.tile), _source.urlFor(tile.tile));
}

void MapView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), kGround);
    paintTiles(painter);
    paintShapes(painter);
    // Turned on only after the tiles and shapes: antialiased tile edges at fractional positions
    // would blend with the ground and could show as seams.
    painter.setRenderHint(QPainter::Antialiasing);
    paintFeatures(painter);
}

void MapView::paintTiles(QPainter &painter)
{
    if (!_tiles || !_source.isUsable())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto placed = mapmath::tilesCovering(_camera->center(), _camera->zoom(), size());
    for (const mapmath::PlacedTile &tile : placed) {
        // A tile not in memory leaves the ground showing; the loader's loaded signal repaints the
        // view when an image comes in.
        if (std::optional<QImage> image = _tiles->inMemory(_source.cacheKeyFor(tile.tile)))
            painter.drawImage(tile.box, *image);
    }
}

void MapView::paintShapes(QPainter &painter)
{
    // The frame shows the latest layer painted, moved and scaled to its camera when it was
    // painted for another; the one for this camera is asked for and shows once it is in.
    const MapLayerCamera camera { .zoom = _camera->zoom(),
        .center = _camera->center(),
        .size = size(),
        .devicePixelRatio = painter.device()->devicePixelRatioF() };
    const MapShapesPicture &layer = _shapesLayer->request(camera);
    if (layer.image.isNull())
        return;
    const QTransform placement = layerPlacement(layer.key.camera, camera);
    painter.save();
    // Smoothing matters only when the layer was painted at another zoom, such as 10 shown at 11,
    // where it is drawn at twice its size. A mere pan only moves it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, placement.isScaling());
    // Combined with the painter's own transform instead of replacing it; the restore below keeps
    // lines and markers from being shifted as well.
    painter.setTransform(placement, true);
    painter.drawImage(QPointF(0, 0), layer.image);
    painter.restore();
}

void MapView::paintFeatures(QPainter &painter)
{
    const double zoom = _camera->zoom();
    // The world pixel at the view's top left corner, worked out once for all markers.
    const QPointF origin
        = mapmath::worldPixel(_camera->center(), zoom) - QPointF(width() / 2.0, height() / 2.0);
    const MapProjector project = [this](const GeoPoint &point) { return pointOf(point); };
    for (const MapPolylineData &line : _features.polylines)
        mappainting::paintPolyline(painter, line, project);
    for (const MapMarkerData &marker : _features.markers) {
        const QPointF at = mapmath::worldPixel(marker.position, zoom) - origin;
        // Tested by the whole box, not the position, so a marker whose point is just outside still
        // shows the part that reaches in.
        if (!mappainting::markerBox(marker, at).intersects(rect()))
            continue;
        const std::optional<QImage> picture = _pictures && !marker.imageUrl.isEmpty()
            ? _pictures->inMemory(marker.imageUrl)
            : std::nullopt;
        // The picture is a local copy that outlives the call, so the pointer to it stays valid
        // while painting; null means there is no picture to draw yet.
        mappainting::paintMarker(painter, marker, at, picture ? &*picture : nullptr);
    }
}

// Uses the same boxes as painting, so the area that reacts is the area drawn. The result points
// into the feature list and must not be kept across setFeatures.
const MapMarkerData *MapView::markerAt(QPointF position) const
{
    // The last drawn marker lies on top.
    for (auto it = _features.markers.crbegin(); it != _features.markers.crend(); ++it) {
        if (mappainting::markerBox(*it, pointOf(it->position)).contains(position))
            return &*it;
    }
    return nullptr;
}

void MapView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Recorded even when the map is not interactive, since taps are still reported then.
    _pressedAt = event->position().toPoint();
    _lastDragPosition = *_pressedAt;
    _dragging = false;
}

void MapView::mouseMoveEvent(QMouseEvent *event)
{
    if (!_pressedAt || !_options.interactive)
        return;
    const QPoint position = event->position().toPoint();
    // Moving 3 across and 1 down is still a tap, 3 and 2 starts a drag. Once dragging, the
    // distance no longer counts, so coming back to the start does not make it a tap.
    if (!_dragging && (position - *_pressedAt).manhattanLength() <= kTapSlop)
        return;
    _dragging = true;
    // Passes the reverse of the pointer's movement: 10 pixels to the right gives (-10, 0). The
    // first step runs from the press point, so the distance covered before the drag began is not
    // lost.
    _camera->panBy(QPointF(_lastDragPosition - position));
    _lastDragPosition = position;
}

void MapView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !_pressedAt)
        return;
    // Read before the press state is cleared, which happens before any handler runs.
    const bool tap = !_dragging;
    _pressedAt.reset();
    _dragging = false;
    if (!tap)
        return;
    if (const MapMarkerData *marker = markerAt(event->position())) {
        if (marker->onTap) {
            marker->onTap();
            return;
        }
    }
    // Reached also for a marker without a handler of its own, which lets the tap through to the
    // map.
    if (_onTap)
        _onTap(geoPointAt(event->position()));
}

// Qt sends the second press here instead of to mousePressEvent, so no press is recorded and the
// release after it is not a second tap. The first click has already been reported as one.
void MapView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (_options.interactive && event->button() == Qt::LeftButton)
        zoomBy(1);
}

void MapView::wheelEvent(QWheelEvent *event)
{
    if (!_options.interactive || !_options.scrollWheelZoom) {
        // Left to the parent, so a page holding the map can scroll.
        event->ignore();
        return;
    }
    // One wheel notch is 120: 240 gives two steps, -120 one step out. A turn of 60 gives none but
    // is still accepted.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        _camera->move(_camera->center(), _camera->zoom() + steps);
    event->accept();
}

void MapView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeButtons();
    // A larger view can cover tiles not asked for before.
    requestTiles();
}

void MapView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeButtons();
    requestTiles();
    if (_created)
        return;
    // Set before the callback, so that hiding and showing the view from within it can't run it
    // twice.
    _created = true;
    if (_onMapCreated)
        _onMapCreated(*_camera);
}

bool MapView::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const MapMarkerData *marker = markerAt(help->pos());
    if (marker && !marker->title.isEmpty())
        QToolTip::showText(help->globalPos(), marker->title, this);
    else
        QToolTip::hideText();
    return true;
}

} // namespace ui
