#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace ui {

/// Decodes a picture only when its encoded size and its dimensions stay within the limits, so
/// a hostile file cannot make the program allocate a huge image. A null image otherwise.
[[nodiscard]] QImage decodeLimitedImage(
    const QByteArray &bytes, const QSize &maxSize, qsizetype maxBytes = 16 * 1024 * 1024);

} // namespace ui
