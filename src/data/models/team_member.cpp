/*
 * Defines the team roles with their texts and default permissions, and the JSON, text and hash
 * forms of members, invitations and companies. Role lookups go through two constant tables laid
 * out in TeamRole's order, so the enum and both tables have to change together. A permission
 * catalogue, when given, takes precedence over the built-in defaults. Each record lists its fields
 * by hand in every form it has, so a new field has to be added to each of those lists.
 */
#include "data/models/team_member.h"

#include "core/utils/json_io.h"
#include "core/utils/record_hash.h"
#include "core/utils/text_form.h"

using namespace Qt::StringLiterals;
using jsonio::Json;
using jsonio::write;

namespace {

// The fixed texts of one role. `identifier` is the name compared with catalogue keys, and the rest
// is wording for people or the message keys that look such wording up.
struct RoleText {
    const char *identifier;
    const char *label;
    // Passed to the message lookup as its first argument, with `label` as the second.
    const char *labelMessage;
    const char *description;
    const char *descriptionMessage;
    // Goes along with `descriptionMessage` when a lookup is used, while `description` serves the
    // case without one. For the member role that is "Can manage clients, projects and basic
    // features" against "Can manage inventory and basic features".
    const char *catalogueDescription;
};

// Indexed by TeamRole. The member and installer descriptions read differently in the catalogue.
constexpr std::array<RoleText, 8> kRoleTexts { {
    { "owner", "Owner", "ownerRole", "Full access to all company features", "roleOwnerDescription",
        "Full access to all company features" },
    { "admin", "Admin", "adminRole", "Can manage team, company settings, and all features",
        "roleAdminDescription", "Can manage team, company settings, and all features" },
    { "member", "Member", "member", "Can manage inventory and basic features",
        "roleMemberDescription", "Can manage clients, projects and basic features" },
    { "fabricator", "Installer", "roleFabricator", "Focused on production and inventory management",
        "roleFabricatorDescription", "Focused on delivery, install and punch list" },
    { "sales", "Sales", "roleSales", "Focused on clients, quotes, and orders",
        "roleSalesDescription", "Focused on clients, quotes, and orders" },
    { "finance", "Finance", "roleFinance",
        "Full access to invoices, payments, and financial reports", "roleFinanceDescription",
        "Full access to invoices, payments, and financial reports" },
    { "facilityManager", "Facility Manager", "roleFacilityManager",
        "Admin-level access restricted to their assigned facility",
        "roleFacilityManagerDescription",
        "Admin-level access restricted to their assigned facility" },
    { "accountant", "Accountant", "roleAccountant",
        "Read-only access to accounting reports, for the outside accountant",
        "roleAccountantDescription",
        "Read-only access to accounting reports, for the outside accountant" },
} };

const RoleText &roleTextOf(TeamRole role)
{
    // The index is not range-checked, so the role must be one of the eight listed values.
    // Reordering TeamRole without this table would give roles each other's texts.
    return kRoleTexts[std::size_t(role)];
}

// One permission and who has it by default. `grants` needs a letter for each of the eight roles,
// because it is indexed by the role's number.
struct DefaultRow {
    const char *key;
    const char *grants; // one letter per role in TeamRole's order: y granted, n not
};

// Letters run owner, admin, member, fabricator, sales, finance, facilityManager, accountant. So
// "ynnnnynn" for "payments.refund" has y at 0 and 5 and grants it to owner and finance only.
// "visibility.assigned_only" is the one row where the owner has n; its y letters fall on member,
// fabricator and sales. The eighth letter is not consulted by defaultPermissions, which decides
// the accountant by key, so changing it there alone has no effect.
constexpr DefaultRow kDefaultPermissions[] = {
    { "pieces.view", "yyyyyyyn" },
    { "pieces.create", "yyyynnyn" },
    { "pieces.edit", "yyyynnyn" },
    { "pieces.delete", "yynnnnyn" },
    { "crm.view_clients", "yynnyyyn" },
    { "crm.create_clients", "yynnynyn" },
    { "crm.edit_clients", "yynnynyn" },
    { "crm.delete_clients", "ynnnnnnn" },
    { "crm.set_client_discount", "yynnnyyn" },
    { "crm.view_quotes", "yynnyyyn" },
    { "crm.create_quotes", "yynnynyn" },
    { "crm.edit_quotes", "yynnynyn" },
    { "crm.delete_quotes", "ynnnnnnn" },
    { "crm.send_quotes", "yynnynyn" },
    { "crm.approve_quotes", "yynnnyyn" },
    { "projects.view", "yynyyyyn" },
    { "projects.create", "yynnynyn" },
    { "projects.edit", "yynynnyn" },
    { "projects.delete", "ynnnnnnn" },
    { "projects.manage_stages", "yynnnnyn" },
    { "orders.view", "yynnyyyn" },
    { "orders.create", "yynnyyyn" },
    { "orders.edit", "yynnnyyn" },
    { "orders.delete", "ynnnnnnn" },
    { "orders.cancel", "yynnnyyn" },
    { "invoices.view", "yynnnyyn" },
    { "invoices.create", "yynnnyyn" },
    { "invoices.edit", "yynnnyyn" },
    { "invoices.delete", "ynnnnynn" },
    { "invoices.send", "yynnnyyn" },
    { "payments.view", "yynnnyyn" },
    { "payments.create", "yynnnyyn" },
    { "payments.refund", "ynnnnynn" },
    { "payments.manage_plans", "yynnnyyn" },
    { "financial.view_dashboard", "yynnnyyn" },
    { "financial.view_bank_statement", "yynnnyyn" },
    { "financial.manage_price_lists", "yynnnynn" },
    { "accounting.view", "yynnnyny" },
    { "accounting.manage", "yynnnynn" },
    { "accounting.close", "yynnnnnn" },
    { "suppliers.view", "yyyyyyyn" },
    { "suppliers.create", "yynnnyyn" },
    { "suppliers.edit", "yynnnyyn" },
    { "suppliers.delete", "ynnnnnnn" },
    { "reports.view", "yynnnyyn" },
    { "reports.export", "yynnnyyn" },
    { "reports.quickbooks", "ynnnnynn" },
    { "calendar.view", "yyyyyyyn" },
    { "calendar.create", "yynnynyn" },
    { "calendar.edit", "yynnnnyn" },
    { "calendar.delete", "yynnnnyn" },
    { "calendar.assign", "yynnnnyn" },
    { "calendar.manage", "yynnnnyn" },
    { "drawings.view", "yyyyynyn" },
    { "drawings.create", "yynynnyn" },
    { "drawings.edit", "yynynnyn" },
    { "drawings.delete", "yynnnnyn" },
    { "facilities.view", "yyyyyyyn" },
    { "facilities.manage", "yynnnnnn" },
    { "messages.view", "yyyyyyyn" },
    { "messages.send", "yyyyyyyn" },
    { "labels.print", "yyyynnyn" },
    { "marketplace.view", "yyyyynyn" },
    { "marketplace.create", "yyyynnyn" },
    { "marketplace.purchase", "yynnnnnn" },
    { "pricing.view", "yynnnyyn" },
    { "pricing.view_prices", "yynnnyyn" },
    { "pricing.view_costs", "yynnnynn" },
    { "pricing.manage_price_lists", "yynnnynn" },
    { "pricing.manage_service_prices", "yynnnnnn" },
    { "pricing.manage_settings", "yynnnnnn" },
    { "integrations.manage_quickbooks", "ynnnnnnn" },
    { "integrations.export_quickbooks", "yynnnyyn" },
    { "integrations.manage_ecommerce", "ynnnnnnn" },
    { "integrations.manage_gohighlevel", "ynnnnnnn" },
    { "imports.csv", "yynnnnyn" },
    { "imports.contacts", "yynnynyn" },
    { "commissions.view", "yynnyyyn" },
    { "commissions.manage", "yynnnynn" },
    { "company.edit", "yynnnnnn" },
    { "company.analytics", "yynnyyyn" },
    { "company.delete", "ynnnnnnn" },
    { "team.view", "yyyyyyyn" },
    { "team.invite", "yynnnnyn" },
    { "team.edit", "yynnnnyn" },
    { "team.remove", "yynnnnyn" },
    { "team.block", "yynnnnyn" },
    { "team.edit_roles", "yynnnnnn" },
    { "team.edit_permissions", "yynnnnnn" },
    { "dashboard.summary", "yyyyyyyn" },
    { "dashboard.pending_actions", "yyyyyyyn" },
    { "dashboard.projects", "yyyyynyn" },
    { "dashboard.my_tasks", "yyyyyyyn" },
    { "dashboard.todays_agenda", "yyyyyyyn" },
    { "dashboard.upcoming_deadlines", "yyyyyyyn" },
    { "dashboard.recent_quotes", "yynnyyyn" },
    { "dashboard.overdue_invoices", "yynnnyyn" },
    { "dashboard.recent_payments", "yynnnyyn" },
    { "tasks.assign", "yyyyyyyn" },
    { "visibility.assigned_only", "nnyyynnn" },
};

} // namespace

