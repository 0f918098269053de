/*
 * Lays out and paints a narrow column of destinations on top of ItemStrip, each with an icon in a
 * pill and a label below it. Rows have a fixed height, and itemRect() places them for both the
 * strip and the painting. Within a row everything hangs off the pill: the icon is centred in it,
 * the badge is offset from its centre, and the label starts under its lower edge.
 */
#include "ui/navigation/navigation_rail.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QPainter>

namespace ui {
namespace {
constexpr int kItemHeight = 64;
constexpr int kTop = 12;
} // namespace

NavigationRail::NavigationRail(QWidget *parent)
    : ItemStrip(Qt::Vertical, parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

int NavigationRail::addDestination(
    const QString &label, const QString &iconName, const QString &badge)
{
    const int index = addItem({ label, iconName, badge, true });
    // The first destination added while nothing is current is made the current one.
    if (currentIndex() < 0)
        setCurrentIndex(index);
    return index;
}

QRect NavigationRail::itemRect(int index) const
{
    // Rows repeat every 64 + 4 = 68 pixels: the first starts at 12, the second at 80.
    return { 0, kTop + index * (kItemHeight + 4), width(), kItemHeight };
}

QColor NavigationRail::indicatorColor() const
{
    const Theme &t = theme();
    return t.components.navigation.indicator.value_or(t.colors.secondaryContainer);
}

QSize NavigationRail::sizeHint() const
{
    // Three destinations ask for 12 + 3 * 68 = 216 pixels; the gap after the last one serves as
    // the bottom margin.
    return { theme().components.navigation.railWidth, kTop + count() * (kItemHeight + 4) };
}

void NavigationRail::paintEvent(QPaintEvent *event)
{
    const Theme &t = theme();
    QPainter painter(this);
    painter.fillRect(rect(), t.components.navigation.background.value_or(t.colors.surface));
    // Ended before the base class paints, since a widget takes one active painter at a time.
    painter.end();
    ItemStrip::paintEvent(event);
}

void NavigationRail::paintItem(QPainter &painter, int index, qreal stateOpacity, bool focusRing)
{
    const Theme &t = theme();
    const NavigationTheme &n = t.components.navigation;
    const QRect area = itemRect(index);
    const StripItem &it = item(index);
    const bool selected = index == currentIndex();
    const bool enabled = isEnabled() && it.enabled;
    // The pill is 56 wide, 28 to each side of the row's centre, and its corner radius of 16 is
    // half its height, which makes the ends round.
    const QRectF pill(area.center().x() - 28, area.top() + 4, 56, 32);
    const QPainterPath path = roundedPath(pill, 16);
    if (selected)
        painter.fillPath(path, indicatorColor());
    const QColor iconColor = !enabled ? withAlpha(t.colors.onSurface, kDisabledContentOpacity)
        : selected                    ? n.selected.value_or(t.colors.onSecondaryContainer)
                                      : n.unselected.value_or(t.colors.onSurfaceVariant);
    paintStateLayer(painter, path, t.colors.onSurface, stateOpacity);
    paintIcon(painter, QRectF(pill.center().x() - 12, pill.center().y() - 12, 24, 24), it.iconName,
        iconColor);
    if (!it.badge.isEmpty()) {
        QFont font = t.font(t.text.labelSmall);
        painter.setFont(font);
        // The width never drops below the height of 16, so a short text sits in a circle, while a
        // text 20 pixels wide gets a badge of 28.
        const int w = qMax(16, QFontMetrics(font).horizontalAdvance(it.badge) + 8);
        // Starting 4 right of the centre, the badge covers the icon's upper right corner, so it is
        // painted after the icon.
        const QRectF badge(pill.center().x() + 4, pill.top() + 1, w, 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(t.colors.error);
        painter.drawRoundedRect(badge, 8, 8);
        painter.setPen(t.colors.onError);
        painter.drawText(badge, Qt::AlignCenter, it.badge);
    }
    QFont label = t.font(selected ? t.text.labelMedium.withWeight(700) : t.text.labelMedium);
    painter.setFont(label);
    // The label stands on the rail's ground and not in the pill, so when selected it takes
    // onSurface and not the icon's colour; disabled, it shares the icon's faded one.
    painter.setPen(
        enabled ? (selected ? t.colors.onSurface : t.colors.onSurfaceVariant) : iconColor);
    painter.drawText(QRect(area.left(), int(pill.bottom()) + 4, area.width(), 16), Qt::AlignCenter,
        QFontMetrics(label).elidedText(it.label, Qt::ElideRight, area.width() - 4));
    if (focusRing)
        paintFocusRing(painter, pill, 16, t);
}

} // namespace ui
