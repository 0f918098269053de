/*
 * Holds the day view's rules as free functions without state or widgets: results depend on the
 * arguments alone. Conflict detection builds on two of the others, activityStartMinutes() for the
 * span and activityPeople() for who is busy. The two functions on days off match team members with
 * their overrides for a date.
 */
#include "presentation/features/calendar/widgets/calendar_day_rules.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_labels.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// "09:30" gives 9 * 60 + 30 = 570. Parts after the second are ignored, so "09:30:00" gives the
// same. A text without a colon has no second part; value(1) is then an empty string, which fails
// to read and gives none.
std::optional<int> activityStartMinutes(const ScheduledActivity &activity)
{
    if (!activity.scheduledTime)
        return std::nullopt;
    const QStringList parts = activity.scheduledTime->split(u':');
    bool hoursRead = false;
    bool minutesRead = false;
    const int hours = parts.value(0).toInt(&hoursRead);
    const int minutes = parts.value(1).toInt(&minutesRead);
    if (!hoursRead || !minutesRead)
        return std::nullopt;
    return hours * 60 + minutes;
}

QList<ScheduledActivity> orderedDayActivities(QList<ScheduledActivity> activities)
{
    std::stable_sort(activities.begin(), activities.end(),
        [](const ScheduledActivity &a, const ScheduledActivity &b) {
            // With a time missing, the first goes ahead only if it alone has one. Two untimed
            // activities thus count as equal, and the stable sort keeps them in their incoming
            // order, as it does equal times.
            if (!a.scheduledTime || !b.scheduledTime)
                return a.scheduledTime.has_value() && !b.scheduledTime.has_value();
            return *a.scheduledTime < *b.scheduledTime;
        });
    return activities;
}

// Being a set, it counts an assignee who is also a participant once.
QSet<qint64> activityPeople(const ScheduledActivity &activity)
{
    QSet<qint64> people;
    if (activity.assignedTo)
        people.insert(*activity.assignedTo);
    for (const User &participant : activity.participants) {
        bool number = false;
        const qint64 id = participant.id.toLongLong(&number);
        if (number)
            people.insert(id);
    }
    return people;
}

// Compares every pair of spans, so the result does not depend on the order of the input. An
// activity with nobody on it shares no person and is never in conflict.
QSet<QString> detectDayConflicts(const QList<ScheduledActivity> &ordered)
{
    struct Span {
        int start;
        int end;
        QSet<qint64> people;
        QString id;
    };
    QList<Span> spans;
    for (const ScheduledActivity &activity : ordered) {
        const std::optional<int> start = activityStartMinutes(activity);
        // A stop without a length overlaps nothing.
        if (start && activity.durationMinutes && *activity.durationMinutes > 0)
            spans.append({ *start, *start + int(*activity.durationMinutes),
                activityPeople(activity), activity.id });
    }
    QSet<QString> conflicts;
    for (qsizetype i = 0; i < spans.size(); ++i) {
        for (qsizetype j = i + 1; j < spans.size(); ++j) {
            const Span &a = spans[i];
            const Span &b = spans[j];
            // Both ends are exclusive. For 540 to 600 and 600 to 660, 600 < 600 fails and there is
            // no conflict; were the second to start at 570, both tests would hold.
            if (a.start < b.end && b.start < a.end && a.people.intersects(b.people)) {
                conflicts.insert(a.id);
                conflicts.insert(b.id);
            }
        }
    }
    return conflicts;
}

QString calendarDayLabel(const AppLocalizations &l10n, QDate day, QDate today)
{
    // Positive when the day lies after today.
    const qint64 days = today.daysTo(day);
    if (days == 0)
        return texts::today(l10n);
    if (days == 1)
        return texts::tomorrow(l10n);
    if (days == -1)
        return texts::yesterday(l10n);
    return {};
}

QStringList membersOffOnDate(
    const QList<TeamMember> &members, const QList<MemberDayOverride> &overrides, QDate day)
{
    const std::optional<DateTime> date = DateTime::parse(day.toString(Qt::ISODate));
    QStringList names;
    if (!date)
        return names;
    for (const TeamMember &member : members) {
        const bool off
            = std::any_of(overrides.begin(), overrides.end(), [&](const MemberDayOverride &entry) {
                  return entry.teamMemberId == member.id && entry.matchesDate(*date)
                      && !entry.enabled;
              });
        // A member with no user or with an empty name is left out, even when off.
        if (off && member.user && !member.user->name.isEmpty())
            names.append(member.user->name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Goes from participant to team member by user id, then to that member's override by member id. A
// participant outside the team is skipped. The first override matching the day decides, and the
// search ends at the first participant found off.
QString participantOffOnDay(const ScheduledActivity &activity, const QList<TeamMember> &members,
    const QList<MemberDayOverride> &overrides)
{
    if (!activity.scheduledDate)
        return {};
    for (const User &participant : activity.participants) {
        const auto member = std::find_if(members.begin(), members.end(),
            [&](const TeamMember &entry) { return entry.userId == participant.id; });
        if (member == members.end())
            continue;
        const auto entry
            = std::find_if(overrides.begin(), overrides.end(), [&](const MemberDayOverride &day) {
                  return day.teamMemberId == member->id && day.matchesDate(*activity.scheduledDate);
              });
        if (entry != overrides.end() && !entry->enabled)
            return participant.name;
    }
    return {};
}
