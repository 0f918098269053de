/*
 * Orders stops into a short open path and measures its legs in kilometres. `optimize` builds one
 * distance matrix, grows greedy nearest-neighbour tours over it, keeps the shortest, and hands
 * orders of more than three stops to `twoOptImprove`. Orders hold indices into the caller's stop
 * list, so matrix, order and stops must describe the same list. The origin is not in the matrix:
 * its leg is computed apart and comes first when there is one.
 */
#include "core/services/route_optimizer_service.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace routeoptimizer {
namespace {

// A 2-opt reversal must shorten the path by more than this.
constexpr double kImprovementKm = 0.001;

using Matrix = std::vector<std::vector<double>>;
using Order = std::vector<int>;

// Invariant: `total` is the sum of `legs`, which has one entry per ordered stop with an origin and
// one fewer without.
struct Tour {
    Order order;
    double total = 0;
    QList<double> legs;
};

double radians(double degrees)
{
    return degrees * 3.141592653589793 / 180;
}

Matrix distanceMatrix(const QList<GeoPoint> &stops)
{
    const auto n = static_cast<size_t>(stops.size());
    Matrix matrix(n, std::vector<double>(n, 0.0));
    for (size_t a = 0; a < n; ++a) {
        for (size_t b = 0; b < n; ++b) {
            if (a != b)
                matrix[a][b]
                    = RouteOptimizerService::haversineDistance(stops[int(a)], stops[int(b)]);
        }
    }
    return matrix;
}

QList<double> legsOf(const Order &order, const Matrix &matrix,
    const std::optional<GeoPoint> &origin, const QList<GeoPoint> &stops)
{
    QList<double> legs;
    // Returns before `order.front()`, which is undefined on an empty order.
    if (order.empty())
        return legs;
    if (origin)
        legs.append(RouteOptimizerService::haversineDistance(*origin, stops[order.front()]));
    for (size_t k = 0; k + 1 < order.size(); ++k)
        legs.append(matrix[size_t(order[k])][size_t(order[k + 1])]);
    return legs;
}

// The legs summed in driving order, as every total of the route is computed.
double totalOf(const Order &order, const Matrix &matrix, const std::optional<GeoPoint> &origin,
    const QList<GeoPoint> &stops)
{
    double total = 0;
    for (const double leg : legsOf(order, matrix, origin, stops))
        total += leg;
    return total;
}

int nearestToOrigin(const GeoPoint &origin, const QList<GeoPoint> &stops)
{
    int nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < stops.size(); ++i) {
        const double distance = RouteOptimizerService::haversineDistance(origin, stops[i]);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

// Greedy walk: from the last stop placed, go to the closest unvisited one. With distances 0-1 = 5,
// 0-2 = 3 and 1-2 = 4, start 0 gives the order 0, 2, 1 and 7 km, to which an origin adds its leg.
Tour nearestNeighbourTour(int start, const Matrix &matrix, const std::optional<GeoPoint> &origin,
    const QList<GeoPoint> &stops)
{
    const size_t n = matrix.size();
    std::vector<bool> visited(n, false);
    Tour tour;
    tour.order.push_back(start);
    visited[size_t(start)] = true;
    if (origin) {
        const double first = RouteOptimizerService::haversineDistance(*origin, stops[start]);
        tour.legs.append(first);
        tour.total += first;
    }
    while (tour.order.size() < n) {
        const auto &row = matrix[size_t(tour.order.back())];
        int next = -1;
        double best = std::numeric_limits<double>::infinity();
        for (size_t candidate = 0; candidate < n; ++candidate) {
            if (!visited[candidate] && row[candidate] < best) {
                best = row[candidate];
                next = int(candidate);
            }
        }
        // `next` stays -1 when no remaining distance compares below infinity, as with NaN;
        // stopping here keeps -1 from being used as an index.
        if (next < 0)
            break;
        tour.order.push_back(next);
        visited[size_t(next)] = true;
        tour.legs.append(best);
        tour.total += best;
    }
    return tour;
}

// Whether reversing positions i + 1 to j shortens the path by more than the margin. The change
// of length comes from the four matrix entries of the two edges that change; only when that
// estimate lies within rounding of the margin is the candidate's total summed in full, so every
// decision is the one the full sums give.
bool reversalImproves(const Order &order, size_t i, size_t j, double currentTotal,
    const Matrix &matrix, const std::optional<GeoPoint> &origin, const QList<GeoPoint> &stops,
    Order &candidate)
{
    const auto d = [&matrix](int a, int b) { return matrix[size_t(a)][size_t(b)]; };
    // Reversing positions i + 1 to j leaves the inner edges' lengths alone because distances are
    // symmetric. For order 0, 1, 2, 3 with i = 0 and j = 2 the result is 0, 2, 1, 3: edges 0-1 and
    // 2-3 give way to 0-2 and 1-3.
    double change = d(order[i], order[j]) - d(order[i], order[i + 1]);
    // When j is the last position the open path has no edge after it, so a single edge changes.
    if (j + 1 < order.size())
        change += d(order[i + 1], order[j + 1]) - d(order[j], order[j + 1]);
    const double threshold = currentTotal - kImprovementKm;
    const double estimate = currentTotal + change;
    const double rounding = 1e-9 * std::max(1.0, std::abs(currentTotal));
    if (estimate < threshold - rounding)
        return true;
    // The negated `<=` also turns away a NaN estimate.
    if (!(std::abs(estimate - threshold) <= rounding))
        return false;
    candidate = order;
    std::reverse(candidate.begin() + long(i) + 1, candidate.begin() + long(j) + 1);
    return totalOf(candidate, matrix, origin, stops) < threshold;
}

// Repeats full passes until one finds no improving reversal. Each accepted reversal shortens the
// total by more than `kImprovementKm`, so the loop ends.
Tour twoOptImprove(const Order &start, const Matrix &matrix, const std::optional<GeoPoint> &origin,
    const QList<GeoPoint> &stops)
{
    Order order = start;
    const size_t m = order.size();
    double total = totalOf(order, matrix, origin, stops);
    Order candidate;
    bool improved = true;
    while (improved) {
        improved = false;
        // The reversed range begins at i + 1, so position 0 keeps its stop. Writing `i + 2 < m`
        // rather than `i < m - 2` avoids unsigned wrap-around for short orders.
        for (size_t i = 0; i + 2 < m; ++i) {
            for (size_t j = i + 2; j < m; ++j) {
                if (!reversalImproves(order, i, j, total, matrix, origin, stops, candidate))
                    continue;
                std::reverse(order.begin() + long(i) + 1, order.begin() + long(j) + 1);
                // Summed afresh, not adjusted by the estimated change, so rounding errors do not
                // build up over many reversals.
                total = totalOf(order, matrix, origin, stops);
                improved = true;
            }
        }
    }
    return { order, totalOf(order, matrix, origin, stops), legsOf(order, matrix, origin, stops) };
}

} // namespace
} // namespace routeoptimizer

