#pragma once

#include <QColor>

/// The opaque colour seen when `top`, with its own opacity, is painted over an opaque `bottom`.
[[nodiscard]] QColor colorOver(const QColor &top, const QColor &bottom);
