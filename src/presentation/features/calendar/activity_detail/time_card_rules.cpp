/*
 * Turns an activity's recorded times into text and tones ready to show: a badge, the rows of a
 * timeline, and worked against planned time. The functions keep no state and work only from the
 * activity, texts and zone passed in. Breaks are worded by timeCardSeconds and job lengths by
 * timeCardMinutes, while moments go through dayClockTime.
 */
#include "presentation/features/calendar/activity_detail/time_card_rules.h"

#include "core/utils/time/clock_preference.h"
#include "data/labels/calendar_labels.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/calendar_records.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/support_field_workflow_workspace.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;
using Status = ScheduledActivityStatus;

namespace {

// The moment is moved to the zone before the hour is taken. The date is dropped, so a check-out
// after midnight shows just its time.
QString dayClockTime(const DateTime &moment, const QTimeZone &zone)
{
    const QTime time = moment.toQDateTime().toTimeZone(zone).time();
    return ClockPreference::fromParts(time.hour(), time.minute());
}

} // namespace

QString timeCardSeconds(qint64 seconds)
{
    // A negative length counts as 0s.
    const qint64 s = std::max<qint64>(0, seconds);
    const qint64 hours = s / 3600;
    const qint64 minutes = (s % 3600) / 60;
    // From an hour up the seconds are dropped: 3661 gives 1 hour and 61 / 60 = 1 minute, so "1h
    // 01m". Just below, 3599 gives "59m 59s".
    if (hours > 0)
        return u"%1h %2m"_s.arg(hours).arg(minutes, 2, 10, QLatin1Char('0'));
    if (minutes >= 1)
        return u"%1m %2s"_s.arg(minutes).arg(s % 60, 2, 10, QLatin1Char('0'));
    return u"%1s"_s.arg(s);
}

QString timeCardMinutes(qint64 minutes)
{
    // Negative lengths also end here, so a caller that wants a sign must add it itself.
    if (minutes <= 0)
        return u"0min"_s;
    const qint64 hours = minutes / 60;
    const qint64 rest = minutes % 60;
    if (hours == 0)
        return u"%1min"_s.arg(rest);
    if (rest == 0)
        return u"%1h"_s.arg(hours);
    return u"%1h %2min"_s.arg(hours).arg(rest);
}

// The first match wins, so the order matters: the status outranks the times, and a completed job
// reads as completed even if it was paused and never checked out.
TimeCardBadge timeCardBadge(const AppLocalizations &l10n, const ScheduledActivity &activity)
{
    if (activity.status == Status::Completed)
        return { TimeCardTone::Success, texts::completed(l10n) };
    // A cancelled job is over wherever the crew was.
    if (activity.status == Status::Cancelled)
        return { TimeCardTone::Neutral, activityStatusLabel(l10n, Status::Cancelled) };
    // Tested before the check-in, because a paused job that is also checked in would otherwise
    // read as in progress.
    if (activity.pausedAt && !activity.checkedOutAt)
        return { TimeCardTone::Warning, texts::jobPaused(l10n) };
    if (activity.checkedInAt && !activity.checkedOutAt)
        return { TimeCardTone::Success, texts::activityStatusInProgress(l10n) };
    // Checked out while the status is not yet completed: the same word, but in the Info tone.
    if (activity.checkedOutAt)
        return { TimeCardTone::Info, texts::completed(l10n) };
    // Only a job neither paused, checked in nor checked out gets this far, so the start of travel
    // decides.
    if (!activity.travelStartedAt)
        return { TimeCardTone::Neutral, texts::notStarted(l10n) };
    return { TimeCardTone::Attention, texts::inTransit(l10n) };
}

// Rows come in this fixed order and are not sorted by time; a step without its moment is skipped.
QList<TimeCardRow> timeCardRows(
    const AppLocalizations &l10n, const ScheduledActivity &activity, const QTimeZone &zone)
{
    QList<TimeCardRow> rows;
    if (activity.travelStartedAt)
        rows.append({ u"timeCardTravelStart"_s, TimeCardTone::Info, texts::travelStart(l10n),
            dayClockTime(*activity.travelStartedAt, zone), {} });
    if (activity.arrivedAt)
        rows.append({ u"timeCardArrival"_s, TimeCardTone::Success, texts::arrivedAtLocation(l10n),
            dayClockTime(*activity.arrivedAt, zone),
            activity.travelDurationMinutes
                ? texts::travelDuration(l10n, int(*activity.travelDurationMinutes))
                : QString() });
    if (activity.checkedInAt)
        rows.append({ u"timeCardCheckIn"_s, TimeCardTone::Success, texts::checkInLabel(l10n),
            dayClockTime(*activity.checkedInAt, zone), {} });
    if (activity.checkedOutAt)
        rows.append({ u"timeCardCheckOut"_s, TimeCardTone::Info, texts::checkOutLabel(l10n),
            dayClockTime(*activity.checkedOutAt, zone), {} });
    // A sum of seconds, not a moment, so it is worded as a length and needs no zone.
    if (activity.totalPausedSeconds > 0)
        rows.append({ u"timeCardBreaks"_s, TimeCardTone::Warning, texts::totalBreakTime(l10n),
            timeCardSeconds(activity.totalPausedSeconds), {} });
    return rows;
}

std::optional<TimeCardComparison> timeCardComparison(
    const AppLocalizations &l10n, const ScheduledActivity &activity)
{
    if (!activity.checkedOutAt || !activity.actualDurationMinutes)
        return std::nullopt;
    const qint64 actual = *activity.actualDurationMinutes;
    const qint64 planned = activity.durationMinutes.value_or(0);
    // A missing plan counts as zero. There is nothing to measure against, so only the worked time
    // is shown, without a difference.
    if (planned == 0)
        return TimeCardComparison { TimeCardTone::Success,
            texts::duration(l10n) + u": "_s + timeCardMinutes(actual), {} };
    // Up to a fifth over the plan still counts as within: for 60 planned minutes 72 is Success and
    // 73 is Warning. Finishing early always is.
    const bool within = double(actual) <= double(planned) * 1.2;
    TimeCardComparison shown { within ? TimeCardTone::Success : TimeCardTone::Warning,
        timeCardMinutes(actual) + u" / "_s + timeCardMinutes(planned) + u' '
            + texts::estimated(l10n),
        {} };
    // The sign is written apart and the length made positive, since timeCardMinutes turns a
    // negative into "0min". Worked 50 of 60 gives "(-10min)".
    if (actual != planned)
        shown.difference = u"("_s + (actual < planned ? u"-"_s : u"+"_s)
            + timeCardMinutes(std::abs(actual - planned)) + u")"_s;
    return shown;
}
