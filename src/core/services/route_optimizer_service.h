#pragma once

#include "core/utils/geo_point.h"

#include <QList>

#include <optional>

/// A visiting order of a day's stops: indices into the stops given, the open path's length and
/// each leg in driving order (from the origin first, when there is one).
struct OptimizedRouteResult {
    QList<int> orderedIndices;
    double totalDistanceKm = 0;
    QList<double> legDistancesKm;

    /// The driving time at an average of 40 km/h, not rounded.
    [[nodiscard]] double estimatedMinutes() const { return totalDistanceKm / 40 * 60; }
    bool operator==(const OptimizedRouteResult &) const = default;
};

/// Orders the stops of a day route: the shortest of the nearest-neighbour tours from every start,
/// then improved by 2-opt reversals that keep the first stop. The path is open: it never returns
/// to the origin.
class RouteOptimizerService {
public:
    static OptimizedRouteResult optimize(
        const std::optional<GeoPoint> &origin, const QList<GeoPoint> &stops);
    /// The great-circle distance in kilometres on a sphere of radius 6371 km.
    static double haversineDistance(const GeoPoint &a, const GeoPoint &b);
};
