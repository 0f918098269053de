#pragma once

#include <QColor>
#include <QString>

namespace ui {

struct Theme;

/// The application style sheet that dresses plain Qt widgets (fields, menus, tables, tooltips,
/// scroll bars, calendars) in the theme, so that they sit well next to the kit's own widgets.
QString styleSheet(const Theme &theme);

/// The colour as a style-sheet value, alpha included: "rgba(34, 56, 79, 0.600)".
QString cssColor(const QColor &color);

} // namespace ui
