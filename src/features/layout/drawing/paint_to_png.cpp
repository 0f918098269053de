/*
 * Runs a paint callback on an off-screen white image scaled by the pixel ratio, so the callback
 * draws in logical units at whatever resolution, and encodes that image as PNG on request.
 */
#include "features/layout/drawing/paint_to_png.h"

#include <QBuffer>
#include <QPainter>

#include <cmath>

namespace layout {

QImage paintToImage(const CanvasPaint &paint, QSizeF size, double pixelRatio)
{
    const QSize pixels(static_cast<int>(std::lround(size.width() * pixelRatio)),
        static_cast<int>(std::lround(size.height() * pixelRatio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(pixelRatio, pixelRatio);
    paint(painter, size);
    // Painting ends before the image it draws on is handed back.
    painter.end();
    return image;
}

QByteArray paintToPng(const CanvasPaint &paint, QSizeF size, double pixelRatio)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    paintToImage(paint, size, pixelRatio).save(&buffer, "PNG");
    return bytes;
}

} // namespace layout
