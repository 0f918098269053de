/*
 * Checks the plan geometry of walls and freestanding runs, in inches with y growing downwards.
 * planFrames gives each wall and run side a start point and a direction, and the other functions
 * use such frames to place bodies, counters and boxes on the floor. On top of those rectangles the
 * tests check exposed ends, overlaps between run and wall boxes, and the clearance around an
 * island. Coordinates are compared exactly, so quarter turns must not leave rounding residue.
 */
#include "features/layout/domain/run_geometry.h"

#include "layout_fixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

std::tuple<double, double, double, double> ltrb(const PlanRect &rect)
{
    return { rect.l, rect.t, rect.r, rect.b };
}

TEST(PlanFrames, WallsTurnClockwiseFromTheOrigin)
{
    // Each wall starts where the one before it ended and turns a quarter. Lengths 120, 96, 120 and
    // 96 close a rectangle, so the fifth wall starts at the origin again and points along x.
    const LayoutDocument doc({ .walls = { wallOf(u"a"_s, 120), wallOf(u"b"_s, 96),
                                   wallOf(u"c"_s, 120), wallOf(u"d"_s, 96), wallOf(u"e"_s, 50) } });
    const PlanFrames frames = planFrames(doc);
    const std::vector<std::tuple<double, double, double, double>> expected { { 0, 0, 1, 0 },
        { 120, 0, 0, 1 }, { 120, 96, -1, 0 }, { 0, 96, 0, -1 }, { 0, 0, 1, 0 } };
    int i = 0;
    for (const QString &id : { u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s }) {
        const PlanFrame &f = frames[id];
        EXPECT_EQ(std::tuple(f.sx, f.sy, f.dx, f.dy), expected[i++]) << id.toStdString();
    }
}

TEST(RunRects, IslandBodyCounterAndSides)
{
    // The body is 72 long from x 24 and 24 deep from y 60. The 12 in overhang lengthens the
    // counter on the seat side alone, from y 84 to 96.
    const auto island = FreestandingRun::island(u"k"_s, 72, 12, 24, 60);
    const LayoutDocument doc({ .walls = { wallOf(u"w"_s, 200) },
        .placements = { baseBox(u"b"_s, u"k:work"_s, 0) },
        .runs = { island } });
    const PlanFrames frames = planFrames(doc);
    EXPECT_EQ(ltrb(runBodyRect(island, frames)), std::tuple(24.0, 60.0, 96.0, 84.0));
    EXPECT_EQ(ltrb(runCounterRect(island, frames)), std::tuple(24.0, 60.0, 96.0, 96.0));
    const PlanFrame &work = frames[u"k:work"_s];
    // Work and seat share the line y = 84 but run in opposite directions. Offset 0 on the work
    // side is therefore the right end, and a 24 in box there covers x 72 to 96.
    EXPECT_EQ(std::tuple(work.sx, work.sy, work.dx), std::tuple(96.0, 84.0, -1.0));
    const PlanFrame &seat = frames[u"k:seat"_s];
    EXPECT_EQ(std::tuple(seat.sx, seat.sy, seat.dx), std::tuple(24.0, 84.0, 1.0));
    EXPECT_EQ(ltrb(*boxPlanRect(frames, doc.placements()[0])), std::tuple(72.0, 60.0, 96.0, 84.0));

    // A turn of 90 degrees swaps the extents to 24 by 72 while the top left corner stays at (24,
    // 60).
    const auto turned = FreestandingRun::island(u"k"_s, 72, 12, 24, 60, 0, 24, 90);
    const PlanRect body = runBodyRect(turned, planFrames(doc.withRuns({ turned })));
    EXPECT_EQ(ltrb(body), std::tuple(24.0, 60.0, 48.0, 132.0));
}

