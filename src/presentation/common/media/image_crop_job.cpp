/*
 * Decodes an encoded picture, cuts a rectangle out of it and encodes that again; it touches no
 * widget or shared state, so it can run off the GUI thread.
 */
#include "presentation/common/media/image_crop_job.h"

#include "ui/limited_image.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace {

constexpr int kLargestSide = 8192;

QByteArray formatOf(const QByteArray &bytes)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer);
}

} // namespace

QByteArray cropAndEncode(QByteArray bytes, QRect area)
{
    const QImage picture
        = ui::decodeLimitedImage(bytes, { kLargestSide, kLargestSide }, bytes.size());
    // An area reaching past the edge is trimmed: 20 columns from x = 90 in a 100-pixel-wide
    // picture leave 10.
    const QRect cut = area.intersected(picture.rect());
    if (picture.isNull() || cut.isEmpty())
        return {};
    QByteArray format = formatOf(bytes);
    // An unrecognised format gives an empty name, which also ends up as PNG.
    if (!QImageWriter::supportedImageFormats().contains(format))
        format = "png";
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(picture.copy(cut)))
        return {};
    return encoded;
}
