/*
 * Computes positions in global screen coordinates for menus and other pop-ups. A menu's bounds are
 * its screen's free area cut down to its owner's window, and both placement paths end in the same
 * clamping function. An invalid area means no limit throughout.
 */
#include "ui/popup_placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace ui {
namespace {
// The window the menu belongs to: its owner's, else its parent's, else the active one; none for
// a submenu.
const QWidget *menuOwnerWindow(const QMenu &menu, const QWidget *ownerWidget)
{
    if (!ownerWidget)
        ownerWidget = menu.parentWidget();
    const QWidget *owner = ownerWidget ? ownerWidget->window() : QApplication::activeWindow();
    // The active window can be the menu itself, and a submenu's parent is another menu; neither is
    // a window to stay inside, so only the screen limits them.
    if (!owner || owner == &menu || qobject_cast<const QMenu *>(owner))
        return nullptr;
    return owner;
}

// If window and screen don't overlap, the intersection is invalid and keptInside() leaves the menu
// where it is.
QRect menuBounds(const QMenu &menu, const QWidget *ownerWidget)
{
    QRect area = menu.screen() ? menu.screen()->availableGeometry() : QRect();
    if (const QWidget *owner = menuOwnerWindow(menu, ownerWidget))
        area = area.isValid() ? area.intersected(owner->geometry()) : owner->geometry();
    return area;
}

} // namespace

QRect keptInside(const QRect &rect, const QRect &area)
{
    if (!area.isValid())
        return rect;
    QRect placed = rect;
    if (placed.right() > area.right())
        placed.moveRight(area.right());
    if (placed.bottom() > area.bottom())
        placed.moveBottom(area.bottom());
    // Left and top come last so that they win when the rect is too large. With an area from 0 to
    // 99 and a rect 120 wide at 50, the right edge moves to 99, the left lands on -20, and this
    // step brings it to 0.
    if (placed.left() < area.left())
        placed.moveLeft(area.left());
    if (placed.top() < area.top())
        placed.moveTop(area.top());
    return placed;
}

void placeInsideWindow(QMenu &menu, const QWidget *owner)
{
    menu.move(keptInside(menu.geometry(), menuBounds(menu, owner)).topLeft());
}

QRect placedUnder(const QWidget &target, const QSize &size, int gap, bool alignedLeft)
{
    const QRect around(target.mapToGlobal(QPoint(0, 0)), target.size());
    const int left = alignedLeft ? around.left() : around.center().x() - size.width() / 2;
    // QRect::bottom() is the last row inside the rect, hence the extra 1. A target on rows 100 to
    // 129 with a gap of 4 puts the pop-up's top at 134.
    QRect placed(QPoint(left, around.bottom() + 1 + gap), size);
    // No screen is found when the target's centre lies off all of them; the target's own screen
    // then serves.
    const QScreen *screen = QGuiApplication::screenAt(around.center());
    if (!screen)
        screen = target.screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    if (area.isValid() && placed.bottom() > area.bottom())
        placed.moveBottom(around.top() - 1 - gap);
    // The place above may run past the top of the screen; clamping then pushes the pop-up down,
    // even over the target.
    return keptInside(placed, area);
}

} // namespace ui
