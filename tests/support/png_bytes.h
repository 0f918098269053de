#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace testsupport {

/// The picture as the bytes of a PNG file, as a server would send it.
[[nodiscard]] QByteArray pngBytes(const QImage &image);
/// A PNG of `size` in one colour.
[[nodiscard]] QByteArray filledPng(const QColor &colour, QSize size);

} // namespace testsupport
