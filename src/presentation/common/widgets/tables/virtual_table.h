#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui {
struct Theme;
}
class VirtualTableBody;

/// One column of a virtual table: a fixed width, or a share of the width left by the fixed ones.
struct VirtualTableColumn {
    QWidget *header = nullptr;
    std::optional<int> width;
    int flex = 1;
};

struct VirtualTableOptions {
    QList<VirtualTableColumn> columns;
    int rowCount = 0;
    /// The cells of a row, one per column in column order; asked only when the row comes into view.
    std::function<QList<QWidget *>(int row)> cellsBuilder;
    std::function<void(int row)> onRowTap;
    std::function<void(int row, const QPoint &globalPosition)> onRowContextMenu;
    std::function<bool(int row)> isRowSelected;
};

/// The widths of the columns across a row of this width.
[[nodiscard]] QList<int> virtualTableColumnWidths(
    const QList<VirtualTableColumn> &columns, int width);
/// The background of a data row: the selection colour, the shade of odd rows, or none.
[[nodiscard]] QColor virtualTableRowColor(int row, bool selected, const ui::Theme &theme);
/// The colour of the table's border and dividers.
[[nodiscard]] QColor virtualTableBorderColor(const ui::Theme &theme);

/// The radius of the table's corners.
[[nodiscard]] qreal virtualTableCornerRadius();

/// A table that builds only the rows in view, for lists of thousands of records.
class VirtualTable : public QWidget {
    Q_OBJECT
public:
    explicit VirtualTable(VirtualTableOptions options, QWidget *parent = nullptr);

    /// Builds the rows in view again, after the records or the selection changed.
    void refresh(int rowCount);
    /// Rows added after the last: the rows built and the heights measured stay as they are.
    void grow(int rowCount);
    /// The rows built now, in order.
    [[nodiscard]] QList<int> builtRows() const;
    /// The row widget of a built row, or null.
    [[nodiscard]] QWidget *rowWidget(int row) const;
    [[nodiscard]] VirtualTableBody *body() const { return _body; }

private:
    VirtualTableOptions _options;
    QWidget *_frame;
    VirtualTableBody *_body;
};
