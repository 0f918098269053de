/*
 * Exercises the engine that checks and edits a layout. validate lists violations as texts, while
 * place, move and remove take a document and return a changed one, throwing when an edit adds a
 * violation or names an unknown box. The read-only queries coverage, totals and fillerCandidates
 * work on the same boxes. Documents are passed as values and stay unchanged, so a test can chain
 * edits from one result to the next. Most cases put boxes on a single 120 in wall, w2.
 */
#include "features/layout/domain/wall_layout_engine.h"

#include "features/layout/domain/layout_errors.h"
#include "layout_fixtures.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

struct ValidateCase {
    const char *name;
    testsupport::CaseCall<LayoutDocument()> doc;
    QStringList violations;
};

class EngineValidate : public testing::TestWithParam<ValidateCase> { };

TEST_P(EngineValidate, ReportsExactlyTheseViolations)
{
    const WallLayoutEngine engine(0.0001);
    // Compares the whole list, so an extra violation or a different order fails as well.
    EXPECT_EQ(textsOf(engine.validate(GetParam().doc())), GetParam().violations);
}

LayoutDocument oneWall(QList<BoxPlacement> boxes, QList<WallOpening> openings = {})
{
    return LayoutDocument(
        { .walls = { wallOf(u"w2"_s, 120, std::move(openings)) }, .placements = std::move(boxes) });
}

// Spans heights 30 to 60, which lies within the 84 in of the tall box below.
BoxPlacement oven(const QString &id, double x, double width = 30)
{
    return BoxPlacement::makeAppliance(u"wall_oven"_s, id, u"w2"_s, x, 30, width, 30, 24);
}

BoxPlacement tall(const QString &id, double x)
{
    return with(baseBox(id, u"w2"_s, x, 30), [](BoxPlacement &b) {
        b.kind = u"tall"_s;
        b.heightIn = 84;
    });
}

// Covers heights 40 to 80, above base boxes but in the range of wall boxes.
const WallOpening kHighWindow {
    .id = u"win"_s, .type = u"window"_s, .offsetIn = 0, .widthIn = 60, .heightIn = 40, .sillIn = 40
};
// Covers heights 20 to 30, and the cases below expect it to block neither a base nor a wall box.
const WallOpening kLowWindow {
    .id = u"low"_s, .type = u"window"_s, .offsetIn = 0, .widthIn = 60, .heightIn = 10, .sillIn = 20
};
// Covers 30 to 66 along the wall.
const WallOpening kDoor {
    .id = u"door"_s, .type = u"door"_s, .offsetIn = 30, .widthIn = 36, .heightIn = 80
};

