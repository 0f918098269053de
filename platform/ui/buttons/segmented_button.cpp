/*
 * Lays out and paints a row of joined segments and keeps the set of selected indexes. Activation
 * goes through activate(), which builds the next set and hands it to setSelected(), the one place
 * that stores it and emits selectionChanged. itemRect() computes the geometry afresh on each call
 * from the width, the labels and the icons, and painting, tooltips, showsIcon() and shownLabel()
 * all rest on it. The pixel allowances in segmentNeed(), shownLabel() and paintItem() must change
 * together, or labels get cut although their segment was sized for them.
 */
#include "ui/buttons/segmented_button.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace ui {

SegmentedButton::SegmentedButton(QWidget *parent)
    : ItemStrip(Qt::Horizontal, parent)
{
    setSelectionFollowsFocus(false);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

int SegmentedButton::addSegment(const QString &label, const QString &iconName, const QString &tip)
{
    return addItem({ label, iconName, {}, true, tip });
}

void SegmentedButton::setMultiSelect(bool multi)
{
    // Only later activations are affected; a selection already made stays as it is.
    _multi = multi;
}

void SegmentedButton::setShowsSelectedIcon(bool shows)
{
    _showsSelectedIcon = shows;
    update();
}

void SegmentedButton::setSelected(const QSet<int> &selected)
{
    // An equal set ends here without a signal, so activating the selected segment again in single
    // mode is silent. Calls from code emit just as user actions do.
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
        // In single mode the activated segment replaces the whole set, so activation cannot empty
        // it; in multi mode, toggling off the last one does.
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

int SegmentedButton::segmentNeed(int index, bool withIcon) const
{
    const Theme &t = theme();
    const QFontMetrics metrics(t.font(t.text.labelLarge));
    const QString &label = item(index).label;
    // A pixel on each side of a label goes to the segment's outline, and the division into
    // segments rounds down: without them a segment as wide as asked cut its own label.
    return metrics.horizontalAdvance(label) + 24 + (withIcon ? 26 : 0) + (label.isEmpty() ? 0 : 4);
}

// The index must be that of an existing segment, as the uneven layout looks it up in needs. An
// empty strip leaves through one of the equal() returns before that.
QRect SegmentedButton::itemRect(int index) const
{
    const int n = qMax(1, count());
    const int room = width() - 4;
    const auto equal = [&] {
        // Both edges use the same formula, so neighbours meet without a gap and rounding never
        // adds up: a room of 100 for three gives widths of 33, 33 and 34.
        const int left = 2 + room * index / n;
        const int right = 2 + room * (index + 1) / n;
        return QRect(left, 2, right - left, height() - 4);
    };
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = qMax(widest, segmentNeed(i, !segmentIcon(i).isEmpty()));
    if (widest * n <= room)
        return equal();
    // Each label its room, with its icon where all of them have it, what is left shared alike.
    QList<int> needs;
    int needed = 0;
    // The first pass counts the icons and the second drops them all. needs and needed keep the
    // values of the last pass tried, which the code below relies on.
    for (const bool icons : { true, false }) {
        needs.clear();
        needed = 0;
        for (int i = 0; i < count(); ++i) {
            needs.append(segmentNeed(i, icons && !segmentIcon(i).isEmpty()));
            needed += needs.last();
        }
        if (needed <= room)
            break;
    }
    if (needed > room)
        return equal();
    const int spare = room - needed;
    int left = 2;
    // Differences of rounded running shares hand out every spare pixel. Needs of 60, 100 and 80 in
    // a room of 250 leave 10 to spare, shared as 3, 3 and 4, so the widths are 63, 103 and 84.
    for (int i = 0; i < index; ++i)
        left += needs.at(i) + spare * (i + 1) / n - spare * i / n;
    const int segment = needs.at(index) + spare * (index + 1) / n - spare * index / n;
    return { left, 2, segment, height() - 4 };
}

bool SegmentedButton::showsIcon(int index) const
{
    if (segmentIcon(index).isEmpty())
        return false;
    // An icon alone always shows; beside a label only where both have their room.
    return item(index).label.isEmpty() || itemRect(index).width() >= segmentNeed(index, true);
}

QSize SegmentedButton::sizeHint() const
{
    const Theme &t = theme();
    int widest = 0;
    // Room for an icon is counted in every segment, even one without, so the hint stays the same
    // when the check mark moves.
    for (int i = 0; i < count(); ++i)
        widest = qMax(widest, segmentNeed(i, true));
    return { 4 + widest * count(), t.components.segmentedButton.height + 4 };
}

QSize SegmentedButton::minimumSizeHint() const
{
    int needed = 4;
    for (int i = 0; i < count(); ++i)
        needed += segmentNeed(i, !segmentIcon(i).isEmpty());
    return { needed, sizeHint().height() };
}

int SegmentedButton::wholeLabelsWidth() const
{
    int needed = 4;
    for (int i = 0; i < count(); ++i)
        needed += segmentNeed(i, false);
    return needed;
}

bool SegmentedButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const QPoint at = static_cast<QHelpEvent *>(event)->pos();
        for (int i = 0; i < count(); ++i) {
            if (!itemRect(i).contains(at))
                continue;
            // A segment's own tip comes first, then the full label if it was elided. With neither,
            // the event goes on to the base class.
            const QString tip = !item(i).tip.isEmpty() ? item(i).tip
                : shownLabel(i) != item(i).label       ? item(i).label
                                                       : QString();
            if (tip.isEmpty())
                break;
            // The rectangle makes Qt hide the tooltip once the pointer leaves this segment.
            QToolTip::showText(
                static_cast<QHelpEvent *>(event)->globalPos(), tip, this, itemRect(i));
            return true;
        }
    }
    return ItemStrip::event(event);
}

QString SegmentedButton::segmentIcon(int index) const
{
    // The check mark also gives an icon to a selected segment that has none of its own, so a
    // change of selection can shift the edges itemRect() returns.
    return _selected.contains(index) && _showsSelectedIcon ? u"check"_s : item(index).iconName;
}

QString SegmentedButton::shownLabel(int index) const
{
    // A label longer than its segment ends in an ellipsis.
    const Theme &t = theme();
    const QFontMetrics metrics(t.font(t.text.labelLarge));
    const int area = itemRect(index).width() - 1;
    const int room = qMax(0, area - 24 - (showsIcon(index) ? 26 : 0));
    return metrics.elidedText(item(index).label, Qt::ElideRight, room);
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
    // End segments start as a full pill, and the rectangles below square off the half that joins a
    // neighbour. A lone segment is both first and last and stays a pill. The winding fill keeps
    // overlaps filled, and simplified() merges the parts so that no inner lines get stroked.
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
    const QString iconName = showsIcon(index) ? segmentIcon(index) : QString();
    painter.setFont(t.font(t.text.labelLarge));
    const QFontMetrics metrics(painter.font());
    const QString label = shownLabel(index);
    const int textWidth = metrics.horizontalAdvance(label);
    const int total = textWidth + (iconName.isEmpty() ? 0 : 26);
    // Icon, gap and label are centred as one block; the label is the elided one, so its measured
    // width is what gets drawn.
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
