/*
 * Draws a small picture from the hash of a name and encodes it as JPEG in memory, so the same name
 * gives the same colours again.
 */
#include "backend/companycam/companycam_photos.h"

#include "backend/server/http_types.h"

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QImage>

namespace backend {

namespace {

constexpr int kPhotoWidth = 96;
constexpr int kPhotoHeight = 72;

} // namespace

QByteArray pretendJobSitePhoto(const QString &name)
{
    const QByteArray seed = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1);
    // The cast keeps the byte in 0 to 255, as a plain char may be negative; the scaling then gives
    // a hue of 0 to 359, so 128 becomes 180.
    const QColor wall = QColor::fromHsv(quint8(seed.at(0)) * 359 / 255, 60, 220);
    const QColor cabinet = QColor::fromHsv(quint8(seed.at(1)) * 359 / 255, 140, 120);
    QImage photo(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    photo.fill(wall);
    // A row of base cabinets across the lower half.
    for (int y = kPhotoHeight / 2; y < kPhotoHeight; ++y) {
        // Columns 0, 24, 48 and 72 are darker, which parts the row into four cabinets.
        for (int x = 0; x < kPhotoWidth; ++x)
            photo.setPixelColor(x, y, x % 24 == 0 ? wall.darker() : cabinet);
    }
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    if (!photo.save(&out, "JPEG", 85))
        throw ApiError(500, "server_error", "The photo could not be written.");
    return bytes;
}

} // namespace backend
