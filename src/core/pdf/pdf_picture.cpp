#include "core/pdf/pdf_picture.h"

#include "core/pdf/pdf_object_writer.h"

#include <QtEndian>

#include <cmath>

#include <optional>

using namespace Qt::StringLiterals;

namespace pdf {

namespace {

const QString kJpegSourceKey = u"torvanel-jpeg-source"_s;
// The stand-in's share of the photo's size, and its colour.
constexpr int kPreviewDivisor = 8;
constexpr QRgb kStandInGrey = 0xFF808080;

struct JpegFrame {
    int precision = 0;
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
            frame.precision = quint8(bytes.at(at + 4));
            frame.height = qFromBigEndian<quint16>(bytes.constData() + at + 5);
            frame.width = qFromBigEndian<quint16>(bytes.constData() + at + 7);
            frame.components = quint8(bytes.at(at + 9));
            return frame;
        }
        at += 2 + length;
    }
    return std::nullopt;
}

// What a PDF reader takes as it is: eight bits a sample in grey, RGB or CMYK.
bool passesThrough(const std::optional<JpegFrame> &frame)
{
    return frame && frame->precision == 8 && frame->width > 0 && frame->height > 0
        && (frame->components == 1 || frame->components == 3 || frame->components == 4);
}

QByteArray colourSpace(int components)
{
    return components == 1 ? "/DeviceGray" : components == 4 ? "/DeviceCMYK" : "/DeviceRGB";
}

std::optional<int> writeJpeg(ObjectWriter &writer, const QImage &image)
{
    const QByteArray jpeg = jpegSourceOf(image);
    const std::optional<JpegFrame> frame = jpegFrame(jpeg);
    if (!passesThrough(frame))
        return std::nullopt;
    // A picture turned after decoding no longer has its bytes' proportions; the preview's own
    // size is rounded to whole pixels.
    const qint64 across = qint64(frame->width) * image.height();
    const qint64 down = qint64(frame->height) * image.width();
    if (std::abs(across - down) > std::max(frame->width, frame->height))
        return std::nullopt;
    const int id = writer.reserve();
    QByteArray entries = "/Type/XObject/Subtype/Image/Width " + QByteArray::number(frame->width)
        + "/Height " + QByteArray::number(frame->height) + "/ColorSpace"
        + colourSpace(frame->components) + "/BitsPerComponent 8/Filter/DCTDecode";
    if (frame->components == 4 && frame->adobe)
        entries.append("/Decode[1 0 1 0 1 0 1 0]");
    writer.writeStream(id, entries, jpeg, Packing::asIs);
    return id;
}

bool fullyOpaque(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return true;
    // Straight from the pixels where their alpha is a byte of its own, else through a copy.
    const bool alphaLast = image.format() == QImage::Format_RGBA8888
        || image.format() == QImage::Format_RGBA8888_Premultiplied;
    const QImage pixels = alphaLast ? image : image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const uchar *line = pixels.constScanLine(y);
        for (int x = 0; x < pixels.width(); ++x) {
            const int alpha
                = alphaLast ? line[4 * x + 3] : qAlpha(reinterpret_cast<const QRgb *>(line)[x]);
            if (alpha != 255)
                return false;
        }
    }
    return true;
}

// The rows of a picture one after the other, without the padding QImage keeps at their ends;
// the picture's own bytes where it keeps none, valid while the picture lives.
QByteArray packedRows(const QImage &image, int bytesPerPixel)
{
    const qsizetype row = qsizetype(image.width()) * bytesPerPixel;
    if (image.bytesPerLine() == row)
        return QByteArray::fromRawData(
            reinterpret_cast<const char *>(image.constBits()), row * image.height());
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

// Straight RGBA pixels read once: whether every one is opaque, whether every one is grey, and
// their colours packed three bytes a pixel (complete only when every one is opaque).
struct OpaqueColours {
    bool opaque = true;
    bool grey = true;
    QByteArray rgb;
};

OpaqueColours opaqueColours(const QImage &image)
{
    OpaqueColours out;
    out.rgb.resize(qsizetype(image.width()) * image.height() * 3);
    char *to = out.rgb.data();
    for (int y = 0; y < image.height() && out.opaque; ++y) {
        const uchar *from = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x, from += 4, to += 3) {
            out.opaque = out.opaque && from[3] == 255;
            out.grey = out.grey && from[0] == from[1] && from[1] == from[2];
            to[0] = char(from[0]);
            to[1] = char(from[1]);
            to[2] = char(from[2]);
        }
    }
    return out;
}

