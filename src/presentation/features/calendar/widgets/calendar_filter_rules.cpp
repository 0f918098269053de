/*
 * Works out what the people filters offer: the chip's label, who can be picked and how they are
 * grouped. The role and group functions expect the list from calendarPersonCandidates(), which
 * drops members without a user; the search reads the user without a check.
 */
#include "presentation/features/calendar/widgets/calendar_filter_rules.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Sets the order of both the role choices and the groups. A role missing here would appear in
// neither.
constexpr std::array kPersonRoleOrder { TeamRole::Owner, TeamRole::Admin, TeamRole::Sales,
    TeamRole::Finance, TeamRole::Fabricator, TeamRole::Member };

// The query must already be trimmed and in lower case, as calendarPersonGroups() makes it.
bool personMatches(const TeamMember &member, const QString &query)
{
    return query.isEmpty() || member.user->name.toLower().contains(query)
        || member.user->email.toLower().contains(query);
}

} // namespace

// One id gives its name, or "1" if the name is unknown; three ids, the first named Ann, give "Ann
// +2".
QString calendarPeopleChipLabel(
    const QStringList &ids, const QMap<QString, QString> &names, const QString &empty)
{
    if (ids.isEmpty())
        return empty;
    const QString first = names.value(ids.first());
    if (ids.size() == 1)
        return first.isEmpty() ? u"1"_s : first;
    return first + u" +"_s + QString::number(ids.size() - 1);
}

QList<TeamMember> calendarPersonCandidates(const QList<TeamMember> &members)
{
    QList<TeamMember> candidates;
    for (const TeamMember &member : members) {
        if (!member.isPending && member.user)
            candidates.append(member);
    }
    return candidates;
}

QList<TeamRole> calendarPersonRoles(const QList<TeamMember> &candidates)
{
    QList<TeamRole> roles;
    for (const TeamRole role : kPersonRoleOrder) {
        if (std::any_of(candidates.begin(), candidates.end(),
                [role](const TeamMember &member) { return member.role == role; }))
            roles.append(role);
    }
    return roles;
}

// A group without a match is left out, so a query that fits nobody returns an empty list. No role
// means all roles.
QList<CalendarPersonGroup> calendarPersonGroups(
    const QList<TeamMember> &candidates, const QString &query, const std::optional<TeamRole> &role)
{
    const QString wanted = query.trimmed().toLower();
    QList<CalendarPersonGroup> groups;
    for (const TeamRole groupRole : kPersonRoleOrder) {
        if (role && *role != groupRole)
            continue;
        CalendarPersonGroup group { groupRole, {} };
        for (const TeamMember &member : candidates) {
            if (member.role == groupRole && personMatches(member, wanted))
                group.members.append(member);
        }
        if (!group.members.isEmpty())
            groups.append(group);
    }
    return groups;
}

QList<TeamMember> calendarSalespersonCandidates(const QList<TeamMember> &members)
{
    QList<TeamMember> candidates;
    for (const TeamMember &member : members) {
        if (member.user && member.isActive)
            candidates.append(member);
    }
    // The comparison reads the user's name, so members without a user must be filtered out before
    // sorting.
    std::stable_sort(candidates.begin(), candidates.end(),
        [](const TeamMember &a, const TeamMember &b) { return a.user->name < b.user->name; });
    return candidates;
}
