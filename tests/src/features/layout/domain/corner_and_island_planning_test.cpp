/*
 * Checks the planning of corner boxes and of free-standing islands on small layouts whose
 * positions can be worked out by hand. The corner tests share two 120 long walls that meet, place
 * a blind or lazy susan box there and then build fillers, swaps and gap trimming on it. The island
 * tests add, move, resize and remove runs, and check finished ends, warnings and area names. The
 * planning calls return a new document, except trimDeadCorners, which changes the gaps it is
 * given.
 */
#include "features/layout/domain/corner_planning.h"
#include "features/layout/domain/island_planning.h"

#include "layout_fixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

class CornerPlanning : public testing::Test {
protected:
    LayoutPlanner planner { WallLayoutEngine(0.0001) };
    // A meets B at A's far end and B's near end, so the corner is at 120 on A and at 0 on B.
    LayoutDocument corner { { .walls = { wallOf(u"A"_s, 120), wallOf(u"B"_s, 120) } } };
    Corner ab { u"A"_s, 0, u"B"_s };

    // The sku doubles as the id. It also matters to the outcome: placeCorner accepts BBC36 and
    // LS24 but refuses B36.
    static CatalogItem item(const QString &sku, const QString &kind, double width)
    {
        return CatalogItem { .id = sku, .sku = sku, .kind = kind, .widthIn = width };
    }
};

TEST_F(CornerPlanning, BlindCornerGoesIntoTheCorner)
{
    const auto onFrom
        = placeCorner(planner, corner, item(u"BBC36"_s, u"base"_s, 36), ab, u"c"_s, u"A"_s, 30);
    ASSERT_TRUE(onFrom);
    const BoxPlacement &box = onFrom->placements()[0];
    // On A the box ends at the corner: 120 - 36 = 84. The return of 27 is the depth of 24 and 3
    // more. The 30 passed last does not change the base height of 34.5.
    EXPECT_EQ(std::tuple(box.xIn, *box.depthIn, box.heightIn, *box.cornerReturnIn),
        std::tuple(84.0, 24.0, 34.5, 27.0));
    const auto onTo
        = placeCorner(planner, corner, item(u"BBC36"_s, u"base"_s, 36), ab, u"c"_s, u"B"_s, 30);
    // On B the corner is the wall's start, so the same box lies at 0.
    EXPECT_EQ(onTo->placements()[0].xIn, 0);
    const auto susan
        = placeCorner(planner, corner, item(u"LS24"_s, u"wall"_s, 24), ab, u"c"_s, u"A"_s, 36);
    const BoxPlacement &wallSusan = susan->placements()[0];
    // The wall susan hangs at 54 with a depth of 12, and its return equals its width of 24,
    // without the extra 3 of the blind box.
    EXPECT_EQ(std::tuple(wallSusan.bottomIn, *wallSusan.depthIn, wallSusan.heightIn,
                  *wallSusan.cornerReturnIn),
        std::tuple(54.0, 12.0, 36.0, 24.0));
    // Three refusals: a box of 130 on a wall of 120, a sku that is no corner box, and a wall that
    // is not part of the corner.
    EXPECT_FALSE(
        placeCorner(planner, corner, item(u"BBC130"_s, u"base"_s, 130), ab, u"c"_s, u"A"_s, 30));
    EXPECT_FALSE(
        placeCorner(planner, corner, item(u"B36"_s, u"base"_s, 36), ab, u"c"_s, u"A"_s, 30));
    EXPECT_FALSE(
        placeCorner(planner, corner, item(u"BBC36"_s, u"base"_s, 36), ab, u"c"_s, u"C"_s, 30));
}

