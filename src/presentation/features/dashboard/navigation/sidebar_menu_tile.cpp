/*
 * Paints a menu entry by hand as a collapsed icon or an expanded row, with a child badge laid over
 * it for the count. Both count setters go through showCount, which fills, shows and places the
 * badge, and then ask for a repaint. paintExpanded reads the badge's position to know where the
 * label must end, so the badge has to be placed before the tile is painted. The entry and its look
 * are fixed at construction; the two counts are what changes afterwards.
 */
#include "presentation/features/dashboard/navigation/sidebar_menu_tile.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/app_colors.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "presentation/common/widgets/status/pulsing_unread_badge.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"
#include "ui/tooltip.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kLockedGrey = fixedcolors::kGrey500;
constexpr QRgb kLockAmber = fixedcolors::kAmber800;
constexpr QRgb kActiveBarDark = fixedcolors::kBrass;
constexpr QRgb kActiveBarLight = fixedcolors::kOchre;
constexpr int kTileIconSize = 22;

} // namespace

// Saves and restores the painter, so callers keep their own pen, brush and render hints.
void paintSidebarStatusDot(QPainter &painter, const QPointF &center, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(argb(fixedcolors::kWhite), 1));
    painter.setBrush(color);
    painter.drawEllipse(center, 4, 4);
    painter.restore();
}

SidebarMenuTile::SidebarMenuTile(
    const SidebarItem &item, const SidebarTileLook &look, QWidget *parent)
    : ui::StateButton(parent)
    , _item(item)
    , _look(look)
{
    setObjectName(u"sidebarTile:"_s + item.route);
    setAccessibleName(item.label);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A collapsed tile paints no label, so the tooltip carries it. Expanded tiles leave _tooltip
    // null, which is why the setters test it.
    if (look.collapsed)
        _tooltip = ui::Tooltip::attach(this, tooltipText());
    // The unread messages take the badge's own error colour; a counter the entry's colour.
    const QColor pillColor = item.route == routeids::messages.path ? QColor() : entryColor();
    _pill = new PulsingUnreadBadge(true, 0, {}, pillColor, this);
    // Clicks on the badge pass through to the tile underneath.
    _pill->setAttribute(Qt::WA_TransparentForMouseEvents);
    _pill->hide();
}

void SidebarMenuTile::setCounterCount(int count)
{
    if (count == _counterCount)
        return;
    _counterCount = count;
    showCount();
    if (_tooltip)
        _tooltip->setText(tooltipText());
    // The tile paints the label itself and cuts it to the room the badge leaves, so a new count
    // needs a repaint of the tile too.
    update();
}

void SidebarMenuTile::setBadgeCount(int count)
{
    if (count == _badgeCount)
        return;
    _badgeCount = count;
    showCount();
    if (_tooltip)
        _tooltip->setText(tooltipText());
    update();
}

void SidebarMenuTile::showCount()
{
    // The count goes in before placePill reads the badge's size hint, so the place is worked out
    // for the new number.
    _pill->setCount(shownCount());
    _pill->setVisible(shownCount() > 0);
    placePill();
}

// Expanded, the pill ends the row before the lock or the status dot; collapsed, it sits on the
// icon's top right corner.
void SidebarMenuTile::placePill()
{
    const QSize pill = _pill->sizeHint();
    if (_look.collapsed) {
        // On a tile of 46 by 40 the icon covers x 12 to 34 and y 9 to 31, and the badge starts at
        // x 25, y 2.
        _pill->setGeometry(
            width() / 2 + 2, height() / 2 - kTileIconSize / 2 - 7, pill.width(), pill.height());
        return;
    }
    int right = width() - 12;
    // These steps mirror paintExpanded and have to change with it: 18 is the 12 wide lock and a
    // gap of 6, 14 the 8 wide dot and the same gap. A locked sidebar row 220 wide gives 220 - 12 -
    // 18 = 190, so a badge 20 wide starts at x 170.
    if (!_look.drawer && _item.permissionLocked)
        right -= 18;
    else if (!_look.drawer && _item.statusColor)
        right -= 14;
    _pill->setGeometry(
        right - pill.width(), (height() - pill.height()) / 2, pill.width(), pill.height());
}

void SidebarMenuTile::resizeEvent(QResizeEvent *event)
{
    ui::StateButton::resizeEvent(event);
    // The badge isn't in a layout; its place comes from the tile's width and height and has to
    // follow each resize.
    placePill();
}

int SidebarMenuTile::shownCount() const
{
    // The counter isn't lost while the unread messages win; it shows again once the badge count is
    // back to 0.
    return _badgeCount > 0 ? _badgeCount : _counterCount;
}

QString SidebarMenuTile::tooltipText() const
{
    const int count = shownCount();
    return count >= 1 ? _item.label + u" · "_s + QString::number(count) : _item.label;
}

