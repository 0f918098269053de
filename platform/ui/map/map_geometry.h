#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>

namespace ui {

/// A place on the earth in degrees.
struct GeoPoint {
    double latitude = 0;
    double longitude = 0;
    bool operator==(const GeoPoint &) const = default;
};

/// One 256-pixel tile of the web-mercator tile scheme.
struct TileId {
    int z = 0;
    int x = 0;
    int y = 0;
    bool operator==(const TileId &) const = default;
};

/// Spherical web-mercator (EPSG:3857) arithmetic on 256-pixel tiles.
namespace mapmath {

inline constexpr int kTileSize = 256;
inline constexpr double kMinZoom = 3;
inline constexpr double kMaxZoom = 18;
/// Latitudes beyond this have no place on a square mercator world.
inline constexpr double kMaxLatitude = 85.05112878;

[[nodiscard]] double clampZoom(double zoom, double maxZoom = kMaxZoom);
/// The point's position in pixels on the whole world drawn at `zoom`.
[[nodiscard]] QPointF worldPixel(const GeoPoint &point, double zoom);
/// The inverse of `worldPixel`.
[[nodiscard]] GeoPoint geoPoint(const QPointF &worldPixel, double zoom);
/// The tile holding the point at integer zoom `z`.
[[nodiscard]] TileId tileAt(const GeoPoint &point, int z);
/// Ground metres one pixel spans at this latitude and zoom.
[[nodiscard]] double metresPerPixel(double latitude, double zoom);
/// The integer zoom whose tiles a view at `zoom` draws.
[[nodiscard]] int tileZoom(double zoom);
/// A tile and the box it fills in a view.
struct PlacedTile {
    TileId tile;
    QRectF box;
};

/// The tiles a view of `size` centred on `center` draws, row by row; columns wrap around the
/// world, rows beyond the poles are left out.
[[nodiscard]] QList<PlacedTile> tilesCovering(
    const GeoPoint &center, double zoom, const QSize &size);

} // namespace mapmath
} // namespace ui
