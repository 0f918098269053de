/*
 * Lays out its children by hand in equal columns, each row as high as its tallest child. Height
 * queries and the actual placing share the same column, cell and row helpers, so the height
 * reported to the parent matches what is drawn.
 */
#include "presentation/common/widgets/cards/kpi_card_grid.h"

#include "presentation/common/widgets/cards/kpi_card.h"

#include <QEvent>

namespace {

constexpr int kKpiGridSpacing = 12;
constexpr int kKpiWideWidth = 600;

int kpiColumnsFor(int width)
{
    return AppKpiGrid::crossAxisCount(width >= kKpiWideWidth);
}

int kpiCellWidth(int width, int columns)
{
    // A width of 600 gives four cells of (600 - 36) / 4 = 141, and 300 gives two of 144. The
    // division rounds down, so a few pixels may stay free at the right.
    return qMax(0, (width - (columns - 1) * kKpiGridSpacing) / columns);
}

} // namespace

KpiCardGrid::KpiCardGrid(QList<QWidget *> children, QWidget *parent)
    : QWidget(parent)
    , _children(std::move(children))
{
    // The grid becomes the parent and so owns the cards.
    for (QWidget *child : _children)
        child->setParent(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int KpiCardGrid::columns() const
{
    return kpiColumnsFor(width());
}

int KpiCardGrid::rowHeight(int start, int columns, int cellWidth) const
{
    int tallest = 0;
    // The last row may be incomplete, so the end is limited to the number of children.
    for (int i = start; i < qMin(start + columns, int(_children.size())); ++i) {
        QWidget *child = _children[i];
        tallest = qMax(tallest,
            child->hasHeightForWidth() ? child->heightForWidth(cellWidth)
                                       : child->sizeHint().height());
    }
    return tallest;
}

int KpiCardGrid::heightForWidth(int width) const
{
    const int columns = kpiColumnsFor(width);
    const int cell = kpiCellWidth(width, columns);
    int total = 0;
    for (int start = 0; start < _children.size(); start += columns)
        total += rowHeight(start, columns, cell) + (start > 0 ? kKpiGridSpacing : 0);
    return total;
}

QSize KpiCardGrid::sizeHint() const
{
    return QSize(kKpiWideWidth, heightForWidth(kKpiWideWidth));
}

bool KpiCardGrid::event(QEvent *event)
{
    // There is no layout object to react to a child's new size, so the grid tells its own parent
    // and places the children again itself.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        placeChildren();
    }
    return QWidget::event(event);
}

void KpiCardGrid::resizeEvent(QResizeEvent *event)
{
    placeChildren();
    QWidget::resizeEvent(event);
}

void KpiCardGrid::placeChildren()
{
    const int columns = kpiColumnsFor(width());
    const int cell = kpiCellWidth(width(), columns);
    int y = 0;
    for (int start = 0; start < _children.size(); start += columns) {
        const int height = rowHeight(start, columns, cell);
        for (int i = start; i < qMin(start + columns, int(_children.size())); ++i)
            _children[i]->setGeometry((i - start) * (cell + kKpiGridSpacing), y, cell, height);
        y += height + kKpiGridSpacing;
    }
}
