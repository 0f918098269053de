/*
 * Checks how the planner finds positions for boxes on a wall and how it moves, resizes and
 * summarizes them. Most tests build a 120 inch wall with a few boxes, call one planner operation
 * and read the box back from the returned document. Operations that search for a place return an
 * empty optional when there is none, while resizing into a neighbour throws. The expected numbers
 * depend on the sixteenth-inch grid and on which boxes share a band.
 */
#include "features/layout/domain/layout_planner.h"

#include "features/layout/domain/layout_errors.h"
#include "layout_fixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

// The id differs from the SKU, and a missing width or height stays empty so that tests can see how
// incomplete items are handled.
CatalogItem plannerItem(const QString &sku, const QString &kind, std::optional<double> width,
    std::optional<double> height = std::nullopt)
{
    return CatalogItem { .id = u"id-"_s + sku,
        .lineId = u"L"_s,
        .sku = sku,
        .kind = kind,
        .widthIn = width,
        .heightIn = height };
}

class Planner : public testing::Test {
protected:
    LayoutPlanner planner { WallLayoutEngine(0.0001) };

    static LayoutDocument wallWith(QList<BoxPlacement> boxes, QList<WallOpening> openings = {})
    {
        return LayoutDocument({ .walls = { wallOf(u"w"_s, 120, std::move(openings)) },
            .placements = std::move(boxes) });
    }

    static double xOf(const LayoutDocument &doc, const QString &id)
    {
        return findPlacement(doc, id).xIn;
    }
};

TEST_F(Planner, PlaceNextFillsTheWallFromItsStart)
{
    const auto b24 = plannerItem(u"B24"_s, u"base"_s, 24);
    auto doc = *planner.placeNext(wallWith({}), b24, u"b1"_s, u"w"_s);
    EXPECT_EQ(xOf(doc, u"b1"_s), 0);
    const BoxPlacement &first = findPlacement(doc, u"b1"_s);
    // The item gives no height, depth or hinge, so these values are filled in during placement.
    EXPECT_EQ(first.depthIn, 24);
    EXPECT_EQ(first.heightIn, 34.5);
    EXPECT_EQ(first.hinge, u"L"_s);
    doc = *planner.placeNext(doc, b24, u"b2"_s, u"w"_s);
    EXPECT_EQ(xOf(doc, u"b2"_s), 24);
    // Without a width the item cannot be placed, although 72 inches of the wall are still free.
    EXPECT_FALSE(
        planner.placeNext(doc, plannerItem(u"X"_s, u"base"_s, std::nullopt), u"b3"_s, u"w"_s));
}

struct FirstFitCase {
    const char *name;
    QList<BoxPlacement> boxes;
    double width;
    // Empty means that the box must be refused.
    std::optional<double> expectedX;
    bool metric = false;
};

class FirstFit : public testing::TestWithParam<FirstFitCase> { };

TEST_P(FirstFit, TriesTheStartOfEachFreeSpan)
{
    const LayoutPlanner planner(
        WallLayoutEngine(0.0001), ShopUnits { .metric = GetParam().metric });
    const LayoutDocument doc({ .walls = { wallOf(u"w"_s, 120) }, .placements = GetParam().boxes });
    const auto placed = planner.placeFirstFit(doc, baseBox(u"new"_s, u"w"_s, 0, GetParam().width));
    if (!GetParam().expectedX) {
        EXPECT_FALSE(placed);
        return;
    }
    ASSERT_TRUE(placed);
    EXPECT_DOUBLE_EQ(findPlacement(*placed, u"new"_s).xIn, *GetParam().expectedX);
}