namespace teamrole {

// This text is matched against role keys in the permission catalogue, so changing one in the table
// makes that role miss its catalogue entry.
QString identifier(TeamRole role)
{
    return QString::fromUtf8(roleTextOf(role).identifier);
}

// Gives the enum-style form used in a member's text, such as "TeamRole.admin" for the admin role.
QString textForm(TeamRole role)
{
    return u"TeamRole."_s + identifier(role);
}

QString label(TeamRole role)
{
    return QString::fromUtf8(roleTextOf(role).label);
}

// An unset lookup is tested before it is called and leads to the built-in English label. With a
// lookup, the finance role asks for "roleFinance" and passes "Finance" along.
QString localizedLabel(TeamRole role, const MessageLookup &messages)
{
    return messages ? messages(roleTextOf(role).labelMessage, roleTextOf(role).label) : label(role);
}

QString description(TeamRole role)
{
    return QString::fromUtf8(roleTextOf(role).description);
}

// Works like localizedLabel, except that the text passed along is the catalogue wording, so the
// two branches can differ for the member and fabricator roles.
QString localizedDescription(TeamRole role, const MessageLookup &messages)
{
    return messages
        ? messages(roleTextOf(role).descriptionMessage, roleTextOf(role).catalogueDescription)
        : description(role);
}

// Walks the whole table and sets an entry for each key, including the denied ones as false, so a
// denied permission can be told from an unknown key.
PermissionMap defaultPermissions(TeamRole role)
{
    PermissionMap map;
    for (const DefaultRow &row : kDefaultPermissions) {
        const QString key = QString::fromUtf8(row.key);
        // The accountant starts from the member's keys, all off but the accounting reports.
        const bool granted = role == TeamRole::Accountant ? key == u"accounting.view"_s
                                                          : row.grants[int(role)] == 'y';
        // For "crm.delete_clients" with "ynnnnnnn", the owner reads letter 0 and gets true, while
        // the admin reads letter 1 and gets false. The accountant ends up with a single true
        // entry, "accounting.view".
        map.set(key, granted);
    }
    return map;
}

// Looks for the role in the catalogue first and uses the table when there is no catalogue, no
// matching role, or a match without permissions. A catalogue map is returned whole and is not
// merged with the table, so keys it lacks are not filled in from there.
PermissionMap defaultPermissionsFromCatalog(
    TeamRole role, const std::optional<PermissionCatalog> &catalog)
{
    if (catalog) {
        // Catalogue roles are keyed by text, so the enum value is turned into its identifier once,
        // before the loop.
        const QString id = identifier(role);
        for (const RoleDef &candidate : catalog->builtInRoles) {
            if (candidate.key != id)
                continue;
            // An empty map counts as nothing given, not as a role with everything denied.
            if (!candidate.defaultPermissions.isEmpty())
                return candidate.defaultPermissions;
            // The first role with the right key settles the search. If its map is empty, a later
            // duplicate is not tried and the built-in defaults apply.
            break;
        }
    }
    return defaultPermissions(role);
}

// Follows the same rule as the default permissions: a catalogue with an empty list is treated like
// no catalogue.
QStringList getLockedPermissions(const std::optional<PermissionCatalog> &catalog)
{
    if (catalog && !catalog->lockedPermissions.isEmpty())
        return catalog->lockedPermissions;
    // The fallback locks one key, which the default table grants to the owner alone.
    return { u"company.delete"_s };
}

} // namespace teamrole

