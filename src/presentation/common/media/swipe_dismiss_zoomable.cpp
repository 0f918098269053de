/*
 * Shows a picture in a graphics view that the wheel zooms, wrapped in a swipe handler that can
 * close it. The zoom is kept as a factor over the fitted size, and the transform is computed anew
 * from both on a wheel step or a resize. Once the zoom passes the threshold, the swipe is switched
 * off and dragging pans.
 */
#include "presentation/common/media/swipe_dismiss_zoomable.h"

#include "presentation/common/media/swipe_to_dismiss.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Above this the picture counts as zoomed and pans instead of closing.
constexpr qreal kZoomedScale = 1.01;

} // namespace

SwipeDismissZoomable::SwipeDismissZoomable(QPixmap picture, qreal minScale,
    std::function<void()> onDismiss, qreal maxScale, QWidget *parent)
    : QWidget(parent)
    , _minScale(minScale)
    , _maxScale(maxScale)
    , _pictureSize(picture.deviceIndependentSize())
    , _view(new QGraphicsView)
{
    setObjectName(u"swipeDismissZoomable"_s);
    auto *scene = new QGraphicsScene(_view);
    scene->addPixmap(picture)->setTransformationMode(Qt::SmoothTransformation);
    _view->setScene(scene);
    _view->setFrameShape(QFrame::NoFrame);
    _view->setDragMode(QGraphicsView::ScrollHandDrag);
    _view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    // SwipeToDismiss later puts its own filter on this viewport, and Qt calls the newest filter
    // first. It lets wheel and resize events through, so they still arrive here.
    _view->viewport()->installEventFilter(this);
    _swipe = new SwipeToDismiss(_view, std::move(onDismiss), this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_swipe);
}

qreal SwipeDismissZoomable::shownScale() const
{
    return _view->transform().m11();
}

void SwipeDismissZoomable::zoomBy(qreal factor)
{
    _zoom = std::clamp(_zoom * factor, _minScale, _maxScale);
    applyZoom();
    followScale();
}

// A 1000 x 500 picture in a 400 x 300 view fits at min(0.4, 0.6) = 0.4, so a zoom of 2 is shown at
// 0.8. An empty picture or view counts as fitting at 1, which avoids a division by zero.
void SwipeDismissZoomable::applyZoom()
{
    const QSize room = _view->viewport()->size();
    qreal fit = 1;
    if (_pictureSize.width() > 0 && _pictureSize.height() > 0 && !room.isEmpty())
        fit = std::min(room.width() / _pictureSize.width(), room.height() / _pictureSize.height());
    _view->setTransform(QTransform::fromScale(fit * _zoom, fit * _zoom));
}

bool SwipeDismissZoomable::swipeEnabled() const
{
    return _swipeEnabled;
}

void SwipeDismissZoomable::followScale()
{
    const bool enabled = scale() <= kZoomedScale;
    _swipe->setSwipeEnabled(enabled);
    // Panning moves a zoomed picture; at rest the drag belongs to the swipe.
    _view->setDragMode(enabled ? QGraphicsView::NoDrag : QGraphicsView::ScrollHandDrag);
    // The signal goes out only on a change, not on each wheel step.
    if (enabled == _swipeEnabled)
        return;
    _swipeEnabled = enabled;
    emit swipeEnabledChanged(enabled);
}

bool SwipeDismissZoomable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _view->viewport() && event->type() == QEvent::Resize)
        applyZoom();
    if (watched == _view->viewport() && event->type() == QEvent::Wheel) {
        // The factors are reciprocal, so a step in and a step out cancel unless a limit cut one
        // short. Returning true keeps the view from scrolling as well.
        zoomBy(static_cast<QWheelEvent *>(event)->angleDelta().y() > 0 ? 1.25 : 0.8);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
