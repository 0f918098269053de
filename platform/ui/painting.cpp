#include "ui/painting.h"

#include "ui/theme.h"

#include <QPainter>

namespace ui {

QPainterPath roundedPath(const QRectF &rect, qreal radius)
{
    // A shape squeezed to nothing has no corners to round.
    const qreal r = qBound(0.0, radius, qMax(0.0, qMin(rect.width(), rect.height()) / 2.0));
    QPainterPath path;
    path.addRoundedRect(rect, r, r);
    return path;
}

void strokeOnThisThread(QPainter &painter, const QPainterPath &path, const QRect &area)
{
    // Only a line at most one pixel wide, painted unscaled, goes to the engine's line stroker: a
    // wider one is filled as a shape, which every tile would do again, and the tiles of a scaled
    // one would meet between device pixels.
    if (painter.pen().widthF() > 1 || painter.deviceTransform().type() > QTransform::TxTranslate) {
        painter.drawPath(path);
        return;
    }
    // Small enough that no tile holds a run the engine splits; each tile clips the same line,
    // so every pixel takes the coverage it takes in one stroke, once.
    constexpr int kTileWidth = 96;
    constexpr int kTileHeight = 32;
    for (int top = area.top(); top <= area.bottom(); top += kTileHeight) {
        for (int left = area.left(); left <= area.right(); left += kTileWidth) {
            painter.save();
            painter.setClipRect(QRect(left, top, kTileWidth, kTileHeight), Qt::IntersectClip);
            painter.drawPath(path);
            painter.restore();
        }
    }
}

void paintFocusRing(QPainter &painter, const QRectF &shape, qreal radius, const Theme &theme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // A line of surface colour separates the ring from a container of a similar colour.
    painter.setPen(QPen(theme.colors.surface, 1));
    painter.drawPath(roundedPath(shape.adjusted(0.5, 0.5, -0.5, -0.5), qMax(0.0, radius - 0.5)));
    painter.setPen(QPen(theme.colors.secondary, 2));
    const QRectF ring = shape.adjusted(-1, -1, 1, 1);
    painter.drawPath(roundedPath(ring, radius > 0 ? radius + 1 : 0));
    painter.restore();
}

void paintStateLayer(
    QPainter &painter, const QPainterPath &shape, const QColor &content, qreal opacity)
{
    if (opacity <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(content, opacity));
    painter.drawPath(shape);
    painter.restore();
}

} // namespace ui
