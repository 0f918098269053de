/*
 * Turns hit test results into points and pairs of points into a rounded length in inches.
 */
#include "core/services/ar/ar_measurement_calculator.h"

#include <cmath>

namespace armeasurement {
namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr ArHitKind kPreference[] = { ArHitKind::planeWithExtent, ArHitKind::planeWithGeometry,
    ArHitKind::plane, ArHitKind::estimatedVerticalPlane, ArHitKind::featurePoint,
    ArHitKind::estimatedHorizontalPlane };

ArVector translationOf(const ArHitResult &result)
{
    // Column by column, the fourth column starts at index 12 and holds the position.
    return { result.worldTransform[12], result.worldTransform[13], result.worldTransform[14] };
}

} // namespace
} // namespace armeasurement

std::optional<double> ArMeasurementCalculator::distanceInches(const ArVector &a, const ArVector &b)
{
    const double metres = std::sqrt(
        (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
    if (metres == 0 || !std::isfinite(metres))
        return std::nullopt;
    // One metre is 39.37 inches or 629.92 sixteenths, which rounds to 630 and gives 39.375.
    const double sixteenths = std::round(metres / armeasurement::kMetresPerInch * 16);
    // Lengths below half a sixteenth, about 0.8 mm, end here.
    if (sixteenths == 0)
        return std::nullopt;
    return sixteenths / 16;
}

std::optional<ArVector> ArMeasurementCalculator::bestHitPosition(const QList<ArHitResult> &results)
{
    if (results.isEmpty())
        return std::nullopt;
    // Kinds form the outer loop, so a better kind wins wherever it stands; within a kind the first
    // result wins.
    for (const ArHitKind kind : armeasurement::kPreference) {
        for (const ArHitResult &result : results) {
            if (result.kind == kind)
                return armeasurement::translationOf(result);
        }
    }
    // Reached when the results hold only kinds without a preference.
    return armeasurement::translationOf(results.front());
}
