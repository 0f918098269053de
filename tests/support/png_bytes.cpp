/*
 * Encodes pictures as PNG through an in-memory buffer; a one-colour picture is filled first and
 * then takes the same path.
 */
#include "support/png_bytes.h"

#include <QBuffer>

namespace testsupport {

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray filledPng(const QColor &colour, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return pngBytes(image);
}

} // namespace testsupport