INSTANTIATE_TEST_SUITE_P(Geometry, EngineValidate,
    testing::Values(
        ValidateCase { "touchingBoxes",
            [] {
                return oneWall({ baseBox(u"b3"_s, u"w2"_s, 0), baseBox(u"b7"_s, u"w2"_s, 24) });
            },
            {} },
        ValidateCase { "overlapWithinTolerance",
            [] {
                return oneWall(
                    { baseBox(u"b3"_s, u"w2"_s, 0), baseBox(u"b7"_s, u"w2"_s, 24 - 0.0001) });
            },
            {} },
        ValidateCase { "overlapBeyondTolerance",
            [] {
                return oneWall({ baseBox(u"b3"_s, u"w2"_s, 0), baseBox(u"b7"_s, u"w2"_s, 23) });
            },
            { u"collision: w2/b7 with b3"_s } },
        ValidateCase { "differentPlanes",
            [] {
                return oneWall({ baseBox(u"b3"_s, u"w2"_s, 0),
                    with(baseBox(u"b7"_s, u"w2"_s, 10),
                        [](BoxPlacement &b) { b.plane = u"back"_s; }) });
            },
            {} },
        ValidateCase { "wallCabinetAboveBase",
            [] {
                return oneWall({ baseBox(u"b3"_s, u"w2"_s, 0), wallBox(u"b7"_s, u"w2"_s, 0) });
            },
            {} },
        ValidateCase { "ovenInsideTall",
            [] {
                // An oven may share space with a tall box that encloses it. One inch more width
                // makes it stick out, and then it counts as an ordinary collision.
                return oneWall({ tall(u"t"_s, 0), oven(u"o"_s, 0) });
            },
            {} },
        ValidateCase { "ovenWiderThanTall",
            [] {
                return oneWall({ tall(u"t"_s, 0), oven(u"o"_s, 0, 31) });
            },
            { u"collision: w2/o with t"_s } },
        ValidateCase { "ovenInsideAppliance",
            [] {
                // The oven fits inside this box too, but the host is an appliance and not a tall
                // box, so nesting is not allowed.
                return oneWall({ BoxPlacement::makeAppliance(
                                     u"refrigerator"_s, u"f"_s, u"w2"_s, 0, 0, 30, 84, 24),
                    oven(u"o"_s, 0) });
            },
            { u"collision: w2/o with f"_s } },
        ValidateCase { "pastTheWallEnd", [] { return oneWall({ baseBox(u"b1"_s, u"w2"_s, 100) }); },
            { u"outOfBounds: w2/b1"_s } },
        ValidateCase { "openingPastTheWallEnd",
            [] {
                return oneWall({},
                    { WallOpening { .id = u"o"_s,
                        .type = u"door"_s,
                        .offsetIn = 100,
                        .widthIn = 30,
                        .heightIn = 80 } });
            },
            { u"outOfBounds: w2/o"_s } },
        ValidateCase { "boxOnRunSidePastItsEnd",
            [] {
                // Run sides have bounds like walls: 60 + 24 = 84 exceeds the 72 in length.
                return LayoutDocument({ .walls = { wallOf(u"w2"_s, 120) },
                    .placements = { baseBox(u"b1"_s, u"k:work"_s, 60) },
                    .runs = { FreestandingRun::island(u"k"_s, 72, 0, 0, 60) } });
            },
            { u"outOfBounds: k:work/b1"_s } },
        ValidateCase { "highWindowBlocksWallCabinet",
            [] { return oneWall({ wallBox(u"b1"_s, u"w2"_s, 10) }, { kHighWindow }); },
            { u"opening: w2/b1 with win"_s } },
        ValidateCase { "highWindowLeavesBaseFree",
            [] { return oneWall({ baseBox(u"b1"_s, u"w2"_s, 10) }, { kHighWindow }); }, {} },
        ValidateCase { "lowWindowBlocksNothing",
            [] {
                return oneWall({ baseBox(u"b1"_s, u"w2"_s, 10), wallBox(u"b2"_s, u"w2"_s, 10) },
                    { kLowWindow });
            },
            {} },
        ValidateCase { "doorBlocksEveryHeight",
            [] {
                // The base covers 20 to 44 and the wall box starts at 60, so both reach into the
                // door's 30 to 66 and each is reported.
                return oneWall(
                    { baseBox(u"b1"_s, u"w2"_s, 20), wallBox(u"b2"_s, u"w2"_s, 60) }, { kDoor });
            },
            { u"opening: w2/b1 with door"_s, u"opening: w2/b2 with door"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

class EngineEdits : public testing::Test {
protected:
    WallLayoutEngine engine { 0.0001 };
    // Two walls meeting in a corner: a box at the end of A conflicts with one at the start of B.
    LayoutDocument corner { { .walls = { wallOf(u"A"_s, 120), wallOf(u"B"_s, 120) },
        .placements = { baseBox(u"a1"_s, u"A"_s, 96), baseBox(u"b1"_s, u"B"_s, 0) } } };
};

TEST_F(EngineEdits, MovingAHostCarriesItsNestedOven)
{
    const LayoutDocument doc = oneWall({ tall(u"t"_s, 0), oven(u"o"_s, 0) });
    const LayoutDocument moved = engine.move(doc, u"t"_s, 6);
    // The oven was not named in the move, yet it follows its host from 0 to 6.
    EXPECT_EQ(moved.placements()[1].xIn, 6);
    const LayoutDocument removed = engine.remove(moved, u"t"_s);
    ASSERT_EQ(removed.placements().size(), 1);
    // Removing the host leaves the oven behind, at the position it was carried to.
    EXPECT_EQ(removed.placements()[0].xIn, 6);
}

TEST_F(EngineEdits, ExistingCornerCollisionDoesNotBlockUnrelatedEdits)
{
    EXPECT_EQ(textsOf(engine.validate(corner)), QStringList { u"cornerCollision: A/a1 with b1"_s });
    // The document is already invalid, but the edit adds no violation of its own and is accepted.
    const LayoutDocument placed = engine.place(corner, baseBox(u"x"_s, u"B"_s, 60));
    EXPECT_EQ(placed.placements().size(), 3);
    // At 30 the box clears the corner, so the intermediate document has no collision. Moving back
    // to 10 then counts as a new violation and must throw, even though the same text was tolerated
    // above.
    const LayoutDocument moved = engine.move(corner, u"b1"_s, 30);
    try {
        (void)engine.move(moved, u"b1"_s, 10);
        ADD_FAILURE() << "a new corner collision was accepted";
    } catch (const LayoutGeometryException &error) {
        EXPECT_EQ(textsOf(error.violations()), QStringList { u"cornerCollision: A/a1 with b1"_s });
        EXPECT_EQ(error.text(), u"Invalid layout: cornerCollision: A/a1 with b1"_s);
    }
}

TEST_F(EngineEdits, PlacingOntoABoxFailsWithTheCollision)
{
    const LayoutDocument doc = oneWall({ baseBox(u"b3"_s, u"w2"_s, 0) });
    try {
        (void)engine.place(doc, baseBox(u"b7"_s, u"w2"_s, 12));
        ADD_FAILURE();
    } catch (const LayoutGeometryException &error) {
        EXPECT_EQ(error.text(), u"Invalid layout: collision: w2/b7 with b3"_s);
    }
}

TEST_F(EngineEdits, UnknownPlacementFailsBeforeValidation)
{
    // The box ends at 134 on a 120 in wall, so a geometry error is possible too. Expecting the
    // argument error shows that the id is looked up first. A geometry exception would not be
    // caught below and would fail the test.
    const LayoutDocument broken = oneWall({ baseBox(u"b1"_s, u"w2"_s, 110) });
    // Both lambdas are wrapped in std::function because an initializer list needs a single element
    // type.
    for (const auto &edit : { std::function<void()>([&] { (void)engine.move(broken, u"x"_s, 0); }),
             std::function<void()>([&] { (void)engine.remove(broken, u"x"_s); }) }) {
        try {
            edit();
            ADD_FAILURE();
        } catch (const LayoutArgumentError &error) {
            EXPECT_EQ(error.text(), u"Invalid argument (placementId): Unknown placement: \"x\""_s);
        }
    }
}

TEST_F(EngineEdits, ToleranceMustBeFiniteAndNonNegative)
{
    EXPECT_THROW(WallLayoutEngine(-1), LayoutArgumentError);
    // NaN compares false with everything, so a check for negative values alone would let it
    // through.
    EXPECT_THROW(WallLayoutEngine(std::nan("")), LayoutArgumentError);
    EXPECT_NO_THROW(WallLayoutEngine(0));
}

struct CoverageCase {
    const char *name;
    QList<BoxPlacement> boxes;
    // Start and end of each gap, in order along the wall.
    std::vector<std::pair<double, double>> free;
};

class EngineCoverage : public testing::TestWithParam<CoverageCase> { };

TEST_P(EngineCoverage, ListsTheFreeSpans)
{
    const WallLayoutEngine engine(0.0001);
    const auto spans
        = engine.coverage(oneWall(GetParam().boxes), ElevationBand::make(0, 34.5), u"w2"_s)
              .freeSpans;
    // Copied into pairs because these can be compared directly with the expected list.
    std::vector<std::pair<double, double>> free;
    for (const WallSpan &span : spans)
        free.push_back({ span.startIn, span.endIn });
    EXPECT_EQ(free, GetParam().free);
}

// In gapBetween the box at 60 is listed before the one at 0, so the result must not depend on
// input order. A wall box lies above the band from 0 to 34.5 and leaves the wall free there.
INSTANTIATE_TEST_SUITE_P(Geometry, EngineCoverage,
    testing::Values(CoverageCase { "emptyWall", {}, { { 0, 120 } } },
        CoverageCase { "fullWall", { baseBox(u"b"_s, u"w2"_s, 0, 120) }, {} },
        CoverageCase { "gapBetween",
            { baseBox(u"a"_s, u"w2"_s, 60, 60), baseBox(u"b"_s, u"w2"_s, 0, 30) }, { { 30, 60 } } },
        CoverageCase { "wallBoxesDoNotCoverTheBaseBand", { wallBox(u"a"_s, u"w2"_s, 0, 60) },
            { { 0, 120 } } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(EngineTotals, SumsWidthsPerKind)
{
    const WallLayoutEngine engine;
    // A kind without boxes yields 0 and not an error.
    EXPECT_EQ(engine.totals(oneWall({})).linearFeetFor(u"base"_s), 0);
    const auto totals = engine.totals(oneWall({ baseBox(u"a"_s, u"w2"_s, 0, 12),
        wallBox(u"w"_s, u"w2"_s, 0, 30), baseBox(u"b"_s, u"w2"_s, 12, 24) }));
    // Base widths 12 + 24 = 36 in make 3 ft. The wall box is kept in its own sum.
    EXPECT_EQ(totals.linearFeetFor(u"base"_s), 3);
    EXPECT_EQ(totals.byKind()[0].first, u"base"_s);
    EXPECT_EQ(totals.widthInFor(u"wall"_s), 30);
}

TEST(EngineFillerCandidates, KeepsSpansWithinTheLimits)
{
    const WallLayoutEngine engine(0.0001);
    // Leaves two gaps: 30 to 36 is exactly 6 wide, and 66 to 72.01 is 6.01 wide. The last box ends
    // at 120, so there is no third gap at the wall end.
    const auto doc = oneWall({ baseBox(u"a"_s, u"w2"_s, 0, 30), baseBox(u"b"_s, u"w2"_s, 36, 30),
        baseBox(u"c"_s, u"w2"_s, 72.01, 47.99) });
    const auto band = ElevationBand::make(0, 34.5);
    // The maximum comes before the minimum. A gap equal to the maximum is kept, while 6.01 exceeds
    // it by more than the 0.0001 tolerance and is dropped.
    const auto candidates = engine.fillerCandidates(doc, band, u"w2"_s, 6, 0.125);
    ASSERT_EQ(candidates.size(), 1);
    EXPECT_EQ(candidates[0].span.startIn, 30);
    // The first pair has a minimum of zero, the second a minimum above its maximum. Both are
    // refused with the same message.
    for (auto limits : { std::pair { 6.0, 0.0 }, std::pair { 1.0, 2.0 } }) {
        try {
            (void)engine.fillerCandidates(doc, band, u"w2"_s, limits.first, limits.second);
            ADD_FAILURE();
        } catch (const LayoutArgumentError &error) {
            EXPECT_EQ(
                error.message(), u"Filler width limits must be finite, positive and ordered"_s);
        }
    }
}

} // namespace
} // namespace layout::testing_support
