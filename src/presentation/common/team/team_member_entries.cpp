/*
 * Filters a team's members for display and takes each one's name and role text from the first
 * source that is filled.
 */
#include "presentation/common/team/team_member_entries.h"

using namespace Qt::StringLiterals;

QList<TeamMember> listedTeamMembers(
    const QList<TeamMember> &members, const std::optional<QString> &excludeUserId)
{
    QList<TeamMember> listed;
    for (const TeamMember &member : members) {
        if (!member.isActive || !member.user)
            continue;
        // The optional is tested before it is dereferenced; without an excluded id nobody is
        // dropped here.
        if (excludeUserId && member.userId == *excludeUserId)
            continue;
        listed.append(member);
    }
    return listed;
}

QString teamMemberDisplayName(const TeamMember &member)
{
    if (member.user && !member.user->name.isEmpty())
        return member.user->name;
    if (member.user && !member.user->email.isEmpty())
        return member.user->email;
    return u"—"_s;
}

QString teamMemberRoleText(const TeamMember &member)
{
    // A label that is present but empty counts as missing.
    if (member.roleLabel && !member.roleLabel->isEmpty())
        return *member.roleLabel;
    return teamrole::identifier(member.role);
}
