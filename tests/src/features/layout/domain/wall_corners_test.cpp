/*
 * Checks what happens where one wall ends and the next begins. layoutCorners finds the joints,
 * checkCorners reports boxes from both walls that claim the same floor, cornerClaims gives the
 * span a box takes from its neighbour wall, and cornerLeg gives the part of a corner box that lies
 * along the other wall. Documents use walls A and B in that order, so the end of A meets the start
 * of B. Box positions are chosen against the wall length, since touching the corner decides the
 * outcome.
 */
#include "features/layout/domain/wall_corners.h"

#include "layout_fixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

TEST(LayoutCorners, OpenEndsBreakTheChain)
{
    auto a = wallOf(u"A"_s, 100), b = wallOf(u"B"_s, 100), c = wallOf(u"C"_s, 100);
    EXPECT_TRUE(layoutCorners(LayoutDocument({ .walls = { a } })).isEmpty());
    a.endJoin = WallJoin::open;
    // Opening the end of A leaves the joint from B to C. Its index is 1 although it is the sole
    // result, so the index follows the place in the wall chain, not in the returned list. No
    // corner is made from C back to A.
    auto corners = layoutCorners(LayoutDocument({ .walls = { a, b, c } }));
    ASSERT_EQ(corners.size(), 1);
    EXPECT_EQ(corners[0].fromWallId, u"B"_s);
    EXPECT_EQ(corners[0].index, 1);
    a.endJoin.reset();
    // Opening the start of the later wall breaks a joint just as opening the end of the earlier
    // one does.
    c.startJoin = WallJoin::open;
    corners = layoutCorners(LayoutDocument({ .walls = { a, b, c } }));
    ASSERT_EQ(corners.size(), 1);
    EXPECT_EQ(corners[0].toWallId, u"B"_s);
}

struct ConflictCase {
    const char *name;
    BoxPlacement from;
    BoxPlacement to;
    bool conflict;
};

class CornerConflicts : public testing::TestWithParam<ConflictCase> { };

TEST_P(CornerConflicts, FindsBoxesOnTheSameFloor)
{
    const LayoutDocument doc({ .walls = { wallOf(u"A"_s, 120), wallOf(u"B"_s, 120) },
        .placements = { GetParam().from, GetParam().to } });
    EXPECT_EQ(checkCorners(doc, 1e-7)[0].conflicts.size(), GetParam().conflict ? 1 : 0);
}

// At x 84 the 36 in box ends at 120, exactly at the corner of a 120 in wall.
BoxPlacement blindAt(double x)
{
    return with(baseBox(u"f"_s, u"A"_s, x, 36), [](BoxPlacement &b) {
        b.corner = CornerType::blind;
        b.cornerReturnIn = 27.0;
    });
}

