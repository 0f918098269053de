#include "data/models/team/team_member.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

struct RoleText {
    const char *identifier;
    const char *label;
    const char *labelMessage;
    const char *description;
    const char *descriptionMessage;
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
    return kRoleTexts[std::size_t(role)];
}

struct DefaultRow {
    const char *key;
    const char *grants; // one letter per role in TeamRole's order: y granted, n not
};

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

const auto &teamMemberUserFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = TeamMemberUser;
    static const auto fields = describe("TeamMemberUser", field("id", &R::id, readIdText),
        field("name", &R::name, readString), field("email", &R::email, readString),
        field("phone", &R::phone, readOptionalString),
        field("avatar", &R::avatar, readOptionalString),
        field("last_login_at", &R::lastLoginAt, readOptionalDateTime));
    return fields;
}

const auto &teamMemberFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = TeamMember;
    static const auto fields = describe("TeamMember", field("id", &R::id, readIdText),
        field("user_id", &R::userId, readIdText), field("company_id", &R::companyId, readIdText),
        enumField("role", &R::role, enumNames("TeamRole", kTeamRoleNames)),
        field("role_key", &R::roleKey, readOptionalString),
        field("role_label", &R::roleLabel, readOptionalString),
        field("is_active", &R::isActive, readBoolOr, true),
        field("time_clock_only", &R::timeClockOnly, readBoolOr, false),
        field("is_blocked", &R::isBlocked, readBoolOr, false),
        field("blocked_at", &R::blockedAt, readOptionalDateTime),
        field("invited_at", &R::invitedAt, readOptionalDateTime),
        field("accepted_at", &R::acceptedAt, readOptionalDateTime),
        field("facility_id", &R::facilityId, readOptionalString),
        field("facility_name", &R::facilityName, readOptionalString),
        field("facility_ids", &R::facilityIds, readStringList),
        field("department_id", &R::departmentId, readOptionalString),
        field("department_name", &R::departmentName, readOptionalString),
        field("department_color", &R::departmentColor, readOptionalString),
        field("is_pending", &R::isPending, readBoolOr, false),
        field("permissions", &R::permissions, readOptionalObject),
        field("work_hours", &R::workHours, readOptionalObject),
        field("user", &R::user, readOptionalRecord<TeamMemberUser>),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime),
        field("commission_enabled", &R::commissionEnabled, readBoolOr, false),
        enumField("commission_rate_type", &R::commissionRateType,
            enumNames("CommissionRateType", kCommissionRateTypeNames)),
        field("commission_percentage", &R::commissionPercentage, readOptionalDouble),
        field("commission_fixed_amount", &R::commissionFixedAmount, readOptionalDouble),
        field("commission_notes", &R::commissionNotes, readOptionalString),
        field("clock_reviewer_id", &R::clockReviewerId, readOptionalIdText),
        field("clock_reviewer_name", &R::clockReviewerName, readOptionalString),
        field("require_clock_photo", &R::requireClockPhoto, readOptionalBool),
        field("require_clock_justification", &R::requireClockJustification, readOptionalBool));
    return fields;
}

const auto &teamInvitationFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = TeamInvitation;
    static const auto fields = describe("TeamInvitation", field("id", &R::id, readIdText),
        field("company_id", &R::companyId, readIdText), field("email", &R::email, readString),
        field("role", &R::role, readString), field("role_label", &R::roleLabel, readOptionalString),
        field("expires_at", &R::expiresAt, readDateTime),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("invited_by", &R::invitedBy, readOptionalString));
    return fields;
}

const auto &userCompanyFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = UserCompany;
    static const auto fields = describe("UserCompany", field("id", &R::id, readIdText),
        field("name", &R::name, readString), field("trade_name", &R::tradeName, readOptionalString),
        field("logo", &R::logo, readOptionalString), field("role", &R::role, readString),
        field("is_current", &R::isCurrent, readBoolOr, false));
    return fields;
}

const auto &invitationResultFields()
{
    using namespace recordfields;
    using R = InvitationResult;
    static const auto fields = describe("InvitationResult",
        field("type", &R::type).as(enumNames("InvitationType", kInvitationTypeNames)),
        field("message", &R::message), field("member", &R::member),
        field("invitation", &R::invitation));
    return fields;
}

} // namespace