TEST_F(CornerPlanning, PullFillerCoversTheReturnBeyondTheDepth)
{
    const auto blind
        = *placeCorner(planner, corner, item(u"BBC36"_s, u"base"_s, 36), ab, u"c"_s, u"A"_s, 30);
    const CatalogItem f3 = item(u"F3"_s, u"filler"_s, 3);
    // With no box on B there is nothing to fill towards, so only the corner box remains.
    EXPECT_EQ(withPullFillers(planner, blind, { &f3 }).placements().size(), 1);
    const auto withBase
        = blind.withPlacements({ blind.placements()[0], baseBox(u"b"_s, u"B"_s, 60) });
    const auto pulled = withPullFillers(planner, withBase, { &f3 });
    const BoxPlacement &filler = pulled.placements().last();
    // The return reaches 27 along B but the box is only 24 deep, so the filler covers 24 to 27. It
    // is appended after the existing boxes, which is why last() finds it.
    EXPECT_EQ(std::tuple(filler.id, filler.wallId, filler.xIn, filler.widthIn),
        std::tuple(u"filler-pull-0"_s, u"B"_s, 24.0, 3.0));
}

TEST_F(CornerPlanning, SetJoinOpensAndClosesTheCorner)
{
    const auto open = setJoin(corner, ab, WallJoin::open);
    EXPECT_TRUE(layoutCorners(open).isEmpty());
    // Starts from the opened document, so it shows that the join can be restored.
    EXPECT_EQ(layoutCorners(setJoin(open, ab, WallJoin::corner)).size(), 1);
}

TEST_F(CornerPlanning, DeadCornerSpansAreTrimmed)
{
    // Both walls have a free base span touching the corner, but only B has a free wall span there.
    OpenGaps gaps { { u"A"_s, { { u"base"_s, { 60, 120 } } } },
        { u"B"_s, { { u"base"_s, { 0, 60 } }, { u"wall"_s, { 0, 10 } } } } };
    const LayoutDocument doc({ .walls = { wallOf(u"A"_s, 120), wallOf(u"B"_s, 120) } });
    trimDeadCorners(doc, gaps, 0.0001);
    ASSERT_EQ(gaps.size(), 2);
    ASSERT_EQ(gaps[1].second.size(), 2);
    // B's base span gives way by the 24 depth of base boxes on A. Its wall span stays, as A offers
    // no wall span to collide with.
    EXPECT_EQ(gaps[1].second[0].span.startIn, 24);
    OpenGaps wallOnly { { u"A"_s, { { u"wall"_s, { 60, 120 } } } },
        { u"B"_s, { { u"wall"_s, { 0, 10 } } } } };
    trimDeadCorners(doc, wallOnly, 0.0001);
    // Here the span of 10 on B is used up by the trimming, and the wall left without a span drops
    // out of the list.
    EXPECT_EQ(wallOnly.size(), 1);
}

TEST_F(CornerPlanning, SwappedBlindCornerKeepsItsPlaceAndExtraReturn)
{
    const auto blind
        = *placeCorner(planner, corner, item(u"BBC36"_s, u"base"_s, 36), ab, u"c"_s, u"A"_s, 30);
    const auto swapped = planner.swapSize(blind, u"c"_s, item(u"BBC42"_s, u"base"_s, 42));
    const BoxPlacement &box = swapped.placements()[0];
    // The box stays against the corner, so the wider one starts further back: 120 - 42 = 78. The
    // return is still 24 + 3.
    EXPECT_EQ(std::tuple(box.xIn, box.widthIn, *box.cornerReturnIn), std::tuple(78.0, 42.0, 27.0));
    EXPECT_EQ(box.corner, CornerType::blind);
}

class IslandPlanning : public testing::Test {
protected:
    LayoutPlanner planner { WallLayoutEngine(0.0001) };
};

TEST_F(IslandPlanning, NewIslandStandsCentredInFrontOfTheFirstWall)
{
    const LayoutDocument doc({ .walls = { wallOf(u"w"_s, 144) },
        .placements = { baseBox(u"b"_s, u"w"_s, 0), wallBox(u"u"_s, u"w"_s, 30) } });
    const FreestandingRun island = addIsland(planner, doc, u"k"_s).runs()[0];
    // Centred along the wall: (144 - 72) / 2 = 36. Its distance is the 24 deep base boxes plus 42,
    // so 66; the shallower wall box does not add to it.
    EXPECT_EQ(std::tuple(*island.xIn, *island.yIn, island.lengthIn, island.overhangIn),
        std::tuple(36.0, 66.0, 72.0, 12.0));
    const auto narrow
        = addIsland(planner, LayoutDocument({ .walls = { wallOf(u"w"_s, 60) } }), u"k"_s);
    // Centring 72 on a wall of 60 would give -6; the position is held at 0.
    EXPECT_EQ(*narrow.runs()[0].xIn, 0);
    const auto bare = addIsland(planner, LayoutDocument({}), u"k"_s);
    // Without any wall or box only the 42 remains as distance.
    EXPECT_EQ(std::pair(*bare.runs()[0].xIn, *bare.runs()[0].yIn), std::pair(0.0, 42.0));
}