// A plain base at the end of A takes its 24 in depth from B, so a box at 0 collides and one at 24
// is clear. A blind box takes its 27 in return instead, so 20 collides and 27 is clear. At x 83 it
// stops 1 in short of the corner, the return does not apply, and a box at 24 is free again.
INSTANTIATE_TEST_SUITE_P(Corners, CornerConflicts,
    testing::Values(ConflictCase { "baseBoxesInTheCorner", baseBox(u"f"_s, u"A"_s, 96),
                        baseBox(u"t"_s, u"B"_s, 0), true },
        ConflictCase { "toBoxClearOfTheDepth", baseBox(u"f"_s, u"A"_s, 96),
            baseBox(u"t"_s, u"B"_s, 24), false },
        ConflictCase {
            "blindReturnReachesTheToBox", blindAt(84), baseBox(u"t"_s, u"B"_s, 20), true },
        ConflictCase {
            "blindReturnEndsBeforeTheToBox", blindAt(84), baseBox(u"t"_s, u"B"_s, 27), false },
        ConflictCase {
            "returnOnlyWhenReachingTheCorner", blindAt(83), baseBox(u"t"_s, u"B"_s, 24), false },
        ConflictCase {
            "baseAndWallHeights", baseBox(u"f"_s, u"A"_s, 96), wallBox(u"t"_s, u"B"_s, 0), false },
        ConflictCase { "differentPlanes", baseBox(u"f"_s, u"A"_s, 96),
            with(baseBox(u"t"_s, u"B"_s, 0), [](BoxPlacement &b) { b.plane = u"back"_s; }), false },
        ConflictCase { "boxWithoutDepth", baseBox(u"f"_s, u"A"_s, 96),
            with(baseBox(u"t"_s, u"B"_s, 0), [](BoxPlacement &b) { b.depthIn.reset(); }), false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CornerClaims, DeepBoxesClaimTheNeighbouringWallWithinTheirDepth)
{
    const auto claimsOn = [](const BoxPlacement &box, const ElevationBand &band) {
        const LayoutDocument doc(
            { .walls = { wallOf(u"A"_s, 120), wallOf(u"B"_s, 120) }, .placements = { box } });
        std::vector<std::pair<double, double>> spans;
        for (const CornerClaim &claim : cornerClaims(doc, band, u"A"_s, 1e-7))
            spans.push_back({ claim.span.startIn, claim.span.endIn });
        return spans;
    };
    const auto base = ElevationBand::make(0, 34.5);
    // The box on B is 24 deep, so it takes the last 24 in of A: 120 - 24 = 96.
    EXPECT_EQ(claimsOn(baseBox(u"t"_s, u"B"_s, 0), base),
        (std::vector<std::pair<double, double>> { { 96, 120 } }));
    // At 30 the box stands too far from the corner to claim anything, and a wall box lies outside
    // the band from 0 to 34.5.
    EXPECT_TRUE(claimsOn(baseBox(u"t"_s, u"B"_s, 30), base).empty());
    EXPECT_TRUE(claimsOn(wallBox(u"t"_s, u"B"_s, 0), base).empty());
}

struct SkuCase {
    const char *name;
    const char *sku;
    std::optional<CornerType> type;
};

class CornerSku : public testing::TestWithParam<SkuCase> { };

TEST_P(CornerSku, RecognisesCornerBoxes)
{
    EXPECT_EQ(cornerTypeForSku(QString::fromUtf8(GetParam().sku)), GetParam().type);
}

// Blanks and case are ignored. CORNER alone means a lazy Susan, but WALL or BLIND in front changes
// the type. LS counts at the start of the sku, so XLS36 is not a match.
INSTANTIATE_TEST_SUITE_P(Corners, CornerSku,
    testing::Values(SkuCase { "blindLowerCaseWithBlanks", "  bbc42 ", CornerType::blind },
        SkuCase { "lazySusan", "LS36", CornerType::lazySusan },
        SkuCase { "cornerWord", "CORNER 36", CornerType::lazySusan },
        SkuCase { "wallCornerIsDiagonal", "WALL CORNER 24", CornerType::diagonal },
        SkuCase { "blindCornerWords", "BLIND CORNER 42", CornerType::blind },
        SkuCase { "plainBase", "B24", std::nullopt },
        SkuCase { "prefixedLazySusan", "XLS36", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CornerLegs, LazySusanReachesPastItsDepth)
{
    const auto susan = [](const QString &wall, double x) {
        return with(baseBox(u"s"_s, wall, x, 36), [](BoxPlacement &b) {
            b.corner = CornerType::lazySusan;
            b.cornerReturnIn = 36.0;
        });
    };
    const auto legOf = [](const BoxPlacement &box) {
        const LayoutDocument doc(
            { .walls = { wallOf(u"A"_s, 100), wallOf(u"B"_s, 120) }, .placements = { box } });
        return cornerLeg(doc, box);
    };
    const auto atEnd = legOf(susan(u"A"_s, 64));
    ASSERT_TRUE(atEnd);
    EXPECT_EQ(atEnd->wallId, u"B"_s);
    // The return is 36 and the box depth 24, so the leg on B is the part beyond the depth, 24 to
    // 36.
    EXPECT_EQ(std::pair(atEnd->startIn, atEnd->endIn), std::pair(24.0, 36.0));
    const auto atStart = legOf(susan(u"B"_s, 0));
    ASSERT_TRUE(atStart);
    EXPECT_EQ(atStart->wallId, u"A"_s);
    // Measured back from the end of A, which is 100 long: 100 - 36 = 64 and 100 - 24 = 76.
    EXPECT_EQ(std::pair(atStart->startIn, atStart->endIn), std::pair(64.0, 76.0));
    EXPECT_FALSE(
        legOf(with(susan(u"A"_s, 64), [](BoxPlacement &b) { b.corner = CornerType::blind; })));
    // A return equal to the depth leaves no part beyond it, hence no leg.
    EXPECT_FALSE(legOf(with(susan(u"A"_s, 64), [](BoxPlacement &b) { b.cornerReturnIn = 24.0; })));
}

} // namespace
} // namespace layout::testing_support
