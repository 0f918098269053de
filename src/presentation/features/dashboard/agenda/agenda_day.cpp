/*
 * Turns an offset from today into the agenda's day, calendar key and label, and picks that day's
 * activities and an activity's people. The functions keep no state; offsets 0 and 1 have segments,
 * while other days get a label.
 */
#include "presentation/features/dashboard/agenda/agenda_day.h"

#include "core/utils/icu_text.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QDate agendaDay(QDate today, int offset)
{
    return today.addDays(offset);
}

CalendarDataKey agendaCalendarKey(QDate day)
{
    return calendarDataKey({}, day, day.addDays(1), {});
}

QList<ScheduledActivity> agendaActivities(const CalendarDays &days, QDate day)
{
    QList<ScheduledActivity> activities = days.value(day.toString(u"yyyy-MM-dd"_s));
    // An activity without a time compares as empty text and comes first; equal times keep their
    // order.
    std::stable_sort(activities.begin(), activities.end(),
        [](const ScheduledActivity &a, const ScheduledActivity &b) {
            return a.scheduledTime.value_or(QString()) < b.scheduledTime.value_or(QString());
        });
    return activities;
}

std::optional<int> agendaSegment(int offset)
{
    if (offset == 0 || offset == 1)
        return offset;
    return std::nullopt;
}

QString agendaDayLabel(int offset, QDate day, const AppLocalizations &l10n)
{
    if (offset == -1)
        return texts::yesterday(l10n);
    if (agendaSegment(offset))
        return {};
    // Noon keeps the date clear of midnight, which a clock change can skip.
    return icutext::formatSkeleton(l10n.languageCode(), u"MMMEd"_s, QDateTime(day, QTime(12, 0)));
}

QList<User> agendaPeople(const ScheduledActivity &activity)
{
    QList<User> people;
    if (activity.assignedUser)
        people.append(*activity.assignedUser);
    for (const User &participant : activity.participants) {
        // The assigned user already stands first, so the same person among the participants is
        // skipped.
        if (!activity.assignedUser || participant.id != activity.assignedUser->id)
            people.append(participant);
    }
    return people;
}
