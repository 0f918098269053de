/*
 * Checks how LayoutPlanner closes gaps too narrow for a cabinet with filler boxes cut from the
 * catalogue's filler stock. Each parameterised case lays boxes on a 120-in wall, runs
 * withFillers() and compares the fillers found, reduced to FillerView, with the expected list.
 * Every case is also run a second time on its own result, because the fillers are rebuilt from
 * scratch and must come out the same. Separate tests cover runs with their own product line and
 * how a filler is recognised.
 */
#include "features/layout/domain/layout_planner.h"

#include "layout_fixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

// The id doubles as the SKU, so the expected fillers can name their stock by a readable code.
CatalogItem stockItem(
    const QString &id, const QString &kind, double width, const QString &line = u"L"_s)
{
    return CatalogItem { .id = id, .lineId = line, .sku = id, .kind = kind, .widthIn = width };
}

// The narrowest base is 9 in and the narrowest wall cabinet 12 in. A gap in a band is closed when
// it is narrower than that; a wider one could still take a cabinet and stays open.
const QList<CatalogItem> kStock { stockItem(u"B9"_s, u"base"_s, 9),
    stockItem(u"B12"_s, u"base"_s, 12), stockItem(u"B36"_s, u"base"_s, 36),
    stockItem(u"W12"_s, u"wall"_s, 12), stockItem(u"F3"_s, u"filler"_s, 3) };

struct FillerView {
    QString id;
    QString wallId;
    double x;
    double width;
    double bottom;
    double height;
    // Most cases have F3 as their one filler stock and can leave this out.
    QString item = u"F3"_s;
    // Compares the doubles exactly, so expected positions and widths must be written the way the
    // planner computes them.
    bool operator==(const FillerView &) const = default;
};

