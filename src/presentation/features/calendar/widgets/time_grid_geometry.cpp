/*
 * Turns heights into times and back for a grid that starts at 06:00; heights count from its top,
 * and both directions need the same hour height.
 */
#include "presentation/features/calendar/widgets/time_grid_geometry.h"

#include "core/utils/time/clock_preference.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace timegrid {

double hourHeightFor(double availableHeight)
{
    // A height of 2000 gives 125 an hour; 800 would give 50, so the least, 100, holds.
    const double share = availableHeight / kHourRows;
    return std::isfinite(share) ? std::max(kMinHourHeight, share) : kMinHourHeight;
}

double topFor(int minuteOfDay, double hourHeight)
{
    return (minuteOfDay - kFirstMinute) / 60.0 * hourHeight;
}

TimeOfDay yToTime(double y, double hourHeight)
{
    // At 100 an hour, 130 is 78 minutes, or 438 after midnight, which snaps to 435, 07:15.
    const auto minutes = std::lround(y / hourHeight * 60);
    const auto snapped = std::lround((minutes + kFirstMinute) / 15.0) * 15;
    const int clamped = int(std::clamp<long>(snapped, kFirstMinute, kLatestStart));
    return { clamped / 60, clamped % 60 };
}

SlotSelection selectionFor(double fromY, double toY, double hourHeight)
{
    // Sorting the two ends lets a drag run upwards.
    const TimeOfDay start = yToTime(std::min(fromY, toY), hourHeight);
    const TimeOfDay end = yToTime(std::max(fromY, toY), hourHeight);
    return { start, std::clamp(end.minutes() - start.minutes(), 15, 480) };
}

std::optional<int> parseTimeToMinutes(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    const QStringList parts = text->split(u':');
    bool hourRead = false;
    const int hour = parts.at(0).toInt(&hourRead);
    if (!hourRead)
        return std::nullopt;
    // Parts after the minutes are ignored: "09:30:00" gives 570.
    const int minute = parts.size() > 1 ? parts.at(1).toInt() : 0;
    return hour * 60 + minute;
}

QString formatTime(TimeOfDay time)
{
    return ClockPreference::fromParts(time.hour, time.minute);
}

QString apiTime(TimeOfDay time)
{
    return u"%1:%2"_s.arg(time.hour, 2, 10, QLatin1Char('0'))
        .arg(time.minute, 2, 10, QLatin1Char('0'));
}

} // namespace timegrid
