/*
 * Shows a model as a table of whole selectable rows that the user can sort by clicking chosen
 * column headings. A sorting proxy stands between the view and the caller's model, so the view's
 * row numbers are proxy rows and go through sourceRow() before they are used on the source. Row
 * and heading heights come from the theme and are applied again when the style or palette changes.
 */
#include "ui/data_table.h"

#include "ui/theme.h"

#include <QEvent>
#include <QHeaderView>
#include <QSortFilterProxyModel>

namespace ui {

DataTable::DataTable(QWidget *parent)
    : QTableView(parent)
    , _proxy(new QSortFilterProxyModel(this))
{
    _proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    _proxy->setSortRole(Qt::DisplayRole);
    setModel(_proxy);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setShowGrid(false);
    setMouseTracking(true);
    setAlternatingRowColors(false);
    setWordWrap(false);
    // Hidden, yet it still governs the row heights that applyMetrics() sets.
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (!_sortable.contains(column))
            return;
        // Must run before _sortColumn is updated, since it compares against the previous column.
        // Repeated clicks on one column go ascending, descending, ascending; moving to another
        // column starts at ascending.
        _sortOrder = column == _sortColumn && _sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                               : Qt::AscendingOrder;
        _sortColumn = column;
        horizontalHeader()->setSortIndicatorShown(true);
        horizontalHeader()->setSortIndicator(column, _sortOrder);
        _proxy->sort(column, _sortOrder);
    });
    applyMetrics();
}

void DataTable::setSourceModel(QAbstractItemModel *model)
{
    // The proxy does not take ownership, so the caller keeps the model alive. Columns are fitted
    // just once here, not as rows arrive later.
    _proxy->setSourceModel(model);
    resizeColumnsToContents();
}

void DataTable::setSortableColumns(const QSet<int> &columns)
{
    _sortable = columns;
}

int DataTable::sourceRow(int row) const
{
    // A row outside the table gives an invalid index, and so -1.
    return _proxy->mapToSource(_proxy->index(row, 0)).row();
}

void DataTable::applyMetrics()
{
    const DataTableTheme &d = theme().components.dataTable;
    verticalHeader()->setDefaultSectionSize(d.rowHeight);
    verticalHeader()->setMinimumSectionSize(d.rowHeight);
    horizontalHeader()->setFixedHeight(d.headingHeight);
}

bool DataTable::event(QEvent *event)
{
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        applyMetrics();
    return QTableView::event(event);
}

} // namespace ui
