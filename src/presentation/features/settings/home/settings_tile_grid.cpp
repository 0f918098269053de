#include "presentation/features/settings/home/settings_tile_grid.h"

#include "presentation/features/settings/home/settings_catalogue.h"

#include "ui/theme.h"

#include <QGridLayout>
#include <QResizeEvent>

#include <algorithm>

SettingsTileGrid::SettingsTileGrid(QList<QWidget *> tiles, QWidget *parent)
    : QWidget(parent)
    , _tiles(std::move(tiles))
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
    for (qsizetype start = 0; start < _tiles.size(); start += columns) {
        int row = 0;
        for (qsizetype index = start; index < std::min(_tiles.size(), start + columns); ++index)
            row = std::max(row, _tiles[index]->sizeHint().height());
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
    for (int column = 0; column < 5; ++column)
        _grid->setColumnStretch(column, column < columns ? 1 : 0);
    for (qsizetype index = 0; index < _tiles.size(); ++index)
        _grid->addWidget(_tiles[index], int(index / columns), int(index % columns));
}
