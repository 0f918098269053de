/*
 * Formats times of day under one process-wide setting, read at each call, so text already made
 * keeps its old form.
 */
#include "ui/pickers/clock_format.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

bool &use24HourFormat()
{
    static bool on = true;
    return on;
}

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

void setAlwaysUse24HourFormat(bool on)
{
    use24HourFormat() = on;
}

bool alwaysUse24HourFormat()
{
    return use24HourFormat();
}

QString timeOfDayText(int hour, int minute)
{
    if (use24HourFormat())
        return twoDigits(hour) + u':' + twoDigits(minute);
    // Hours 0 and 12 both show as 12: 0:05 gives "12:05 AM", and 13:05 gives 13 % 12 = 1, "1:05
    // PM".
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    return QString::number(shown) + u':' + twoDigits(minute) + (hour < 12 ? u" AM"_s : u" PM"_s);
}

} // namespace ui
