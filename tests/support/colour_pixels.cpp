#include "support/colour_pixels.h"

#include <QImage>

namespace testsupport {

int pixelsOfColour(const QImage &image, QRgb colour)
{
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

} // namespace testsupport
