#pragma once

#include "presentation/common/widgets/tables/virtual_table.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

/// A header or data row of a virtual table: the cells at the column widths, with their padding.
/// A cell is a widget, or a text the row paints itself.
class VirtualTableRow : public QWidget {
    Q_OBJECT
public:
    VirtualTableRow(QList<QWidget *> cells, QList<int> widths, QWidget *parent = nullptr);
    VirtualTableRow(QList<VirtualTableCell> cells, QList<int> widths, QWidget *parent = nullptr);
    ~VirtualTableRow() override;

    /// The room a cell has in a column of `columnWidth`, its padding taken off.
    [[nodiscard]] static int innerWidth(int columnWidth);
    /// The padding a cell keeps on its two sides together.
    [[nodiscard]] static int cellPadding();
    /// The height the row needs at its column widths, at least the minimum row height.
    [[nodiscard]] int neededHeight() const;
    void setWidths(QList<int> widths);
    void setBackground(const QColor &color);
    void setOnTap(std::function<void()> onTap);

    [[nodiscard]] int cellCount() const { return int(_cells.size()); }
    /// The widget of the cell in `column`; null for a painted text.
    [[nodiscard]] QWidget *cellWidget(int column) const;
    /// Whether the cell in `column` is a painted text.
    [[nodiscard]] bool paintsCell(int column) const;
    /// A painted cell's whole text, and the text as painted at its width (cut with an ellipsis
    /// where it does not fit); empty for a widget's cell.
    [[nodiscard]] QString cellText(int column) const;
    [[nodiscard]] QString shownCellText(int column) const;
    /// Where the cell's text is painted, in the row's coordinates.
    [[nodiscard]] QRect cellRect(int column) const;
    /// The column at `point`, in the row's coordinates; -1 outside the row's cells.
    [[nodiscard]] int columnAt(QPoint point) const;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct PaintedText;

    void placeCells();
    [[nodiscard]] QFont textFont(const PaintedText &text) const;
    [[nodiscard]] int textHeight(const PaintedText &text) const;

    QList<QWidget *> _cells; // null where the row paints the cell's text
    std::vector<std::unique_ptr<PaintedText>> _texts; // one per column, null for a widget
    QList<int> _widths;
    QColor _background;
    std::function<void()> _onTap;
};
