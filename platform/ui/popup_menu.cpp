/*
 * Shows a menu that leaves entry handling and measuring to QMenu but paints everything itself.
 * Icon name, colour and the destructive flag travel as dynamic properties on each QAction, and the
 * entry's value as its data. When the menu opens, the show event applies the current theme,
 * settles the size and then the position; painting reads the same properties and the geometry
 * QMenu worked out.
 */
#include "ui/popup_menu.h"

#include "ui/icons.h"
#include "ui/menu_corners.h"
#include "ui/painting.h"
#include "ui/popup_placement.h"
#include "ui/theme.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace ui {
namespace {
// These keys link the add methods to itemColor() and the drawing code; an action without them
// counts as a plain entry with no icon.
const char *const kColorProperty = "_ui_color";
const char *const kDestructiveProperty = "_ui_destructive";
const char *const kIconProperty = "_ui_icon";

} // namespace

PopupMenu::PopupMenu(QWidget *owner)
    : _owner(owner)
{
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowFlag(Qt::NoDropShadowWindowHint);
    clearPopupCorners(*this, theme().components.menu.radius);
}

// The menu owns the returned action. An invalid colour is not stored, which lets itemColor() fall
// back to the theme's text colour at the time of painting.
QAction *PopupMenu::addItem(
    const QString &iconName, const QString &label, const QVariant &value, const QColor &color)
{
    QAction *action = addAction(label);
    action->setData(value);
    action->setProperty(kIconProperty, iconName);
    if (color.isValid())
        action->setProperty(kColorProperty, color);
    return action;
}

QAction *PopupMenu::addDestructiveItem(
    const QString &iconName, const QString &label, const QVariant &value)
{
    QAction *action = addItem(iconName, label, value);
    // A flag is stored instead of a colour so that the error colour is looked up afresh on each
    // use.
    action->setProperty(kDestructiveProperty, true);
    return action;
}

// The order decides: disabled wins over destructive, and destructive wins over a colour given by
// the caller. A disabled destructive entry is therefore grey, not red.
QColor PopupMenu::itemColor(const QAction *action) const
{
    const Theme &t = theme();
    if (!action->isEnabled())
        return withAlpha(t.colors.onSurface, kDisabledContentOpacity);
    if (action->property(kDestructiveProperty).toBool())
        return t.colors.error;
    const QVariant color = action->property(kColorProperty);
    return color.isValid() ? color.value<QColor>() : t.colors.onSurface;
}

// Blocks until the menu closes. An entry added with an empty QVariant still returns a filled
// optional, so callers can tell it from a dismissed menu.
std::optional<QVariant> PopupMenu::choose(const QPoint &globalPosition)
{
    QAction *chosen = exec(globalPosition);
    if (!chosen)
        return std::nullopt;
    return chosen->data();
}

void PopupMenu::showEvent(QShowEvent *event)
{
    // The icons follow the theme in force when the menu opens.
    for (QAction *action : actions()) {
        // paintEvent() draws the icons itself; the ones set on the actions count when QMenu
        // measures its entries.
        const QString name = action->property(kIconProperty).toString();
        if (!name.isEmpty())
            action->setIcon(ui::icon(name, itemColor(action), 20));
    }
    const Theme &t = theme();
    const MenuTheme &m = t.components.menu;
    // The background is transparent because paintEvent() fills the rounded shape. The paddings and
    // heights still matter, as they feed the entry geometry used there.
    setStyleSheet(u"QMenu { background: transparent; border: none; padding: %1px 0px; }"
                  "QMenu::item { padding: 0px 16px 0px 12px; min-height: %2px; min-width: 112px; }"
                  "QMenu::icon { padding-left: 12px; }"_s.arg(m.verticalPadding)
                      .arg(_itemHeight));
    QMenu::showEvent(event);
    // The style above changes the size the menu was placed with.
    resize(sizeHint());
    // Must follow the resize, since the placement works from the menu's current geometry.
    placeInsideWindow(*this, _owner);
}

void PopupMenu::paintEvent(QPaintEvent *)
{
    const Theme &t = theme();
    const MenuTheme &m = t.components.menu;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel of inset puts the middle of the one-pixel border on pixel centres and keeps its
    // full width inside the widget.
    const QPainterPath path = roundedPath(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m.radius);
    painter.fillPath(path, m.background.value_or(t.colors.surfaceContainer));
    painter.setPen(QPen(m.border.value_or(t.colors.outlineVariant), 1));
    painter.drawPath(path);
    // Keeps the highlight of the first and last entries from spilling over the rounded corners.
    painter.setClipPath(path);
    for (QAction *action : actions()) {
        const QRect area = actionGeometry(action);
        if (action->isSeparator()) {
            painter.fillRect(
                QRect(area.left(), area.center().y(), area.width(), 1), t.colors.outlineVariant);
            continue;
        }
        const QColor color = itemColor(action);
        if (action == activeAction() && action->isEnabled())
            painter.fillRect(area, withAlpha(t.colors.onSurface, kHoverOpacity));
        // With an entry starting at 0, the icon begins at 12 and the text at 12 + 20 + 8 = 40;
        // without an icon the text itself begins at 12.
        int x = area.left() + 12;
        const QString name = action->property(kIconProperty).toString();
        if (!name.isEmpty()) {
            paintIcon(painter, QRectF(x, area.center().y() - 10, 20, 20), name, color);
            x += 20 + 8;
        }
        painter.setFont(t.font(t.text.labelLarge));
        painter.setPen(color);
        painter.drawText(QRect(x, area.top(), area.right() - x - 12, area.height()),
            Qt::AlignVCenter | Qt::AlignLeft, action->text());
    }
}

} // namespace ui
