/*
 * Pure conversions between stored calendar settings and what the cards show or take in. None of
 * them changes its arguments: each returns a new value, which the caller must put into the draft
 * itself. `weekOf` and `withWeek` form a round trip, the first giving the editor its week and the
 * second merging the edited week back into the stored hours.
 */
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_rules.h"

#include "data/labels/calendar_labels.h"
#include "data/models/calendar/scheduled_activity_enums.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/calendar_settings.h"
#include "l10n/texts/common_labels.h"

using namespace Qt::StringLiterals;

namespace calendarsettings {

// Splits by whole hours: 150 gives 2 and a rest of 30, so "2h 30min", while 120 leaves no rest and
// gives "2h".
QString formatDuration(qint64 minutes)
{
    const qint64 hours = minutes / 60;
    const qint64 rest = minutes % 60;
    if (rest != 0)
        return u"%1h %2min"_s.arg(hours).arg(rest);
    return u"%1h"_s.arg(hours);
}

QString durationLabel(const AppLocalizations &l10n, const QString &key)
{
    if (key == u"fabrication")
        return texts::fabrication(l10n);
    if (key == u"installation")
        return texts::installation(l10n);
    // A built-in activity type's key reads as the type's name in the user's language.
    for (const auto &entry : kScheduledActivityTypeNames) {
        // Custom is passed over, so its key falls through to the plain upper-casing below.
        if (entry.value != ScheduledActivityType::Custom && key == QLatin1StringView(entry.wire))
            return activityTypeLabel(l10n, entry.value);
    }
    // `first(1)` needs at least one character, so an empty key has to leave before it.
    if (key.isEmpty())
        return key;
    return key.first(1).toUpper() + key.mid(1);
}

std::optional<qint64> installCapacityFrom(const QString &text)
{
    // `toLongLong` gives 0 for a text that is empty, not a number or too large, so the one test
    // below turns all of these into none; " 12 " gives 12.
    const qint64 boxes = text.trimmed().toLongLong();
    if (boxes < 1)
        return std::nullopt;
    return boxes;
}

WorkSchedule weekOf(const TextKeyMap<WorkHours> &hours)
{
    WorkSchedule week;
    for (const QString &key : WorkSchedule::dayKeys()) {
        const WorkHours *day = hours.value(key);
        if (!day) {
            // A day that is not stored is set to an empty schedule explicitly, so that nothing a
            // default `WorkSchedule` holds for it shows through.
            week = week.copyWithDay(key, WorkDaySchedule {});
            continue;
        }
        week = week.copyWithDay(key,
            { .enabled = day->enabled,
                .start = day->start,
                .end = day->end,
                .lunchStart = day->breakStart,
                .lunchEnd = day->breakEnd });
    }
    return week;
}

TextKeyMap<WorkHours> withWeek(const TextKeyMap<WorkHours> &hours, const WorkSchedule &week)
{
    TextKeyMap<WorkHours> next = hours;
    for (const auto &[key, day] : week.days()) {
        const WorkHours *stored = hours.value(key);
        // Without this, saving a week would add an entry for each day off that was never stored.
        if (!stored && !day.enabled)
            continue;
        WorkHours merged = stored ? *stored : WorkHours {};
        merged.enabled = day.enabled;
        // For a day that is on, a missing start or end falls back to the stored one, but a missing
        // break clears the stored break. A stored 08:00 to 17:00 day that is switched off changes
        // only its `enabled`.
        if (day.enabled) {
            merged.start = day.start.value_or(merged.start);
            merged.end = day.end.value_or(merged.end);
            merged.breakStart = day.lunchStart;
            merged.breakEnd = day.lunchEnd;
        }
        if (!stored || !(merged == *stored))
            next.insert(key, merged);
    }
    return next;
}

bool hasLunchBreak(const WorkHours &day)
{
    return day.breakStart.has_value() && day.breakEnd.has_value();
}

WorkHours withLunchBreak(WorkHours day, bool on)
{
    // Replaces whatever break the day had: 11:30 to 12:30 becomes 12:00 to 13:00 when switched on.
    day.breakStart = on ? std::optional(u"12:00"_s) : std::nullopt;
    day.breakEnd = on ? std::optional(u"13:00"_s) : std::nullopt;
    return day;
}

QString hoursSummary(const AppLocalizations &l10n, const WorkHours &day,
    const std::function<QString(const QString &)> &shown)
{
    QString summary = shown(day.start) + u" - "_s + shown(day.end);
    // Both ends are known to be set past this test, which the two dereferences below rely on.
    if (hasLunchBreak(day))
        summary += u" ("_s + texts::lunchBreak(l10n) + u": "_s + shown(*day.breakStart) + u" - "_s
            + shown(*day.breakEnd) + u')';
    return summary;
}

TextKeyMap<WorkHours> copiedDay(
    const TextKeyMap<WorkHours> &hours, const QString &source, const QStringList &chosen)
{
    // `from` points into `hours`, which stays untouched while `next` takes the inserts. An unknown
    // source day copies nothing.
    const WorkHours *from = hours.value(source);
    if (!from)
        return hours;
    TextKeyMap<WorkHours> next = hours;
    for (const QString &day : chosen) {
        if (day != source)
            next.insert(day, *from);
    }
    return next;
}

QStringList withRollOver(const QStringList &keys, const QString &key, bool chosen)
{
    QStringList next = keys;
    // Removing first keeps the key from appearing twice; choosing "a" again in [a, b] gives [b,
    // a].
    next.removeAll(key);
    if (chosen)
        next.append(key);
    return next;
}

} // namespace calendarsettings
