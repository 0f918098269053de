/*
 * Holds the pure helpers behind a one-day agenda. An offset from today gives a day, the day gives
 * the key under which its calendar data is requested, and the loaded days give that day's
 * activities in time order. The remaining functions produce what a row or heading shows: the day's
 * label, the people and the type and status names.
 */
#include "presentation/features/dashboard/widgets/agenda_day.h"

#include "core/utils/icu_text.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QDate agendaDay(QDate today, int offset)
{
    return today.addDays(offset);
}

// The span runs to the next day: 3 March gives 3 March to 4 March. `agendaActivities` then picks
// the one day by its date.
CalendarDataKey agendaCalendarKey(QDate day)
{
    return calendarDataKey({}, day, day.addDays(1), {});
}

QList<ScheduledActivity> agendaActivities(const CalendarDays &days, QDate day)
{
    // The days are keyed by ISO date text, and a day without an entry gives an empty list.
    QList<ScheduledActivity> activities = days.value(day.toString(u"yyyy-MM-dd"_s));
    std::stable_sort(activities.begin(), activities.end(),
        [](const ScheduledActivity &a, const ScheduledActivity &b) {
            // Times are compared as text, which matches the clock while hours have two digits:
            // "09:30" comes before "10:00", but "9:30" would come after it. An activity without a
            // time sorts first, and equal times keep their incoming order.
            return a.scheduledTime.value_or(QString()) < b.scheduledTime.value_or(QString());
        });
    return activities;
}

// Offsets 0 and 1 double as segment indexes; any other day, yesterday included, selects no
// segment.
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
    // Today and tomorrow have a segment of their own, so their label stays empty.
    if (agendaSegment(offset))
        return {};
    // Noon is used because midnight may not exist on a day when the clocks change.
    return icutext::formatSkeleton(l10n.languageCode(), u"MMMEd"_s, QDateTime(day, QTime(12, 0)));
}

// The assignee comes first and is left out of the participants: assignee 7 with participants 7 and
// 9 gives 7, 9. Without an assignee the participants are taken as they are.
QList<User> agendaPeople(const ScheduledActivity &activity)
{
    QList<User> people;
    if (activity.assignedUser)
        people.append(*activity.assignedUser);
    for (const User &participant : activity.participants) {
        if (!activity.assignedUser || participant.id != activity.assignedUser->id)
            people.append(participant);
    }
    return people;
}

// The names are fixed English text. Some differ from their enumerator, such as Template, shown as
// "Field measure".
QString agendaTypeName(ScheduledActivityType type)
{
    switch (type) {
    case ScheduledActivityType::Template:
        return u"Field measure"_s;
    case ScheduledActivityType::Fabrication:
        return u"Manufacturer order"_s;
    case ScheduledActivityType::Layout:
        return u"Layout"_s;
    case ScheduledActivityType::Install:
        return u"Install"_s;
    case ScheduledActivityType::Invoice:
        return u"Invoice"_s;
    case ScheduledActivityType::Repair:
        return u"Repair"_s;
    case ScheduledActivityType::Delivery:
        return u"Delivery"_s;
    case ScheduledActivityType::Appointment:
        return u"Appointment"_s;
    case ScheduledActivityType::Measurement:
        return u"Measurement"_s;
    case ScheduledActivityType::Inspection:
        return u"Inspection"_s;
    case ScheduledActivityType::Removal:
        return u"Removal"_s;
    case ScheduledActivityType::Pickup:
        return u"Customer Pickup"_s;
    case ScheduledActivityType::Estimate:
        return u"Estimate"_s;
    case ScheduledActivityType::Custom:
        return u"Custom"_s;
    }
    return u"Custom"_s;
}

QString agendaStatusName(ScheduledActivityStatus status)
{
    switch (status) {
    case ScheduledActivityStatus::NotStarted:
        return u"Not Started"_s;
    case ScheduledActivityStatus::AutoSchedule:
        return u"Auto Schedule"_s;
    case ScheduledActivityStatus::Scheduled:
        return u"Scheduled"_s;
    case ScheduledActivityStatus::Confirmed:
        return u"Confirmed"_s;
    case ScheduledActivityStatus::InProgress:
        return u"In Progress"_s;
    case ScheduledActivityStatus::Completed:
        return u"Completed"_s;
    case ScheduledActivityStatus::Cancelled:
        return u"Cancelled"_s;
    case ScheduledActivityStatus::Unassigned:
        return u"Unassigned"_s;
    }
    // A value outside the enum reads as not started.
    return u"Not Started"_s;
}
