#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include <functional>

class QPainter;

namespace layout {

using CanvasPaint = std::function<void(QPainter &, QSizeF)>;

// The painting at the logical size on white, rasterised at the size times the ratio.
QImage paintToImage(const CanvasPaint &paint, QSizeF size, double pixelRatio = 3);
// The same picture as PNG bytes.
QByteArray paintToPng(const CanvasPaint &paint, QSizeF size, double pixelRatio = 3);

} // namespace layout
