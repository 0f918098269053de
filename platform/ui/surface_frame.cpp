/*
 * Paints a rounded surface and its optional border from the values that the setters store before
 * asking for a repaint.
 */
#include "ui/surface_frame.h"

#include "ui/painting.h"

#include <QPainter>

namespace ui {

SurfaceFrame::SurfaceFrame(QWidget *parent)
    : QWidget(parent)
{ }

void SurfaceFrame::setColors(const QColor &fill, const QColor &border)
{
    _fill = fill;
    _border = border;
    update();
}

void SurfaceFrame::setRadius(qreal radius, bool bottomCornersSquare)
{
    _radius = radius;
    _squareBottom = bottomCornersSquare;
    update();
}

void SurfaceFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // For a square bottom the shape runs past the widget: at height 100 and radius 12 it ends at
    // 112, so its lower curves are clipped away.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, _squareBottom ? _radius : -0.5);
    const QPainterPath path = roundedPath(shape, _radius);
    painter.fillPath(path, _fill);
    if (_border.isValid() && _border.alpha() > 0) {
        painter.setPen(QPen(_border, 1));
        painter.drawPath(path);
    }
}

} // namespace ui
