#include "ui/flow_layout.h"

#include <QWidget>

#include <algorithm>

namespace ui {

FlowLayout::FlowLayout(QWidget *parent, int spacing)
    : QLayout(parent)
    , _gap(spacing)
    , _rowGap(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    _items.append(item);
}

int FlowLayout::count() const
{
    return int(_items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return _items.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    return index >= 0 && index < _items.size() ? _items.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : _items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

namespace {

// The size an item is given: its preferred width, and the height it needs at that width, which
// is more than its preferred height for a card of fixed width whose texts wrap.
QSize placedSize(const QLayoutItem *item)
{
    const QSize hint = item->sizeHint();
    if (!item->hasHeightForWidth())
        return hint;
    return { hint.width(), std::max(hint.height(), item->heightForWidth(hint.width())) };
}

} // namespace

QList<FlowLayout::Row> FlowLayout::rowsFor(int width) const
{
    QList<Row> rows;
    for (QLayoutItem *item : _items) {
        if (item->widget() && item->widget()->isHidden())
            continue;
        const QSize hint = placedSize(item);
        if (rows.isEmpty()
            || (!rows.last().items.isEmpty() && rows.last().width + _gap + hint.width() > width))
            rows.append(Row {});
        Row &row = rows.last();
        row.width += (row.items.isEmpty() ? 0 : _gap) + hint.width();
        row.height = qMax(row.height, hint.height());
        row.items.append(item);
    }
    return rows;
}

void FlowLayout::placeRow(const Row &row, const QRect &area, int y) const
{
    qreal share = 0;
    if (_spreadAround)
        share = qMax(0, area.width() - row.width) / qreal(row.items.size());
    qreal x = area.x() + share / 2;
    for (QLayoutItem *item : row.items) {
        const QSize hint = placedSize(item);
        const int top = _spreadAround ? y + (row.height - hint.height()) / 2 : y;
        item->setGeometry(QRect(QPoint(qRound(x), top), hint));
        x += hint.width() + _gap + share;
    }
}

int FlowLayout::arrange(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int y = area.y();
    const QList<Row> rows = rowsFor(area.width());
    for (const Row &row : rows) {
        if (&row != &rows.first())
            y += _rowGap;
        if (apply)
            placeRow(row, area, y);
        y += row.height;
    }
    return y - rect.y() + contentsMargins().bottom();
}

} // namespace ui