// Keeps the order of the document's placements, so the comparison also pins the order and
// numbering of the fillers.
std::vector<FillerView> fillersOf(const LayoutDocument &doc)
{
    std::vector<FillerView> views;
    for (const BoxPlacement &box : doc.placements()) {
        if (LayoutPlanner::isFiller(box))
            views.push_back({ box.id, box.wallId, box.xIn, box.widthIn, box.bottomIn, box.heightIn,
                box.catalogItemId });
    }
    return views;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FillerView; otherwise a failure prints raw bytes.
void PrintTo(const FillerView &view, std::ostream *out)
{
    *out << view.id.toStdString() << "@" << view.wallId.toStdString() << " x" << view.x << " w"
         << view.width << " b" << view.bottom << " h" << view.height << " "
         << view.item.toStdString();
}

// The cases fill this by position: one that sets items or openings has to spell out metric before
// them.
struct FillerCase {
    const char *name;
    QList<BoxPlacement> boxes;
    std::vector<FillerView> fillers;
    bool metric = false;
    QList<CatalogItem> items = kStock;
    QList<WallOpening> openings = {};
};

class Fillers : public testing::TestWithParam<FillerCase> { };

TEST_P(Fillers, RebuildsTheFillersOfEveryBand)
{
    const LayoutPlanner planner(
        WallLayoutEngine(0.0001), ShopUnits { .metric = GetParam().metric });
    const LayoutDocument doc(
        { .walls = { wallOf(u"w"_s, 120, GetParam().openings) }, .placements = GetParam().boxes });
    const LayoutDocument result = planner.withFillers(doc, GetParam().items);
    EXPECT_EQ(fillersOf(result), GetParam().fillers);
    // A second pass must neither add fillers beside the first ones nor renumber them.
    const LayoutDocument again = planner.withFillers(result, GetParam().items);
    EXPECT_EQ(again.encoded(), result.encoded());
    // Apart from fillers nothing may change. The input is stripped too, because a case may start
    // with a filler of its own, such as filler-7.
    EXPECT_EQ(LayoutPlanner::withoutFillers(result).encoded(),
        LayoutPlanner::withoutFillers(doc).encoded());
}

// Built when the cases are, inside main: a global would validate against the appliance list
// before the layout library's own globals may have been initialised.
BoxPlacement toilet()
{
    // Covers 0 to 20 in. Its case puts a base at 23 in, and the 3 in between stay open although F3
    // would fit exactly.
    return BoxPlacement::makeAppliance(u"toilet"_s, u"t"_s, u"w"_s, 0, 0, 20, 30, 28);
}

// Filler stock of 3 and 6 in beside bases of 9 in and more, listed widest first so that the
// order of the catalogue does not decide.
const QList<CatalogItem> kTwoFillerStocks { stockItem(u"B9"_s, u"base"_s, 9),
    stockItem(u"B36"_s, u"base"_s, 36), stockItem(u"W12"_s, u"wall"_s, 12),
    stockItem(u"F6"_s, u"filler"_s, 6), stockItem(u"F3"_s, u"filler"_s, 3) };

// Spans 84 to 116 in, which leaves a strip of 4 in up to the end of the 120-in wall. At 80 in high
// it reaches into the band of the wall cabinets, which starts at 54 in, and so bounds gaps in both
// bands.
const WallOpening kDoorTo116 {
    .id = u"door"_s, .type = u"door"_s, .offsetIn = 84, .widthIn = 32, .heightIn = 80
};

// Fillers are numbered from 0, the base band before the wall band. In narrowGapOnly the boxes end
// at 74 in, and the 46 in left over are no filler gap. A gap of 8 in takes 6 + 2 from stocks of 6
// and 3 in, or 3 + 3 + 2 from 3 in alone; the last piece keeps the stock's code at a smaller
// width. The width 36.1 - 36 is written as a difference because the result in floating point is
// not exactly 0.1.
INSTANTIATE_TEST_SUITE_P(Planner, Fillers,
    testing::Values(FillerCase { "narrowGapOnly",
                        { baseBox(u"a"_s, u"w"_s, 0, 36), baseBox(u"b"_s, u"w"_s, 38, 36) },
                        { { u"filler-0"_s, u"w"_s, 36, 2, 0, 34.5 } } },
        // The 6 in at the wall's end is wider than the 3 in stock: two pieces of it.
        FillerCase { "gapAtTheWallEnd",
            { baseBox(u"a"_s, u"w"_s, 0, 36), baseBox(u"b"_s, u"w"_s, 38, 36),
                baseBox(u"c"_s, u"w"_s, 74, 40) },
            { { u"filler-0"_s, u"w"_s, 36, 2, 0, 34.5 }, { u"filler-1"_s, u"w"_s, 114, 3, 0, 34.5 },
                { u"filler-2"_s, u"w"_s, 117, 3, 0, 34.5 } } },
        FillerCase { "bathFixtureEdgesStayOpen",
            { toilet(), baseBox(u"a"_s, u"w"_s, 23, 36), baseBox(u"b"_s, u"w"_s, 62, 58) },
            { { u"filler-0"_s, u"w"_s, 59, 3, 0, 34.5 } } },
        FillerCase { "wallBoxesOnlyGetWallBandFillers",
            { wallBox(u"a"_s, u"w"_s, 0, 30), wallBox(u"b"_s, u"w"_s, 32, 88) },
            { { u"filler-0"_s, u"w"_s, 30, 2, 54, 30 } } },
        FillerCase { "noFillerItemRemovesFillers",
            { baseBox(u"a"_s, u"w"_s, 0, 36), baseBox(u"b"_s, u"w"_s, 38, 36),
                with(baseBox(u"filler-7"_s, u"w"_s, 36, 2), [](BoxPlacement &) {}) },
            {}, false, { stockItem(u"B9"_s, u"base"_s, 9) } },
        FillerCase { "metricIgnoresATenthOfAnInch",
            { baseBox(u"a"_s, u"w"_s, 0, 36), baseBox(u"b"_s, u"w"_s, 36.1, 83.9) }, {}, true },
        FillerCase { "eachGapTakesTheNarrowestStockAsWide",
            { baseBox(u"a"_s, u"w"_s, 0, 36), baseBox(u"b"_s, u"w"_s, 39, 36),
                baseBox(u"c"_s, u"w"_s, 79, 36), baseBox(u"d"_s, u"w"_s, 119, 1) },
            { { u"filler-0"_s, u"w"_s, 36, 3, 0, 34.5, u"F3"_s },
                { u"filler-1"_s, u"w"_s, 75, 4, 0, 34.5, u"F6"_s },
                { u"filler-2"_s, u"w"_s, 115, 4, 0, 34.5, u"F6"_s } },
            false, kTwoFillerStocks },
        // A gap wider than every stock is made of pieces of stock, each one code at its width.
        FillerCase { "gapWiderThanEveryStockTakesTheWidestThenWhatTheRestNeeds",
            { baseBox(u"a"_s, u"w"_s, 0, 36), baseBox(u"b"_s, u"w"_s, 44, 76) },
            { { u"filler-0"_s, u"w"_s, 36, 6, 0, 34.5, u"F6"_s },
                { u"filler-1"_s, u"w"_s, 42, 2, 0, 34.5, u"F3"_s } },
            false, kTwoFillerStocks },
        FillerCase { "gapWiderThanTheOnlyStockTakesAsManyPiecesAsItNeeds",
            { baseBox(u"a"_s, u"w"_s, 0, 36), baseBox(u"b"_s, u"w"_s, 44, 76) },
            { { u"filler-0"_s, u"w"_s, 36, 3, 0, 34.5 }, { u"filler-1"_s, u"w"_s, 39, 3, 0, 34.5 },
                { u"filler-2"_s, u"w"_s, 42, 2, 0, 34.5 } } },
        FillerCase { "stripBeyondADoorwayStaysOpen",
            { baseBox(u"a"_s, u"w"_s, 0, 36), baseBox(u"b"_s, u"w"_s, 36, 48),
                wallBox(u"u"_s, u"w"_s, 0, 84) },
            {}, false, kStock, { kDoorTo116 } },
        FillerCase { "gapBetweenABoxAndADoorIsClosed",
            { baseBox(u"a"_s, u"w"_s, 0, 36), baseBox(u"b"_s, u"w"_s, 36, 44),
                wallBox(u"u"_s, u"w"_s, 0, 80) },
            { { u"filler-0"_s, u"w"_s, 80, 3, 0, 34.5 }, { u"filler-1"_s, u"w"_s, 83, 1, 0, 34.5 },
                { u"filler-2"_s, u"w"_s, 80, 3, 54, 30 },
                { u"filler-3"_s, u"w"_s, 83, 1, 54, 30 } },
            false, kStock, { kDoorTo116 } },
        FillerCase { "imperialClosesATenthOfAnInch",
            { baseBox(u"a"_s, u"w"_s, 0, 36), baseBox(u"b"_s, u"w"_s, 36.1, 83.9) },
            { { u"filler-0"_s, u"w"_s, 36, 36.1 - 36, 0, 34.5 } } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FillerLines, IslandOfItsOwnLineUsesOnlyItsItems)
{
    const LayoutPlanner planner(WallLayoutEngine(0.0001));
    // The boxes on the island refer to its working side by the wall id "k:work".
    auto island = FreestandingRun::island(u"k"_s, 72, 0, 0, 100);
    island.lineId = u"M"_s;
    // The wall follows the document's line L and has a gap of 2 in at 36 in. On the island the
    // boxes cover 0 to 36 and 40 to 72 in.
    const LayoutDocument doc({ .walls = { wallOf(u"w"_s, 120) },
        .placements = { baseBox(u"a"_s, u"w"_s, 0, 36), baseBox(u"b"_s, u"w"_s, 38, 82),
            baseBox(u"c"_s, u"k:work"_s, 0, 36), baseBox(u"d"_s, u"k:work"_s, 40, 32) },
        .runs = { island },
        .lineId = u"L"_s });
    // Line M's narrowest base is 3 in, so the 4-in gap on the island stays open.
    const QList<CatalogItem> items { stockItem(u"B9"_s, u"base"_s, 9),
        stockItem(u"F3"_s, u"filler"_s, 3), stockItem(u"MB3"_s, u"base"_s, 3, u"M"_s),
        stockItem(u"MF"_s, u"filler"_s, 1, u"M"_s) };
    // MF is a filler of line M, so the island's gap does not stay open for want of stock. Judged
    // by line L, whose narrowest base is 9 in, the 4 in would have been closed.
    const auto fillers = fillersOf(planner.withFillers(doc, items));
    // Stops the test before the index below when no filler came back.
    ASSERT_EQ(fillers.size(), 1);
    EXPECT_EQ(fillers[0].wallId, u"w"_s);
}

// The id alone decides: a box whose kind is "filler" but whose id lacks the prefix does not count
// as one, so withFillers() would not treat it as its own.
TEST(FillerIds, AnyIdWithTheFillerPrefixIsAFiller)
{
    EXPECT_TRUE(LayoutPlanner::isFiller(baseBox(u"filler-x"_s, u"w"_s, 0)));
    EXPECT_FALSE(LayoutPlanner::isFiller(
        with(baseBox(u"b"_s, u"w"_s, 0), [](BoxPlacement &b) { b.kind = u"filler"_s; })));
}

} // namespace
} // namespace layout::testing_support
