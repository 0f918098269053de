#pragma once

#include "data/models/team/team_member.h"

#include <QList>
#include <QString>

#include <optional>

/// The members a team-member field lists: active ones with a user record, in their order, less
/// the excluded user.
QList<TeamMember> listedTeamMembers(
    const QList<TeamMember> &members, const std::optional<QString> &excludeUserId);
/// The user's name, else the e-mail, else "—".
QString teamMemberDisplayName(const TeamMember &member);
/// The role's label, else the role's own name (such as "facilityManager").
QString teamMemberRoleText(const TeamMember &member);
