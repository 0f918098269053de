#pragma once

class QMenu;
class QWidget;

namespace ui {

/// Moves an open menu so that it lies inside the window it belongs to (its owner's, else its
/// parent's, else the active window; a submenu only inside the screen) and inside its screen: Qt
/// keeps menus on the screen only, so one opened near a window's edge would run past it.
void placeInsideWindow(QMenu &menu, const QWidget *owner = nullptr);

} // namespace ui
