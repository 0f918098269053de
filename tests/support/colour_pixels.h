#pragma once

#include <QRgb>

class QImage;
class QRect;

namespace testsupport {

// How many opaque pixels of `image` are exactly `colour` (its alpha is not looked at): what a
// painted colour leaves in a picture, where a property only says what should be painted.
[[nodiscard]] int pixelsOfColour(const QImage &image, QRgb colour);

// How far apart two colours lie, in RGB units.
[[nodiscard]] int colourDistance(QRgb a, QRgb b);

// The colour a text is written in: within `area` of the picture, the pixel farthest from the
// colour most painted there (the ground under the text).
[[nodiscard]] QRgb inkOf(const QImage &picture, const QRect &area);

} // namespace testsupport
