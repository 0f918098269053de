#pragma once

#include <QString>

#include <optional>

struct AuthCompany;
struct TeamMember;

/// Who looks at the team: the signed-in user and their team rights in the current company.
struct TeamViewer {
    QString userId;
    bool isOwner = false;
    bool canView = false;
    bool canInvite = false;
    bool canEdit = false;
    bool canRemove = false;
    bool canBlock = false;

    /// The rights of the signed-in member of `company`; none without a company.
    static TeamViewer of(const QString &userId, const std::optional<AuthCompany> &company);
    /// Any of inviting, editing, removing or blocking.
    [[nodiscard]] bool canManage() const;
};

/// What the viewer may do to one member. The owner is protected from everyone else, and an
/// admin from everyone but the owner; only the owner hands the company over.
struct TeamMemberRights {
    bool isSelf = false;
    bool edit = false;
    bool remove = false;
    bool blockOrUnblock = false;
    bool transferOwnership = false;

    static TeamMemberRights of(const TeamViewer &viewer, const TeamMember &member);
    bool operator==(const TeamMemberRights &) const = default;
};
