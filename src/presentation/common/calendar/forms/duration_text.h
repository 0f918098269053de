#pragma once

#include <QString>

#include <optional>

// The minutes a duration field's text means in its unit: whole minutes, or hours rounded to
// the minute; none when the text is empty or no number.
[[nodiscard]] std::optional<int> durationMinutesOf(const QString &text, bool inHours);

// The text a duration field shows after its unit switched to `toHours`, with the minutes it
// means; the text stays as it was when it does not read in the old unit.
struct DurationSwitch {
    QString text;
    std::optional<int> minutes;
};
[[nodiscard]] DurationSwitch switchDurationUnit(const QString &text, bool toHours);
