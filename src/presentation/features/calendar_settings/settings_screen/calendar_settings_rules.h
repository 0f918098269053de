#pragma once

#include "data/models/calendar/calendar_settings.h"
#include "data/models/team/work_schedule.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class AppLocalizations;

/// How the calendar settings page reads and writes the values of its cards.
namespace calendarsettings {

/// "2h", "1h 30min", "0h 45min".
[[nodiscard]] QString formatDuration(qint64 minutes);
/// The name of an activity key of the default durations: a built-in type's key its type's
/// name; any other key with its first letter in upper case.
[[nodiscard]] QString durationLabel(const AppLocalizations &l10n, const QString &key);
/// The daily install target typed: none for an empty text, 0 or anything below.
[[nodiscard]] std::optional<qint64> installCapacityFrom(const QString &text);

/// The week the work-hours editor shows for the stored hours: a day's break only as stored.
[[nodiscard]] WorkSchedule weekOf(const TextKeyMap<WorkHours> &hours);
/// The stored hours with the editor's week in them. A day switched off keeps its times, so it
/// comes back with them; a weekday that was not stored joins only once it is worked.
[[nodiscard]] TextKeyMap<WorkHours> withWeek(
    const TextKeyMap<WorkHours> &hours, const WorkSchedule &week);

/// Whether the day has a lunch break: both of its ends set.
[[nodiscard]] bool hasLunchBreak(const WorkHours &day);
/// The day with the lunch break of 12:00 to 13:00 (`on`), or with none.
[[nodiscard]] WorkHours withLunchBreak(WorkHours day, bool on);
/// What a day's row says under its name, worked or not: "08:00 - 17:00 (Lunch Break: 12:00 -
/// 13:00)", each time as `shown` gives it.
[[nodiscard]] QString hoursSummary(const AppLocalizations &l10n, const WorkHours &day,
    const std::function<QString(const QString &)> &shown);
/// The hours with the source day's start, end, switch and break given to each chosen day.
[[nodiscard]] TextKeyMap<WorkHours> copiedDay(
    const TextKeyMap<WorkHours> &hours, const QString &source, const QStringList &chosen);

/// The overdue roll-over list with `key` chosen (added at the end) or not (every occurrence
/// gone).
[[nodiscard]] QStringList withRollOver(const QStringList &keys, const QString &key, bool chosen);

} // namespace calendarsettings
