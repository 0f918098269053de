/*
 * Renders an SVG onto a transparent image and then recolours whatever it covered.
 */
#include "presentation/common/widgets/images/tinted_svg.h"

#include <QPainter>
#include <QSvgRenderer>

QImage tintedSvg(const QString &resource, const QSize &size, qreal ratio, const QColor &tint)
{
    QImage shape(size * ratio, QImage::Format_ARGB32_Premultiplied);
    shape.setDevicePixelRatio(ratio);
    shape.fill(Qt::transparent);
    QPainter onShape(&shape);
    QSvgRenderer(resource).render(&onShape, QRectF(QPointF(), QSizeF(size)));
    // SourceIn keeps the alpha already drawn and takes only the new colour, so the fill does not
    // spill outside the shape.
    onShape.setCompositionMode(QPainter::CompositionMode_SourceIn);
    onShape.fillRect(QRectF(QPointF(), QSizeF(size)), tint);
    onShape.end();
    return shape;
}
