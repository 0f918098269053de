#pragma once

#include "../domain/layout_fixtures.h"
#include "features/layout/domain/box_fronts.h"

#include <QHash>

namespace layout::testing_support {

// Three kitchens the shop files are drawn from, with the box specs by catalog item id.
struct Kitchen {
    LayoutDocument doc;
    QHash<QString, BoxSpec> specs;
};

inline QHash<QString, BoxSpec> specsOf(const QList<BoxPlacement> &boxes)
{
    QHash<QString, BoxSpec> specs;
    for (const BoxPlacement &box : boxes) {
        if (!box.appliance)
            specs.insert(box.catalogItemId, BoxSpec { .sku = box.id.toUpper() });
    }
    return specs;
}

// Two walls in an L, a window over the sink and a door; bases, wall boxes, a range and a tall
// refrigerator.
inline Kitchen lKitchen()
{
    const WallOpening window { .id = u"win"_qs,
        .type = u"window"_qs,
        .offsetIn = 30,
        .widthIn = 36,
        .heightIn = 40,
        .sillIn = 42 };
    const WallOpening door {
        .id = u"door"_qs, .type = u"door"_qs, .offsetIn = 84, .widthIn = 32, .heightIn = 80
    };
    const QList<BoxPlacement> boxes { baseBox(u"b24"_qs, u"a"_qs, 0),
        baseBox(u"sb36"_qs, u"a"_qs, 24, 36),
        BoxPlacement::makeAppliance(u"range"_qs, u"range"_qs, u"a"_qs, 60, 0, 30, 36, 25),
        baseBox(u"b30"_qs, u"a"_qs, 90, 30), wallBox(u"w24"_qs, u"a"_qs, 0),
        wallBox(u"w30"_qs, u"a"_qs, 90, 30), baseBox(u"b18"_qs, u"b"_qs, 24, 18),
        BoxPlacement::makeAppliance(u"refrigerator"_qs, u"fridge"_qs, u"b"_qs, 48, 0, 36, 84, 30) };
    return { LayoutDocument(LayoutDocument::Fields {
                 .walls = { wallOf(u"a"_qs, 120, { window }), wallOf(u"b"_qs, 120, { door }) },
                 .placements = boxes }),
        specsOf(boxes) };
}

// One wall and an island with bases on its kitchen side.
inline Kitchen islandShopKitchen()
{
    const QList<BoxPlacement> boxes { baseBox(u"b36"_qs, u"a"_qs, 0, 36),
        baseBox(u"i1"_qs, u"k:work"_qs, 0, 36), baseBox(u"i2"_qs, u"k:work"_qs, 36, 36) };
    return { LayoutDocument(LayoutDocument::Fields { .walls = { wallOf(u"a"_qs, 144) },
                 .placements = boxes,
                 .runs = { FreestandingRun::island(u"k"_qs, 72, 12, 36, 80) } }),
        specsOf(boxes) };
}

// A bath: a vanity, a toilet and a shower on one wall, a tub on the next.
inline Kitchen bathroom()
{
    const QList<BoxPlacement> boxes { with(baseBox(u"v30"_qs, u"a"_qs, 0, 30),
                                          [](BoxPlacement &box) { box.kind = u"vanity"_qs; }),
        BoxPlacement::makeAppliance(u"toilet"_qs, u"wc"_qs, u"a"_qs, 36, 0, 20, 30, 28),
        BoxPlacement::makeAppliance(u"shower"_qs, u"sh"_qs, u"a"_qs, 60, 0, 36, 80, 36),
        BoxPlacement::makeAppliance(u"bathtub"_qs, u"tub"_qs, u"b"_qs, 40, 0, 60, 20, 30) };
    return { LayoutDocument(LayoutDocument::Fields {
                 .walls = { wallOf(u"a"_qs, 96), wallOf(u"b"_qs, 100) }, .placements = boxes }),
        specsOf(boxes) };
}

} // namespace layout::testing_support
