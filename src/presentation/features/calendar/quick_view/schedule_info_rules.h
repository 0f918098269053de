#pragma once

#include <QDate>
#include <QString>

#include <optional>

// What the schedule sheet hands back: the day, the start ("HH:mm", none for all day) and the
// length in minutes, 15 to 1440.
struct ScheduleInfoResult {
    QDate scheduledDate;
    std::optional<QString> scheduledTime;
    int durationMinutes = 60;
    bool operator==(const ScheduleInfoResult &) const = default;
};

namespace scheduleinfo {

inline constexpr int kShortest = 15;
inline constexpr int kLongest = 1440;
inline constexpr int kDefaultDuration = 60;

struct Start {
    int hour = 0;
    int minute = 0;
    bool operator==(const Start &) const = default;
};

// The start a stored time gives: its first two ":"-parts as hour and minute; none when blank or
// when either part is not a number.
[[nodiscard]] std::optional<Start> parseStart(const std::optional<QString> &text);
// The hours and minutes fields' texts read as whole numbers (0 when they do not read), clamped
// to 15 minutes .. 24 hours.
[[nodiscard]] int durationOf(const QString &hours, const QString &minutes);
// "HH:mm" of the end, wrapping past midnight; none without a start.
[[nodiscard]] std::optional<QString> endLabel(const std::optional<Start> &start, int minutes);
// "HH:mm" of a start, whatever the user's clock.
[[nodiscard]] QString startText(const Start &start);

} // namespace scheduleinfo
