#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class AppLocalizations;
struct ScheduledActivity;

// When the crew should leave for a timed activity, as of `now`.
struct ActivityDeparture {
    // Late: past the departure; Soon: up to 30 minutes ahead; Ahead: further.
    enum class Kind { Late, Soon, Ahead };
    Kind kind = Kind::Ahead;
    QString title; // "Leave by 08:20", on the user's clock
    QString status; // "Leave in 40 min", "Leave now!", "Should have left 15 min ago"
};

// The start less `travelMinutes`; none when the activity's time reads no hour and minute.
[[nodiscard]] std::optional<ActivityDeparture> activityDeparture(const AppLocalizations &l10n,
    const ScheduledActivity &activity, int travelMinutes, const QDateTime &now);
