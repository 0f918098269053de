#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui {
struct Theme;
}
class VirtualTableBody;

/// One column of a virtual table: a fixed width, or a share of the width left by the fixed ones.
/// A share is never narrower than the column's `least` while the width left holds every
/// flexible column's least; below that they share it in proportion to their least widths. A
/// column with a `dropOrder` gives way, the lowest first, while the row cannot hold every column
/// kept at its width or least: it is then 0 wide and shows nothing.
struct VirtualTableColumn {
    QWidget *header = nullptr;
    std::optional<int> width;
    int flex = 1;
    int least = 0;
    int dropOrder = 0;
};

/// A cell's one line of plain text that the row paints itself instead of holding a widget for
/// it: cut with an ellipsis where its column is narrower (the whole text is then its tooltip),
/// and read whole by assistive tools.
struct VirtualTableText {
    /// The colour of the text on the theme in force: the body's, the muted one, the primary, or
    /// `accent` as text can show it.
    enum class Tone { body, muted, primary, accent };

    QString text;
    bool semiBold = false;
    Tone tone = Tone::body;
    QColor accent;
    Qt::Alignment alignment = Qt::AlignLeft;
};

/// One cell of a data row: a widget (for a control, or what a text cannot show), or else a text
/// the row paints.
struct VirtualTableCell {
    QWidget *widget = nullptr;
    VirtualTableText text;
};

struct VirtualTableOptions {
    QList<VirtualTableColumn> columns;
    int rowCount = 0;
    /// The cells of a row, one per column in column order; asked only when the row comes into view.
    std::function<QList<QWidget *>(int row)> cellsBuilder;
    /// In place of `cellsBuilder`: cells of which some are painted texts.
    std::function<QList<VirtualTableCell>(int row)> paintedCellsBuilder;
    std::function<void(int row)> onRowTap;
    std::function<void(int row, const QPoint &globalPosition)> onRowContextMenu;
    std::function<bool(int row)> isRowSelected;
};

/// The width of a column that shows each of `texts` whole on one line in the table's text of
/// `weight`, beside `besides` pixels of the cell's other content.
[[nodiscard]] int virtualTableColumnFitting(
    const QStringList &texts, QFont::Weight weight = QFont::Normal, int besides = 0);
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
