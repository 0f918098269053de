#pragma once

#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;
class QTimeZone;
struct ScheduledActivity;

// The meaning a time card colour carries.
enum class TimeCardTone { Success, Warning, Error, Info, Attention, Neutral };

struct TimeCardBadge {
    TimeCardTone tone = TimeCardTone::Neutral;
    QString text;
};

// Where the job stands: done, paused, being worked, checked out, not started or on the way.
[[nodiscard]] TimeCardBadge timeCardBadge(
    const AppLocalizations &l10n, const ScheduledActivity &activity);

// One line of the day's timeline: what happened, when, and a note under it.
struct TimeCardRow {
    QString name; // the row's object name
    TimeCardTone tone = TimeCardTone::Info;
    QString label;
    QString value;
    QString below;
};

// Travel start, arrival, check-in, check-out and the breaks, each only once it happened; times
// on the 24-hour clock in `zone`.
[[nodiscard]] QList<TimeCardRow> timeCardRows(
    const AppLocalizations &l10n, const ScheduledActivity &activity, const QTimeZone &zone);

// Worked against planned after the check-out: "1h 12min / 1h estimated" with "(+12min)".
struct TimeCardComparison {
    TimeCardTone tone = TimeCardTone::Success;
    QString text;
    QString difference; // empty when as planned
};
[[nodiscard]] std::optional<TimeCardComparison> timeCardComparison(
    const AppLocalizations &l10n, const ScheduledActivity &activity);

// 59s, 1m 01s, 1h 01m.
[[nodiscard]] QString timeCardSeconds(qint64 seconds);
// 0min, 45min, 1h, 1h 12min.
[[nodiscard]] QString timeCardMinutes(qint64 minutes);
