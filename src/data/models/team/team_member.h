#pragma once

#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"
#include "data/models/identity/permission_catalog.h"
#include "data/models/identity/permission_map.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <optional>

enum class TeamRole {
    Owner,
    Admin,
    Member,
    Fabricator,
    Sales,
    Finance,
    FacilityManager,
    Accountant
};

inline constexpr std::array<jsonio::EnumName<TeamRole>, 8> kTeamRoleNames { {
    { TeamRole::Owner, "owner" },
    { TeamRole::Admin, "admin" },
    { TeamRole::Member, "member" },
    { TeamRole::Fabricator, "fabricator" },
    { TeamRole::Sales, "sales" },
    { TeamRole::Finance, "finance" },
    { TeamRole::FacilityManager, "facility_manager" },
    { TeamRole::Accountant, "accountant" },
} };

namespace teamrole {
// The identifier of the value ("facilityManager"), which catalogue roles are matched by.
QString identifier(TeamRole role);
// "TeamRole.facilityManager".
QString textForm(TeamRole role);
QString label(TeamRole role);
QString localizedLabel(TeamRole role, const MessageLookup &messages);
QString description(TeamRole role);
QString localizedDescription(TeamRole role, const MessageLookup &messages);
// A fresh map of the role's 100 built-in permissions.
PermissionMap defaultPermissions(TeamRole role);
// The catalogue's built-in role of the same identifier when its map is not empty.
PermissionMap defaultPermissionsFromCatalog(
    TeamRole role, const std::optional<PermissionCatalog> &catalog);
// Keys that stay at a role's defaults when a member keeps customised switches.
QStringList getLockedPermissions(const std::optional<PermissionCatalog> &catalog);
} // namespace teamrole

enum class CommissionRateType { Percentage, Fixed, Both };

inline constexpr std::array<jsonio::EnumName<CommissionRateType>, 3> kCommissionRateTypeNames { {
    { CommissionRateType::Percentage, "percentage" },
    { CommissionRateType::Fixed, "fixed" },
    { CommissionRateType::Both, "both" },
} };

struct TeamMemberUser {
    QString id;
    QString name;
    QString email;
    std::optional<QString> phone;
    std::optional<QString> avatar;
    std::optional<DateTime> lastLoginAt;

    static TeamMemberUser fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const TeamMemberUser &) const = default;
};

std::size_t qHash(const TeamMemberUser &value, std::size_t seed = 0);

struct TeamMember {
    QString id;
    QString userId;
    QString companyId;
    TeamRole role = TeamRole::Member;
    /// The custom role the member holds, made on `role`, and its label.
    std::optional<QString> roleKey;
    std::optional<QString> roleLabel;
    bool isActive = true;
    bool timeClockOnly = false;
    bool isBlocked = false;
    std::optional<DateTime> blockedAt;
    std::optional<DateTime> invitedAt;
    std::optional<DateTime> acceptedAt;
    std::optional<QString> facilityId;
    std::optional<QString> facilityName;
    QStringList facilityIds;
    std::optional<QString> departmentId;
    std::optional<QString> departmentName;
    std::optional<QString> departmentColor;
    bool isPending = false;
    std::optional<OpaqueJson> permissions;
    std::optional<OpaqueJson> workHours;
    std::optional<TeamMemberUser> user;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    bool commissionEnabled = false;
    std::optional<CommissionRateType> commissionRateType;
    std::optional<double> commissionPercentage;
    std::optional<double> commissionFixedAmount;
    std::optional<QString> commissionNotes;
    std::optional<QString> clockReviewerId;
    std::optional<QString> clockReviewerName;
    std::optional<bool> requireClockPhoto;
    std::optional<bool> requireClockJustification;

    static TeamMember fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const TeamMember &) const = default;
};

std::size_t qHash(const TeamMember &value, std::size_t seed = 0);

struct TeamInvitation {
    QString id;
    QString companyId;
    QString email;
    QString role;
    /// The custom role the invitation gives, when it gives one.
    std::optional<QString> roleLabel;
    DateTime expiresAt;
    std::optional<DateTime> createdAt;
    std::optional<QString> invitedBy;

    static TeamInvitation fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const TeamInvitation &) const = default;
};

std::size_t qHash(const TeamInvitation &value, std::size_t seed = 0);

struct UserCompany {
    QString id;
    QString name;
    std::optional<QString> tradeName;
    std::optional<QString> logo;
    QString role;
    bool isCurrent = false;

    static UserCompany fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const UserCompany &) const = default;
};

std::size_t qHash(const UserCompany &value, std::size_t seed = 0);

enum class InvitationType { Added, Invited };

inline constexpr std::array<jsonio::EnumName<InvitationType>, 2> kInvitationTypeNames { {
    { InvitationType::Added, "added" },
    { InvitationType::Invited, "invited" },
} };

// What inviting someone to the team gave: a member added at once, or an invitation sent.
struct InvitationResult {
    InvitationType type = InvitationType::Invited;
    QString message;
    std::optional<TeamMember> member;
    std::optional<TeamInvitation> invitation;

    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const InvitationResult &) const = default;
};

std::size_t qHash(const InvitationResult &value, std::size_t seed = 0);
