#include "core/pdf/pdf_picture.h"

#include "core/pdf/pdf_object_writer.h"

#include <QtEndian>

#include <optional>

using namespace Qt::StringLiterals;

namespace pdf {

namespace {

const QString kJpegSourceKey = u"torvanel-jpeg-source"_s;

struct JpegFrame {
    int width = 0;
    int height = 0;
    int components = 0;
    bool adobe = false; // an Adobe marker: CMYK data is stored inverted
};

// The frame header of JPEG bytes: the first start-of-frame marker after the markers before it.
std::optional<JpegFrame> jpegFrame(const QByteArray &bytes)
{
    JpegFrame frame;
    qsizetype at = 2;
    while (at + 4 <= bytes.size()) {
        if (quint8(bytes.at(at)) != 0xFF)
            return std::nullopt;
        const quint8 marker = quint8(bytes.at(at + 1));
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const quint16 length = qFromBigEndian<quint16>(bytes.constData() + at + 2);
        if (marker == 0xEE)
            frame.adobe = true;
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4
            && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (at + 10 > bytes.size())
                return std::nullopt;
            frame.height = qFromBigEndian<quint16>(bytes.constData() + at + 5);
            frame.width = qFromBigEndian<quint16>(bytes.constData() + at + 7);
            frame.components = quint8(bytes.at(at + 9));
            return frame;
        }
        at += 2 + length;
    }
    return std::nullopt;
}

QByteArray colourSpace(int components)
{
    return components == 1 ? "/DeviceGray" : components == 4 ? "/DeviceCMYK" : "/DeviceRGB";
}

std::optional<int> writeJpeg(ObjectWriter &writer, const QImage &image)
{
    const QByteArray jpeg = jpegSourceOf(image);
    const std::optional<JpegFrame> frame = jpegFrame(jpeg);
    // A picture turned or cut after decoding no longer matches its bytes.
    if (!frame || frame->width != image.width() || frame->height != image.height()
        || (frame->components != 1 && frame->components != 3 && frame->components != 4))
        return std::nullopt;
    const int id = writer.reserve();
    QByteArray entries = "/Type/XObject/Subtype/Image/Width " + QByteArray::number(frame->width)
        + "/Height " + QByteArray::number(frame->height) + "/ColorSpace"
        + colourSpace(frame->components) + "/BitsPerComponent 8/Filter/DCTDecode";
    if (frame->components == 4 && frame->adobe)
        entries.append("/Decode[1 0 1 0 1 0 1 0]");
    writer.writeStream(id, entries, jpeg, false);
    return id;
}

bool fullyOpaque(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return true;
    const QImage alpha = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < alpha.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(alpha.constScanLine(y));
        for (int x = 0; x < alpha.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

// The rows of a picture one after the other, without the padding QImage keeps at their ends.
QByteArray packedRows(const QImage &image, int bytesPerPixel)
{
    const qsizetype row = qsizetype(image.width()) * bytesPerPixel;
    QByteArray data(row * image.height(), Qt::Uninitialized);
    for (int y = 0; y < image.height(); ++y)
        memcpy(data.data() + row * y, image.constScanLine(y), size_t(row));
    return data;
}

QByteArray imageEntries(const QImage &image, const QByteArray &space)
{
    return "/Type/XObject/Subtype/Image/Width " + QByteArray::number(image.width()) + "/Height "
        + QByteArray::number(image.height()) + "/ColorSpace" + space + "/BitsPerComponent 8";
}

int writeLossless(ObjectWriter &writer, const QImage &image)
{
    const int id = writer.reserve();
    QByteArray entries;
    if (!fullyOpaque(image)) {
        // Colours without premultiplied alpha, or every half-transparent edge darkens.
        const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
        const int mask = writer.reserve();
        const QImage alpha = straight.convertToFormat(QImage::Format_Alpha8);
        writer.writeStream(mask, imageEntries(alpha, "/DeviceGray"), packedRows(alpha, 1), true);
        entries = "/SMask " + QByteArray::number(mask) + " 0 R";
        const QImage colours = straight.convertToFormat(QImage::Format_RGB888);
        writer.writeStream(
            id, imageEntries(colours, "/DeviceRGB") + entries, packedRows(colours, 3), true);
        return id;
    }
    if (image.isGrayscale()) {
        const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
        writer.writeStream(id, imageEntries(grey, "/DeviceGray"), packedRows(grey, 1), true);
        return id;
    }
    const QImage colours = image.convertToFormat(QImage::Format_RGB888);
    writer.writeStream(id, imageEntries(colours, "/DeviceRGB"), packedRows(colours, 3), true);
    return id;
}

} // namespace

QImage pictureFromJpeg(const QByteArray &jpeg)
{
    QImage image = QImage::fromData(jpeg, "JPEG");
    if (!image.isNull())
        image.setText(kJpegSourceKey, QString::fromLatin1(jpeg));
    return image;
}

QByteArray jpegSourceOf(const QImage &image)
{
    return image.text(kJpegSourceKey).toLatin1();
}

int writePicture(ObjectWriter &writer, const QImage &image)
{
    if (const std::optional<int> jpeg = writeJpeg(writer, image))
        return *jpeg;
    return writeLossless(writer, image);
}

} // namespace pdf
