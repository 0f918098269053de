#pragma once

// Which days of a week fit a width, and the sideways offset that shows them; the time gutter
// stays fixed on the left.
namespace weekwindow {

// 1, 3, 5 or 7 days by the width.
[[nodiscard]] int visibleDaysFor(double width);
// The width's share per visible day, at least 60.
[[nodiscard]] double dayWidthFor(double width, int visibleDays);
[[nodiscard]] double maxOffsetFor(double width, double dayWidth);
// The offset a week page opens at: today first, as near as the end allows, or the week's start.
[[nodiscard]] double initialOffset(int daysFromWeekStartToToday, double dayWidth, double maxOffset);
[[nodiscard]] int firstVisibleDay(double offset, double dayWidth);
[[nodiscard]] int lastVisibleDay(double offset, double dayWidth, double width);

} // namespace weekwindow
