/*
 * Lays out and paints a vertical list of destinations on top of ItemStrip, which keeps the items
 * and the current index. itemRect() is the one source of row geometry, and paintItem() derives the
 * highlight, icon, label and badge positions from it. The theme is read afresh on each call, so no
 * colour or measure is held here.
 */
#include "ui/navigation/navigation_drawer.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QPainter>

namespace ui {
namespace {
constexpr int kInset = 12;
}

NavigationDrawer::NavigationDrawer(QWidget *parent)
    : ItemStrip(Qt::Vertical, parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void NavigationDrawer::setHeadline(const QString &headline)
{
    _headline = headline;
    // Gaining or losing a headline moves the rows between 12 and 56 pixels from the top, so the
    // size hint changes along with the picture.
    updateGeometry();
    update();
}

int NavigationDrawer::addDestination(
    const QString &label, const QString &iconName, const QString &badge)
{
    const int index = addItem({ label, iconName, badge, true });
    // The first destination added while nothing is current is made the current one.
    if (currentIndex() < 0)
        setCurrentIndex(index);
    return index;
}

int NavigationDrawer::top() const
{
    // The 56 equals the height of the box paintEvent() centres the headline in, so the first row
    // starts right below it.
    return _headline.isEmpty() ? kInset : 56;
}

QRect NavigationDrawer::itemRect(int index) const
{
    const int h = theme().components.navigation.itemHeight;
    return { kInset, top() + index * h, width() - 2 * kInset, h };
}

QSize NavigationDrawer::sizeHint() const
{
    const NavigationTheme &n = theme().components.navigation;
    return { n.drawerWidth, top() + count() * n.itemHeight + kInset };
}

void NavigationDrawer::paintEvent(QPaintEvent *event)
{
    const Theme &t = theme();
    QPainter painter(this);
    painter.fillRect(
        rect(), t.components.navigation.background.value_or(t.colors.surfaceContainerLow));
    if (!_headline.isEmpty()) {
        painter.setFont(t.font(t.text.titleSmall));
        painter.setPen(t.colors.onSurfaceVariant);
        painter.drawText(QRect(kInset + 16, 0, width() - 2 * kInset - 16, 56),
            Qt::AlignVCenter | Qt::AlignLeft, _headline);
    }
    // A widget takes one active painter at a time, so this one has to end before the base class
    // paints.
    painter.end();
    ItemStrip::paintEvent(event);
}

void NavigationDrawer::paintItem(QPainter &painter, int index, qreal stateOpacity, bool focusRing)
{
    const Theme &t = theme();
    const NavigationTheme &n = t.components.navigation;
    const QRect area = itemRect(index);
    const StripItem &it = item(index);
    const bool selected = index == currentIndex();
    const bool enabled = isEnabled() && it.enabled;
    const QPainterPath path = roundedPath(QRectF(area), area.height() / 2.0);
    if (selected)
        painter.fillPath(path, n.indicator.value_or(t.colors.secondaryContainer));
    // Disabled is tested first, so a disabled destination gets faded content even when it is
    // selected, though its indicator is still filled.
    const QColor color = !enabled ? withAlpha(t.colors.onSurface, kDisabledContentOpacity)
        : selected                ? n.selected.value_or(t.colors.onSecondaryContainer)
                                  : n.unselected.value_or(t.colors.onSurfaceVariant);
    // The state layer goes over the indicator but under the icon and text, which would otherwise
    // be tinted by it.
    paintStateLayer(painter, path, t.colors.onSurface, stateOpacity);
    paintIcon(
        painter, QRectF(area.left() + 16, area.center().y() - 12, 24, 24), it.iconName, color);
    painter.setFont(t.font(selected ? t.text.labelLarge.withWeight(700) : t.text.labelLarge));
    painter.setPen(color);
    // The icon ends at 16 + 24 = 40, so a start of 52 leaves a gap of 12.
    painter.drawText(QRect(area.left() + 52, area.top(), area.width() - 52 - 24, area.height()),
        Qt::AlignVCenter | Qt::AlignLeft, it.label);
    if (!it.badge.isEmpty())
        painter.drawText(area.adjusted(0, 0, -24, 0), Qt::AlignVCenter | Qt::AlignRight, it.badge);
    if (focusRing)
        paintFocusRing(painter, QRectF(area), area.height() / 2.0, t);
}

} // namespace ui
