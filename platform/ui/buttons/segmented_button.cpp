#include "ui/buttons/segmented_button.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace ui {

SegmentedButton::SegmentedButton(QWidget *parent)
    : ItemStrip(Qt::Horizontal, parent)
{
    setSelectionFollowsFocus(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int SegmentedButton::addSegment(const QString &label, const QString &iconName)
{
    return addItem({ label, iconName, {}, true });
}

void SegmentedButton::setMultiSelect(bool multi)
{
    _multi = multi;
}

void SegmentedButton::setShowsSelectedIcon(bool shows)
{
    _showsSelectedIcon = shows;
    update();
}

void SegmentedButton::setSelected(const QSet<int> &selected)
{
    if (selected == _selected)
        return;
    _selected = selected;
    update();
    emit selectionChanged(_selected);
}

void SegmentedButton::activate(int index)
{
    QSet<int> next = _selected;
    if (_multi) {
        if (next.contains(index))
            next.remove(index);
        else
            next.insert(index);
    } else {
        next = { index };
    }
    setCurrentIndex(index);
    setSelected(next);
}

QColor SegmentedButton::segmentColor(int index) const
{
    const Theme &t = theme();
    const SegmentedButtonTheme &s = t.components.segmentedButton;
    return _selected.contains(index) ? s.selectedBackground.value_or(t.colors.secondaryContainer)
                                     : s.background.value_or(QColor(Qt::transparent));
}

QRect SegmentedButton::itemRect(int index) const
{
    const int n = qMax(1, count());
    const int left = 2 + (width() - 4) * index / n;
    const int right = 2 + (width() - 4) * (index + 1) / n;
    return { left, 2, right - left, height() - 4 };
}

QSize SegmentedButton::sizeHint() const
{
    const Theme &t = theme();
    const QFontMetrics metrics(t.font(t.text.labelLarge));
    // A pixel on each side of a label goes to the segment's outline, and the division into equal
    // segments rounds down: without them a segment as wide as asked cut its own label.
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        const QString &label = item(i).label;
        widest
            = qMax(widest, metrics.horizontalAdvance(label) + 24 + 26 + (label.isEmpty() ? 0 : 4));
    }
    return { 4 + widest * count(), t.components.segmentedButton.height + 4 };
}

void SegmentedButton::paintItem(QPainter &painter, int index, qreal stateOpacity, bool focusRing)
{
    const Theme &t = theme();
    const SegmentedButtonTheme &s = t.components.segmentedButton;
    const QRectF area = QRectF(itemRect(index)).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal r = area.height() / 2.0;
    // Outer ends are round, inner joins square.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const bool first = index == 0, last = index == count() - 1;
    path.addRoundedRect(area, first || last ? r : 0, first || last ? r : 0);
    if (!first)
        path.addRect(area.adjusted(0, 0, -area.width() / 2, 0));
    if (!last)
        path.addRect(area.adjusted(area.width() / 2, 0, 0, 0));
    path = path.simplified();
    const bool enabled = isEnabled() && item(index).enabled;
    const bool on = _selected.contains(index);
    painter.fillPath(path, enabled ? segmentColor(index) : QColor(Qt::transparent));
    painter.setPen(QPen(enabled ? s.border.value_or(t.colors.outline)
                                : withAlpha(t.colors.onSurface, kDisabledContainerOpacity),
        1));
    painter.drawPath(path);
    const QColor content = !enabled ? withAlpha(t.colors.onSurface, kDisabledContentOpacity)
        : on                        ? s.selectedForeground.value_or(t.colors.onSecondaryContainer)
                                    : s.foreground.value_or(t.colors.onSurface);
    paintStateLayer(painter, path, content, stateOpacity);
    const QString iconName = on && _showsSelectedIcon ? u"check"_s : item(index).iconName;
    painter.setFont(t.font(t.text.labelLarge));
    // A label longer than its segment ends in an ellipsis.
    const QFontMetrics metrics(painter.font());
    const int room = qMax(0, int(area.width()) - 24 - (iconName.isEmpty() ? 0 : 26));
    const QString label = metrics.elidedText(item(index).label, Qt::ElideRight, room);
    const int textWidth = metrics.horizontalAdvance(label);
    const int total = textWidth + (iconName.isEmpty() ? 0 : 26);
    qreal x = area.center().x() - total / 2.0;
    if (!iconName.isEmpty()) {
        paintIcon(painter, QRectF(x, area.center().y() - 9, 18, 18), iconName, content);
        x += 26;
    }
    painter.setPen(content);
    painter.drawText(QRectF(x, area.top(), textWidth + 2, area.height()),
        Qt::AlignVCenter | Qt::AlignLeft, label);
    if (focusRing)
        paintFocusRing(painter, area.adjusted(2, 2, -2, -2), first || last ? r : 2, t);
}

} // namespace ui
