#pragma once

#include <QString>

namespace ui {

struct Theme;

/// The application style sheet that dresses plain Qt widgets (fields, menus, tables, tooltips,
/// scroll bars, calendars) in the theme, so that they sit well next to the kit's own widgets.
QString styleSheet(const Theme &theme);

} // namespace ui
