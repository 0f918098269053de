#pragma once

namespace ui {

/// Whether the components show times of day on the 24-hour clock (the default) or on the
/// 12-hour clock with AM and PM; the application sets it from the user's choice.
void setAlwaysUse24HourFormat(bool on);
[[nodiscard]] bool alwaysUse24HourFormat();

} // namespace ui
