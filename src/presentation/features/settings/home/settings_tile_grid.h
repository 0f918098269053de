#pragma once

#include <QList>
#include <QWidget>

class QGridLayout;

/// Tiles in as many equal columns as the width allows, flowing left to right in list order.
class SettingsTileGrid : public QWidget {
    Q_OBJECT
public:
    explicit SettingsTileGrid(QList<QWidget *> tiles, QWidget *parent = nullptr);

    [[nodiscard]] int columns() const { return _columns; }
    /// Shows only `shown` (tiles of the grid, in the grid's order) and hides the others.
    void showOnly(const QList<QWidget *> &shown);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place(int columns);

    QList<QWidget *> _tiles;
    QList<QWidget *> _shown;
    QGridLayout *_grid;
    int _columns = 0;
};