TEST_F(IslandPlanning, MoveSnapsToWholeInchesAndUpdateRefusesNewProblems)
{
    const LayoutDocument doc({ .walls = { wallOf(u"w"_s, 300) },
        .placements = { baseBox(u"b"_s, u"k:work"_s, 48) },
        .runs = { FreestandingRun::island(u"k"_s, 72, 12, 40, 100) } });
    const auto moved = moveRun(planner, doc, u"k"_s, 30.4, 59.5).runs()[0];
    EXPECT_EQ(std::pair(*moved.xIn, *moved.yIn), std::pair(30.0, 60.0));
    // The box on the work side starts at 48 and does not fit a run cut to 60, so the update throws
    // instead of dropping it. A longer run of 80 keeps the box.
    EXPECT_THROW((void)updateRun(planner, doc, doc.runs()[0].copyWith({ .lengthIn = 60.0 })),
        LayoutGeometryException);
    EXPECT_EQ(
        updateRun(planner, doc, doc.runs()[0].copyWith({ .lengthIn = 80.0 })).placements().size(),
        1);
    // Boxes standing on a run go with it.
    EXPECT_TRUE(removeRun(planner, doc, u"k"_s).placements().isEmpty());
}

TEST_F(IslandPlanning, ExposedEndsAreFinished)
{
    const LayoutDocument doc({ .walls = { wallOf(u"w"_s, 300) },
        .placements = { baseBox(u"a"_s, u"k:work"_s, 0), baseBox(u"z"_s, u"k:work"_s, 48),
            baseBox(u"p"_s, u"p:work"_s, 0) },
        .runs = { FreestandingRun::island(u"k"_s, 72, 12, 40, 100),
            FreestandingRun::peninsula(true, u"p"_s, u"w"_s, 60, 0) } });
    EXPECT_TRUE(findPlacement(withExposedEnds(planner, doc, u"a"_s), u"a"_s).finishedEndLeft);
    EXPECT_TRUE(findPlacement(withExposedEnds(planner, doc, u"z"_s), u"z"_s).finishedEndRight);
    // A peninsula starts at its wall, so the left end of its first box is not exposed, unlike that
    // of a on the island.
    EXPECT_FALSE(findPlacement(withExposedEnds(planner, doc, u"p"_s), u"p"_s).finishedEndLeft);
}

TEST_F(IslandPlanning, WarningsAndQuoteAreas)
{
    const LayoutDocument doc({ .walls = { wallOf(u"w"_s, 300) },
        .runs = { FreestandingRun::island(u"k"_s, 72, 0, 40, 30),
            FreestandingRun::island(u"m"_s, 72, 0, 200, 36) } });
    const auto warnings = islandWarnings(planner, doc);
    ASSERT_EQ(warnings.size(), 1);
    // k lies at 30 and m at 36 from the wall, and only k is warned about: 36 is enough.
    EXPECT_EQ(warnings[0].runId, u"k"_s);
    // The side after the colon is dropped to find the run. Islands are numbered by order only when
    // there are several, so a lone one is plain Island, while an id that matches nothing is named
    // Wall 0.
    EXPECT_EQ(quoteAreaOf(doc, u"m:seat"_s), std::pair(u"m"_s, u"Island 2"_s));
    EXPECT_EQ(quoteAreaOf(doc, u"w"_s), std::pair(u"w"_s, u"Wall 1"_s));
    EXPECT_EQ(quoteAreaOf(doc, u"x"_s).second, u"Wall 0"_s);
    EXPECT_EQ(quoteAreaOf(doc.withRuns({ doc.runs()[0] }), u"k:work"_s).second, u"Island"_s);
}

} // namespace
} // namespace layout::testing_support
