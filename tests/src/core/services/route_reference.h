#pragma once

// Route instances for checking the optimiser: random stops, the visiting order computed the
// plain way (every candidate's total summed in full) and the true optimum by trying every order.

#include "core/services/route_optimizer_service.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <vector>

namespace routereference {

/// `count` stops scattered over `spanDegrees` around a city centre, the same for a seed.
inline QList<GeoPoint> randomStops(unsigned seed, int count, double spanDegrees = 0.3)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> offset(-spanDegrees / 2, spanDegrees / 2);
    QList<GeoPoint> stops;
    for (int i = 0; i < count; ++i)
        stops.append({ -23.55 + offset(random), -46.63 + offset(random) });
    return stops;
}

using Matrix = std::vector<std::vector<double>>;

inline double distance(const GeoPoint &a, const GeoPoint &b)
{
    return RouteOptimizerService::haversineDistance(a, b);
}

inline Matrix matrixOf(const QList<GeoPoint> &stops)
{
    Matrix matrix(size_t(stops.size()), std::vector<double>(size_t(stops.size()), 0.0));
    for (int a = 0; a < stops.size(); ++a)
        for (int b = 0; b < stops.size(); ++b)
            if (a != b)
                matrix[size_t(a)][size_t(b)] = distance(stops[a], stops[b]);
    return matrix;
}

inline QList<double> legsOf(const QList<int> &order, const Matrix &matrix,
    const std::optional<GeoPoint> &origin, const QList<GeoPoint> &stops)
{
    QList<double> legs;
    if (order.isEmpty())
        return legs;
    if (origin)
        legs.append(distance(*origin, stops[order.front()]));
    for (int k = 0; k + 1 < order.size(); ++k)
        legs.append(matrix[size_t(order[k])][size_t(order[k + 1])]);
    return legs;
}

inline double totalOf(const QList<int> &order, const Matrix &matrix,
    const std::optional<GeoPoint> &origin, const QList<GeoPoint> &stops)
{
    double total = 0;
    for (const double leg : legsOf(order, matrix, origin, stops))
        total += leg;
    return total;
}

/// The optimiser's decisions made the plain way: each 2-opt candidate copied and summed.
inline OptimizedRouteResult plainOptimize(
    const std::optional<GeoPoint> &origin, const QList<GeoPoint> &stops)
{
    const int n = int(stops.size());
    if (n == 0)
        return {};
    if (n == 1) {
        const double leg = origin ? distance(*origin, stops[0]) : 0.0;
        return { { 0 }, leg, { leg } };
    }
    const Matrix matrix = matrixOf(stops);
    int nearest = 0;
    if (origin) {
        double best = std::numeric_limits<double>::infinity();
        for (int i = 0; i < n; ++i)
            if (distance(*origin, stops[i]) < best) {
                best = distance(*origin, stops[i]);
                nearest = i;
            }
    }
    QList<int> bestOrder;
    QList<double> bestLegs;
    double bestTotal = std::numeric_limits<double>::infinity();
    for (int r = 0; r < n; ++r) {
        const int start = r == 0 && origin ? nearest : r;
        std::vector<bool> visited(size_t(n), false);
        QList<int> order { start };
        QList<double> legs;
        double total = 0;
        visited[size_t(start)] = true;
        if (origin) {
            legs.append(distance(*origin, stops[start]));
            total += legs.back();
        }
        while (order.size() < n) {
            int next = -1;
            double best = std::numeric_limits<double>::infinity();
            for (int c = 0; c < n; ++c)
                if (!visited[size_t(c)] && matrix[size_t(order.back())][size_t(c)] < best) {
                    best = matrix[size_t(order.back())][size_t(c)];
                    next = c;
                }
            if (next < 0)
                break;
            order.append(next);
            visited[size_t(next)] = true;
            legs.append(best);
            total += best;
        }
        if (total < bestTotal) {
            bestTotal = total;
            bestOrder = order;
            bestLegs = legs;
        }
    }
    if (bestOrder.size() <= 3)
        return { bestOrder, bestTotal, bestLegs };
    QList<int> order = bestOrder;
    const int m = int(order.size());
    bool improved = true;
    while (improved) {
        improved = false;
        for (int i = 0; i <= m - 2; ++i)
            for (int j = i + 2; j <= m - 1; ++j) {
                QList<int> candidate = order;
                std::reverse(candidate.begin() + i + 1, candidate.begin() + j + 1);
                if (totalOf(candidate, matrix, origin, stops)
                    < totalOf(order, matrix, origin, stops) - 0.001) {
                    order = candidate;
                    improved = true;
                }
            }
    }
    return { order, totalOf(order, matrix, origin, stops), legsOf(order, matrix, origin, stops) };
}

/// The shortest open path over every visiting order (from the origin when there is one).
inline double bruteForceOptimum(const std::optional<GeoPoint> &origin, const QList<GeoPoint> &stops)
{
    const Matrix matrix = matrixOf(stops);
    std::vector<int> order(size_t(stops.size()));
    std::iota(order.begin(), order.end(), 0);
    double best = std::numeric_limits<double>::infinity();
    do {
        double total = origin ? distance(*origin, stops[order.front()]) : 0.0;
        for (size_t k = 0; k + 1 < order.size() && total < best; ++k)
            total += matrix[size_t(order[k])][size_t(order[k + 1])];
        best = std::min(best, total);
    } while (std::next_permutation(order.begin(), order.end()));
    return best;
}

} // namespace routereference