double RouteOptimizerService::haversineDistance(const GeoPoint &a, const GeoPoint &b)
{
    using routeoptimizer::radians;
    // Longitudes on either side of 180 degrees need no wrapping: 179 and -179 differ by 358, and
    // the squared sine of half that, 179 degrees, equals that of 1 degree.
    const double dPhi = radians(b.latitude - a.latitude);
    const double dLambda = radians(b.longitude - a.longitude);
    const double sinPhi = std::sin(dPhi / 2);
    const double sinLambda = std::sin(dLambda / 2);
    const double h = sinPhi * sinPhi
        + std::cos(radians(a.latitude)) * std::cos(radians(b.latitude)) * sinLambda * sinLambda;
    return 2 * std::atan2(std::sqrt(h), std::sqrt(1 - h)) * 6371;
}

OptimizedRouteResult RouteOptimizerService::optimize(
    const std::optional<GeoPoint> &origin, const QList<GeoPoint> &stops)
{
    using namespace routeoptimizer;
    const int n = int(stops.size());
    if (n == 0)
        return {};
    if (n == 1) {
        const double leg = origin ? haversineDistance(*origin, stops.front()) : 0.0;
        return { { 0 }, leg, { leg } };
    }
    const Matrix matrix = distanceMatrix(stops);
    const int firstStart = origin ? nearestToOrigin(*origin, stops) : 0;
    Tour best;
    double bestTotal = std::numeric_limits<double>::infinity();
    for (int attempt = 0; attempt < n; ++attempt) {
        Tour tour
            = nearestNeighbourTour(attempt == 0 ? firstStart : attempt, matrix, origin, stops);
        // A tie keeps the earlier tour, so the start nearest the origin, tried first, wins among
        // equals.
        if (tour.total < bestTotal) {
            bestTotal = tour.total;
            best = std::move(tour);
        }
    }
    if (best.order.size() > 3)
        best = twoOptImprove(best.order, matrix, origin, stops);
    return { QList<int>(best.order.begin(), best.order.end()), best.total, best.legs };
}
