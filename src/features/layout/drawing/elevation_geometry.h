#pragma once

#include "features/layout/domain/layout_document.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace layout {

// One wall (or run side) seen from the room, as a band 96 in high over the floor line.
class ElevationGeometry {
public:
    ElevationGeometry(LayoutWall wall, QSizeF canvas);

    [[nodiscard]] const LayoutWall &wall() const { return _wall; }
    [[nodiscard]] double scale() const { return _scale; }
    [[nodiscard]] QPointF origin() const { return _origin; }

    // The canvas point x inches along the wall and y inches above the floor.
    [[nodiscard]] QPointF at(double x, double y) const;
    [[nodiscard]] QRectF rect(const BoxPlacement &box) const;
    // The first box of the list on this wall whose rectangle, grown by 2 px, holds the point.
    [[nodiscard]] std::optional<BoxPlacement> hit(
        const QList<BoxPlacement> &boxes, QPointF point) const;

private:
    LayoutWall _wall;
    double _scale = 1;
    QPointF _origin;
};

} // namespace layout
