#pragma once

#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/layout_document.h"

#include <QList>
#include <QString>

#include <optional>

namespace layout {

// A rectangle on a box's front: across from its left end as seen from the room, and height.
struct FaceRect {
    double s0 = 0;
    double s1 = 0;
    double y0 = 0;
    double y1 = 0;

    friend bool operator==(const FaceRect &, const FaceRect &) = default;
};

// One door or drawer front of a cabinet in 3D: the front inside its reveals, its inset panel
// and its handle or pull.
struct CabinetFront {
    QString kind {};
    FaceRect front {};
    std::optional<FaceRect> panel {};
    std::optional<FaceRect> handle {};
};

QList<CabinetFront> cabinetFronts(const BoxPlacement &placement, const std::optional<BoxSpec> &spec,
    double bottomIn, double topIn);

} // namespace layout
