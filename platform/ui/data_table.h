#pragma once

#include <QSet>
#include <QTableView>

class QSortFilterProxyModel;

namespace ui {

/// A table of records: themed heading and rows, whole-row selection, and sorting by a click
/// on the heading of the columns marked sortable.
class DataTable : public QTableView {
    Q_OBJECT
public:
    explicit DataTable(QWidget *parent = nullptr);

    /// Shows the model through a sorting layer; the table does not own the model.
    void setSourceModel(QAbstractItemModel *model);
    [[nodiscard]] QSortFilterProxyModel *proxy() const { return _proxy; }
    /// Columns that sort when their heading is clicked; the others ignore the click.
    void setSortableColumns(const QSet<int> &columns);
    /// The source row shown at a table row.
    [[nodiscard]] int sourceRow(int row) const;

protected:
    bool event(QEvent *event) override;

private:
    void applyMetrics();

    QSortFilterProxyModel *_proxy;
    QSet<int> _sortable;
    int _sortColumn = -1;
    Qt::SortOrder _sortOrder = Qt::AscendingOrder;
};

} // namespace ui
