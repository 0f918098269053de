/*
 * Arranges the given rows in one or two columns, choosing again on each resize.
 */
#include "presentation/common/widgets/rows/info_rows_grid.h"

#include <QGridLayout>
#include <QResizeEvent>

#include <algorithm>

namespace {

// Below this width the rows stand in one column.
constexpr int kInfoTwoColumnsWidth = 600;
constexpr int kInfoColumnGap = 24;
constexpr int kInfoLineGap = 8;

} // namespace

InfoRowsGrid::InfoRowsGrid(QList<QWidget *> rows, QWidget *parent)
    : QWidget(parent)
    , _grid(new QGridLayout(this))
    , _rows(std::move(rows))
{
    _grid->setContentsMargins({});
    _grid->setHorizontalSpacing(kInfoColumnGap);
    _grid->setVerticalSpacing(kInfoLineGap);
    placeRows(1);
}

QSize InfoRowsGrid::minimumSizeHint() const
{
    // The grid's own minimum would hold two columns open: rows of 300 and 280 need 300 + 24 + 280
    // = 604, so the widget could never shrink below 600. The widest single row is reported
    // instead.
    QSize hint = QWidget::minimumSizeHint();
    int widest = 0;
    for (const QWidget *row : _rows)
        widest = std::max(widest, row->minimumSizeHint().width());
    hint.setWidth(widest);
    return hint;
}

void InfoRowsGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeRows(event->size().width() >= kInfoTwoColumnsWidth ? 2 : 1);
}

void InfoRowsGrid::placeRows(int columns)
{
    // Most resizes keep the column count and need no new layout.
    if (columns == _columns)
        return;
    _columns = columns;
    for (QWidget *row : std::as_const(_rows))
        _grid->removeWidget(row);
    for (qsizetype index = 0; index < _rows.size(); ++index)
        _grid->addWidget(_rows.at(index), int(index / columns), int(index % columns));
    // Both columns are set, so the second gives up its stretch when it empties.
    for (int column = 0; column < 2; ++column)
        _grid->setColumnStretch(column, column < columns ? 1 : 0);
}
