/*
 * Draws the source widget's pixmap scaled about its centre, and reports a bounding rectangle large
 * enough for the result.
 */
#include "presentation/common/widgets/scale_effect.h"

#include <QPainter>

#include <algorithm>

ScaleEffect::ScaleEffect(QObject *parent)
    : QGraphicsEffect(parent)
{ }

void ScaleEffect::setScale(qreal scale)
{
    if (qFuzzyCompare(scale, _scale))
        return;
    _scale = scale;
    // Without this Qt would keep the old bounds and clip a picture that has grown.
    updateBoundingRect();
    update();
}

QRectF ScaleEffect::boundingRectFor(const QRectF &rect) const
{
    const QPointF centre = rect.center();
    // Never below the source's own size: a width of 100 stays 100 at scale 0.5 and becomes 120 at
    // 1.2, 10 more on either side.
    const qreal grow = std::max<qreal>(_scale, 1);
    return { centre.x() - rect.width() * grow / 2, centre.y() - rect.height() * grow / 2,
        rect.width() * grow, rect.height() * grow };
}

void ScaleEffect::draw(QPainter *painter)
{
    if (qFuzzyCompare(_scale, 1)) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &offset);
    const QRectF box(offset, picture.deviceIndependentSize());
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->translate(box.center());
    painter->scale(_scale, _scale);
    painter->translate(-box.center());
    painter->drawPixmap(box.topLeft(), picture);
    painter->restore();
}
