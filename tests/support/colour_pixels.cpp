/*
 * Scans images pixel by pixel, either counting exact matches of one colour or tallying an area's
 * colours to find its ground and then, through colourDistance, its ink.
 */
#include "support/colour_pixels.h"

#include <QHash>
#include <QImage>
#include <QRect>

#include <cmath>

namespace testsupport {

int pixelsOfColour(const QImage &image, QRgb colour)
{
    // The cast of each scan line below needs 32-bit ARGB pixels, whatever format the image came
    // in.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb wanted = colour | 0xFF000000u;
    int count = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            count += line[x] == wanted ? 1 : 0;
    }
    return count;
}

int colourDistance(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b);
    const int g = qGreen(a) - qGreen(b);
    const int bl = qBlue(a) - qBlue(b);
    // The fraction is dropped: channel differences of 1, 1 and 1 give about 1.73, returned as 1.
    return int(std::sqrt(double(r * r + g * g + bl * bl)));
}

QRgb inkOf(const QImage &picture, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xFF000000];
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    // Starting from the ground, an area of one colour returns that colour, and an empty area
    // returns 0.
    QRgb ink = ground;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (colourDistance(it.key(), ground) > colourDistance(ink, ground))
            ink = it.key();
    return ink;
}

} // namespace testsupport
