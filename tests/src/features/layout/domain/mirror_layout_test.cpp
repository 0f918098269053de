/*
 * Checks that mirroring a layout swaps left and right consistently for boxes, openings, walls,
 * joins and freestanding runs. The mirror axis depends on the layout: one wall is reflected within
 * its own length, several walls are also reversed in order, and a layout without walls is
 * reflected about x = 0. Applying the mirror twice must give back the original.
 */
#include "features/layout/domain/mirror_layout.h"

#include "layout_fixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

TEST(MirrorLayout, SingleWallSwapsSidesOfBoxesAndOpenings)
{
    const auto box = with(baseBox(u"b"_s, u"w"_s, 0, 30), [](BoxPlacement &b) {
        b.hinge = u"L"_s;
        b.finishedEndLeft = true;
    });
    const auto both
        = with(baseBox(u"c"_s, u"w"_s, 30, 30), [](BoxPlacement &b) { b.hinge = u"both"_s; });
    const LayoutDocument doc({ .walls = { wallOf(u"w"_s, 120,
                                   { WallOpening { .id = u"o"_s,
                                       .type = u"window"_s,
                                       .offsetIn = 10,
                                       .widthIn = 36,
                                       .heightIn = 36,
                                       .sillIn = 42 } }) },
        .placements = { box, both, baseBox(u"n"_s, u"w"_s, 60, 30) },
        .runs = { FreestandingRun::island(u"k"_s, 60, 0, 20, 40),
            FreestandingRun::island(u"t"_s, 60, 0, 20, 100, 0, 24, 90),
            FreestandingRun::peninsula(true, u"p"_s, u"w"_s, 60, 0) } });
    const LayoutDocument mirrored = mirrorLayout(doc);
    const BoxPlacement &moved = mirrored.placements()[0];
    // A position becomes wall length minus offset minus width: 120 - 0 - 30 = 90 here, and 120 -
    // 10 - 36 = 74 for the window below.
    EXPECT_EQ(std::tuple(moved.xIn, *moved.hinge, moved.finishedEndLeft, moved.finishedEndRight),
        std::tuple(90.0, u"R"_s, false, true));
    EXPECT_EQ(mirrored.placements()[1].hinge, u"both"_s);
    EXPECT_FALSE(mirrored.placements()[2].hinge);
    EXPECT_EQ(mirrored.walls()[0].openings[0].offsetIn, 74);
    // The island's x follows the same rule, 120 - 20 - 60 = 40, and its y stays. Rotation 0 stays
    // 0 instead of becoming 360, while 90 becomes 270.
    EXPECT_EQ(
        std::tuple(*mirrored.runs()[0].xIn, *mirrored.runs()[0].yIn, mirrored.runs()[0].rotation),
        std::tuple(40.0, 40.0, std::int64_t(0)));
    EXPECT_EQ(mirrored.runs()[1].rotation, 270);
    EXPECT_FALSE(mirrored.runs()[2].atEnd);
    // Comparing the encoded text also covers fields that the checks above do not name.
    EXPECT_EQ(mirrorLayout(mirrored).encoded(), doc.encoded());
}

TEST(MirrorLayout, WallsReverseWithTheirJoins)
{
    auto a = wallOf(u"A"_s, 100), b = wallOf(u"B"_s, 80), cWall = wallOf(u"C"_s, 100);
    cWall.endJoin = WallJoin::open;
    const LayoutDocument doc({ .walls = { a, b, cWall },
        .runs = { FreestandingRun::island(u"k"_s, 60, 0, 20, 20) },
        .notes = QList<LayoutNote> {} });
    const LayoutDocument mirrored = mirrorLayout(doc);
    QStringList ids;
    for (const LayoutWall &wall : mirrored.walls())
        ids.append(wall.id);
    EXPECT_EQ(ids, (QStringList { u"C"_s, u"B"_s, u"A"_s }));
    // The open end of C becomes its start, because C now comes first and is walked the other way.
    EXPECT_EQ(mirrored.walls()[0].startJoin, WallJoin::open);
    EXPECT_FALSE(mirrored.walls()[0].endJoin);
    // Unlike on a single wall, an unrotated island turns by 180 here.
    EXPECT_EQ(mirrored.runs()[0].rotation, 180);
    // An empty list of notes is not the same as no list, and mirroring keeps the difference.
    EXPECT_TRUE(mirrored.carriesNotes());
    EXPECT_FALSE(mirrorLayout(LayoutDocument({ .walls = { a } })).carriesNotes());
}

TEST(MirrorLayout, IslandsOnlyReflectAboutTheYAxis)
{
    const LayoutDocument doc({ .placements = { baseBox(u"b"_s, u"k:work"_s, 0) },
        .runs = { FreestandingRun::island(u"k"_s, 60, 0, 20, 40) } });
    const LayoutDocument mirrored = mirrorLayout(doc);
    // The island covers 20 to 80, so its reflection starts at -80. The box on it is mirrored
    // within the run's 60 inches: 60 - 0 - 24 = 36.
    EXPECT_EQ(*mirrored.runs()[0].xIn, -80);
    EXPECT_EQ(mirrored.placements()[0].xIn, 36);
}

} // namespace
} // namespace layout::testing_support
