#pragma once

#include <QDateTime>
#include <QString>

class AppLocalizations;
struct ScheduledActivity;

// A span in the page's short words: days and hours, hours and minutes, or minutes.
[[nodiscard]] QString shortDurationText(const AppLocalizations &l10n, qint64 minutes);

// How long until the activity starts, or how late it is, as of `now`.
struct ActivityCountdown {
    enum class Kind { StartingNow, StartsIn, Overdue };
    Kind kind = Kind::StartingNow;
    QString text;
};
// For an activity with a date: to its start time, to 23:59 when its time reads no minute, to
// the end of its day when it has no time.
[[nodiscard]] ActivityCountdown activityCountdown(
    const AppLocalizations &l10n, const ScheduledActivity &activity, const QDateTime &now);
