/*
 * Builds one fixed kitchen as a layout document, together with the box specs for drawing it. Each
 * placement names its catalogue box by the id B or W, and the spec table is keyed by the same two
 * ids, so the two functions have to change together. One running counter numbers the boxes and
 * also decides when the filling ends.
 */
#pragma once

// The kitchen the drawing benchmarks draw: 4 walls (the first with a window), an island and 80
// boxes, base and wall cabinets along the walls and base cabinets along the island's work side.

#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/layout_document.h"

#include <QHash>

namespace layout {

inline LayoutDocument eightyBoxKitchen()
{
    using namespace Qt::StringLiterals;
    const auto cabinet
        = [](const QString &id, const QString &wall, double x, double width, bool upper) {
              return BoxPlacement { .id = id,
                  .wallId = wall,
                  .catalogItemId = upper ? u"W"_s : u"B"_s,
                  .kind = upper ? u"wall"_s : u"base"_s,
                  .xIn = x,
                  .bottomIn = upper ? 54.0 : 0.0,
                  .widthIn = width,
                  .heightIn = upper ? 30.0 : 34.5,
                  .depthIn = upper ? 12.0 : 24.0,
                  .hinge = u"L"_s };
          };
    LayoutDocument::Fields fields;
    const double lengths[] = { 216, 168, 216, 168 };
    for (int i = 0; i < 4; ++i)
        fields.walls.append({ .id = u"w"_s + QString::number(i), .lengthIn = lengths[i] });
    fields.walls[0].openings.append({ .id = u"win"_s,
        .type = u"window"_s,
        .offsetIn = 90,
        .widthIn = 36,
        .heightIn = 36,
        .sillIn = 42 });
    fields.runs.append(FreestandingRun::island(u"isl"_s, 96, 12, 60, 70));
    // The walls take 18 + 16 + 20 + 16 = 70 boxes, so the island gets the last ten. A change to a
    // wall, the window or the box width shifts that split.
    int made = 0;
    for (int wall = 0; wall < 4 && made < 80; ++wall) {
        for (const bool upper : { false, true }) {
            // Leaves the last 24 inches of each wall free: a wall of 216 takes ten boxes, the last
            // at 162, and one of 168 takes eight.
            for (double x = 0; x + 18 <= lengths[wall] - 24 && made < 72; x += 18) {
                // Wall cabinets skip the window, which spans 90 to 126. The box at 72 ends exactly
                // at 90 and stays; those at 90 and 108 are left out.
                if (upper && wall == 0 && x + 18 > 90 && x < 126)
                    continue;
                fields.placements.append(cabinet(u"b"_s + QString::number(made++),
                    u"w"_s + QString::number(wall), x, 18, upper));
            }
        }
    }
    for (double x = 0; made < 80; x += 12)
        fields.placements.append(
            cabinet(u"b"_s + QString::number(made++), u"isl:work"_s, x, 12, false));
    return LayoutDocument(std::move(fields));
}

// The kitchen's two catalogue boxes.
inline QHash<QString, BoxSpec> eightyBoxKitchenSpecs()
{
    using namespace Qt::StringLiterals;
    return { { u"B"_s, BoxSpec { .sku = u"B18"_s } }, { u"W"_s, BoxSpec { .sku = u"W1830"_s } } };
}

} // namespace layout
