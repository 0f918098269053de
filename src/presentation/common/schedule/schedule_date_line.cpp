/*
 * Words an activity's day relative to now through DateTimeFormatExtension.
 */
#include "presentation/common/schedule/schedule_date_line.h"

#include "core/services/date_time_format_extension.h"
#include "data/models/calendar/scheduled_activity.h"

QString scheduleDateLine(
    const ScheduledActivity &activity, const DateFormatContext &context, const QDateTime &now)
{
    if (!activity.scheduledDate)
        return {};
    const QDate day = activity.scheduledDate->toQDateTime().date();
    // Midnight leaves out the clock part of scheduledDate, so any time passed on comes from
    // scheduledTime.
    return DateTimeFormatExtension::formatRelative(
        QDateTime(day, QTime(0, 0)), context, now, 1, activity.scheduledTime.value_or(QString()));
}
