#include "presentation/features/calendar_settings/google_calendar/google_account_choices.h"

#include "data/models/calendar/google_calendar.h"
#include "data/models/team/team_member.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QStringList withCalendarTicked(QStringList selected, const QString &calendarId, bool ticked)
{
    if (!ticked)
        selected.removeAll(calendarId);
    else if (!selected.contains(calendarId))
        selected.append(calendarId);
    return selected;
}

QString shownTargetCalendar(
    const std::optional<QString> &stored, const QList<GoogleCalendar> &calendars)
{
    if (calendars.isEmpty())
        return {};
    const QString wanted = stored.value_or(u"primary"_s);
    const bool held = std::any_of(calendars.begin(), calendars.end(),
        [&](const GoogleCalendar &calendar) { return calendar.id == wanted; });
    return held ? wanted : calendars.first().id;
}

QList<TeamMember> membersToOffer(const QList<TeamMember> &members, const QString &signedInUserId)
{
    QList<TeamMember> offered;
    for (const TeamMember &member : members) {
        if (member.user && member.userId != signedInUserId)
            offered.append(member);
    }
    return offered;
}

qint64 memberUserId(const TeamMember &member)
{
    bool number = false;
    const qint64 id = member.userId.toLongLong(&number);
    return number ? id : 0;
}

QList<qint64> withMemberTicked(
    const std::optional<QList<qint64>> &chosen, qint64 userId, bool ticked)
{
    QList<qint64> next = chosen.value_or(QList<qint64> {});
    if (ticked)
        next.append(userId);
    else
        next.removeOne(userId);
    return next;
}
