/*
 * Draws map tiles in memory and registers each as a canned PNG reply, so every address in the
 * scripted ranges gets a picture of its own.
 */
#include "support/local_tiles.h"

#include "support/scripted_server.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace testsupport {

QByteArray localTilePng(int z, int x, int y)
{
    constexpr int kSide = 256;
    QImage image(kSide, kSide, QImage::Format_RGB32);
    // Direct neighbours differ by one in x + y, so the ground alternates: 4/4 sums to 8 and takes
    // the first colour, 5/4 sums to 9 and takes the second.
    image.fill((x + y) % 2 == 0 ? QColor(0xDD, 0xE8, 0xF0) : QColor(0xF2, 0xEE, 0xE3));
    QPainter painter(&image);
    painter.setPen(QColor(0x9A, 0xA5, 0xB1));
    painter.drawRect(0, 0, kSide - 1, kSide - 1);
    QFont font = painter.font();
    font.setPixelSize(22);
    painter.setFont(font);
    painter.setPen(QColor(0x44, 0x4C, 0x56));
    painter.drawText(
        QRect(0, 0, kSide, kSide), Qt::AlignCenter, u"%1/%2/%3"_s.arg(z).arg(x).arg(y));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

void scriptLocalTiles(ScriptedServer &server, const QString &prefix, int z, int firstX, int lastX,
    int firstY, int lastY)
{
    // Both ranges include their last value, so 3 to 5 gives three columns; a first above its last
    // scripts nothing.
    for (int x = firstX; x <= lastX; ++x) {
        for (int y = firstY; y <= lastY; ++y) {
            server.script("GET", u"%1/%2/%3/%4.png"_s.arg(prefix).arg(z).arg(x).arg(y),
                ScriptedReply::bytes(200, localTilePng(z, x, y), "image/png"));
        }
    }
}

} // namespace testsupport
