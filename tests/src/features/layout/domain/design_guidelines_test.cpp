/*
 * Checks that kitchenGuidelines finds the stated departures and no others. Each case builds a
 * layout, runs the checks and compares the findings as text, in order, so a layout has to satisfy
 * all guidelines it is not about; this is why many have a hood or extra counter. Small builders
 * make the walls and boxes. Two further tests cover severities with sink skus, and the work
 * triangle, where other findings are filtered out.
 */
#include "features/layout/domain/design_guidelines.h"

#include "layout_fixtures.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

// Sinks and hoods are recognised by sku, which the checks look up here from a box's catalogItemId.
const QHash<QString, QString> kSkus { { u"item-s"_s, u"SB36"_s }, { u"item-s2"_s, u"SB30"_s },
    { u"item-rh"_s, u"RH30"_s }, { u"item-t"_s, u"T24"_s } };

// The bottom comes last here but before the width in makeAppliance. The depth is fixed at 24.
BoxPlacement appliance(const QString &type, const QString &id, const QString &wall, double x,
    double width = 30, double height = 36, double bottom = 0)
{
    return BoxPlacement::makeAppliance(type, id, wall, x, bottom, width, height, 24);
}

// A plain base box made a sink by its catalog item alone; the sku stays SB36 whatever width is
// asked for.
BoxPlacement sink(const QString &id, const QString &wall, double x, double width = 36)
{
    return with(
        baseBox(id, wall, x, width), [&](BoxPlacement &b) { b.catalogItemId = u"item-s"_s; });
}

struct GuidelineCase {
    const char *name;
    // A callable, so the layout is built when the test runs and not while the table is set up.
    testsupport::CaseCall<LayoutDocument()> doc;
    // Each text has the code, the boxes in brackets, the wall or run side, then the measured and
    // the required value; null marks a part that does not apply.
    QStringList findings; // text forms, in order
};

class Guidelines : public testing::TestWithParam<GuidelineCase> { };

TEST_P(Guidelines, FindExactlyTheseDepartures)
{
    QStringList texts;
    for (const GuidelineFinding &finding : kitchenGuidelines(GetParam().doc(), kSkus))
        texts.append(finding.text());
    // The whole list is compared: an additional finding or another order fails as well.
    EXPECT_EQ(texts, GetParam().findings);
}

LayoutDocument loneWall(
    QList<BoxPlacement> boxes, double length = 200, QList<WallOpening> openings = {})
{
    LayoutWall wall = wallOf(u"w"_s, length, std::move(openings));
    // Both ends are opened so that the wall has no corner and counter cannot continue around one.
    wall.startJoin = WallJoin::open;
    wall.endJoin = WallJoin::open;
    return LayoutDocument({ .walls = { wall }, .placements = std::move(boxes) });
}

LayoutDocument twoWalls(QList<BoxPlacement> boxes)
{
    return LayoutDocument(
        { .walls = { wallOf(u"A"_s, 120), wallOf(u"B"_s, 120) }, .placements = std::move(boxes) });
}

// Hangs at 66 on wall w. Range cases include it to keep rangeNoHood out of their findings.
BoxPlacement hood(double x)
{
    return appliance(u"hood"_s, u"h"_s, u"w"_s, x, 30, 20, 66);
}

