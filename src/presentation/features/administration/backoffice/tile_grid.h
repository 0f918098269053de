#pragma once

#include <QList>
#include <QWidget>

#include <functional>

/// How a grid of equal tiles is laid at a width: its columns and each tile's width to height.
struct TileGridShape {
    int columns = 1;
    qreal ratio = 1;
};

/// Equal tiles in rows, each as tall as its width divided by the shape's ratio, with a gap
/// between tiles both ways; it grows to its rows and does not scroll.
class TileGrid : public QWidget {
    Q_OBJECT
public:
    using Shape = std::function<TileGridShape(int width)>;

    TileGrid(Shape shape, int gap, QWidget *parent = nullptr);

    /// The grid takes the tiles, replacing those it held.
    void setTiles(const QList<QWidget *> &tiles);
    [[nodiscard]] const QList<QWidget *> &tiles() const { return _tiles; }
    [[nodiscard]] TileGridShape shapeNow() const { return _shape(width()); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeTiles();
    [[nodiscard]] int tileWidth(int width, const TileGridShape &shape) const;

    Shape _shape;
    int _gap;
    QList<QWidget *> _tiles;
};
