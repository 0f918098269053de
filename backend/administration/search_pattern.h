#pragma once

#include <QString>

#include <string>

namespace backend {

/// A LIKE pattern (with ESCAPE '\\') that finds `search`, trimmed and cut to 200 characters,
/// anywhere in a text: its own `%`, `_` and `\\` stand for themselves.
std::string likePattern(const QString &search);

} // namespace backend
