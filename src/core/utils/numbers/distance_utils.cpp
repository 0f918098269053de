/*
 * Turns distances and driving times into short labels. formatDistance picks the unit by size, then
 * hands the number to one of two helpers: whole for small units and long distances, oneDecimal for
 * the range between. The thresholds test the unrounded value, so 9.96 km still takes the
 * one-decimal path and prints "10.0 km".
 */
#include "core/utils/numbers/distance_utils.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace distanceutils {
namespace {

constexpr double kMilesPerKilometre = 0.621371;

QString whole(double value)
{
    return QString::number(std::round(value), 'f', 0);
}

// One decimal of the value as it is stored, a tie going away from zero, with the language's
// decimal sign.
QString oneDecimal(double value, const QLocale &numbers)
{
    // A tie counts only when the product by ten is exact, and fma exposes the error that the
    // multiplication rounded off. 2.25 gives exactly 22.5, rounded away from zero to "2.3"; 0.15
    // is stored slightly below its text, so it is no tie and prints "0.1".
    const double scaled = value * 10;
    const bool exact = std::fma(value, 10, -scaled) == 0;
    const QString text = exact && std::abs(scaled - std::trunc(scaled)) == 0.5
        ? QString::number(std::round(scaled) / 10, 'f', 1)
        : QString::number(value, 'f', 1);
    // QString::number always writes a point and no group marks, so the one replacement is the
    // decimal sign.
    return QString(text).replace(u'.', numbers.decimalPoint());
}

} // namespace
} // namespace distanceutils

QString DistanceUtils::formatDistance(bool imperial, double kilometres, const QLocale &numbers)
{
    using namespace distanceutils;
    if (imperial) {
        const double miles = kilometres * kMilesPerKilometre;
        // 0.05 km is about 0.031 miles, which prints as "164 ft".
        if (miles < 0.1)
            return whole(miles * 5280) + u" ft"_s;
        if (miles >= 10)
            return whole(miles) + u" mi"_s;
        return oneDecimal(miles, numbers) + u" mi"_s;
    }
    if (kilometres < 1)
        return whole(kilometres * 1000) + u" m"_s;
    if (kilometres >= 10)
        return whole(kilometres) + u" km"_s;
    return oneDecimal(kilometres, numbers) + u" km"_s;
}

QString DistanceUtils::formatDuration(qint64 minutes)
{
    if (minutes < 60)
        return QString::number(minutes) + u" min"_s;
    // 125 minutes split into 2 hours and a rest of 5, giving "2h 5min"; 120 leaves no rest and
    // gives "2h".
    const qint64 rest = minutes % 60;
    const QString hours = QString::number(minutes / 60) + u'h';
    return rest == 0 ? hours : hours + u' ' + QString::number(rest) + u"min"_s;
}
