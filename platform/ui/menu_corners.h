#pragma once

class QApplication;

namespace ui {

/// Lets every menu of the application show through where the style sheet rounds its corners,
/// the context menus Qt builds for text fields among them; an opaque menu window fills them
/// black. Installed once; later calls do nothing.
void clearMenuCorners(QApplication &app);

} // namespace ui
