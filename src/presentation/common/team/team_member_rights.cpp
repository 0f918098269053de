/*
 * Works in two steps: the signed-in user's company permissions become a viewer, and the viewer is
 * then weighed against one member's role and state. Nothing is stored, so both results are
 * snapshots to be built again when the company or the member changes.
 */
#include "presentation/common/team/team_member_rights.h"

#include "data/models/identity/auth_response.h"
#include "data/models/identity/permission_dependencies.h"
#include "data/models/team/team_member.h"

using namespace Qt::StringLiterals;

TeamViewer TeamViewer::of(const QString &userId, const std::optional<AuthCompany> &company)
{
    TeamViewer viewer { .userId = userId };
    // Without a company the user id is still filled in, so isSelf can hold while each right stays
    // false.
    if (!company)
        return viewer;
    static const PermissionDependencies dependencies;
    const auto may = [&](const QString &key) { return company->hasPermission(key, dependencies); };
    viewer.isOwner = company->userRole == u"owner"_s;
    viewer.canView = may(u"team.view"_s);
    viewer.canInvite = may(u"team.invite"_s);
    viewer.canEdit = may(u"team.edit"_s);
    viewer.canRemove = may(u"team.remove"_s);
    viewer.canBlock = may(u"team.block"_s);
    return viewer;
}

bool TeamViewer::canManage() const
{
    return canInvite || canEdit || canRemove || canBlock;
}

TeamMemberRights TeamMemberRights::of(const TeamViewer &viewer, const TeamMember &member)
{
    // An empty viewer id matches nobody, not even a member whose own id is empty.
    const bool self = !viewer.userId.isEmpty() && member.userId == viewer.userId;
    // An admin with team.edit may edit their own entry but not another admin's, since self lifts
    // the protection for editing alone.
    const bool isProtected
        = member.role == TeamRole::Owner || (member.role == TeamRole::Admin && !viewer.isOwner);
    return {
        .isSelf = self,
        .edit = viewer.canEdit && (self || !isProtected),
        .remove = viewer.canRemove && !self && !isProtected,
        .blockOrUnblock = viewer.canBlock && !self && !isProtected,
        .transferOwnership = viewer.isOwner && !self && member.role != TeamRole::Owner
            && !member.isPending && !member.isBlocked && !member.timeClockOnly,
    };
}
