/*
 * Puts into words how far `now` is from an activity's start, before or after. The start is first
 * resolved to a moment in the zone of `now`, then the gap is cut to whole minutes, sorted into a
 * kind and worded by shortDurationText. That function stands on its own and takes a span without
 * sign.
 */
#include "presentation/features/calendar/activity_detail/activity_countdown.h"

#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "l10n/texts/support_field_workflow_workspace.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// The activity's wall clock read in the zone of `now`.
QDateTime countdownTarget(const ScheduledActivity &activity, const QDateTime &now)
{
    // The date is dereferenced without a test, so callers must make sure the activity has one.
    const QDate day = QDate::fromString(activity.scheduledDate->toIsoDate(), Qt::ISODate);
    const QTimeZone zone = now.timeZone();
    if (!activity.scheduledTime)
        return QDateTime(day, QTime(23, 59, 59), zone);
    const QStringList parts = activity.scheduledTime->split(u':');
    if (parts.size() < 2)
        return QDateTime(day, QTime(23, 59), zone);
    // Only the first two parts count, so "08:30" and "08:30:00" both give 08:30.
    return QDateTime(day, QTime(parts.at(0).toInt(), parts.at(1).toInt()), zone);
}

} // namespace

// Keeps the two largest units and drops a zero second one: 90 minutes give 1 hour 30 minutes, 120
// give 2 hours, 1500 give 1 day 1 hour. From 24 hours on the odd minutes are lost, so 1499 reads
// as 1 day.
QString shortDurationText(const AppLocalizations &l10n, qint64 minutes)
{
    const qint64 hours = minutes / 60;
    if (hours >= 24) {
        const qint64 rest = hours % 24;
        return rest > 0 ? texts::nDaysAndHoursShort(l10n, int(hours / 24), int(rest))
                        : texts::nDaysShort(l10n, int(hours / 24));
    }
    if (hours >= 1) {
        const qint64 rest = minutes % 60;
        return rest > 0 ? texts::nHoursAndMinutesShort(l10n, int(hours), int(rest))
                        : texts::nHoursShort(l10n, int(hours));
    }
    return texts::nMinutesShort(l10n, int(minutes));
}

ActivityCountdown activityCountdown(
    const AppLocalizations &l10n, const ScheduledActivity &activity, const QDateTime &now)
{
    const qint64 seconds = now.secsTo(countdownTarget(activity, now));
    // Division cuts towards zero, so up to 59 seconds on either side of the start count as
    // starting now.
    const qint64 minutes = std::abs(seconds) / 60;
    if (minutes == 0)
        return { ActivityCountdown::Kind::StartingNow, texts::activityStartingNow(l10n) };
    // Without a time the target is the end of the day, so hours are worded only within the last
    // day. At 10:00 two days ahead the gap is 3719 minutes, shown as 2 days.
    const QString amount = activity.scheduledTime || minutes < 24 * 60
        ? shortDurationText(l10n, minutes)
        : texts::nDaysShort(l10n, int(minutes / (24 * 60)));
    if (seconds < 0)
        return { ActivityCountdown::Kind::Overdue, texts::activityOverdueBy(l10n, amount) };
    return { ActivityCountdown::Kind::StartsIn, texts::activityStartsIn(l10n, amount) };
}
