#pragma once

#include "data/models/company/department.h"
#include "data/models/team/team_member.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

/// A member's participant id: its user id read as a whole number, 0 when it is not one.
int participantId(const TeamMember &member);
/// The members that can take part: active, with a user record, in their order.
QList<TeamMember> pickableMembers(const QList<TeamMember> &members);
/// The member a chip of `id` shows: the one whose user id is `id`, else the first member.
std::optional<TeamMember> chipMember(const QList<TeamMember> &members, int id);
/// Whether the member's name, e-mail, department or facility contains the lower-case query.
bool participantMatches(const TeamMember &member, const QString &lowerQuery);
/// `ids` less the first occurrence of `id`.
QList<int> withoutFirst(QList<int> ids, int id);

/// One titled group of the participant picker: a department's members or a role's.
struct ParticipantGroup {
    QString departmentName;
    QString departmentColor;
    std::optional<TeamRole> role;
    QList<TeamMember> members;
};

struct ParticipantGroups {
    QList<TeamMember> queried;
    QList<ParticipantGroup> groups;
    bool showHeadings = false;
};

/// The picker's groups: for an activity type, the active departments that serve it with their
/// matching members; then the other matching members by role (owner, admin, sales, finance,
/// fabricator, member). Headings show for two role groups or any department group.
ParticipantGroups groupParticipants(const QList<TeamMember> &members,
    const QList<Department> &departments, const std::optional<QString> &activityType,
    const QString &search);

/// The colour of a role's heading.
QColor roleHeadingColor(TeamRole role);
/// The heading of a role's group, in the catalogue's language.
QString roleHeadingText(TeamRole role, const AppLocalizations &l10n);
