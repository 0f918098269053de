/*
 * Turns the texts the member form is opened with into typed choices, checks what is typed, decides
 * what the signed-in member may hand out, and builds the payload for an edit, a new account or an
 * invitation. The functions touch no widgets; the form passes in its values, the catalogue and the
 * signed-in member. An edit uses initialValues() twice: to open the form, and again in
 * changedPermissions(), which rebuilds the opening state to find what differs. Unreadable input
 * gives a fallback, not an error.
 */
#include "presentation/features/team/member_form/member_form_rules.h"

#include "core/theme/fixed_colors.h"
#include "data/models/company/facility.h"
#include "data/models/identity/auth_response.h"
#include "data/models/identity/permission_dependencies.h"

#include <QRegularExpression>

#include <algorithm>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// Reads the map whole or not at all: one value that is not a boolean rejects it, so
// {"a":true,"b":1} gives none and initialValues() falls back to the role's defaults instead of a
// half-read map. The last argument of parse() turns exceptions off; broken JSON then comes back as
// a value that is no object.
std::optional<PermissionMap> decodePermissions(const std::optional<QString> &json)
{
    if (!json)
        return std::nullopt;
    const auto parsed = nlohmann::ordered_json::parse(json->toStdString(), nullptr, false);
    if (!parsed.is_object())
        return std::nullopt;
    PermissionMap permissions;
    for (const auto &[key, value] : parsed.items()) {
        if (!value.is_boolean())
            return std::nullopt;
        permissions.set(QString::fromStdString(key), value.get<bool>());
    }
    return permissions;
}

// The list wins over the single id whenever it reads as an array, even an empty one, which gives
// no facility. The single id counts only when the list is absent or is no array.
QStringList decodeFacilityIds(const MemberFormArguments &arguments)
{
    const QStringList single
        = arguments.memberFacilityId ? QStringList { *arguments.memberFacilityId } : QStringList {};
    if (!arguments.memberFacilityIdsJson)
        return single;
    const auto parsed = nlohmann::ordered_json::parse(
        arguments.memberFacilityIdsJson->toStdString(), nullptr, false);
    if (!parsed.is_array())
        return single;
    QStringList ids;
    for (const auto &element : parsed) {
        // Ids may be numbers in the list; dump() writes them as text, so [7,"7",9] gives "7" and
        // "9", the repeat being dropped.
        const QString id = element.is_string() ? QString::fromStdString(element.get<std::string>())
                                               : QString::fromStdString(element.dump());
        if (!ids.contains(id))
            ids.append(id);
    }
    return ids;
}

// Keeps three states apart: no text stays none, "true" is on, and other text, "True" or "1"
// included, is off.
std::optional<bool> decodeFlag(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    return *text == u"true";
}

QMap<QString, bool> plainMap(const PermissionMap &permissions)
{
    QMap<QString, bool> map;
    for (const QString &key : permissions.keys())
        map.insert(key, permissions.isGranted(key));
    return map;
}

std::optional<QString> textOrNone(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

std::optional<QString> firstFacility(const QStringList &ids)
{
    return ids.isEmpty() ? std::nullopt : std::optional(ids.first());
}

// Switched on, it holds a member back: switching it off is what gives.
const QString kAssignedOnly = u"visibility.assigned_only"_s;

int teamRoleRank(TeamRole role)
{
    return role == TeamRole::Owner ? 2 : role == TeamRole::Admin ? 1 : 0;
}

bool giverHolds(const AuthCompany &giver, const QString &key)
{
    static const PermissionDependencies dependencies;
    return giver.hasPermission(key, dependencies);
}

} // namespace

