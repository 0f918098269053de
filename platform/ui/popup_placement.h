#pragma once

class QMenu;
class QPoint;
class QRect;
class QSize;
class QWidget;

namespace ui {

/// Moves an open menu so that it lies inside the window it belongs to (its owner's, else its
/// parent's, else the active window; a submenu only inside the screen) and inside its screen: Qt
/// keeps menus on the screen only, so one opened near a window's edge would run past it.
void placeInsideWindow(QMenu &menu, const QWidget *owner = nullptr);

/// `rect` moved left and up as far as it runs past `area`, then right and down as far as it
/// starts before it: a rect larger than the area keeps its top-left corner in it.
[[nodiscard]] QRect keptInside(const QRect &rect, const QRect &area);

/// Where a window of `size` shows `gap` under `target`, centred on it or flush with its left
/// edge (`alignedLeft`); above it where the screen ends below, and inside the screen the target
/// is on.
[[nodiscard]] QRect placedUnder(
    const QWidget &target, const QSize &size, int gap, bool alignedLeft = false);

} // namespace ui
