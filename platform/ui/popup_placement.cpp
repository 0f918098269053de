#include "ui/popup_placement.h"

#include <QApplication>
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
    if (!owner || owner == &menu || qobject_cast<const QMenu *>(owner))
        return nullptr;
    return owner;
}

QRect menuBounds(const QMenu &menu, const QWidget *ownerWidget)
{
    QRect area = menu.screen() ? menu.screen()->availableGeometry() : QRect();
    if (const QWidget *owner = menuOwnerWindow(menu, ownerWidget))
        area = area.isValid() ? area.intersected(owner->geometry()) : owner->geometry();
    return area;
}

// Moved left and up as far as the menu overflows the area, never past its top-left corner.
QRect menuKeptInside(const QRect &menu, const QRect &area)
{
    if (!area.isValid())
        return menu;
    QRect placed = menu;
    if (placed.right() > area.right())
        placed.moveRight(area.right());
    if (placed.bottom() > area.bottom())
        placed.moveBottom(area.bottom());
    if (placed.left() < area.left())
        placed.moveLeft(area.left());
    if (placed.top() < area.top())
        placed.moveTop(area.top());
    return placed;
}

} // namespace

void placeInsideWindow(QMenu &menu, const QWidget *owner)
{
    menu.move(menuKeptInside(menu.geometry(), menuBounds(menu, owner)).topLeft());
}

} // namespace ui
