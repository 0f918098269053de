#pragma once

#include "data/models/identity/permission_catalog.h"
#include "data/models/identity/permission_map.h"
#include "data/models/team/team_member.h"
#include "presentation/common/team/team_manager.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct AuthCompany;
struct Facility;

/// What the member form opens with: the member's values as the team page hands them over,
/// each absent when the link had none. A member id alone makes it an edit.
struct MemberFormArguments {
    QString companyId;
    std::optional<QString> memberId;
    std::optional<QString> memberEmail;
    std::optional<QString> memberName;
    std::optional<QString> memberPhone;
    std::optional<QString> memberRole;
    std::optional<QString> memberRoleKey; // the custom role the member holds
    std::optional<QString> memberPermissionsJson;
    std::optional<QString> memberFacilityId;
    std::optional<QString> memberFacilityIdsJson;
    std::optional<QString> memberDepartmentId;
    std::optional<QString> memberClockReviewerId;
    std::optional<QString> memberRequireClockPhoto;
    std::optional<QString> memberRequireClockJustification;
    std::optional<QString> memberAvatar;
    std::optional<QString> memberTimeClockOnly;
};

enum class MemberAddMode { Invite, CreateUser };

/// The choices of the form besides its text fields.
struct MemberFormValues {
    TeamRole role = TeamRole::Member;
    std::optional<QString> customRoleKey;
    PermissionMap permissions;
    QStringList facilityIds;
    std::optional<QString> departmentId;
    std::optional<QString> clockReviewerId;
    std::optional<bool> requireClockPhoto; // none: as the department or company says
    std::optional<bool> requireClockJustification;
    bool timeClockOnly = false;
};

/// The text fields as typed.
struct MemberFormTexts {
    QString name;
    QString email;
    QString password;
    QString phone;
};

/// Whether the form offers other roles and permissions at all: in an edit, another role only to
/// one who may change roles, and permissions only to one who may change them.
struct MemberFormOffer {
    bool roles = false;
    bool permissions = false;
};

enum class EmailCheck { Valid, Empty, Malformed };
enum class PasswordCheck { Valid, Empty, TooShort };

namespace memberform {

/// The role a link names, by its identifier ("facilityManager") or its backend name; member
/// when it names none.
TeamRole roleNamed(const std::optional<QString> &name);
/// The form's choices as it opens.
MemberFormValues initialValues(const MemberFormArguments &arguments);

/// Looks only at the start: something without "@", one "@", something, a point, something.
EmailCheck checkEmail(const QString &typed);
/// In an edit a blank password keeps the current one.
PasswordCheck checkPassword(const QString &typed, bool editing);

/// Whether the map differs from the role's defaults in a key it holds (a key the defaults
/// lack counts, even when off).
bool hasCustomPermissions(const PermissionMap &permissions, TeamRole role,
    const std::optional<PermissionCatalog> &catalog);
/// The map kept through a change to `role`, the locked keys taking that role's defaults.
PermissionMap keepThroughRoleChange(
    PermissionMap permissions, TeamRole role, const std::optional<PermissionCatalog> &catalog);
/// The built-in role a custom role stands on; member when it names none.
TeamRole baseRoleOf(const RoleDef &role);

/// What the form offers the signed-in member `giver`.
MemberFormOffer offerFor(const AuthCompany &giver, bool editing);
/// Whether the signed-in member `giver` may give `key` to someone: they hold it, or, for the
/// limit to what one is assigned, are not under it themselves.
bool mayGivePermission(const AuthCompany &giver, const QString &key);
/// Whether `giver` may give `role`, which comes with `defaults`: a role no higher than their
/// own, whose defaults they may give.
bool mayGiveRole(const AuthCompany &giver, TeamRole role, const PermissionMap &defaults);

/// The backend's name of a role ("facility_manager").
QString wireName(TeamRole role);
/// The permissions an edit sends: those the form's map sets otherwise than the member has them
/// without it (as the form opened, or at the defaults of a new role, built-in or custom); none
/// when it sets none so.
std::optional<QMap<QString, bool>> changedPermissions(const MemberFormArguments &arguments,
    const MemberFormValues &values, const std::optional<PermissionCatalog> &catalog);
/// What an edit sends: the custom role only when another is chosen (or none); a blank name,
/// e-mail or password changes nothing.
TeamMemberChanges editChanges(const MemberFormArguments &arguments, const MemberFormValues &values,
    const MemberFormTexts &texts, const std::optional<QString> &avatar, bool adoptExistingUser,
    const std::optional<PermissionCatalog> &catalog);
NewTeamMember newMember(const MemberFormValues &values, const MemberFormTexts &texts);
TeamInvite invitation(const MemberFormValues &values, const MemberFormTexts &texts);

/// The chosen ids of facilities still active, in the chosen order.
QStringList effectiveFacilities(const QStringList &chosen, const QList<Facility> &facilities);
/// The choice after a facility chip was toggled; inactive ones drop out.
QStringList toggleFacility(
    const QStringList &chosen, const QList<Facility> &facilities, const QString &id);
/// Who may review the member's clock entries: the active, accepted owners and admins but the
/// member itself.
QList<TeamMember> reviewerCandidates(const QList<TeamMember> &members, const QString &memberId);
/// "#RRGGBB" as an opaque colour; a text that does not read gives blue.
QColor departmentColor(const QString &text);

} // namespace memberform