// Measured values follow from box positions, mostly as the counter beside an appliance or the
// distance between fronts. A value equal to the required one passes, so the cases sit just below
// or just at a limit.
INSTANTIATE_TEST_SUITE_P(Checks, Guidelines,
    testing::Values(GuidelineCase { "emptyKitchen", [] { return loneWall({}); }, {} },
        // Cabinets with no appliance among them are told so, after what the other checks find.
        GuidelineCase { "cabinetsWithoutAppliances",
            [] {
                // The wall is bare from 0 to the sink at 24, so its left landing is 0 of the
                // required 18.
                return twoWalls({ sink(u"s"_s, u"A"_s, 24), baseBox(u"a"_s, u"A"_s, 60, 30),
                    wallBox(u"u"_s, u"B"_s, 0, 30) });
            },
            { u"sinkLanding[s] @A 0.0/18.0"_s, u"noAppliances[] @null null/null"_s } },
        GuidelineCase { "vanityWithoutAppliances",
            [] {
                // The kind vanity keeps the layout from being told it lacks appliances, unlike the
                // base boxes in the case above.
                return loneWall({ with(baseBox(u"v"_s, u"w"_s, 0, 30),
                    [](BoxPlacement &box) { box.kind = u"vanity"_s; }) });
            },
            {} },
        GuidelineCase { "rangeWithoutLeftLanding",
            [] {
                return loneWall({ appliance(u"range"_s, u"r"_s, u"w"_s, 0),
                    baseBox(u"b"_s, u"w"_s, 30), hood(0) });
            },
            { u"rangeLanding[r] @w 0.0/12.0"_s } },
        GuidelineCase { "rangeShortOnTheLongSide",
            [] {
                // Counter is 12 to the left and 42 to 56 on the right. The shorter side passes
                // with 12, but the longer one has 14 of the 15 it needs.
                return loneWall(
                    { baseBox(u"a"_s, u"w"_s, 0, 12), appliance(u"range"_s, u"r"_s, u"w"_s, 12),
                        baseBox(u"b"_s, u"w"_s, 42, 14), hood(12) });
            },
            { u"rangeLanding[r] @w 14.0/15.0"_s } },
        GuidelineCase { "rangeWithEnoughLanding",
            [] {
                return loneWall(
                    { baseBox(u"a"_s, u"w"_s, 0, 12), appliance(u"range"_s, u"r"_s, u"w"_s, 12),
                        baseBox(u"b"_s, u"w"_s, 42, 15), hood(12) });
            },
            {} },
        GuidelineCase { "halfInchGapBridged",
            [] {
                // The gap from 50 to 50.4 is 0.4, so the two boxes count as one stretch of more
                // than 15.
                return loneWall({ baseBox(u"a"_s, u"w"_s, 0, 12),
                    appliance(u"range"_s, u"r"_s, u"w"_s, 12), baseBox(u"b"_s, u"w"_s, 42, 8),
                    baseBox(u"c"_s, u"w"_s, 50.4, 8), hood(12) });
            },
            {} },
        GuidelineCase { "gapOverHalfInchSplits",
            [] {
                // The gap is now 0.6 and ends the counter at 50. The right side is then the
                // shorter one, with 8 of 12.
                return loneWall({ baseBox(u"a"_s, u"w"_s, 0, 12),
                    appliance(u"range"_s, u"r"_s, u"w"_s, 12), baseBox(u"b"_s, u"w"_s, 42, 8),
                    baseBox(u"c"_s, u"w"_s, 50.6, 8), hood(12) });
            },
            { u"rangeLanding[r] @w 8.0/12.0"_s } },
        GuidelineCase { "rangeUnderWindowNeedsNoHood",
            [] {
                // The range covers 15 to 45 and the window 20 to 50, so they overlap. The window
                // finding takes the place of the one about a missing hood.
                return loneWall(
                    { baseBox(u"a"_s, u"w"_s, 0, 15), appliance(u"range"_s, u"r"_s, u"w"_s, 15),
                        baseBox(u"b"_s, u"w"_s, 45, 15) },
                    200,
                    { WallOpening { .id = u"win"_s,
                        .type = u"window"_s,
                        .offsetIn = 20,
                        .widthIn = 30,
                        .heightIn = 30,
                        .sillIn = 48 } });
            },
            { u"rangeUnderWindow[r] @w null/null"_s } },
        GuidelineCase { "cabinetTooLowOverRange",
            [] {
                // The cabinet hangs at 60 over a range 36 high: 60 - 36 = 24 of the required 30.
                return loneWall({ baseBox(u"a"_s, u"w"_s, 0, 15),
                    appliance(u"range"_s, u"r"_s, u"w"_s, 15), baseBox(u"b"_s, u"w"_s, 45, 15),
                    with(wallBox(u"c"_s, u"w"_s, 15, 30),
                        [](BoxPlacement &b) { b.bottomIn = 60; }) });
            },
            { u"cabinetOverRange[r,c] @w 24.0/30.0"_s } },
        GuidelineCase { "cabinetHighEnoughButNoHood",
            [] {
                // Raised to 66 the clearance is exactly 30 and passes, which leaves the missing
                // hood to be reported, since a plain wall cabinet is none.
                return loneWall({ baseBox(u"a"_s, u"w"_s, 0, 15),
                    appliance(u"range"_s, u"r"_s, u"w"_s, 15), baseBox(u"b"_s, u"w"_s, 45, 15),
                    with(wallBox(u"c"_s, u"w"_s, 15, 30),
                        [](BoxPlacement &b) { b.bottomIn = 66; }) });
            },
            { u"rangeNoHood[r] @w null/null"_s } },
        GuidelineCase { "rangeHoodBySku",
            [] {
                return loneWall({ baseBox(u"a"_s, u"w"_s, 0, 15),
                    appliance(u"range"_s, u"r"_s, u"w"_s, 15), baseBox(u"b"_s, u"w"_s, 45, 15),
                    with(wallBox(u"c"_s, u"w"_s, 15, 30), [](BoxPlacement &b) {
                        // As low as the cabinet that was refused above, but the sku RH30 makes the
                        // box a hood, and neither the clearance nor a missing hood is reported.
                        b.bottomIn = 60;
                        b.catalogItemId = u"item-rh"_s;
                    }) });
            },
            {} },
        GuidelineCase { "cooktopBehindOnIsland",
            [] {
                // The work side is 24 deep and the cooktop 21, so 3 of the required 9 remain
                // behind it. The finding names the run side k:work, not a wall.
                return LayoutDocument({ .walls = { wallOf(u"w"_s, 300) },
                    .placements = { baseBox(u"a"_s, u"k:work"_s, 0, 15),
                        with(appliance(u"cooktop"_s, u"c"_s, u"k:work"_s, 15, 30, 34.5),
                            [](BoxPlacement &b) { b.depthIn = 21.0; }),
                        baseBox(u"b"_s, u"k:work"_s, 45, 27) },
                    .runs = { FreestandingRun::island(u"k"_s, 72, 0, 100, 100) } });
            },
            { u"rangeBehind[c] @k:work 3.0/9.0"_s, u"rangeNoHood[c] @k:work null/null"_s } },
        GuidelineCase { "refrigeratorWithoutLanding",
            [] {
                // The only counter beside the refrigerator is 10 wide, short of 15.
                return loneWall({ appliance(u"refrigerator"_s, u"f"_s, u"w"_s, 0, 36, 84),
                    baseBox(u"b"_s, u"w"_s, 36, 10) });
            },
            { u"refrigeratorLanding[f] @w 10.0/15.0"_s } },
        GuidelineCase { "landingTurnsTheCorner",
            [] {
                // From 0 to 24 the wall is bare, yet nothing is found: landing on one side of a
                // refrigerator is enough.
                return twoWalls({ appliance(u"refrigerator"_s, u"f"_s, u"A"_s, 24, 36, 84),
                    baseBox(u"a"_s, u"A"_s, 60, 60), baseBox(u"b"_s, u"B"_s, 24, 30) });
            },
            {} },
        GuidelineCase { "ovenInTallWithoutLanding",
            [] {
                // The oven sits at 30 inside a tall box over the same stretch of wall. A tall box
                // offers no counter, so the landing is 0.
                return loneWall({ with(baseBox(u"t"_s, u"w"_s, 0, 30),
                                      [](BoxPlacement &b) {
                                          b.kind = u"tall"_s;
                                          b.heightIn = 84;
                                      }),
                    appliance(u"wall_oven"_s, u"o"_s, u"w"_s, 0, 30, 30, 30) });
            },
            { u"ovenLanding[o] @w 0.0/15.0"_s } },
        GuidelineCase { "mainSinkPrepArea",
            [] {
                // With 24 on each side the landings are met, but no single stretch reaches the 36
                // wanted for preparing food.
                return loneWall({ baseBox(u"a"_s, u"w"_s, 0), sink(u"s"_s, u"w"_s, 24),
                    baseBox(u"b"_s, u"w"_s, 60) });
            },
            { u"prepArea[s] @w 24.0/36.0"_s, u"noAppliances[] @null null/null"_s } },
        GuidelineCase { "secondSinkTooTight",
            [] {
                // Between the sinks lie 74 of counter, which settles the prep area. The second
                // sink needs less landing than the first, 3 on its short side, and has 2.
                return loneWall({ baseBox(u"a"_s, u"w"_s, 0, 30), sink(u"s"_s, u"w"_s, 30),
                    baseBox(u"b"_s, u"w"_s, 66, 74), sink(u"s2"_s, u"w"_s, 140, 30),
                    baseBox(u"c"_s, u"w"_s, 170, 2) });
            },
            { u"sinkLanding[s2] @w 2.0/3.0"_s, u"noAppliances[] @null null/null"_s } },
        GuidelineCase { "dishwasherFarFromSink",
            [] {
                // The sink ends at 60 and the dishwasher starts at 100, so they are 40 apart where
                // 36 is allowed.
                return loneWall({ sink(u"s"_s, u"w"_s, 24), baseBox(u"a"_s, u"w"_s, 0),
                    baseBox(u"b"_s, u"w"_s, 60, 40),
                    appliance(u"dishwasher"_s, u"d"_s, u"w"_s, 100, 24, 34.5),
                    baseBox(u"c"_s, u"w"_s, 124, 40) });
            },
            { u"dishwasherSink[d] @w 40.0/36.0"_s } },
        GuidelineCase { "dishwasherAgainstTheCorner",
            [] {
                // Boxes on A are 24 deep and so reach 24 along B, just where the dishwasher
                // begins. This is a clash and not also a lack of standing room.
                return twoWalls({ baseBox(u"a"_s, u"A"_s, 96),
                    appliance(u"dishwasher"_s, u"d"_s, u"B"_s, 24, 24, 34.5) });
            },
            { u"cornerClash[d] @B null/null"_s } },
        GuidelineCase { "dishwasherTooCloseToTheCorner",
            [] {
                // Moved to 40 it leaves 40 - 24 = 16 of the 21 needed to stand beside it.
                return twoWalls({ baseBox(u"a"_s, u"A"_s, 96),
                    appliance(u"dishwasher"_s, u"d"_s, u"B"_s, 40, 24, 34.5) });
            },
            { u"dishwasherStanding[d] @B 16.0/21.0"_s } },
        GuidelineCase { "rangeInTheCorner",
            [] {
                // The range ends at 96, where the 24 deep box on B begins to cover A. hood() makes
                // its box for wall w, so at() moves it over the range on A.
                return twoWalls({ appliance(u"range"_s, u"r"_s, u"A"_s, 66),
                    baseBox(u"b"_s, u"B"_s, 0), baseBox(u"a"_s, u"A"_s, 42, 24),
                    hood(0).at(66, 66, std::nullopt, u"A"_s) });
            },
            { u"cornerClash[r] @A null/null"_s } },
        GuidelineCase { "islandWorkAisle",
            [] {
                // The aisle runs from the cabinet fronts at 24 to the island at 64, which is 40 of
                // 42.
                return LayoutDocument({ .walls = { wallOf(u"w"_s, 200) },
                    .placements = { baseBox(u"a"_s, u"w"_s, 0, 200) },
                    .runs = { FreestandingRun::island(u"k"_s, 72, 0, 60, 64) } });
            },
            { u"workAisle[] @w 40.0/42.0"_s, u"noAppliances[] @null null/null"_s } },
        GuidelineCase { "islandWalkway",
            [] {
                // At 58 only 34 remain, and the narrower limit of 36 is reported in place of the
                // work aisle.
                return LayoutDocument({ .walls = { wallOf(u"w"_s, 200) },
                    .placements = { baseBox(u"a"_s, u"w"_s, 0, 200) },
                    .runs = { FreestandingRun::island(u"k"_s, 72, 0, 60, 58) } });
            },
            { u"walkway[] @w 34.0/36.0"_s, u"noAppliances[] @null null/null"_s } },
        // A filler a hair wide is named after the other findings: nothing can be cut of it.
        GuidelineCase { "aFillerTooThinToCut",
            [] {
                // Only the filler of 0.01 is named; the one of 1/32 beside it is wide enough to
                // pass.
                return loneWall({ baseBox(u"a"_s, u"w"_s, 0, 30),
                    with(baseBox(u"filler-0"_s, u"w"_s, 30, 0.01),
                        [](BoxPlacement &b) { b.kind = u"filler"_s; }),
                    with(baseBox(u"f"_s, u"w"_s, 30.01, 1.0 / 32),
                        [](BoxPlacement &b) { b.kind = u"filler"_s; }) });
            },
            { u"noAppliances[] @null null/null"_s, u"noSize[filler-0] @w 0.01/null"_s } },
        GuidelineCase { "toiletInTheCorner",
            [] {
                // Clearance is measured from the centre: a toilet 20 wide at 0 has its centre 10
                // from the wall's end.
                return LayoutDocument({ .walls = { wallOf(u"w"_s, 120) },
                    .placements = { appliance(u"toilet"_s, u"t"_s, u"w"_s, 0, 20, 30) } });
            },
            { u"toiletClearance[t] @w 10.0/15.0"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GuidelineSeverity, WarningsAreTheFiveStatedCodes)
{
    int warnings = 0;
    // Counts the codes up to noAppliances by number, so a code placed after it in the enum is not
    // included.
    for (int code = 0; code <= int(GuidelineCode::noAppliances); ++code)
        warnings += severityOf(GuidelineCode(code)) == GuidelineSeverity::warning;
    EXPECT_EQ(warnings, 5);
    // Spaces around the sku and letter case do not matter, and SB is found after a leading letter.
    // The word SINK has to stand alone, which rules out SINKBASE.
    EXPECT_TRUE(isSinkSku(u" vsb30 "_s));
    EXPECT_TRUE(isSinkSku(u"SINK 36"_s));
    EXPECT_FALSE(isSinkSku(u"SINKBASE"_s));
    EXPECT_FALSE(isSinkSku(std::nullopt));
}

TEST(WorkTriangle, ReportsTheWorstLegOrTheTotal)
{
    // Sink, range and refrigerator on one wall at chosen centres; legs follow from the spacing.
    const auto findingsFor = [](double sinkX, double rangeX, double fridgeX) {
        // All three are 30 wide, so the distance between centres equals the difference of the x
        // values.
        const LayoutDocument doc = loneWall(
            { sink(u"s"_s, u"w"_s, sinkX, 30), appliance(u"range"_s, u"r"_s, u"w"_s, rangeX),
                appliance(u"refrigerator"_s, u"f"_s, u"w"_s, fridgeX, 30, 84) },
            600);
        QStringList codes;
        for (const GuidelineFinding &finding : kitchenGuidelines(doc, kSkus)) {
            // These layouts have no counter or hood, so other guidelines report too; only the
            // triangle codes are kept.
            if (finding.code == GuidelineCode::triangleLeg
                || finding.code == GuidelineCode::triangleTotal)
                codes.append(finding.text());
        }
        return codes;
    };
    // The legs are 40, 70 and 110. The first is 8 below the minimum of 48 and the last only 2
    // above the maximum of 108, so the short one is the worst.
    EXPECT_EQ(findingsFor(0, 40, 110), (QStringList { u"triangleLeg[s,r] @w 40.0/48.0"_s }));
    // Now sink to range is 120, 12 too long, which outweighs the leg of 40 that is 8 too short.
    EXPECT_EQ(findingsFor(0, 120, 40), (QStringList { u"triangleLeg[s,r] @w 120.0/108.0"_s }));
    EXPECT_TRUE(findingsFor(0, 50, 100).isEmpty());
    // Each leg is too long here, and the total is 640, yet a single finding is given.
    EXPECT_EQ(findingsFor(0, 160, 320).size(), 1);
}

} // namespace
} // namespace layout::testing_support
