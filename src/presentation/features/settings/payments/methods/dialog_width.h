#pragma once

#include <QRect>
#include <QSize>

namespace ui {
class Dialog;
} // namespace ui

/// Where `dialog`'s surface stands over an overlay of `overlay` when it is `width` wide: centred,
/// as tall as its content at that width and never past the overlay's margins.
QRect dialogSurfaceOfWidth(const ui::Dialog &dialog, const QSize &overlay, int width);
