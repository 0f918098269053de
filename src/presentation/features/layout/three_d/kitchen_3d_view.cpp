#include "presentation/features/layout/three_d/kitchen_3d_view.h"

#include "features/layout/drawing/kitchen_3d_painter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr double kYawPerPixel = 0.008;
constexpr double kPitchPerPixel = 0.006;
constexpr double kWheelPixels = 600;
// A wheel notch (120 eighths of a degree) scrolls 60 px.
constexpr double kPixelsPerEighth = 0.5;
constexpr double kKeyStepPixels = 40;

} // namespace

Kitchen3dView::Kitchen3dView(std::shared_ptr<const layout::KitchenScene> scene,
    layout::OrbitCamera home, QHash<QString, layout::BoxSpec> specs, QWidget *parent)
    : QWidget(parent)
    , _scene(std::move(scene))
    , _home(home)
    , _camera(home)
    , _specs(std::move(specs))
{
    setObjectName(u"kitchen3dView"_s);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(160, 120);
    setCursor(Qt::OpenHandCursor);
}

void Kitchen3dView::setCamera(const layout::OrbitCamera &camera)
{
    if (camera == _camera)
        return;
    _camera = camera;
    update();
    emit cameraChanged(_camera);
}

void Kitchen3dView::setScene(
    std::shared_ptr<const layout::KitchenScene> scene, layout::OrbitCamera home)
{
    _scene = std::move(scene);
    _home = home;
    update();
}

bool Kitchen3dView::event(QEvent *event)
{
    if (event->type() != QEvent::NativeGesture)
        return QWidget::event(event);
    const auto *gesture = static_cast<QNativeGestureEvent *>(event);
    if (gesture->gestureType() == Qt::BeginNativeGesture) {
        _pinchStartDistance = _camera.distance();
        _pinchScale = 1;
    } else if (gesture->gestureType() == Qt::ZoomNativeGesture && _pinchStartDistance > 0) {
        _pinchScale *= 1 + gesture->value();
        if (_pinchScale > 0)
            setCamera(_camera.copyWith({ .distance = _pinchStartDistance / _pinchScale }));
    }
    event->accept();
    return true;
}

void Kitchen3dView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    layout::Kitchen3dPainter(_scene, _camera, _specs).paint(painter, size());
}

void Kitchen3dView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    _dragFrom = event->position();
    setCursor(Qt::ClosedHandCursor);
}

void Kitchen3dView::mouseMoveEvent(QMouseEvent *event)
{
    if (!_dragFrom)
        return QWidget::mouseMoveEvent(event);
    const QPointF delta = event->position() - *_dragFrom;
    _dragFrom = event->position();
    orbit(delta);
}

void Kitchen3dView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    _dragFrom.reset();
    setCursor(Qt::OpenHandCursor);
}

void Kitchen3dView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    setCamera(_home);
}

void Kitchen3dView::wheelEvent(QWheelEvent *event)
{
    const double dy = event->pixelDelta().isNull() ? -event->angleDelta().y() * kPixelsPerEighth
                                                   : -static_cast<double>(event->pixelDelta().y());
    if (dy != 0)
        zoom(1 + dy / kWheelPixels);
    event->accept();
}

void Kitchen3dView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        return orbit({ -kKeyStepPixels, 0 });
    case Qt::Key_Right:
        return orbit({ kKeyStepPixels, 0 });
    case Qt::Key_Up:
        return orbit({ 0, -kKeyStepPixels });
    case Qt::Key_Down:
        return orbit({ 0, kKeyStepPixels });
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return zoom(1 - kKeyStepPixels / kWheelPixels * 1.5);
    case Qt::Key_Minus:
        return zoom(1 + kKeyStepPixels / kWheelPixels * 1.5);
    case Qt::Key_Home:
        return setCamera(_home);
    default:
        QWidget::keyPressEvent(event);
    }
}

void Kitchen3dView::orbit(QPointF delta)
{
    setCamera(_camera.copyWith({ .yaw = _camera.yaw() - kYawPerPixel * delta.x(),
        .pitch = _camera.pitch() + kPitchPerPixel * delta.y() }));
}

void Kitchen3dView::zoom(double factor)
{
    setCamera(_camera.copyWith({ .distance = _camera.distance() * factor }));
}
