#pragma once

#include <QString>

#include <optional>

// The week grid's hours, 06:00 to 22:00, and the heights they take.
namespace timegrid {

inline constexpr int kFirstMinute = 6 * 60;
inline constexpr int kLastMinute = 22 * 60;
inline constexpr int kHourRows = 16;
inline constexpr double kMinHourHeight = 100;
inline constexpr double kGutterWidth = 44;
// The latest start a card or a drop may take: the last quarter of the grid.
inline constexpr int kLatestStart = kLastMinute - 15;

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    [[nodiscard]] int minutes() const { return hour * 60 + minute; }
    bool operator==(const TimeOfDay &) const = default;
};

// The larger of the least hour height and the share of the available height.
[[nodiscard]] double hourHeightFor(double availableHeight);
// The height of a minute of the day below the grid's top; negative before 06:00.
[[nodiscard]] double topFor(int minuteOfDay, double hourHeight);
// The time at a height of the grid, snapped to 15 minutes, from 06:00 to 21:45.
[[nodiscard]] TimeOfDay yToTime(double y, double hourHeight);
// What a drag over empty time books: from the time at its upper end for the minutes to the time
// at its lower end, 15 minutes to 8 hours.
struct SlotSelection {
    TimeOfDay start;
    int minutes = 15;
    bool operator==(const SlotSelection &) const = default;
};
[[nodiscard]] SlotSelection selectionFor(double fromY, double toY, double hourHeight);
// Minutes after midnight of "HH:mm" (minutes that do not read count 0); none when the hour
// does not read.
[[nodiscard]] std::optional<int> parseTimeToMinutes(const std::optional<QString> &text);
// The time in the user's clock.
[[nodiscard]] QString formatTime(TimeOfDay time);
// The time as the backend takes it, whatever the user's clock.
[[nodiscard]] QString apiTime(TimeOfDay time);

} // namespace timegrid
