#include "core/utils/numbers/distance_utils.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace distanceutils {
namespace {

constexpr double kMilesPerKilometre = 0.621371;

QString whole(double value)
{
    return QString::number(std::round(value), 'f', 0);
}

// One decimal of the value as it is stored, a tie going away from zero.
QString oneDecimal(double value)
{
    const double scaled = value * 10;
    const bool exact = std::fma(value, 10, -scaled) == 0;
    if (exact && std::abs(scaled - std::trunc(scaled)) == 0.5)
        return QString::number(std::round(scaled) / 10, 'f', 1);
    return QString::number(value, 'f', 1);
}

} // namespace
} // namespace distanceutils

QString DistanceUtils::formatDistance(bool imperial, double kilometres)
{
    using namespace distanceutils;
    if (imperial) {
        const double miles = kilometres * kMilesPerKilometre;
        if (miles < 0.1)
            return whole(miles * 5280) + u" ft"_s;
        if (miles >= 10)
            return whole(miles) + u" mi"_s;
        return oneDecimal(miles) + u" mi"_s;
    }
    if (kilometres < 1)
        return whole(kilometres * 1000) + u" m"_s;
    if (kilometres >= 10)
        return whole(kilometres) + u" km"_s;
    return oneDecimal(kilometres) + u" km"_s;
}

QString DistanceUtils::formatDuration(qint64 minutes)
{
    if (minutes < 60)
        return QString::number(minutes) + u" min"_s;
    const qint64 rest = minutes % 60;
    const QString hours = QString::number(minutes / 60) + u'h';
    return rest == 0 ? hours : hours + u' ' + QString::number(rest) + u"min"_s;
}