INSTANTIATE_TEST_SUITE_P(Placement, FirstFit,
    testing::Values(
        FirstFitCase { "skipsANarrowSpan", { baseBox(u"a"_s, u"w"_s, 10, 24) }, 24, 34 },
        FirstFitCase {
            "snapBelowTheSpanKeepsTheStart", { baseBox(u"a"_s, u"w"_s, 0, 30.03) }, 24, 30.03 },
        FirstFitCase {
            "snapsUpToTheSixteenth", { baseBox(u"a"_s, u"w"_s, 0, 30.04) }, 24, 30.0625 },
        FirstFitCase {
            "metricKeepsTheStart", { baseBox(u"a"_s, u"w"_s, 0, 30.04) }, 24, 30.04, true },
        FirstFitCase { "onlyTheSpanStartIsTried",
            { baseBox(u"a"_s, u"w"_s, 0, 30.04), baseBox(u"b"_s, u"w"_s, 54.05, 65.95) }, 24,
            std::nullopt },
        FirstFitCase { "fullWall", { baseBox(u"a"_s, u"w"_s, 0, 120) }, 24, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Planner, DuplicatePrefersSpansAfterTheOriginalAndWrapsAround)
{
    // The free spans are 0 to 10 and 72 to 120, so the copy lands at 72. In the next layout
    // nothing is free after the original, and the search wraps to the span at 0.
    const auto spread = wallWith({ baseBox(u"a"_s, u"w"_s, 10, 14), baseBox(u"src"_s, u"w"_s, 24),
        baseBox(u"c"_s, u"w"_s, 48, 24) });
    EXPECT_EQ(xOf(*planner.duplicate(spread, u"src"_s, u"copy"_s), u"copy"_s), 72);
    const auto wrap = wallWith({ baseBox(u"src"_s, u"w"_s, 30), baseBox(u"c"_s, u"w"_s, 54, 66) });
    EXPECT_EQ(xOf(*planner.duplicate(wrap, u"src"_s, u"copy"_s), u"copy"_s), 0);
    // A corner box is not duplicated, even on a wall with plenty of space left.
    const auto corner = wallWith({ with(baseBox(u"src"_s, u"w"_s, 0), [](BoxPlacement &b) {
        b.corner = CornerType::blind;
        b.cornerReturnIn = 27.0;
    }) });
    EXPECT_FALSE(planner.duplicate(corner, u"src"_s, u"copy"_s));
}

TEST_F(Planner, RoomStopsAtNeighboursOfTheSameBandAndAtDoors)
{
    // The upper box covers 24 to 36 and overlaps m in x, but it hangs in another band and does not
    // narrow the room.
    const auto doc = wallWith({ baseBox(u"a"_s, u"w"_s, 0), baseBox(u"m"_s, u"w"_s, 30),
        baseBox(u"c"_s, u"w"_s, 60), wallBox(u"up"_s, u"w"_s, 24, 12) });
    const BoxRoom room = planner.room(doc, u"m"_s);
    EXPECT_EQ(std::pair(room.startIn, room.endIn), std::pair(24.0, 60.0));
    const auto withDoor = wallWith({ baseBox(u"m"_s, u"w"_s, 30) },
        { WallOpening {
            .id = u"d"_s, .type = u"door"_s, .offsetIn = 80, .widthIn = 30, .heightIn = 80 } });
    EXPECT_EQ(planner.room(withDoor, u"m"_s).endIn, 80);
    // The oven sits inside a tall box from 40 to 70. Its room is the extent of that host, not the
    // free wall around it.
    const auto oven
        = BoxPlacement::makeAppliance(u"wall_oven"_s, u"o"_s, u"w"_s, 40, 30, 30, 30, 24);
    const auto host = with(baseBox(u"t"_s, u"w"_s, 40, 30), [](BoxPlacement &b) {
        b.kind = u"tall"_s;
        b.heightIn = 84;
    });
    const BoxRoom ovenRoom = planner.room(wallWith({ host, oven }), u"o"_s);
    EXPECT_EQ(std::pair(ovenRoom.startIn, ovenRoom.endIn), std::pair(40.0, 70.0));
}

TEST_F(Planner, NudgeAndSlideStayInsideTheRoom)
{
    const auto doc = wallWith({ baseBox(u"m"_s, u"w"_s, 30), baseBox(u"c"_s, u"w"_s, 58) });
    // Only 4 inches are free before the box at 58, so a nudge of 10 is cut to 4. By contrast,
    // tryMove refuses a position that overlaps instead of shortening the move.
    EXPECT_EQ(xOf(planner.nudge(doc, u"m"_s, 10), u"m"_s), 34);
    EXPECT_EQ(xOf(planner.slide(doc, u"m"_s, -1), u"m"_s), 0);
    EXPECT_FALSE(planner.tryMove(doc, u"m"_s, 50));
    EXPECT_EQ(xOf(*planner.tryMove(doc, u"m"_s, 5), u"m"_s), 5);
}

struct DragCase {
    const char *name;
    double asked;
    double expected;
};

class DragSnap : public testing::TestWithParam<DragCase> { };

TEST_P(DragSnap, SnapsToEdgesThenToTheGrid)
{
    const LayoutPlanner planner(WallLayoutEngine(0.0001));
    const LayoutDocument doc({ .walls = { wallOf(u"w"_s, 120) },
        .placements = { baseBox(u"n"_s, u"w"_s, 0), baseBox(u"m"_s, u"w"_s, 60) } });
    EXPECT_DOUBLE_EQ(planner.dragX(doc, u"m"_s, GetParam().asked), GetParam().expected);
}

// 23.4 is pulled to the neighbour's edge at 24, and with no edge near the grid decides. The clamp
// respects the wall, not the neighbours: -30 gives 0, where box n stands, so a caller still needs
// tryMove to reject overlaps. At the other end 120 - 24 gives 96.
INSTANTIATE_TEST_SUITE_P(Movement, DragSnap,
    testing::Values(DragCase { "toTheNeighbour", 23.4, 24 }, DragCase { "noEdgeNear", 40, 40 },
        DragCase { "gridUp", 40.04, 40.0625 }, DragCase { "gridDown", 40.03, 40 },
        DragCase { "clampedAtTheStart", -30, 0 }, DragCase { "clampedAtTheEnd", 200, 96 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Planner, SwapSizeKeepsTheLeftEdgeOrRefusesAnOverlap)
{
    // Growing from 24 to 30 keeps the left edge at 36 and ends at 66, exactly touching the next
    // box. A width of 36 would reach 72 and overlap it.
    const auto doc = wallWith({ baseBox(u"m"_s, u"w"_s, 36), baseBox(u"c"_s, u"w"_s, 66, 24) });
    const auto swapped = planner.swapSize(doc, u"m"_s, plannerItem(u"B30"_s, u"base"_s, 30));
    EXPECT_EQ(findPlacement(swapped, u"m"_s).rightIn(), 66);
    // The hinge is chosen again for the new width: a 24 inch base gets L, a 30 inch one gets both.
    EXPECT_EQ(findPlacement(swapped, u"m"_s).hinge, u"both"_s);
    EXPECT_THROW((void)planner.swapSize(doc, u"m"_s, plannerItem(u"B36"_s, u"base"_s, 36)),
        LayoutGeometryException);
}

TEST_F(Planner, SizeOptionsOfAKind)
{
    const QList<CatalogItem> items { plannerItem(u"B30"_s, u"base"_s, 30, 34.5),
        plannerItem(u"B24b"_s, u"base"_s, 24, 34.5), plannerItem(u"B24a"_s, u"base"_s, 24, 34.5),
        plannerItem(u"B24"_s, u"base"_s, 24, 30), plannerItem(u"LS36"_s, u"base"_s, 36),
        plannerItem(u"BBC42"_s, u"base"_s, 42), plannerItem(u"W30"_s, u"wall"_s, 30),
        plannerItem(u"BX"_s, u"base"_s, std::nullopt) };
    QStringList skus;
    for (const CatalogItem &option : LayoutPlanner::sizeOptions(items, u"base"_s, std::nullopt))
        skus.append(option.sku);
    // Options are ordered by width, then height, then SKU, which puts the 30 inch high B24 before
    // B24a and B24b. Corner items, other kinds and items without a width are left out.
    EXPECT_EQ(skus, (QStringList { u"B24"_s, u"B24a"_s, u"B24b"_s, u"B30"_s }));
    EXPECT_EQ(LayoutPlanner::sizeOptions(items, u"base"_s, CornerType::lazySusan).size(), 1);
}

TEST_F(Planner, SummaryCountsBoxesAndListsGapsPerBand)
{
    const LayoutDocument doc({ .walls = { wallOf(u"w"_s, 120), wallOf(u"empty"_s, 60) },
        .placements = { wallBox(u"u"_s, u"w"_s, 0, 30),
            BoxPlacement::makeAppliance(u"range"_s, u"r"_s, u"w"_s, 60, 0, 30, 36, 24),
            with(baseBox(u"filler-0"_s, u"w"_s, 90, 2),
                [](BoxPlacement &b) { b.kind = u"filler"_s; }) } });
    const LayoutSummary summary = planner.summarize(doc, 30);
    // The range and the filler are not counted as boxes; only the 30 inch wall cabinet is, which
    // gives 30 / 12 = 2.5 feet.
    EXPECT_EQ(summary.boxCount, 1);
    EXPECT_EQ(summary.appliances.size(), 1);
    EXPECT_DOUBLE_EQ(summary.wallFeet, 2.5);
    // The wall without boxes gets no entry, and neither does the base band, which holds only an
    // appliance and a filler.
    ASSERT_EQ(summary.openGaps.size(), 1);
    EXPECT_EQ(summary.openGaps[0].first, u"w"_s);
    for (const GapEntry &gap : summary.openGaps[0].second)
        EXPECT_EQ(gap.kind, u"wall"_s);
}

TEST(SnapGrid, RefusesWhatCannotBeSnapped)
{
    const SnapGrid grid(0.0625);
    EXPECT_EQ(grid.snap(-0.01), 0);
    // Rounding a small negative number can give negative zero, which compares equal to 0, so the
    // sign needs its own check.
    EXPECT_FALSE(std::signbit(grid.snap(-0.01)));
    EXPECT_THROW((void)grid.snap(std::numeric_limits<double>::infinity()), LayoutArgumentError);
    // The value itself is finite, but dividing it by 0.0625 overflows to infinity.
    EXPECT_THROW((void)grid.snap(1.7e308), LayoutArgumentError);
    EXPECT_THROW(SnapGrid(0), LayoutArgumentError);
}

} // namespace
} // namespace layout::testing_support
