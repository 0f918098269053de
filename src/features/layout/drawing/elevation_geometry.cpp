/*
 * Fits one wall into a canvas and turns wall inches into canvas pixels. The constructor settles a
 * single scale and floor-line origin, and `rect` and `hit` go through `at`, so picking matches
 * what is drawn.
 */
#include "features/layout/drawing/elevation_geometry.h"

#include <algorithm>

namespace layout {
namespace {

constexpr double kSideMargins = 56;
constexpr double kTopMargin = 24;
constexpr double kFloorMargin = 64;
constexpr double kBandHeightIn = 96;
constexpr double kHitSlop = 2;

} // namespace

ElevationGeometry::ElevationGeometry(LayoutWall wall, QSizeF canvas)
    : _wall(std::move(wall))
{
    // The smaller ratio wins so that both length and height fit: a 100 in wall on an 856 x 472
    // canvas gives min(8, 4) = 4 px per inch.
    _scale = std::min((canvas.width() - kSideMargins) / _wall.lengthIn,
        (canvas.height() - kTopMargin - kFloorMargin) / kBandHeightIn);
    _origin
        = QPointF((canvas.width() - _wall.lengthIn * _scale) / 2, canvas.height() - kFloorMargin);
}

QPointF ElevationGeometry::at(double x, double y) const
{
    // Canvas y grows downwards, hence the minus.
    return _origin + QPointF(x * _scale, -y * _scale);
}

QRectF ElevationGeometry::rect(const BoxPlacement &box) const
{
    return QRectF(at(box.xIn, box.bottomIn), at(box.rightIn(), box.topIn())).normalized();
}

std::optional<BoxPlacement> ElevationGeometry::hit(
    const QList<BoxPlacement> &boxes, QPointF point) const
{
    for (const BoxPlacement &box : boxes) {
        if (box.wallId != _wall.id)
            continue;
        const QRectF r = rect(box);
        if (point.x() >= r.left() - kHitSlop && point.x() < r.right() + kHitSlop
            && point.y() >= r.top() - kHitSlop && point.y() < r.bottom() + kHitSlop)
            return box;
    }
    return std::nullopt;
}

} // namespace layout