TeamMemberUser TeamMemberUser::fromJson(const Json &json)
{
    // Checked before any member is read, so that a value of the wrong kind is reported as "user"
    // and not as a missing "id".
    jsonio::requireObject(json, "user");
    using namespace jsonio;
    // Designated initialisers have to follow the order in which the struct declares its fields,
    // and they are evaluated from top to bottom. The members are therefore read in this order,
    // which also decides which bad one is met first.
    return {
        .id = readIdText(json, "id"),
        .name = readString(json, "name"),
        .email = readString(json, "email"),
        .phone = readOptionalString(json, "phone"),
        .avatar = readOptionalString(json, "avatar"),
        .lastLoginAt = readOptionalDateTime(json, "last_login_at"),
    };
}

Json TeamMemberUser::toJson() const
{
    // nlohmann makes an object out of this list because each entry is a pair that starts with a
    // text. An entry of another shape would turn the whole result into an array.
    return {
        { "id", write(id) },
        { "name", write(name) },
        { "email", write(email) },
        { "phone", write(phone) },
        { "avatar", write(avatar) },
        { "last_login_at", write(lastLoginAt) },
    };
}

// Turns one team row into a member. Permissions and work hours are kept as the JSON objects they
// came as, so their contents are not interpreted here, while `user` is read as a record of its
// own.
TeamMember TeamMember::fromJson(const Json &json)
{
    jsonio::requireObject(json, "team member");
    using namespace jsonio;
    // The flags fall back to an ordinary member: a row without them is active, not blocked, not
    // pending, not limited to the time clock and without commission. The two clock requirements
    // are read as optional instead, so "not stated" stays distinct from false.
    return {
        .id = readIdText(json, "id"),
        .userId = readIdText(json, "user_id"),
        .companyId = readIdText(json, "company_id"),
        .role = readEnum(json, "role", kTeamRoleNames),
        .roleLabel = readOptionalString(json, "role_label"),
        .isActive = readBoolOr(json, "is_active", true),
        .timeClockOnly = readBoolOr(json, "time_clock_only", false),
        .isBlocked = readBoolOr(json, "is_blocked", false),
        .blockedAt = readOptionalDateTime(json, "blocked_at"),
        .invitedAt = readOptionalDateTime(json, "invited_at"),
        .acceptedAt = readOptionalDateTime(json, "accepted_at"),
        .facilityId = readOptionalString(json, "facility_id"),
        .facilityName = readOptionalString(json, "facility_name"),
        .facilityIds = readStringList(json, "facility_ids"),
        .departmentId = readOptionalString(json, "department_id"),
        .departmentName = readOptionalString(json, "department_name"),
        .departmentColor = readOptionalString(json, "department_color"),
        .isPending = readBoolOr(json, "is_pending", false),
        .permissions = readOptionalObject(json, "permissions"),
        .workHours = readOptionalObject(json, "work_hours"),
        .user = readOptionalRecord<TeamMemberUser>(json, "user"),
        .createdAt = readOptionalDateTime(json, "created_at"),
        .updatedAt = readOptionalDateTime(json, "updated_at"),
        .commissionEnabled = readBoolOr(json, "commission_enabled", false),
        .commissionRateType
        = readOptionalEnum(json, "commission_rate_type", kCommissionRateTypeNames),
        .commissionPercentage = readOptionalDouble(json, "commission_percentage"),
        .commissionFixedAmount = readOptionalDouble(json, "commission_fixed_amount"),
        .commissionNotes = readOptionalString(json, "commission_notes"),
        .clockReviewerId = readOptionalIdText(json, "clock_reviewer_id"),
        .clockReviewerName = readOptionalString(json, "clock_reviewer_name"),
        .requireClockPhoto = readOptionalBool(json, "require_clock_photo"),
        .requireClockJustification = readOptionalBool(json, "require_clock_justification"),
    };
}

