#pragma once

class QImage;

namespace testsupport {

// The largest difference of one colour channel between two images of one size, 255 when their
// sizes differ.
[[nodiscard]] int largestDifference(const QImage &a, const QImage &b);

} // namespace testsupport
