#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace backend {

/// The picture type (PNG, JPEG, GIF or WebP) that a file's first bytes show, whatever name or
/// type its sender gave it; none for anything else.
std::optional<QByteArray> supportPictureTypeOf(const QByteArray &bytes);

/// A file's size as a person reads it: "512 B", "14.2 KB", "3.1 MB".
QString displaySize(std::int64_t bytes);

} // namespace backend
