/*
 * Places items in one right-aligned row, or in a right-aligned column when the row is too wide.
 * rowSize and columnSize measure the two forms from the size hints of the shown items.
 * heightForWidth and setGeometry compare the row with the width inside the margins in the same
 * way, so both settle on the same form for a given width. The layout owns its items until takeAt
 * hands one out.
 */
#include "ui/action_row_layout.h"

#include <QWidget>

namespace ui {

ActionRowLayout::~ActionRowLayout()
{
    // Deleting a widget's layout item leaves the widget itself alone; that belongs to its parent
    // widget.
    while (!_items.isEmpty())
        delete _items.takeFirst();
}

void ActionRowLayout::addItem(QLayoutItem *item)
{
    _items.append(item);
}

int ActionRowLayout::count() const
{
    return int(_items.size());
}

QLayoutItem *ActionRowLayout::itemAt(int index) const
{
    // value() gives null for an index out of range, which tells Qt's loops over a layout where it
    // ends.
    return _items.value(index);
}

QLayoutItem *ActionRowLayout::takeAt(int index)
{
    // QList::takeAt needs a valid index, hence the check; the caller owns the returned item.
    return index >= 0 && index < _items.size() ? _items.takeAt(index) : nullptr;
}

Qt::Orientations ActionRowLayout::expandingDirections() const
{
    return {};
}

bool ActionRowLayout::hasHeightForWidth() const
{
    return true;
}

int ActionRowLayout::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    const int inner = width - m.left() - m.right();
    const QSize content = rowSize().width() <= inner ? rowSize() : columnSize();
    return content.height() + m.top() + m.bottom();
}

QSize ActionRowLayout::minimumSize() const
{
    const QMargins m = contentsMargins();
    // The column is only as wide as its widest item, so the parent may shrink past the point where
    // the row stops fitting.
    return columnSize().grownBy(m);
}

QSize ActionRowLayout::sizeHint() const
{
    const QMargins m = contentsMargins();
    return rowSize().grownBy(m);
}

void ActionRowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRect area = rect.marginsRemoved(contentsMargins());
    const QList<QLayoutItem *> items = shown();
    if (rowSize().width() <= area.width()) {
        // QRect::right() is the last pixel inside, so one is added to get the edge. In an area
        // from 0 to 300 with hints 80 and 100 wide, the last item starts at 200 and the first at
        // 200 - 16 - 80 = 104.
        int right = area.right() + 1;
        for (qsizetype i = items.size() - 1; i >= 0; --i) {
            const QSize hint = items[i]->sizeHint();
            right -= hint.width();
            items[i]->setGeometry(QRect(QPoint(right, area.top()), hint));
            right -= kRowGap;
        }
        return;
    }
    int top = area.top();
    for (QLayoutItem *item : items) {
        const QSize hint = item->sizeHint();
        // An item wider than the area is narrowed to it instead of running out past the left edge.
        const int width = qMin(hint.width(), area.width());
        item->setGeometry(QRect(area.right() + 1 - width, top, width, hint.height()));
        top += hint.height() + kColumnGap;
    }
}

QList<QLayoutItem *> ActionRowLayout::shown() const
{
    QList<QLayoutItem *> items;
    for (QLayoutItem *item : _items) {
        // Not the same as !isVisible(): a child of a parent that is not shown yet is invisible
        // without being hidden, and still needs its place.
        if (!(item->widget() && item->widget()->isHidden()))
            items.append(item);
    }
    return items;
}

QSize ActionRowLayout::rowSize() const
{
    const QList<QLayoutItem *> items = shown();
    QSize size;
    for (const QLayoutItem *item : items) {
        const QSize hint = item->sizeHint();
        size.setWidth(size.width() + hint.width());
        size.setHeight(qMax(size.height(), hint.height()));
    }
    if (items.size() > 1)
        size.setWidth(size.width() + kRowGap * int(items.size() - 1));
    return size;
}

QSize ActionRowLayout::columnSize() const
{
    const QList<QLayoutItem *> items = shown();
    QSize size;
    for (const QLayoutItem *item : items) {
        const QSize hint = item->sizeHint();
        size.setWidth(qMax(size.width(), hint.width()));
        size.setHeight(size.height() + hint.height());
    }
    if (items.size() > 1)
        size.setHeight(size.height() + kColumnGap * int(items.size() - 1));
    return size;
}

} // namespace ui
