/*
 * Sorts image bytes into the two forms a PdfImage can carry. The first bytes decide for JPEG, and
 * Qt's image readers are tried on everything else.
 */
#include "core/utils/pdf_image.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>

using namespace Qt::StringLiterals;

bool isJpeg(const QByteArray &bytes)
{
    return bytes.size() >= 4 && static_cast<quint8>(bytes.at(0)) == 0xFF
        && static_cast<quint8>(bytes.at(1)) == 0xD8 && static_cast<quint8>(bytes.at(2)) == 0xFF;
}

PdfImage pdfImageFromBytes(const QByteArray &bytes)
{
    if (isJpeg(bytes))
        return { bytes, {} };
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QImage frame = reader.read();
    if (frame.isNull()) {
        qDebug().noquote() << u"pdfImageFromBytes: native decode failed, using MemoryImage: "_s
                + reader.errorString();
        return { bytes, {} };
    }
    // The reader picks its own pixel layout, so the frame is converted to the RGBA order that
    // PdfImage promises.
    QImage pixels = frame.convertToFormat(QImage::Format_RGBA8888);
    if (pixels.isNull())
        return { bytes, {} };
    return { {}, std::move(pixels) };
}
