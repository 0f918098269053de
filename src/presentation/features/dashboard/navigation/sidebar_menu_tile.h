#pragma once

#include "presentation/features/dashboard/navigation/sidebar_menu.h"

#include "ui/buttons/state_button.h"

class PulsingUnreadBadge;

namespace ui {
class Tooltip;
}

/// How a menu tile is drawn, besides its entry.
struct SidebarTileLook {
    bool collapsed = false;
    bool active = false;
    bool monochrome = true;
    bool drawer = false; // a plain list row of the drawer
};

/// One entry of the sidebar or the drawer: icon, label, count, lock or status dot. A click
/// emits `clicked`; the owner decides between navigation and the permission dialog.
class SidebarMenuTile : public ui::StateButton {
    Q_OBJECT

public:
    SidebarMenuTile(
        const SidebarItem &item, const SidebarTileLook &look, QWidget *parent = nullptr);

    [[nodiscard]] const SidebarItem &item() const { return _item; }
    /// Whether it is drawn as the page on screen.
    [[nodiscard]] bool isCurrent() const { return _look.active; }
    /// The count of the entry's counter, in the entry's colour.
    void setCounterCount(int count);
    /// The unread messages, in the error colour; it wins over the counter.
    void setBadgeCount(int count);
    [[nodiscard]] int shownCount() const;
    [[nodiscard]] QColor entryColor() const;
    [[nodiscard]] QString tooltipText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void paintExpanded(QPainter &painter, const QColor &color);
    void paintCollapsed(QPainter &painter, const QColor &color);
    void showCount();
    void placePill();

    SidebarItem _item;
    SidebarTileLook _look;
    int _counterCount = 0;
    int _badgeCount = 0;
    ui::Tooltip *_tooltip = nullptr;
    PulsingUnreadBadge *_pill = nullptr;
};

/// The 8 by 8 status circle with its white rim.
void paintSidebarStatusDot(QPainter &painter, const QPointF &center, const QColor &color);
