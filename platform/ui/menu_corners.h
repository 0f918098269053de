#pragma once

class QApplication;
class QWidget;

namespace ui {

/// Lets every menu of the application show through where the style sheet rounds its corners,
/// the context menus Qt builds for text fields among them; an opaque menu window fills them
/// black. Installed once; later calls do nothing.
void clearMenuCorners(QApplication &app);

/// Whether the window system blends a window's clear pixels with what lies under it: all do but
/// an X server without a compositing manager, which shows them black.
[[nodiscard]] bool windowSystemBlends();

/// Clears the corners outside a popup window's rounding of `radius`: see-through where the
/// window system blends, cut off the window's shape where it does not. Called before the popup's
/// window is made; later calls do nothing.
void clearPopupCorners(QWidget &popup, double radius);

} // namespace ui
