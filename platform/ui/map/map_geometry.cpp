/*
 * Converts between degrees, pixels on a square mercator world and tile numbers. That world is 256
 * pixels wide at zoom 0 and doubles with each zoom step, x growing eastwards and y southwards.
 * Tile lookup and view covering both go through worldPixel, so tiles line up with points placed by
 * it. No state is kept between calls.
 */
#include "ui/map/map_geometry.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace ui::mapmath {

namespace {

// The equator's length divided by the width of the world at zoom 0.
constexpr double kEquatorMetresPerPixel = 40075016.685578488 / kTileSize;

double worldSize(double zoom)
{
    return kTileSize * std::exp2(zoom);
}

} // namespace

double clampZoom(double zoom, double maxZoom)
{
    // std::clamp needs its bounds in order, so the upper one is held at or above kMinZoom: a
    // maxZoom of 2 yields 3.
    return std::clamp(zoom, kMinZoom, std::max(kMinZoom, maxZoom));
}

QPointF worldPixel(const GeoPoint &point, double zoom)
{
    const double size = worldSize(zoom);
    const double latitude
        = qDegreesToRadians(std::clamp(point.latitude, -kMaxLatitude, kMaxLatitude));
    const double x = (point.longitude + 180.0) / 360.0 * size;
    const double y = (1.0 - std::asinh(std::tan(latitude)) / M_PI) / 2.0 * size;
    return { x, y };
}

GeoPoint geoPoint(const QPointF &pixel, double zoom)
{
    const double size = worldSize(zoom);
    const double longitude = pixel.x() / size * 360.0 - 180.0;
    const double latitude
        = qRadiansToDegrees(std::atan(std::sinh(M_PI * (1.0 - 2.0 * pixel.y() / size))));
    return { latitude, longitude };
}

TileId tileAt(const GeoPoint &point, int z)
{
    const QPointF pixel = worldPixel(point, z);
    const int count = 1 << z;
    // The eastern edge falls one past the last tile: longitude 180 at zoom 3 is pixel 2048, column
    // 8, held to 7.
    const int x = std::clamp(int(std::floor(pixel.x() / kTileSize)), 0, count - 1);
    const int y = std::clamp(int(std::floor(pixel.y() / kTileSize)), 0, count - 1);
    return { z, x, y };
}

double metresPerPixel(double latitude, double zoom)
{
    return kEquatorMetresPerPixel * std::cos(qDegreesToRadians(latitude)) / std::exp2(zoom);
}

int tileZoom(double zoom)
{
    return int(std::lround(zoom));
}

QList<PlacedTile> tilesCovering(const GeoPoint &center, double zoom, const QSize &size)
{
    const int z = tileZoom(zoom);
    // Tiles come at whole zooms and are stretched to fit: zoom 4.5 takes those of zoom 5 at scale
    // 0.71, about 181 pixels a side.
    const double scale = std::exp2(zoom - z);
    const QPointF middle = worldPixel(center, z);
    const double halfWidth = size.width() / 2.0 / scale;
    const double halfHeight = size.height() / 2.0 / scale;
    const int count = 1 << z;
    const int firstColumn = int(std::floor((middle.x() - halfWidth) / kTileSize));
    // A view ending exactly on a tile border leaves out the tile beyond: pixel 512 gives column 1.
    const int lastColumn = int(std::ceil((middle.x() + halfWidth) / kTileSize)) - 1;
    const int firstRow = std::max(0, int(std::floor((middle.y() - halfHeight) / kTileSize)));
    const int lastRow
        = std::min(count - 1, int(std::ceil((middle.y() + halfHeight) / kTileSize)) - 1);
    const double side = kTileSize * scale;
    const QPointF origin(
        size.width() / 2.0 - middle.x() * scale, size.height() / 2.0 - middle.y() * scale);
    QList<PlacedTile> tiles;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // The tile number wraps but the box keeps the unwrapped column: of 8 columns, -1 shows
            // tile 7, drawn left of column 0.
            const TileId tile { z, ((column % count) + count) % count, row };
            tiles.append(
                { tile, QRectF(origin.x() + column * side, origin.y() + row * side, side, side) });
        }
    }
    return tiles;
}

} // namespace ui::mapmath
