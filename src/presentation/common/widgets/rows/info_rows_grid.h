#pragma once

#include <QList>
#include <QWidget>

class QGridLayout;

/// Label and value rows in one column, or two per line (24 apart, 8 between lines) once the
/// grid is at least 600 wide.
class InfoRowsGrid : public QWidget {
    Q_OBJECT
public:
    explicit InfoRowsGrid(QList<QWidget *> rows, QWidget *parent = nullptr);

    /// The columns the rows stand in now.
    [[nodiscard]] int columns() const { return _columns; }
    /// As narrow as one column of rows, so that two side by side never keep the grid wide
    /// enough to stay two.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeRows(int columns);

    QGridLayout *_grid;
    QList<QWidget *> _rows;
    int _columns = 0;
};
