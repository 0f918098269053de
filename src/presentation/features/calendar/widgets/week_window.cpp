#include "presentation/features/calendar/widgets/week_window.h"

#include "presentation/features/calendar/widgets/time_grid_geometry.h"

#include <algorithm>
#include <cmath>

namespace weekwindow {

int visibleDaysFor(double width)
{
    if (width < 480)
        return 1;
    if (width < 1100)
        return 3;
    return width < 1500 ? 5 : 7;
}

double dayWidthFor(double width, int visibleDays)
{
    return std::max(60.0, (width - timegrid::kGutterWidth) / visibleDays);
}

double maxOffsetFor(double width, double dayWidth)
{
    return std::max(0.0, 7 * dayWidth + timegrid::kGutterWidth - width);
}

double initialOffset(int daysFromWeekStartToToday, double dayWidth, double maxOffset)
{
    if (daysFromWeekStartToToday < 0 || daysFromWeekStartToToday > 6)
        return 0;
    return std::clamp(daysFromWeekStartToToday * dayWidth, 0.0, maxOffset);
}

int firstVisibleDay(double offset, double dayWidth)
{
    if (dayWidth <= 0)
        return 0;
    // The end offset is a whole number of days worked out in floating point; a rounding error
    // must not show the day before as the first.
    return std::clamp(int(std::floor(offset / dayWidth + 1e-9)), 0, 6);
}

int lastVisibleDay(double offset, double dayWidth, double width)
{
    if (dayWidth <= 0)
        return 0;
    const double shown = width - timegrid::kGutterWidth;
    return std::clamp(int(std::floor((offset + shown - 1) / dayWidth)), 0, 6);
}

} // namespace weekwindow
