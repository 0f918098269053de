/*
 * Lays tiles out in a grid whose column count follows the width, and reports the height the
 * wrapped rows need. A resize that changes the column count, or a change of the visible tiles,
 * leads to place(), which puts _shown into the cells again; _tiles keeps the full set, so hidden
 * tiles can come back.
 */
#include "presentation/features/settings/home/settings_tile_grid.h"

#include "presentation/features/settings/home/settings_catalogue.h"

#include "ui/theme.h"

#include <QGridLayout>
#include <QResizeEvent>

#include <algorithm>

SettingsTileGrid::SettingsTileGrid(QList<QWidget *> tiles, QWidget *parent)
    : QWidget(parent)
    , _tiles(std::move(tiles))
    , _shown(_tiles)
    , _grid(new QGridLayout(this))
{
    _grid->setContentsMargins({});
    _grid->setHorizontalSpacing(ui::theme().spacing.sm);
    _grid->setVerticalSpacing(0);
    for (QWidget *tile : std::as_const(_tiles))
        tile->setParent(this);
    place(1);
}

int SettingsTileGrid::heightForWidth(int width) const
{
    const int columns = tileColumns(width);
    int height = 0;
    // Each row is as high as its tallest tile: heights 40, 60 and 50 in two columns give 60 + 50 =
    // 110. The sum has no gaps because the grid's vertical spacing is 0.
    for (qsizetype start = 0; start < _shown.size(); start += columns) {
        int row = 0;
        for (qsizetype index = start; index < std::min(_shown.size(), start + columns); ++index)
            row = std::max(row, _shown[index]->sizeHint().height());
        height += row;
    }
    return height;
}

void SettingsTileGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int columns = tileColumns(event->size().width());
    if (columns != _columns)
        place(columns);
}

void SettingsTileGrid::place(int columns)
{
    _columns = columns;
    for (QWidget *tile : std::as_const(_tiles))
        _grid->removeWidget(tile);
    // Columns beyond the new count lose their stretch; otherwise going from 3 columns to 2 would
    // leave an empty third one taking its share.
    for (int column = 0; column < 5; ++column)
        _grid->setColumnStretch(column, column < columns ? 1 : 0);
    for (qsizetype index = 0; index < _shown.size(); ++index)
        _grid->addWidget(_shown[index], int(index / columns), int(index % columns));
}

void SettingsTileGrid::showOnly(const QList<QWidget *> &shown)
{
    if (shown == _shown)
        return;
    _shown = shown;
    for (QWidget *tile : std::as_const(_tiles))
        tile->setVisible(_shown.contains(tile));
    place(std::max(_columns, 1));
    updateGeometry();
}
