/*
 * Paints an image at the scale that fits it whole, multiplied by a zoom and shifted by an offset
 * from the view's centre. Wheel, keys and drags change just the zoom and the offset, and painting
 * derives the target rectangle from them. After each zoom, pan or resize the offset is clamped
 * again, so no gap opens along an axis where the picture is larger than the view.
 */
#include "presentation/features/projects/project_page/zoom_pan_image.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr qreal kLargestZoom = 8;
// Nine steps from 1 give about 7.45, and the tenth is cut to 8.
constexpr qreal kZoomStep = 1.25;
constexpr qreal kArrowStep = 40;

} // namespace

ZoomPanImage::ZoomPanImage(QWidget *parent)
    : QWidget(parent)
{
    // Key presses arrive only with focus, which this policy grants by click and by Tab.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(120, 120);
}

void ZoomPanImage::setImage(const QImage &image)
{
    _image = image;
    _zoom = 1;
    _offset = {};
    followCursor();
    update();
}

qreal ZoomPanImage::pictureScale() const
{
    if (_image.isNull())
        return 1;
    // The smaller ratio wins: an 800 by 400 picture in a 400 by 400 view gets min(0.5, 1) = 0.5
    // and shows as 400 by 200.
    const qreal fit = std::min(qreal(width()) / _image.width(), qreal(height()) / _image.height());
    return fit * _zoom;
}

QSizeF ZoomPanImage::shownSize() const
{
    return QSizeF(_image.size()) * pictureScale();
}

void ZoomPanImage::zoomAt(qreal factor, QPointF anchor)
{
    const qreal target = std::clamp(_zoom * factor, qreal(1), kLargestZoom);
    if (_image.isNull() || target == _zoom)
        return;
    const QPointF centre = QRectF(rect()).center();
    // The picture point under the anchor, in picture pixels from its centre, stays there.
    const QPointF held = (anchor - centre - _offset) / pictureScale();
    // `held` had to be computed first, as pictureScale() reads _zoom. From scale 0.5 to 0.625, an
    // anchor 100 right of the centre holds point 200, so the offset becomes 100 - 125 = -25.
    _zoom = target;
    _offset = anchor - centre - held * pictureScale();
    holdOffset();
    followCursor();
    update();
}

void ZoomPanImage::panBy(QPointF delta)
{
    _offset += delta;
    holdOffset();
    update();
}

void ZoomPanImage::holdOffset()
{
    const QSizeF shown = shownSize();
    // Half the overhang: 500 shown in 400 allows 50 either way, and a narrower picture gets 0,
    // which centres it.
    const qreal spareX = std::max(0.0, (shown.width() - width()) / 2);
    const qreal spareY = std::max(0.0, (shown.height() - height()) / 2);
    _offset
        = { std::clamp(_offset.x(), -spareX, spareX), std::clamp(_offset.y(), -spareY, spareY) };
}

void ZoomPanImage::followCursor()
{
    if (_dragFrom)
        setCursor(Qt::ClosedHandCursor);
    else if (_zoom > 1)
        setCursor(Qt::OpenHandCursor);
    else
        unsetCursor();
}

void ZoomPanImage::paintEvent(QPaintEvent *)
{
    if (_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF shown = shownSize();
    const QPointF topLeft
        = QRectF(rect()).center() + _offset - QPointF(shown.width(), shown.height()) / 2;
    painter.drawImage(QRectF(topLeft, shown), _image);
}

void ZoomPanImage::wheelEvent(QWheelEvent *event)
{
    const int turn = event->angleDelta().y();
    if (turn == 0)
        return QWidget::wheelEvent(event);
    // Only the direction counts, so a large turn in one event is still one step.
    zoomAt(turn > 0 ? kZoomStep : 1 / kZoomStep, event->position());
    event->accept();
}

void ZoomPanImage::keyPressEvent(QKeyEvent *event)
{
    const QPointF centre = QRectF(rect()).center();
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomAt(kZoomStep, centre);
        break;
    case Qt::Key_Minus:
        zoomAt(1 / kZoomStep, centre);
        break;
    case Qt::Key_0:
        // An eighth of any allowed zoom is at most 1, so the clamp lands on 1 and the offset
        // returns to zero.
        zoomAt(1 / kLargestZoom, centre);
        break;
    case Qt::Key_Left:
        // The picture moves right to reveal what lies to its left.
        panBy({ kArrowStep, 0 });
        break;
    case Qt::Key_Right:
        panBy({ -kArrowStep, 0 });
        break;
    case Qt::Key_Up:
        panBy({ 0, kArrowStep });
        break;
    case Qt::Key_Down:
        panBy({ 0, -kArrowStep });
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    event->accept();
}

void ZoomPanImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    _dragFrom = event->position();
    followCursor();
}

void ZoomPanImage::mouseMoveEvent(QMouseEvent *event)
{
    if (!_dragFrom)
        return QWidget::mouseMoveEvent(event);
    panBy(event->position() - *_dragFrom);
    // The next move is measured from here, so each event adds only its own distance.
    _dragFrom = event->position();
}

void ZoomPanImage::mouseReleaseEvent(QMouseEvent *event)
{
    _dragFrom.reset();
    followCursor();
    QWidget::mouseReleaseEvent(event);
}

void ZoomPanImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    holdOffset();
}
