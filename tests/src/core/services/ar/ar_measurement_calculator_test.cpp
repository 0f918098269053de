/*
 * Checks two pure calculations: the distance between two points in metres, given in inches rounded
 * to sixteenths, and the choice of one position from a list of hits.
 */
#include "core/services/ar/ar_measurement_calculator.h"

#include <gtest/gtest.h>

#include <limits>

namespace armeasurementtest {

struct DistanceCase {
    const char *name;
    ArVector a;
    ArVector b;
    std::optional<double> inches;
};

class ArDistance : public testing::TestWithParam<DistanceCase> { };

TEST_P(ArDistance, InchesToTheNearestSixteenth)
{
    EXPECT_EQ(
        ArMeasurementCalculator::distanceInches(GetParam().a, GetParam().b), GetParam().inches);
}

// One metre is 39.3701 inches or 629.92 sixteenths, rounded to 630, which is 39.375. Sixteenths
// are exact in binary, so the results can be compared with ==. Half a millimetre is about 0.3 of a
// sixteenth, rounds to zero and gives no distance.
INSTANTIATE_TEST_SUITE_P(Points, ArDistance,
    testing::Values(DistanceCase { "oneMetre", { 0, 0, 0 }, { 1, 0, 0 }, 39.375 },
        DistanceCase { "diagonal", { 0, 0, 0 }, { 0, 0.3, 0.4 }, 19.6875 },
        DistanceCase { "halfAMillimetre", { 0, 0, 0 }, { 0.0005, 0, 0 }, std::nullopt },
        DistanceCase { "samePoint", { 1, 2, 3 }, { 1, 2, 3 }, std::nullopt },
        DistanceCase { "notFinite", { 0, 0, 0 }, { std::numeric_limits<double>::infinity(), 0, 0 },
            std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

ArHitResult hit(ArHitKind kind, double x)
{
    ArHitResult result { kind, {} };
    // Elements 12 to 14 hold the position. The three values differ, so swapped axes would show.
    result.worldTransform[12] = x;
    result.worldTransform[13] = x + 1;
    result.worldTransform[14] = x + 2;
    return result;
}

TEST(ArHit, PreferredKindElseTheFirstResult)
{
    EXPECT_EQ(ArMeasurementCalculator::bestHitPosition({}), std::nullopt);
    // The plane wins although it comes last; without a preferred kind the first hit is taken,
    // giving 3 and not 4.
    EXPECT_EQ(ArMeasurementCalculator::bestHitPosition({ hit(ArHitKind::featurePoint, 1),
                  hit(ArHitKind::estimatedVerticalPlane, 5), hit(ArHitKind::plane, 9) }),
        (ArVector { 9, 10, 11 }));
    EXPECT_EQ(ArMeasurementCalculator::bestHitPosition(
                  { hit(ArHitKind::other, 3), hit(ArHitKind::other, 4) }),
        (ArVector { 3, 4, 5 }));
}

} // namespace armeasurementtest
