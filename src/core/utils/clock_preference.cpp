/*
 * Formats times of day according to one process-wide flag, which starts as the 24-hour clock.
 */
#include "core/utils/clock_preference.h"

using namespace Qt::StringLiterals;

namespace {

bool &twelveHourClock()
{
    static bool on = false;
    return on;
}

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

void ClockPreference::setUse12HourClock(bool on)
{
    twelveHourClock() = on;
}

bool ClockPreference::use12HourClock()
{
    return twelveHourClock();
}

QString ClockPreference::fromParts(int hour, int minute)
{
    if (!twelveHourClock())
        return twoDigits(hour) + u':' + twoDigits(minute);
    // Hours 0 and 12 both show as 12: 0:05 gives "12:05 AM", and 13:05 gives "1:05 PM".
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    return QString::number(shown) + u':' + twoDigits(minute) + (hour < 12 ? u" AM"_s : u" PM"_s);
}
