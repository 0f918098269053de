#pragma once

#include <QList>
#include <QWidget>

#include <functional>

/// A header or data row of a virtual table: the cells at the column widths, with their padding.
class VirtualTableRow : public QWidget {
    Q_OBJECT
public:
    VirtualTableRow(QList<QWidget *> cells, QList<int> widths, QWidget *parent = nullptr);

    /// The room a cell has in a column of `columnWidth`, its padding taken off.
    [[nodiscard]] static int innerWidth(int columnWidth);
    /// The height the row needs at its column widths, at least the minimum row height.
    [[nodiscard]] int neededHeight() const;
    void setWidths(QList<int> widths);
    void setBackground(const QColor &color);
    void setOnTap(std::function<void()> onTap);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void placeCells();

    QList<QWidget *> _cells;
    QList<int> _widths;
    QColor _background;
    std::function<void()> _onTap;
};
