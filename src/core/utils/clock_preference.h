#pragma once

#include <QString>

/// The user's choice between the 12- and the 24-hour clock for times of day, process-wide. The
/// 24-hour clock until the root view reads the signed-in user's settings.
class ClockPreference {
public:
    ClockPreference() = delete;

    static void setUse12HourClock(bool on);
    [[nodiscard]] static bool use12HourClock();

    /// "09:05" on the 24-hour clock; "9:05 AM", "12:00 PM" on the 12-hour one.
    [[nodiscard]] static QString fromParts(int hour, int minute);
};
