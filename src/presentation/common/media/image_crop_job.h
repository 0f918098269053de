#pragma once

#include <QByteArray>
#include <QRect>

#include <functional>

/// Cuts `area` (in the picture's pixels) out of an encoded picture and encodes the cut in the
/// picture's own format (PNG when that format cannot be written). Empty bytes on failure.
/// Runs on a worker thread.
using ImageCropJob = std::function<QByteArray(QByteArray bytes, QRect area)>;

[[nodiscard]] QByteArray cropAndEncode(QByteArray bytes, QRect area);
