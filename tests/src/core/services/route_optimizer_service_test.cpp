/*
 * Checks the order of stops, the total and the leg lengths, first on points of the equator where
 * the distances are round numbers, then on random stops. There the optimizer must agree with a
 * plain reference computation, and on small routes its total is measured against the true optimum.
 * An order is a list of indices into the stops as they were passed in.
 */
#include "core/services/route_optimizer_service.h"

#include "route_reference.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace routeoptimizertest {

// A point on the equator `km` kilometres east of longitude 0.
GeoPoint eastOfZero(double km)
{
    // Arc length divided by the radius gives radians, then degrees: 10 km is 10 / 6371 rad, about
    // 0.0899 degrees. The radius has to match the optimizer's for the 1e-9 tolerances to hold.
    return { 0, km / 6371 * 180 / 3.141592653589793 };
}

void expectLegs(const QList<double> &legs, const QList<double> &expected)
{
    // Fatal, so the loop cannot index past the shorter list; it leaves only this helper, not the
    // calling test.
    ASSERT_EQ(legs.size(), expected.size());
    for (qsizetype i = 0; i < legs.size(); ++i)
        EXPECT_NEAR(legs[i], expected[i], 1e-9) << "leg " << i;
}

TEST(RouteOptimizer, NoStopsGiveTheEmptyRouteWhateverTheOrigin)
{
    EXPECT_EQ(RouteOptimizerService::optimize(std::nullopt, {}), OptimizedRouteResult {});
    EXPECT_EQ(RouteOptimizerService::optimize(eastOfZero(5), {}), OptimizedRouteResult {});
}

TEST(RouteOptimizer, OneStopHasOneLegFromTheOriginOrNone)
{
    const auto alone = RouteOptimizerService::optimize(std::nullopt, { eastOfZero(10) });
    // A single stop without an origin still reports one leg, of length 0.
    EXPECT_EQ(alone, (OptimizedRouteResult { { 0 }, 0.0, { 0.0 } }));

    const auto fromOrigin = RouteOptimizerService::optimize(eastOfZero(0), { eastOfZero(10) });
    EXPECT_EQ(fromOrigin.orderedIndices, QList<int> { 0 });
    EXPECT_NEAR(fromOrigin.totalDistanceKm, 10, 1e-9);
    expectLegs(fromOrigin.legDistancesKm, { 10 });
}

TEST(RouteOptimizer, StopsOnALineAreVisitedOutwardFromTheOrigin)
{
    const QList<GeoPoint> stops { eastOfZero(3), eastOfZero(0), eastOfZero(2), eastOfZero(1) };

    const auto result = RouteOptimizerService::optimize(eastOfZero(0), stops);

    // The stops lie at 3, 0, 2 and 1 km, so going outward visits indices 1, 3, 2, 0. The first leg
    // is 0 because stop 1 is the origin itself.
    EXPECT_EQ(result.orderedIndices, QList<int>({ 1, 3, 2, 0 }));
    EXPECT_NEAR(result.totalDistanceKm, 3, 1e-9);
    expectLegs(result.legDistancesKm, { 0, 1, 1, 1 });
}

TEST(RouteOptimizer, AmongEqualToursTheEarliestStartWins)
{
    const QList<GeoPoint> stops { eastOfZero(3), eastOfZero(0), eastOfZero(2), eastOfZero(1) };

    const auto result = RouteOptimizerService::optimize(std::nullopt, stops);

    // Without an origin, both directions along the line are 3 km long. The tour from index 0 wins
    // over the one from index 1, and four stops have only three legs.
    EXPECT_EQ(result.orderedIndices, QList<int>({ 0, 2, 3, 1 }));
    expectLegs(result.legDistancesKm, { 1, 1, 1 });
}

TEST(RouteOptimizer, HaversineOfOneDegreeOfLatitude)
{
    EXPECT_NEAR(
        RouteOptimizerService::haversineDistance({ 0, 0 }, { 1, 0 }), 111.19492664455873, 1e-9);
    // 10 km give 15 minutes, which is 1.5 minutes per kilometre.
    EXPECT_DOUBLE_EQ((OptimizedRouteResult { {}, 10, {} }).estimatedMinutes(), 15.0);
}

struct InstanceCase {
    const char *name;
    unsigned seed;
    int count;
    double spanDegrees; // 0.00005 degrees is about 5 m: reversals there gain less than 1 m
    bool withOrigin;
};

class RouteOptimizerDecisions : public testing::TestWithParam<InstanceCase> { };

// The cheap change of length must lead to the very order, total and legs of the plain sums,
// also where gains lie near the 1 m margin.
TEST_P(RouteOptimizerDecisions, MatchThePlainComputation)
{
    const InstanceCase &c = GetParam();
    for (unsigned run = 0; run < 20; ++run) {
        // One stop more than needed is drawn: the last serves as the origin or is left out, so
        // both variants visit `count` stops.
        const QList<GeoPoint> stops
            = routereference::randomStops(c.seed + run, c.count + 1, c.spanDegrees);
        const std::optional<GeoPoint> origin
            = c.withOrigin ? std::optional(stops.back()) : std::nullopt;
        const QList<GeoPoint> visits = stops.first(c.count);
        EXPECT_EQ(RouteOptimizerService::optimize(origin, visits),
            routereference::plainOptimize(origin, visits))
            << "seed " << c.seed + run;
    }
}

INSTANTIATE_TEST_SUITE_P(Instances, RouteOptimizerDecisions,
    testing::Values(InstanceCase { "cityWithOrigin", 11, 25, 0.3, true },
        InstanceCase { "cityWithoutOrigin", 12, 25, 0.3, false },
        InstanceCase { "metresApartWithOrigin", 13, 12, 0.00005, true },
        InstanceCase { "metresApartWithoutOrigin", 14, 12, 0.00005, false },
        InstanceCase { "fewStops", 15, 4, 0.1, true }),
    [](const auto &info) { return std::string(info.param.name); });

// How far the heuristic stays from the true optimum on small day routes.
TEST(RouteOptimizerGap, SmallRoutesStayNearTheOptimum)
{
    double worst = 0;
    // Kept small because the number of orders grows factorially: 10 stops already have 3,628,800.
    for (const int count : { 8, 9, 10 }) {
        for (const bool withOrigin : { true, false }) {
            const auto stops = routereference::randomStops(100 + unsigned(count), count + 1);
            const auto origin = withOrigin ? std::optional(stops.back()) : std::nullopt;
            const auto visits = stops.first(count);
            const double found = RouteOptimizerService::optimize(origin, visits).totalDistanceKm;
            const double optimum = routereference::bruteForceOptimum(origin, visits);
            // A share of the optimum: 11 km found against 10 km gives 0.1, printed as 10.00 %.
            const double gap = (found - optimum) / optimum;
            std::printf("[ gap      ] %d stops %s origin: %.6f km against %.6f km, %.2f %%\n",
                count, withOrigin ? "with" : "without", found, optimum, gap * 100);
            // No route can beat the optimum, so a smaller total would mean a wrong sum; the margin
            // only absorbs rounding.
            EXPECT_GE(found, optimum - 1e-9);
            worst = std::max(worst, gap);
        }
    }
    EXPECT_LT(worst, 0.25);
}

} // namespace routeoptimizertest
