#include "presentation/common/widgets/tables/virtual_table_row.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kCellHorizontal = 8;
constexpr int kCellVertical = 6;
constexpr int kMinimumRowHeight = 48;

int cellHeight(QWidget *cell, int width)
{
    return cell->hasHeightForWidth() ? cell->heightForWidth(width) : cell->sizeHint().height();
}

} // namespace

VirtualTableRow::VirtualTableRow(QList<QWidget *> cells, QList<int> widths, QWidget *parent)
    : QWidget(parent)
    , _cells(std::move(cells))
    , _widths(std::move(widths))
{
    // Never more cells than columns.
    while (_cells.size() > _widths.size())
        delete _cells.takeLast();
    for (QWidget *cell : _cells)
        cell->setParent(this);
}

int VirtualTableRow::innerWidth(int columnWidth)
{
    return qMax(0, columnWidth - 2 * kCellHorizontal);
}

int VirtualTableRow::neededHeight() const
{
    int tallest = 0;
    for (int k = 0; k < _cells.size(); ++k)
        tallest = qMax(tallest, cellHeight(_cells[k], innerWidth(_widths[k])));
    return qMax(kMinimumRowHeight, tallest + 2 * kCellVertical);
}

void VirtualTableRow::setWidths(QList<int> widths)
{
    _widths = std::move(widths);
    // The row may keep its size, which sends no resize event: the cells are placed here.
    placeCells();
}

void VirtualTableRow::setBackground(const QColor &color)
{
    _background = color;
    update();
}

void VirtualTableRow::setOnTap(std::function<void()> onTap)
{
    _onTap = std::move(onTap);
    setCursor(_onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void VirtualTableRow::resizeEvent(QResizeEvent *)
{
    placeCells();
}

void VirtualTableRow::placeCells()
{
    int x = 0;
    for (int k = 0; k < _cells.size(); ++k) {
        const int inner = innerWidth(_widths[k]);
        const int h = qMin(height() - 2 * kCellVertical, cellHeight(_cells[k], inner));
        // A cell that does not grow (a badge) keeps its own width at the cell's start.
        const bool grows = _cells[k]->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag;
        const int w = grows ? inner : qMin(inner, _cells[k]->sizeHint().width());
        _cells[k]->setGeometry(x + kCellHorizontal, (height() - h) / 2, w, h);
        x += _widths[k];
    }
}

void VirtualTableRow::paintEvent(QPaintEvent *)
{
    if (!_background.isValid() || _background.alpha() == 0)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), _background);
}

void VirtualTableRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap)
        _onTap();
    QWidget::mouseReleaseEvent(event);
}
