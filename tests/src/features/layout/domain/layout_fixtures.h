/*
 * Builds layout records with ordinary cabinet sizes for the domain tests, and reduces lists of
 * boxes or violations to strings that can be compared with a short literal. The functions are
 * inline so that several test sources can include the header without duplicate definitions.
 */
#pragma once

#include "features/layout/domain/layout_document.h"
#include "features/layout/domain/wall_layout_engine.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace layout::testing_support {

inline LayoutWall wallOf(const QString &id, double length, QList<WallOpening> openings = {})
{
    return LayoutWall { .id = id, .lengthIn = length, .openings = std::move(openings) };
}

// A 24-in-deep base box unless changed afterwards.
inline BoxPlacement baseBox(const QString &id, const QString &wallId, double x, double width = 24)
{
    return BoxPlacement { .id = id,
        .wallId = wallId,
        .catalogItemId = QStringLiteral("item-") + id,
        .kind = QStringLiteral("base"),
        .xIn = x,
        .bottomIn = 0,
        .widthIn = width,
        .heightIn = 34.5,
        .depthIn = 24.0 };
}

inline BoxPlacement wallBox(const QString &id, const QString &wallId, double x, double width = 24)
{
    // Starts from the base box and overwrites what differs, so the item id follows the same
    // pattern. The result spans 54 to 84 in above the floor.
    BoxPlacement box = baseBox(id, wallId, x, width);
    box.kind = QStringLiteral("wall");
    box.bottomIn = 54;
    box.heightIn = 30;
    box.depthIn = 12.0;
    return box;
}

inline BoxPlacement with(BoxPlacement box, const std::function<void(BoxPlacement &)> &change)
{
    // The parameter is a copy, so the change leaves the caller's box as it was.
    change(box);
    return box;
}

inline QStringList textsOf(const QList<LayoutViolation> &violations)
{
    QStringList texts;
    for (const LayoutViolation &violation : violations)
        texts.append(violation.text());
    return texts;
}

inline QStringList idsOf(const QList<BoxPlacement> &boxes)
{
    QStringList ids;
    for (const BoxPlacement &box : boxes)
        ids.append(box.id);
    return ids;
}

} // namespace layout::testing_support