// Every third byte: the grey levels of grey colours.
QByteArray greyLevels(const QByteArray &rgb)
{
    QByteArray grey(rgb.size() / 3, Qt::Uninitialized);
    for (qsizetype i = 0; i < grey.size(); ++i)
        grey[i] = rgb.at(3 * i);
    return grey;
}

int writeLossless(ObjectWriter &writer, const QImage &image)
{
    const int id = writer.reserve();
    if (image.format() == QImage::Format_RGBA8888) {
        // How pictures read from their bytes come: opaque ones are packed in the same pass that
        // finds them opaque.
        const OpaqueColours colours = opaqueColours(image);
        if (colours.opaque && colours.grey) {
            writer.writeStream(
                id, imageEntries(image, "/DeviceGray"), greyLevels(colours.rgb), Packing::tight);
            return id;
        }
        if (colours.opaque) {
            writer.writeStream(id, imageEntries(image, "/DeviceRGB"), colours.rgb, Packing::tight);
            return id;
        }
    }
    QByteArray entries;
    if (!fullyOpaque(image)) {
        // Colours without premultiplied alpha, or every half-transparent edge darkens.
        const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
        const int mask = writer.reserve();
        const QImage alpha = straight.convertToFormat(QImage::Format_Alpha8);
        writer.writeStream(
            mask, imageEntries(alpha, "/DeviceGray"), packedRows(alpha, 1), Packing::tight);
        entries = "/SMask " + QByteArray::number(mask) + " 0 R";
        const QImage colours = straight.convertToFormat(QImage::Format_RGB888);
        writer.writeStream(id, imageEntries(colours, "/DeviceRGB") + entries,
            packedRows(colours, 3), Packing::tight);
        return id;
    }
    if (image.isGrayscale()) {
        const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
        writer.writeStream(
            id, imageEntries(grey, "/DeviceGray"), packedRows(grey, 1), Packing::tight);
        return id;
    }
    const QImage colours = image.convertToFormat(QImage::Format_RGB888);
    writer.writeStream(
        id, imageEntries(colours, "/DeviceRGB"), packedRows(colours, 3), Packing::tight);
    return id;
}

} // namespace

QImage pictureFromJpeg(const QByteArray &jpeg)
{
    const std::optional<JpegFrame> frame = jpegFrame(jpeg);
    if (!passesThrough(frame))
        return QImage::fromData(jpeg, "JPEG");
    QImage image(std::max(frame->width / kPreviewDivisor, 1),
        std::max(frame->height / kPreviewDivisor, 1), QImage::Format_RGB32);
    image.fill(kStandInGrey);
    image.setText(kJpegSourceKey, QString::fromLatin1(jpeg));
    return image;
}

QByteArray jpegSourceOf(const QImage &image)
{
    return image.text(kJpegSourceKey).toLatin1();
}

void forgetJpegSource(QImage &image)
{
    if (!image.text(kJpegSourceKey).isEmpty())
        image.setText(kJpegSourceKey, {});
}

QImage fullPicture(const QImage &image)
{
    const QByteArray jpeg = jpegSourceOf(image);
    if (jpeg.isEmpty())
        return image;
    QImage full = QImage::fromData(jpeg, "JPEG");
    return full.isNull() ? image : full;
}

int writePicture(ObjectWriter &writer, const QImage &image)
{
    if (const std::optional<int> jpeg = writeJpeg(writer, image))
        return *jpeg;
    return writeLossless(writer, fullPicture(image));
}

} // namespace pdf
