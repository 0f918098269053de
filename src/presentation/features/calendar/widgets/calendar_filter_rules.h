#pragma once

#include "data/models/team/team_member.h"
#include "presentation/common/calendar/activity_type_options.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

class AppLocalizations;

// The chip of a people filter: `empty` for nobody, the one name (or "1"), or "Ana +2".
[[nodiscard]] QString calendarPeopleChipLabel(
    const QStringList &ids, const QMap<QString, QString> &names, const QString &empty);

// One role's members in the person filter's list.
struct CalendarPersonGroup {
    TeamRole role;
    QList<TeamMember> members;
};

// The candidates of the person filter (not pending, with a user), in team order.
[[nodiscard]] QList<TeamMember> calendarPersonCandidates(const QList<TeamMember> &members);
// The roles, in the list's order, that at least one candidate has.
[[nodiscard]] QList<TeamRole> calendarPersonRoles(const QList<TeamMember> &candidates);
// The candidates matching the query (name, else e-mail) and the role, grouped by role; members
// of roles outside the list's six are never listed.
[[nodiscard]] QList<CalendarPersonGroup> calendarPersonGroups(
    const QList<TeamMember> &candidates, const QString &query, const std::optional<TeamRole> &role);

// The salesperson filter's list: active members with a user, by name.
[[nodiscard]] QList<TeamMember> calendarSalespersonCandidates(const QList<TeamMember> &members);
