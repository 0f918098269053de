/*
 * Compares two images pixel by pixel and keeps the largest red, green or blue difference; alpha is
 * not compared.
 */
#include "support/image_difference.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace testsupport {

int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 255;
    // Two empty images of the same size have no pixels to visit and give 0.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({ largest, std::abs(qRed(p) - qRed(q)),
                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)) });
        }
    }
    return largest;
}

} // namespace testsupport
