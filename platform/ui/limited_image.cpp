#include "ui/limited_image.h"

#include <QBuffer>
#include <QImageReader>

namespace ui {

QImage decodeLimitedImage(const QByteArray &bytes, const QSize &maxSize, qsizetype maxBytes)
{
    if (bytes.isEmpty() || bytes.size() > maxBytes)
        return {};
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxSize.width() || size.height() > maxSize.height())
        return {};
    // The bytes a pixel of the format the reader decodes to (eight for a 16-bit PNG), rounded
    // up to whole megabytes; eight when the reader cannot tell.
    const QImage::Format format = reader.imageFormat();
    const int bitsPerPixel
        = format == QImage::Format_Invalid ? 64 : QImage::toPixelFormat(format).bitsPerPixel();
    const qint64 needed = qint64(size.width()) * size.height() * qMax(bitsPerPixel / 8, 4);
    // The limit is the whole process's: it is only ever raised here, so that a small picture
    // decoded first does not refuse every larger one read anywhere else afterwards.
    const int neededMegabytes = int(needed / (1024 * 1024)) + 1;
    const int current = QImageReader::allocationLimit();
    if (current != 0 && current < neededMegabytes)
        QImageReader::setAllocationLimit(neededMegabytes);
    return reader.read();
}

} // namespace ui
