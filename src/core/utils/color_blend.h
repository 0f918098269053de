#pragma once

#include <QColor>

/// The opaque colour seen when `top`, with its own opacity, is painted over an opaque `bottom`.
[[nodiscard]] QColor colorOver(const QColor &top, const QColor &bottom);

/// The colour `share` of the way from `from` to `towards` (0: `from`, 1: `towards`), opacity too.
[[nodiscard]] QColor colorBetween(const QColor &from, const QColor &towards, double share);
