/*
 * Works out when to leave for a timed activity by taking the travel time from its start, then
 * words the result against `now`. Nothing is stored, so a caller that wants the text to follow the
 * clock has to ask again.
 */
#include "presentation/features/calendar/activity_detail/activity_departure.h"

#include "core/utils/time/clock_preference.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/features/calendar/activity_detail/activity_countdown.h"

using namespace Qt::StringLiterals;

namespace {

// Compared in whole minutes with a strict "greater than": 30 minutes 59 seconds ahead is still
// Soon, 31 minutes is Ahead.
constexpr qint64 kSoonMinutes = 30;

} // namespace

std::optional<ActivityDeparture> activityDeparture(const AppLocalizations &l10n,
    const ScheduledActivity &activity, int travelMinutes, const QDateTime &now)
{
    if (!activity.scheduledDate || !activity.scheduledTime)
        return std::nullopt;
    const QStringList parts = activity.scheduledTime->split(u':');
    if (parts.size() < 2)
        return std::nullopt;
    const QDate day = QDate::fromString(activity.scheduledDate->toIsoDate(), Qt::ISODate);
    // The activity's wall clock in the zone `now` is read in.
    QDateTime start = now;
    start.setDate(day);
    start.setTime(QTime(parts.at(0).toInt(), parts.at(1).toInt()));
    // Widened before multiplying, so the seconds are computed in 64 bits. A start at 09:00 with 40
    // minutes of travel gives 08:20; asked at 07:40, that is 2400 seconds ahead, so 40 minutes and
    // Ahead.
    const QDateTime departure = start.addSecs(-qint64(travelMinutes) * 60);
    const qint64 seconds = now.secsTo(departure);
    const qint64 minutes = std::abs(seconds) / 60;
    const bool late = seconds < 0;
    ActivityDeparture shown;
    shown.kind = late                 ? ActivityDeparture::Kind::Late
        : seconds / 60 > kSoonMinutes ? ActivityDeparture::Kind::Ahead
                                      : ActivityDeparture::Kind::Soon;
    shown.title = texts::leaveBy(
        l10n, ClockPreference::fromParts(departure.time().hour(), departure.time().minute()));
    // Tested before `late`, so anything under a minute on either side reads as leaving now,
    // whichever kind was chosen above.
    if (minutes == 0)
        shown.status = texts::leaveNow(l10n);
    else if (late)
        shown.status = texts::shouldHaveLeft(l10n, shortDurationText(l10n, minutes));
    else
        shown.status = texts::leaveIn(l10n, shortDurationText(l10n, minutes));
    return shown;
}
