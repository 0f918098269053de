#pragma once

class QString;

namespace ui {

/// Whether the components show times of day on the 24-hour clock (the default) or on the
/// 12-hour clock with AM and PM; the application sets it from the user's choice.
void setAlwaysUse24HourFormat(bool on);
[[nodiscard]] bool alwaysUse24HourFormat();

/// A time of day on the chosen clock: "09:05" on the 24-hour clock; "9:05 AM", "12:00 PM" on the
/// 12-hour one.
[[nodiscard]] QString timeOfDayText(int hour, int minute);

} // namespace ui
