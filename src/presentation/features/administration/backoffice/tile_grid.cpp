/*
 * Lays equal tiles out by asking the shape function for columns and ratio at the current width.
 * heightForWidth and placeTiles must keep the same rounding, or the reported height would not fit
 * the placed rows.
 */
#include "presentation/features/administration/backoffice/tile_grid.h"

#include <QResizeEvent>

#include <cmath>

TileGrid::TileGrid(Shape shape, int gap, QWidget *parent)
    : QWidget(parent)
    , _shape(std::move(shape))
    , _gap(gap)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TileGrid::setTiles(const QList<QWidget *> &tiles)
{
    // The held tiles are deleted first, so the new list must not contain any of them.
    qDeleteAll(_tiles);
    _tiles = tiles;
    for (QWidget *tile : _tiles) {
        tile->setParent(this);
        // setParent hides a widget, so each tile is shown again.
        tile->show();
    }
    placeTiles();
    updateGeometry();
}

int TileGrid::tileWidth(int width, const TileGridShape &shape) const
{
    const int columns = std::max(1, shape.columns);
    // Width 1000, gap 12 and three columns give (1000 - 24) / 3 = 325.
    return std::max(0, (width - _gap * (columns - 1)) / columns);
}

int TileGrid::heightForWidth(int width) const
{
    const TileGridShape shape = _shape(width);
    const int columns = std::max(1, shape.columns);
    // Rounds up: five tiles in three columns make two rows.
    const auto rows = (_tiles.size() + columns - 1) / columns;
    if (rows == 0)
        return 0;
    const int tileHeight = int(std::lround(tileWidth(width, shape) / shape.ratio));
    return int(rows) * tileHeight + int(rows - 1) * _gap;
}

QSize TileGrid::sizeHint() const
{
    const int width = this->width() > 0 ? this->width() : QWidget::sizeHint().width();
    return { width, heightForWidth(width) };
}

QSize TileGrid::minimumSizeHint() const
{
    return { 0, 0 };
}

void TileGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeTiles();
    // Height depends only on width, so a change of height alone needs no new layout.
    if (event->oldSize().width() != event->size().width())
        updateGeometry();
}

void TileGrid::placeTiles()
{
    const TileGridShape shape = _shape(width());
    const int columns = std::max(1, shape.columns);
    const int tile = tileWidth(width(), shape);
    const int tileHeight = int(std::lround(tile / shape.ratio));
    for (qsizetype index = 0; index < _tiles.size(); ++index) {
        const int row = int(index / columns);
        const int column = int(index % columns);
        _tiles[index]->setGeometry(
            column * (tile + _gap), row * (tileHeight + _gap), tile, tileHeight);
    }
}