namespace teamrole {

QString identifier(TeamRole role)
{
    return QString::fromUtf8(roleTextOf(role).identifier);
}

QString textForm(TeamRole role)
{
    return u"TeamRole."_s + identifier(role);
}

QString label(TeamRole role)
{
    return QString::fromUtf8(roleTextOf(role).label);
}

QString localizedLabel(TeamRole role, const MessageLookup &messages)
{
    return messages ? messages(roleTextOf(role).labelMessage, roleTextOf(role).label) : label(role);
}

QString description(TeamRole role)
{
    return QString::fromUtf8(roleTextOf(role).description);
}

QString localizedDescription(TeamRole role, const MessageLookup &messages)
{
    return messages
        ? messages(roleTextOf(role).descriptionMessage, roleTextOf(role).catalogueDescription)
        : description(role);
}

PermissionMap defaultPermissions(TeamRole role)
{
    PermissionMap map;
    for (const DefaultRow &row : kDefaultPermissions) {
        const QString key = QString::fromUtf8(row.key);
        // The accountant starts from the member's keys, all off but the accounting reports.
        const bool granted = role == TeamRole::Accountant ? key == u"accounting.view"_s
                                                          : row.grants[int(role)] == 'y';
        map.set(key, granted);
    }
    return map;
}

PermissionMap defaultPermissionsFromCatalog(
    TeamRole role, const std::optional<PermissionCatalog> &catalog)
{
    if (catalog) {
        const QString id = identifier(role);
        for (const RoleDef &candidate : catalog->builtInRoles) {
            if (candidate.key != id)
                continue;
            if (!candidate.defaultPermissions.isEmpty())
                return candidate.defaultPermissions;
            break;
        }
    }
    return defaultPermissions(role);
}

QStringList getLockedPermissions(const std::optional<PermissionCatalog> &catalog)
{
    if (catalog && !catalog->lockedPermissions.isEmpty())
        return catalog->lockedPermissions;
    return { u"company.delete"_s };
}

} // namespace teamrole

TeamMemberUser TeamMemberUser::fromJson(const Json &json)
{
    jsonio::requireObject(json, "user");
    return recordfields::readFields(json, teamMemberUserFields());
}

Json TeamMemberUser::toJson() const
{
    return recordfields::writeFields(*this, teamMemberUserFields());
}

QString TeamMemberUser::toText() const
{
    return recordfields::textFields(*this, teamMemberUserFields());
}

std::size_t qHash(const TeamMemberUser &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, teamMemberUserFields());
}

TeamMember TeamMember::fromJson(const Json &json)
{
    jsonio::requireObject(json, "team member");
    return recordfields::readFields(json, teamMemberFields());
}

Json TeamMember::toJson() const
{
    return recordfields::writeFields(*this, teamMemberFields());
}

QString TeamMember::toText() const
{
    return recordfields::textFields(*this, teamMemberFields());
}

std::size_t qHash(const TeamMember &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, teamMemberFields());
}

TeamInvitation TeamInvitation::fromJson(const Json &json)
{
    jsonio::requireObject(json, "invitation");
    return recordfields::readFields(json, teamInvitationFields());
}

Json TeamInvitation::toJson() const
{
    return recordfields::writeFields(*this, teamInvitationFields());
}

QString TeamInvitation::toText() const
{
    return recordfields::textFields(*this, teamInvitationFields());
}

std::size_t qHash(const TeamInvitation &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, teamInvitationFields());
}

UserCompany UserCompany::fromJson(const Json &json)
{
    jsonio::requireObject(json, "company");
    return recordfields::readFields(json, userCompanyFields());
}

Json UserCompany::toJson() const
{
    return recordfields::writeFields(*this, userCompanyFields());
}

QString UserCompany::toText() const
{
    return recordfields::textFields(*this, userCompanyFields());
}

std::size_t qHash(const UserCompany &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, userCompanyFields());
}

Json InvitationResult::toJson() const
{
    return recordfields::writeFields(*this, invitationResultFields());
}

QString InvitationResult::toText() const
{
    return recordfields::textFields(*this, invitationResultFields());
}

std::size_t qHash(const InvitationResult &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, invitationResultFields());
}
