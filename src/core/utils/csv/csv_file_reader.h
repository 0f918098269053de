#pragma once

#include "core/utils/csv/platform_file.h"

#include <QString>

/// The content of a picked file as text, read from the bytes it came with: UTF-8, where bytes
/// that are no UTF-8 read as U+FFFD rather than stopping the import. A file known only by its
/// path is not read from disk: throws std::runtime_error "Selected file has no data".
[[nodiscard]] QString readPlatformFileText(const PlatformFile &file);