// Mirrors fromJson key by key, so a key renamed in one has to be renamed in the other or the value
// is lost on the way back.
Json TeamMember::toJson() const
{
    // Both enums are written with the name tables that fromJson reads with, which keeps the texts
    // the same in both directions. Flags with a default go in as plain booleans, so a member read
    // without "is_active" is written with it as true.
    return {
        { "id", write(id) },
        { "user_id", write(userId) },
        { "company_id", write(companyId) },
        { "role", jsonio::writeEnum(kTeamRoleNames, role) },
        { "role_label", write(roleLabel) },
        { "is_active", isActive },
        { "time_clock_only", timeClockOnly },
        { "is_blocked", isBlocked },
        { "blocked_at", write(blockedAt) },
        { "invited_at", write(invitedAt) },
        { "accepted_at", write(acceptedAt) },
        { "facility_id", write(facilityId) },
        { "facility_name", write(facilityName) },
        { "facility_ids", write(facilityIds) },
        { "department_id", write(departmentId) },
        { "department_name", write(departmentName) },
        { "department_color", write(departmentColor) },
        { "is_pending", isPending },
        { "permissions", write(permissions) },
        { "work_hours", write(workHours) },
        { "user", write(user) },
        { "created_at", write(createdAt) },
        { "updated_at", write(updatedAt) },
        { "commission_enabled", commissionEnabled },
        { "commission_rate_type", jsonio::writeEnum(kCommissionRateTypeNames, commissionRateType) },
        { "commission_percentage", write(commissionPercentage) },
        { "commission_fixed_amount", write(commissionFixedAmount) },
        { "commission_notes", write(commissionNotes) },
        { "clock_reviewer_id", write(clockReviewerId) },
        { "clock_reviewer_name", write(clockReviewerName) },
        { "require_clock_photo", write(requireClockPhoto) },
        { "require_clock_justification", write(requireClockJustification) },
    };
}