// The lock outranks the rest, so a locked entry is grey even when active. Monochrome tiles take
// the primary colour just for the active sidebar row. The constructor calls this for the badge, so
// _item and _look must be set by then.
QColor SidebarMenuTile::entryColor() const
{
    const ui::Theme &t = ui::theme();
    if (_item.permissionLocked)
        return QColor::fromRgba(kLockedGrey);
    if (!_look.monochrome) {
        const QColor accent = _item.accentColor.isValid() ? _item.accentColor : t.colors.primary;
        return AppColors::accentOn(accent, t.brightness());
    }
    if (_look.active && !_look.drawer)
        return t.colors.primary;
    return t.colors.onSurfaceVariant;
}

QSize SidebarMenuTile::sizeHint() const
{
    // The height is binding, as the vertical policy is Fixed; the width is a wish, since the tile
    // expands sideways.
    return { _look.collapsed ? 46 : 220, _look.drawer ? 44 : 40 };
}

void SidebarMenuTile::paintEvent(QPaintEvent *)
{
    const ui::Theme &t = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(4, 1, -4, -1);
    const qreal radius = 8 * RadiusScaleTheme::of(t);
    const QPainterPath shape = ui::roundedPath(frame, radius);
    if (_look.active) {
        if (_look.drawer) {
            painter.fillPath(shape, ui::withAlpha(t.colors.primaryContainer, 0.3));
        } else {
            painter.fillPath(shape, t.colors.surfaceContainer);
            // The bar stops 6 short of the frame at top and bottom: on a tile 40 high the frame is
            // 38 and the bar 26.
            painter.fillRect(QRectF(frame.left(), frame.top() + 6, 3, frame.height() - 12),
                QColor::fromRgba(t.isDark() ? kActiveBarDark : kActiveBarLight));
        }
    }
    // Painted over the active fill and under the icon and label, so the state tint doesn't dull
    // them.
    ui::paintStateLayer(painter, shape, t.colors.onSurface, stateOpacity());
    const QColor color = entryColor();
    if (_look.collapsed)
        paintCollapsed(painter, color);
    else
        paintExpanded(painter, color);
    if (focusVisible())
        ui::paintFocusRing(painter, frame, radius, t);
}

void SidebarMenuTile::paintExpanded(QPainter &painter, const QColor &color)
{
    const ui::Theme &t = ui::theme();
    const qreal middle = height() / 2.0;
    const QRectF icon(16, middle - kTileIconSize / 2.0, kTileIconSize, kTileIconSize);
    ui::paintIcon(painter, icon, _item.icon, color);
    qreal right = width() - 12;
    if (_look.drawer) {
        // The drawer marks the icon itself and ends the row in the count or the status dot.
        if (_item.permissionLocked) {
            ui::paintIcon(painter, QRectF(icon.right() - 6, icon.top() - 2, 10, 10), u"lock"_s,
                QColor::fromRgba(kLockAmber));
        } else if (_item.statusColor) {
            paintSidebarStatusDot(
                painter, QPointF(icon.right() - 2, icon.bottom() - 2), *_item.statusColor);
        }
        // The count and this dot share the end of a drawer row, so the dot gives way as soon as
        // there is a count.
        if (shownCount() < 1 && _item.statusColor) {
            paintSidebarStatusDot(painter, QPointF(right - 4, middle), *_item.statusColor);
            right -= 14;
        }
    } else if (_item.permissionLocked) {
        ui::paintIcon(painter, QRectF(right - 12, middle - 6, 12, 12), u"lock"_s,
            QColor::fromRgba(kLockAmber));
        right -= 18;
    } else if (_item.statusColor) {
        paintSidebarStatusDot(painter, QPointF(right - 4, middle), *_item.statusColor);
        right -= 14;
    }
    // The badge's x already takes in the end margin and the lock or dot, so it replaces right
    // instead of reducing it. In the 220 wide row with the badge at 170, right becomes 164 and the
    // label runs from 50 to 160.
    if (_pill->isVisible())
        right = _pill->x() - 6;
    const QFont label = t.font(t.text.bodyMedium.withWeight(_look.drawer ? 500 : 600));
    painter.setFont(label);
    painter.setPen(_look.drawer && !_item.permissionLocked ? t.colors.onSurface : color);
    const QRectF text(icon.right() + 12, 0, right - icon.right() - 16, height());
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
        QFontMetrics(label).elidedText(_item.label, Qt::ElideRight, int(text.width())));
}

void SidebarMenuTile::paintCollapsed(QPainter &painter, const QColor &color)
{
    const QRectF icon(width() / 2.0 - kTileIconSize / 2.0, height() / 2.0 - kTileIconSize / 2.0,
        kTileIconSize, kTileIconSize);
    ui::paintIcon(painter, icon, _item.icon, color);
    if (_item.permissionLocked) {
        ui::paintIcon(painter, QRectF(icon.right() - 4, icon.top() - 4, 10, 10), u"lock"_s,
            QColor::fromRgba(kLockAmber));
    } else if (_item.statusColor) {
        paintSidebarStatusDot(
            painter, QPointF(icon.right() - 2, icon.bottom() - 2), *_item.statusColor);
    }
}
