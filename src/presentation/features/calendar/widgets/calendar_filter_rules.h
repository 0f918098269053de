#pragma once

#include "data/models/calendar/company_activity_type.h"
#include "data/models/company/department.h"
#include "data/models/team/team_member.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

class AppLocalizations;

// One activity type offered by the calendar's type filter.
struct CalendarTypeOption {
    QColor color;
    QString key;
    QString label;
};

// The company's active types in their order, then the built-in ones (labels up to the first
// "/").
[[nodiscard]] QList<CalendarTypeOption> calendarTypeOptions(
    const AppLocalizations &l10n, const QList<CompanyActivityType> &companyTypes);

// The departments offered as ready-made type filters: active, shown in filters and with types.
[[nodiscard]] QList<Department> calendarDepartmentPresets(const QList<Department> &departments);
// The type filter holds exactly the department's types.
[[nodiscard]] bool calendarPresetApplied(const Department &preset, const QSet<QString> &typeKeys);
// A type filter that is no department's preset.
[[nodiscard]] bool calendarTypesHandPicked(
    const QSet<QString> &typeKeys, const QList<Department> &presets);
// The type filter after choosing a preset: cleared when applied, else the department's types.
[[nodiscard]] QSet<QString> calendarTypesAfterPreset(
    const Department &preset, const QSet<QString> &typeKeys);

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