// The role stays plain text here, unlike TeamMember's enum, so a role name that TeamRole does not
// know is not checked against the role names.
TeamInvitation TeamInvitation::fromJson(const Json &json)
{
    jsonio::requireObject(json, "invitation");
    using namespace jsonio;
    // The expiry goes through the plain date reader, while the creation time and the inviter go
    // through the optional ones and may be left unset.
    return {
        .id = readIdText(json, "id"),
        .companyId = readIdText(json, "company_id"),
        .email = readString(json, "email"),
        .role = readString(json, "role"),
        .expiresAt = readDateTime(json, "expires_at"),
        .createdAt = readOptionalDateTime(json, "created_at"),
        .invitedBy = readOptionalString(json, "invited_by"),
    };
}

// Writes the role text back as it was read, with no lookup in the role names.
Json TeamInvitation::toJson() const
{
    return {
        { "id", write(id) },
        { "company_id", write(companyId) },
        { "email", write(email) },
        { "role", write(role) },
        { "expires_at", write(expiresAt) },
        { "created_at", write(createdAt) },
        { "invited_by", write(invitedBy) },
    };
}

// One company as seen by its user: `role` is again text, and a row that does not say whether it is
// the current company counts as not current.
UserCompany UserCompany::fromJson(const Json &json)
{
    jsonio::requireObject(json, "company");
    using namespace jsonio;
    return {
        .id = readIdText(json, "id"),
        .name = readString(json, "name"),
        .tradeName = readOptionalString(json, "trade_name"),
        .logo = readOptionalString(json, "logo"),
        .role = readString(json, "role"),
        .isCurrent = readBoolOr(json, "is_current", false),
    };
}

// Puts "is_current" in even when it was absent on reading, because by then the default has become
// an ordinary false.
Json UserCompany::toJson() const
{
    return {
        { "id", write(id) },
        { "name", write(name) },
        { "trade_name", write(tradeName) },
        { "logo", write(logo) },
        { "role", write(role) },
        { "is_current", isCurrent },
    };
}

// The member and the invitation both get a key whatever `type` says, so a reader of this JSON
// should go by "type" to learn which kind of result it has.
Json InvitationResult::toJson() const
{
    return {
        { "type", jsonio::writeEnum(kInvitationTypeNames, type) },
        { "message", write(message) },
        { "member", write(member) },
        { "invitation", write(invitation) },
    };
}

// The labels are the C++ field names, such as "lastLoginAt", not the JSON keys such as
// "last_login_at", so this text cannot be fed back to fromJson. It takes in the person's email and
// phone, which matters wherever it is logged.
QString TeamMemberUser::toText() const
{
    return TextForm("TeamMemberUser")
        .field("id", id)
        .field("name", name)
        .field("email", email)
        .field("phone", phone)
        .field("avatar", avatar)
        .field("lastLoginAt", lastLoginAt)
        .toString();
}

// Takes in the nested user as well, so the personal details of TeamMemberUser are part of this
// text too.
QString TeamMember::toText() const
{
    // The enums are turned into text before they are added: the role through teamrole::textForm,
    // as in "TeamRole.sales", and the commission rate type through its name table.
    return TextForm("TeamMember")
        .field("id", id)
        .field("userId", userId)
        .field("companyId", companyId)
        .field("role", teamrole::textForm(role))
        .field("roleLabel", roleLabel)
        .field("isActive", isActive)
        .field("timeClockOnly", timeClockOnly)
        .field("isBlocked", isBlocked)
        .field("blockedAt", blockedAt)
        .field("invitedAt", invitedAt)
        .field("acceptedAt", acceptedAt)
        .field("facilityId", facilityId)
        .field("facilityName", facilityName)
        .field("facilityIds", facilityIds)
        .field("departmentId", departmentId)
        .field("departmentName", departmentName)
        .field("departmentColor", departmentColor)
        .field("isPending", isPending)
        .field("permissions", permissions)
        .field("workHours", workHours)
        .field("user", user)
        .field("createdAt", createdAt)
        .field("updatedAt", updatedAt)
        .field("commissionEnabled", commissionEnabled)
        .field("commissionRateType",
            TextForm::enumText("CommissionRateType", commissionRateType, kCommissionRateTypeNames))
        .field("commissionPercentage", commissionPercentage)
        .field("commissionFixedAmount", commissionFixedAmount)
        .field("commissionNotes", commissionNotes)
        .field("clockReviewerId", clockReviewerId)
        .field("clockReviewerName", clockReviewerName)
        .field("requireClockPhoto", requireClockPhoto)
        .field("requireClockJustification", requireClockJustification)
        .toString();
}

