#pragma once

#include <QRgb>

class QImage;

namespace testsupport {

// How many opaque pixels of `image` are exactly `colour` (its alpha is not looked at): what a
// painted colour leaves in a picture, where a property only says what should be painted.
[[nodiscard]] int pixelsOfColour(const QImage &image, QRgb colour);

} // namespace testsupport
