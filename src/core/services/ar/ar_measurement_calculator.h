#pragma once

#include <QList>

#include <array>
#include <optional>

/// A point in metres in the AR session's world.
struct ArVector {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const ArVector &) const = default;
};

/// What a hit test met, in the order the measuring screen prefers them.
enum class ArHitKind {
    planeWithExtent,
    planeWithGeometry,
    plane,
    estimatedVerticalPlane,
    featurePoint,
    estimatedHorizontalPlane,
    other,
};

/// One result of a hit test: its kind and its world transform, column by column.
struct ArHitResult {
    ArHitKind kind = ArHitKind::other;
    std::array<double, 16> worldTransform {};
};

class ArMeasurementCalculator {
public:
    /// The distance in inches, rounded to the nearest sixteenth; none when it is zero, not
    /// finite, or rounds to no sixteenth.
    static std::optional<double> distanceInches(const ArVector &a, const ArVector &b);
    /// The position of the preferred result; none without results.
    static std::optional<ArVector> bestHitPosition(const QList<ArHitResult> &results);
};