// The role is added as the stored text, so it appears without the "TeamRole." prefix that a
// member's role has.
QString TeamInvitation::toText() const
{
    return TextForm("TeamInvitation")
        .field("id", id)
        .field("companyId", companyId)
        .field("email", email)
        .field("role", role)
        .field("expiresAt", expiresAt)
        .field("createdAt", createdAt)
        .field("invitedBy", invitedBy)
        .toString();
}

QString UserCompany::toText() const
{
    return TextForm("UserCompany")
        .field("id", id)
        .field("name", name)
        .field("tradeName", tradeName)
        .field("logo", logo)
        .field("role", role)
        .field("isCurrent", isCurrent)
        .toString();
}

// Needs the text forms of the member and the invitation, so a change to either of those shows up
// here as well.
QString InvitationResult::toText() const
{
    return TextForm("InvitationResult")
        .field("type", TextForm::enumText("InvitationType", type, kInvitationTypeNames))
        .field("message", message)
        .field("member", member)
        .field("invitation", invitation)
        .toString();
}

// Equal values must give equal hashes, or lookups in a QHash or QSet miss them. A field may
// therefore be hashed only if equality compares it too; leaving one out would merely cause more
// collisions.
std::size_t qHash(const TeamMemberUser &value, std::size_t seed)
{
    return RecordHash("TeamMemberUser", seed)
        .field(value.id)
        .field(value.name)
        .field(value.email)
        .field(value.phone)
        .field(value.avatar)
        .field(value.lastLoginAt)
        .value();
}

// Covers the same fields as toJson, among them the nested user and the permission and work hour
// objects. A member used as a hash key must not be changed in place, since any of these fields can
// move its hash.
std::size_t qHash(const TeamMember &value, std::size_t seed)
{
    return RecordHash("TeamMember", seed)
        .field(value.id)
        .field(value.userId)
        .field(value.companyId)
        .field(value.role)
        .field(value.roleLabel)
        .field(value.isActive)
        .field(value.timeClockOnly)
        .field(value.isBlocked)
        .field(value.blockedAt)
        .field(value.invitedAt)
        .field(value.acceptedAt)
        .field(value.facilityId)
        .field(value.facilityName)
        .field(value.facilityIds)
        .field(value.departmentId)
        .field(value.departmentName)
        .field(value.departmentColor)
        .field(value.isPending)
        .field(value.permissions)
        .field(value.workHours)
        .field(value.user)
        .field(value.createdAt)
        .field(value.updatedAt)
        .field(value.commissionEnabled)
        .field(value.commissionRateType)
        .field(value.commissionPercentage)
        .field(value.commissionFixedAmount)
        .field(value.commissionNotes)
        .field(value.clockReviewerId)
        .field(value.clockReviewerName)
        .field(value.requireClockPhoto)
        .field(value.requireClockJustification)
        .value();
}

// Hashes all seven fields, so two invitations to the same email that differ only in expiry count
// as different keys.
std::size_t qHash(const TeamInvitation &value, std::size_t seed)
{
    return RecordHash("TeamInvitation", seed)
        .field(value.id)
        .field(value.companyId)
        .field(value.email)
        .field(value.role)
        .field(value.expiresAt)
        .field(value.createdAt)
        .field(value.invitedBy)
        .value();
}

// `isCurrent` is part of the hash, so the same company gets another hash value once it becomes the
// current one.
std::size_t qHash(const UserCompany &value, std::size_t seed)
{
    return RecordHash("UserCompany", seed)
        .field(value.id)
        .field(value.name)
        .field(value.tradeName)
        .field(value.logo)
        .field(value.role)
        .field(value.isCurrent)
        .value();
}

// Hashes the result type together with both payloads, so results with the same message can still
// be told apart.
std::size_t qHash(const InvitationResult &value, std::size_t seed)
{
    return RecordHash("InvitationResult", seed)
        .field(value.type)
        .field(value.message)
        .field(value.member)
        .field(value.invitation)
        .value();
}
