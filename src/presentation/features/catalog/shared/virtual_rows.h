#pragma once

#include <QAbstractScrollArea>

#include <functional>
#include <map>
#include <vector>

/// A scrolling column of rows divided by thin lines that builds only the rows in view and a
/// margin around them, so that a price list of thousands of rows costs what a screenful costs.
/// A row is measured when it is built; the others count an assumed height until then.
class VirtualRows : public QAbstractScrollArea {
    Q_OBJECT
public:
    /// The widget of a row, asked when the row comes near the view; the list owns it.
    using RowBuilder = std::function<QWidget *(int row)>;

    VirtualRows(RowBuilder build, int assumedRowHeight, QWidget *parent = nullptr);

    /// `count` rows from now on, those near the view built again where the view is.
    void setRowCount(int count);
    /// Free room under the last row.
    void setSpaceBelow(int height);
    [[nodiscard]] int rowCount() const { return int(_heights.size()); }
    /// The widget of a row built now, or null.
    [[nodiscard]] QWidget *rowWidget(int row) const;

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void dropBuilt();
    void updateOffsets();
    void updateRows();
    QWidget *buildRow(int row);
    [[nodiscard]] int rowAt(int y) const;
    [[nodiscard]] int dividerThickness() const;

    RowBuilder _build;
    int _assumedHeight;
    int _spaceBelow = 0;
    std::vector<int> _heights;
    std::vector<int> _offsets; // the top of each row, and the end of the last one
    std::map<int, QWidget *> _built;
    int _builtWidth = -1;
};