namespace memberform {

TeamRole roleNamed(const std::optional<QString> &name)
{
    if (!name)
        return TeamRole::Member;
    for (const auto &entry : kTeamRoleNames) {
        if (*name == teamrole::identifier(entry.value) || *name == QLatin1StringView(entry.wire))
            return entry.value;
    }
    return TeamRole::Member;
}

MemberFormValues initialValues(const MemberFormArguments &arguments)
{
    MemberFormValues values;
    values.role = roleNamed(arguments.memberRole);
    values.customRoleKey = arguments.memberRoleKey;
    values.permissions = decodePermissions(arguments.memberPermissionsJson)
                             .value_or(teamrole::defaultPermissions(values.role));
    values.facilityIds = decodeFacilityIds(arguments);
    values.departmentId = arguments.memberDepartmentId;
    values.clockReviewerId = arguments.memberClockReviewerId;
    values.requireClockPhoto = decodeFlag(arguments.memberRequireClockPhoto);
    values.requireClockJustification = decodeFlag(arguments.memberRequireClockJustification);
    values.timeClockOnly = arguments.memberTimeClockOnly == u"true"_s;
    return values;
}

EmailCheck checkEmail(const QString &typed)
{
    if (typed.trimmed().isEmpty())
        return EmailCheck::Empty;
    static const QRegularExpression shape(u"^[^@]+@[^@]+\\.[^@]+"_s);
    return shape.match(typed).hasMatch() ? EmailCheck::Valid : EmailCheck::Malformed;
}

PasswordCheck checkPassword(const QString &typed, bool editing)
{
    // Length is counted after trimming, as the trimmed text is what gets sent: " abcdefg " holds 7
    // characters and is too short.
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return editing ? PasswordCheck::Valid : PasswordCheck::Empty;
    return trimmed.size() < 8 ? PasswordCheck::TooShort : PasswordCheck::Valid;
}

bool hasCustomPermissions(const PermissionMap &permissions, TeamRole role,
    const std::optional<PermissionCatalog> &catalog)
{
    const PermissionMap defaults = teamrole::defaultPermissionsFromCatalog(role, catalog);
    // Walks only the keys of the member's map, so a default that the map lacks does not count as a
    // difference.
    for (const QString &key : permissions.keys()) {
        if (defaults.value(key) != permissions.value(key))
            return true;
    }
    return false;
}

PermissionMap keepThroughRoleChange(
    PermissionMap permissions, TeamRole role, const std::optional<PermissionCatalog> &catalog)
{
    const PermissionMap defaults = teamrole::defaultPermissionsFromCatalog(role, catalog);
    for (const QString &key : teamrole::getLockedPermissions(catalog))
        permissions.set(key, defaults.isGranted(key));
    return permissions;
}

TeamRole baseRoleOf(const RoleDef &role)
{
    return roleNamed(role.baseRole);
}

MemberFormOffer offerFor(const AuthCompany &giver, bool editing)
{
    return { .roles = !editing || giverHolds(giver, u"team.edit_roles"_s),
        .permissions = !editing || giverHolds(giver, u"team.edit_permissions"_s) };
}

bool mayGivePermission(const AuthCompany &giver, const QString &key)
{
    // The test is reversed for this key: a giver who is under the limit could otherwise lift it
    // for someone else. The owner is exempt.
    if (key == kAssignedOnly)
        return giver.isOwner() || !giverHolds(giver, key);
    return giverHolds(giver, key);
}

bool mayGiveRole(const AuthCompany &giver, TeamRole role, const PermissionMap &defaults)
{
    if (teamRoleRank(role) > teamRoleRank(roleNamed(giver.userRole)))
        return false;
    // The limit is checked even when the defaults do not mention it, because leaving it off is
    // itself something given.
    QStringList keys = defaults.keys();
    if (!keys.contains(kAssignedOnly))
        keys.append(kAssignedOnly);
    return std::all_of(keys.begin(), keys.end(), [&](const QString &key) {
        // An ordinary key gives when it is on, the limit when it is off: for a role without the
        // limit this reads false != true, so it gives and mayGivePermission() has to agree.
        const bool gives = defaults.isGranted(key) != (key == kAssignedOnly);
        return !gives || mayGivePermission(giver, key);
    });
}

QString wireName(TeamRole role)
{
    for (const auto &entry : kTeamRoleNames) {
        if (entry.value == role)
            return QString::fromLatin1(entry.wire);
    }
    return u"member"_s;
}

std::optional<QMap<QString, bool>> changedPermissions(const MemberFormArguments &arguments,
    const MemberFormValues &values, const std::optional<PermissionCatalog> &catalog)
{
    const MemberFormValues opened = initialValues(arguments);
    // What the member would have if no permissions were sent: the opening map while the role is
    // the same, otherwise the new role's defaults. Going from member to sales and leaving the
    // sales defaults untouched therefore sends nothing.
    PermissionMap kept = values.role == opened.role && values.customRoleKey == opened.customRoleKey
        ? opened.permissions
        : teamrole::defaultPermissionsFromCatalog(values.role, catalog);
    // A newly chosen custom role brings its own defaults in place of its base role's. With none
    // chosen, or one the catalogue lacks, the built-in defaults stand.
    if (values.customRoleKey != opened.customRoleKey) {
        for (const RoleDef &custom : catalog ? catalog->customRoles : QList<RoleDef> {}) {
            if (custom.key == values.customRoleKey)
                kept = custom.defaultPermissions;
        }
    }
    // Both key sets are walked, since a key that is on in the baseline but missing from the form's
    // map would go unnoticed otherwise. Keys in both come up twice and just write the same entry
    // again.
    QStringList keys = values.permissions.keys();
    keys.append(kept.keys());
    QMap<QString, bool> changed;
    for (const QString &key : keys) {
        if (values.permissions.isGranted(key) != kept.isGranted(key))
            changed.insert(key, values.permissions.isGranted(key));
    }
    if (changed.isEmpty())
        return std::nullopt;
    return changed;
}

// The role itself is not in here; the caller passes it beside the changes. The clear flags tell a
// choice taken away from one that was never there: with no department now, clearDepartment is set
// only if the member came with one.
TeamMemberChanges editChanges(const MemberFormArguments &arguments, const MemberFormValues &values,
    const MemberFormTexts &texts, const std::optional<QString> &avatar, bool adoptExistingUser,
    const std::optional<PermissionCatalog> &catalog)
{
    TeamMemberChanges changes;
    if (values.customRoleKey != arguments.memberRoleKey) {
        changes.roleKey = values.customRoleKey;
        changes.clearRoleKey = !values.customRoleKey;
    }
    changes.permissions = changedPermissions(arguments, values, catalog);
    changes.name = textOrNone(texts.name.trimmed());
    changes.email = textOrNone(texts.email.trimmed());
    changes.password = textOrNone(texts.password.trimmed());
    changes.phone = textOrNone(texts.phone);
    changes.avatar = avatar;
    changes.adoptExistingUser = adoptExistingUser;
    changes.facilityId = firstFacility(values.facilityIds);
    changes.facilityIds = values.facilityIds;
    changes.clearFacility = values.facilityIds.isEmpty() && arguments.memberFacilityId.has_value();
    changes.departmentId = values.departmentId;
    changes.clearDepartment = !values.departmentId && arguments.memberDepartmentId.has_value();
    changes.clockReviewerId = values.clockReviewerId;
    changes.clearClockReviewer
        = !values.clockReviewerId && arguments.memberClockReviewerId.has_value();
    changes.requireClockPhoto = values.requireClockPhoto;
    changes.requireClockJustification = values.requireClockJustification;
    changes.timeClockOnly = values.timeClockOnly;
    return changes;
}

// Name, e-mail and password go in even when blank, so the form has to validate them first. The
// clock reviewer is left out, as its selector is built only in an edit.
NewTeamMember newMember(const MemberFormValues &values, const MemberFormTexts &texts)
{
    return { .name = texts.name.trimmed(),
        .email = texts.email.trimmed(),
        .password = texts.password.trimmed(),
        .role = wireName(values.role),
        .roleKey = values.customRoleKey,
        .permissions = plainMap(values.permissions),
        .facilityIds = values.facilityIds,
        .phone = textOrNone(texts.phone),
        .facilityId = firstFacility(values.facilityIds),
        .departmentId = values.departmentId,
        .timeClockOnly = values.timeClockOnly,
        .requireClockPhoto = values.requireClockPhoto,
        .requireClockJustification = values.requireClockJustification };
}

// Takes only the e-mail from the text fields. Name, password, phone and the clock rules are hidden
// in invite mode but may still hold earlier input, which must not travel along.
TeamInvite invitation(const MemberFormValues &values, const MemberFormTexts &texts)
{
    return { .email = texts.email.trimmed(),
        .role = wireName(values.role),
        .roleKey = values.customRoleKey,
        .permissions = plainMap(values.permissions),
        .facilityIds = values.facilityIds,
        .facilityId = firstFacility(values.facilityIds),
        .departmentId = values.departmentId,
        .timeClockOnly = values.timeClockOnly };
}

QStringList effectiveFacilities(const QStringList &chosen, const QList<Facility> &facilities)
{
    QStringList effective;
    for (const QString &id : chosen) {
        const bool active = std::any_of(facilities.begin(), facilities.end(),
            [&id](const Facility &facility) { return facility.id == id && facility.isActive; });
        if (active)
            effective.append(id);
    }
    return effective;
}

QStringList toggleFacility(
    const QStringList &chosen, const QList<Facility> &facilities, const QString &id)
{
    // Inactive ids leave before the toggle: with b inactive, toggling c in [a, b] gives [a, c].
    // Switching off the last one gives an empty list, which stands for all facilities.
    QStringList effective = effectiveFacilities(chosen, facilities);
    if (effective.contains(id))
        effective.removeAll(id);
    else
        effective.append(id);
    return effective;
}

QList<TeamMember> reviewerCandidates(const QList<TeamMember> &members, const QString &memberId)
{
    QList<TeamMember> candidates;
    for (const TeamMember &member : members) {
        const bool reviews = member.role == TeamRole::Owner || member.role == TeamRole::Admin;
        if (reviews && member.isActive && !member.isPending && member.id != memberId)
            candidates.append(member);
    }
    return candidates;
}

QColor departmentColor(const QString &text)
{
    // QColor would also take names such as "red" and short forms such as "#abc"; the pattern lets
    // just six hex digits through.
    static const QRegularExpression hex(u"^#[0-9A-Fa-f]{6}$"_s);
    if (!hex.match(text).hasMatch())
        return QColor::fromRgba(fixedcolors::kBlue500);
    return QColor(text);
}

} // namespace memberform
