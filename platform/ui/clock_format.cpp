/*
 * Keeps one process-wide flag, true at the start, in a function-local static behind both
 * functions.
 */
#include "ui/clock_format.h"

namespace ui {
namespace {

bool &use24HourFormat()
{
    static bool on = true;
    return on;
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

} // namespace ui
