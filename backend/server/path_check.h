#pragma once

#include <QString>

namespace backend {

/// Whether an encoded request path holds an empty segment ("//", a trailing "/") or a segment
/// that decodes to "." or "..". Such a path names no resource of its own, and a proxy in front
/// could resolve it to another one than this server would, so it is refused rather than guessed.
bool hasDotOrEmptySegment(const QString &encodedPath);

} // namespace backend