TEST(RunRects, PeninsulaStandsAgainstTheEndOrStartOfItsWall)
{
    for (bool atEnd : { true, false }) {
        const auto run = FreestandingRun::peninsula(atEnd, u"p"_s, u"w"_s, 60, 0);
        const LayoutDocument doc({ .walls = { wallOf(u"w"_s, 120) }, .runs = { run } });
        const PlanRect body = runBodyRect(run, planFrames(doc));
        EXPECT_EQ(ltrb(body),
            atEnd ? std::tuple(96.0, 0.0, 120.0, 60.0) : std::tuple(0.0, 0.0, 24.0, 60.0));
        // One end of the run stands against the wall, so a single flag is true, and the pair
        // mirrors when the run moves to the other end.
        EXPECT_EQ(*exposedEnds(doc, u"p:work"_s),
            atEnd ? std::pair(false, true) : std::pair(true, false));
    }
}

TEST(RunConflicts, PeninsulaBoxOnAWallBoxFloor)
{
    // The run covers x 96 to 120 from the wall outwards, the same floor as the wall's box at 96.
    // Offset 0 of its work side lies at the wall, which is why a box placed there collides.
    const auto run = FreestandingRun::peninsula(true, u"p"_s, u"w"_s, 60, 0);
    const auto doc = [&](BoxPlacement runBox) {
        return LayoutDocument({ .walls = { wallOf(u"w"_s, 120) },
            .placements = { baseBox(u"wb"_s, u"w"_s, 96), runBox },
            .runs = { run } });
    };
    const auto conflicts = runConflicts(doc(baseBox(u"pb"_s, u"p:work"_s, 0)), 1e-7);
    ASSERT_EQ(conflicts.size(), 1);
    EXPECT_EQ(conflicts[0].runPlacementId, u"pb"_s);
    EXPECT_EQ(conflicts[0].wallPlacementId, u"wb"_s);
    EXPECT_TRUE(runConflicts(
        doc(with(baseBox(u"pb"_s, u"p:work"_s, 0), [](BoxPlacement &b) { b.plane = u"x"_s; })),
        1e-7)
                    .isEmpty());
    // Without a depth the box has no floor area to compare, so no conflict is reported.
    EXPECT_TRUE(runConflicts(
        doc(with(baseBox(u"pb"_s, u"p:work"_s, 0), [](BoxPlacement &b) { b.depthIn.reset(); })),
        1e-7)
                    .isEmpty());
}

TEST(IslandClearances, MeasuredFromTheFloorBoxes)
{
    const LayoutDocument doc({ .walls = { wallOf(u"w"_s, 200) },
        .placements = { baseBox(u"b"_s, u"w"_s, 0, 120) },
        .runs = { FreestandingRun::island(u"k"_s, 72, 0, 60, 66) } });
    const auto clearances = islandClearances(doc);
    ASSERT_EQ(clearances.size(), 1);
    // The wall box is 24 deep and the island starts at y 66, which leaves 42. Their shared x range
    // is 60 to 120, and the measuring line sits at its middle, 90.
    EXPECT_EQ(clearances[0].distanceIn, 42);
    EXPECT_EQ(clearances[0].from.x, 90);
    EXPECT_EQ(clearances[0].to.x, 90);
    EXPECT_EQ(clearances[0].to.y, 24);

    const LayoutDocument overlapping({ .walls = { wallOf(u"w"_s, 200) },
        .placements = { baseBox(u"b"_s, u"w"_s, 0, 120) },
        .runs = { FreestandingRun::island(u"k"_s, 72, 0, 60, 10) } });
    // The island starts at y 10, inside the 24 in depth, and the distance stops at 0 instead of
    // turning negative.
    EXPECT_EQ(islandClearances(overlapping)[0].distanceIn, 0);

    // The wall ends at x 50 and the island begins at 60, so they share no x range and nothing is
    // measured.
    const LayoutDocument diagonal({ .walls = { wallOf(u"w"_s, 50) },
        .runs = { FreestandingRun::island(u"k"_s, 72, 0, 60, 66) } });
    EXPECT_TRUE(islandClearances(diagonal).isEmpty());
}

} // namespace
} // namespace layout::testing_support
