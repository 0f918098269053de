#pragma once

#include <QPalette>

namespace ui {

struct Theme;

/// The Qt palette whose roles match the theme's colour roles, for widgets the kit does not paint.
QPalette qtPalette(const Theme &theme);

} // namespace ui
