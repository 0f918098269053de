// Writes the program's icon file: the logo drawn at each size Windows asks of an icon group, 32
// bits a pixel, each image held as PNG (as Windows Vista and later read them).
// Usage: torvanel_host_icon <logo.svg> <out.ico>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace {

constexpr int kSizes[] = { 16, 24, 32, 48, 64, 128, 256 };

QByteArray png(QSvgRenderer &logo, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The logo keeps its proportions, centred in the square.
    QSizeF drawn = logo.defaultSize();
    drawn.scale(size, size, Qt::KeepAspectRatio);
    logo.render(&painter,
        QRectF((size - drawn.width()) / 2, (size - drawn.height()) / 2, drawn.width(),
            drawn.height()));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void append16(QByteArray &out, quint16 value)
{
    const quint16 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&little), 2);
}

void append32(QByteArray &out, quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&little), 4);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: torvanel_host_icon <logo.svg> <out.ico>\n", stderr);
        return 2;
    }
    QSvgRenderer logo(QString::fromLocal8Bit(argv[1]));
    if (!logo.isValid()) {
        std::fprintf(stderr, "%s is no picture\n", argv[1]);
        return 1;
    }
    QList<QByteArray> images;
    for (const int size : kSizes)
        images.append(png(logo, size));

    QByteArray icon;
    append16(icon, 0); // reserved
    append16(icon, 1); // an icon
    append16(icon, quint16(images.size()));
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = kSizes[i];
        icon.append(char(size >= 256 ? 0 : size)); // 0 stands for 256
        icon.append(char(size >= 256 ? 0 : size));
        icon.append(char(0)); // no palette
        icon.append(char(0));
        append16(icon, 1); // planes
        append16(icon, 32); // bits a pixel
        append32(icon, quint32(images[i].size()));
        append32(icon, offset);
        offset += quint32(images[i].size());
    }
    for (const QByteArray &image : images)
        icon.append(image);

    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(icon) != icon.size()) {
        std::fprintf(stderr, "%s cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
