/*
 * Lays out and paints a horizontal row of tabs on top of ItemStrip, either sharing the bar's width
 * equally or each as wide as its label. itemRect() decides between the two, and paintItem() and
 * sizeHint() follow the same choice. Labels are measured in the titleSmall font that also paints
 * them; measuring in another would make tabs too narrow or too wide.
 */
#include "ui/navigation/tab_bar.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QPainter>

namespace ui {

TabBar::TabBar(QWidget *parent)
    : ItemStrip(Qt::Horizontal, parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int TabBar::addTab(const QString &label, const QString &iconName)
{
    const int index = addItem({ label, iconName, {}, true });
    if (currentIndex() < 0)
        setCurrentIndex(index);
    return index;
}

void TabBar::setTabsFitTheirLabels(bool fit)
{
    _fitLabels = fit;
    updateGeometry();
    update();
}

int TabBar::labelWidth(int index) const
{
    const Theme &t = theme();
    // The label is drawn centred, so the extra 32 becomes 16 pixels on each side.
    return QFontMetrics(t.font(t.text.titleSmall)).horizontalAdvance(item(index).label) + 32;
}

QRect TabBar::itemRect(int index) const
{
    if (_fitLabels) {
        // Tabs have no stored positions: the left edge is the sum of the widths of all tabs before
        // this one.
        int left = 0;
        for (int i = 0; i < index; ++i)
            left += labelWidth(i);
        return { left, 0, labelWidth(index), height() };
    }
    const int n = qMax(1, count());
    // Both edges are worked out from the full width, so each tab ends where the next begins and
    // rounding leaves no gap. A width of 100 with three tabs gives edges 0, 33, 66 and 100. The
    // minimum of 1 above keeps an empty bar from dividing by zero.
    const int left = width() * index / n;
    const int right = width() * (index + 1) / n;
    return { left, 0, right - left, height() };
}

QColor TabBar::labelColor(int index) const
{
    const Theme &t = theme();
    const TabTheme &tabs = t.components.tabs;
    // Disabled comes first, so a disabled tab is faded even when it is current.
    if (!isEnabled() || !item(index).enabled)
        return withAlpha(t.colors.onSurface, kDisabledContentOpacity);
    return index == currentIndex() ? tabs.label.value_or(t.colors.primary)
                                   : tabs.unselectedLabel.value_or(t.colors.onSurfaceVariant);
}

QSize TabBar::sizeHint() const
{
    const Theme &t = theme();
    const QFontMetrics metrics(t.font(t.text.titleSmall));
    int widest = 0;
    int all = 0;
    bool icons = false;
    for (int i = 0; i < count(); ++i) {
        widest = qMax(widest, metrics.horizontalAdvance(item(i).label) + 32);
        all += labelWidth(i);
        icons = icons || !item(i).iconName.isEmpty();
    }
    // Labels of 40 and 80 pixels make tabs of 72 and 112: fitted, the bar asks for 184, and with
    // equal shares for 2 * 112 = 224. A single tab with an icon raises the whole bar to 64.
    return { _fitLabels ? all : widest * qMax(1, count()), icons ? 64 : t.components.tabs.height };
}

void TabBar::paintEvent(QPaintEvent *event)
{
    const Theme &t = theme();
    QPainter painter(this);
    painter.fillRect(QRect(0, height() - 1, width(), 1),
        t.components.tabs.divider.value_or(t.colors.surfaceVariant));
    // Ended before the base class paints, since a widget takes one active painter at a time.
    painter.end();
    ItemStrip::paintEvent(event);
}

void TabBar::paintItem(QPainter &painter, int index, qreal stateOpacity, bool focusRing)
{
    const Theme &t = theme();
    const TabTheme &tabs = t.components.tabs;
    const QRect area = itemRect(index);
    const QColor color = labelColor(index);
    QPainterPath path;
    path.addRect(area);
    paintStateLayer(painter, path, color, stateOpacity);
    const StripItem &it = item(index);
    painter.setFont(t.font(t.text.titleSmall));
    const QFontMetrics metrics(painter.font());
    const int textWidth = metrics.horizontalAdvance(it.label);
    if (it.iconName.isEmpty()) {
        painter.setPen(color);
        painter.drawText(area, Qt::AlignCenter, it.label);
    } else {
        paintIcon(
            painter, QRectF(area.center().x() - 12, area.top() + 10, 24, 24), it.iconName, color);
        painter.setPen(color);
        painter.drawText(
            QRect(area.left(), area.top() + 36, area.width(), 20), Qt::AlignCenter, it.label);
    }
    if (index == currentIndex()) {
        const int w = qMax(textWidth, 24);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tabs.indicator.value_or(t.colors.primary));
        // QRect::bottom() is the last row inside, so the 1 reaches the true lower edge. The shape
        // is 2 pixels taller than what shows; the surplus falls outside the widget and is clipped,
        // taking much of the lower rounding with it.
        painter.drawRoundedRect(
            QRectF(area.center().x() - w / 2.0, area.bottom() + 1 - tabs.indicatorHeight, w,
                tabs.indicatorHeight + 2),
            tabs.indicatorHeight, tabs.indicatorHeight);
    }
    if (focusRing)
        paintFocusRing(painter, QRectF(area).adjusted(4, 4, -4, -4), 4, t);
}

} // namespace ui
