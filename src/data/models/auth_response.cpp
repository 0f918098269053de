/*
 * Reads the sign-in reply with its user and company, writes it back to JSON, and answers what the
 * user may do in that company. AuthResponse holds the user, the user may hold a company, and the
 * company holds the role and permission map on which the access checks rest. Some keys are
 * accepted in two spellings, snake case first; the output uses the camel case one for these, which
 * the readers accept as their fallback. The permission helpers all pass through hasPermission, so
 * a change there reaches every one of them.
 */
#include "data/models/auth_response.h"

#include "core/utils/json_io.h"
#include "core/utils/number_text.h"
#include "data/models/permission_dependencies.h"

using namespace Qt::StringLiterals;
using jsonio::Json;
using jsonio::write;

namespace {

// The fallback key is looked up just when the first is not found, so the first wins if both are
// there.
const Json *firstPresent(const Json &json, std::string_view key, std::string_view fallbackKey)
{
    const Json *value = jsonio::find(json, key);
    return value ? value : jsonio::find(json, fallbackKey);
}

// Two texts, "homeowner" and "client", lead to the same type. An absent or unknown value ends as
// Fabricator and raises no error.
UserType userTypeFromValue(const Json *value)
{
    const QString text = value ? jsonio::textForm(*value) : QString();
    if (text == u"professional"_s)
        return UserType::Professional;
    if (text == u"homeowner"_s || text == u"client"_s)
        return UserType::Homeowner;
    return UserType::Fabricator;
}

std::optional<DateTime> dateWithFallback(
    const Json &json, std::string_view key, std::string_view fallbackKey)
{
    const Json *value = firstPresent(json, key, fallbackKey);
    if (!value)
        return std::nullopt;
    // Looks the first key up again to pass on the name of the key that really supplied the value.
    return jsonio::parseDateTime(*value, jsonio::find(json, key) ? key : fallbackKey);
}

// Goes through the text form, so a number and a numeric text such as "41.5" are parsed in the same
// way.
std::optional<double> coordinate(const Json &json, std::string_view key)
{
    const Json *value = jsonio::find(json, key);
    return value ? numbertext::parseReal(jsonio::textForm(*value)) : std::nullopt;
}

// Prefers logo_url and turns to logo when logo_url is absent or has an empty text form.
std::optional<QString> logoOf(const Json &json)
{
    const Json *logoUrl = jsonio::find(json, "logo_url");
    if (logoUrl && !jsonio::textForm(*logoUrl).isEmpty()) {
        // The emptiness test ran on the text form, which a number has too. A logo_url of 5
        // therefore gets this far and is refused, not replaced by logo.
        if (!logoUrl->is_string())
            jsonio::failType("logo_url", "a text");
        return jsonio::toQString(*logoUrl);
    }
    return jsonio::readOptionalString(json, "logo");
}

// An absent flag is false, but a present value of another type is an error: the text "true" is not
// accepted. The error names the key that held the value.
bool readFlagWithFallback(const Json &json, std::string_view key, std::string_view fallbackKey)
{
    const Json *value = firstPresent(json, key, fallbackKey);
    if (!value)
        return false;
    if (!value->is_boolean())
        jsonio::failType(jsonio::find(json, key) ? key : fallbackKey, "true or false");
    return value->get<bool>();
}

} // namespace

AuthCompany AuthCompany::fromJson(const Json &json)
{
    jsonio::requireObject(json, "company");
    using namespace jsonio;
    // Looked up apart from the other keys to keep a missing permission map distinct from an empty
    // one; seesOnlyAssignedSchedule treats the two differently for the same role checks.
    const Json *permissions = find(json, "user_permissions");
    // The fallbacks describe an unrestricted company: approved, discounts up to 100 percent,
    // numbering from 1 and project codes with the prefix "P". The initializers must stay in the
    // members' declaration order.
    return {
        .id = readIdText(json, "id"),
        .name = readString(json, "name"),
        .tradeName = readOptionalString(json, "trade_name"),
        .logo = logoOf(json),
        .dashboardLogoUrl = readOptionalString(json, "dashboard_logo_url"),
        .isVerified = readBoolOr(json, "is_verified", false),
        .approvalStatus
        = readEnumOr(json, "approval_status", kApprovalStatusNames, ApprovalStatus::Approved),
        .rejectionReason = readOptionalString(json, "rejection_reason"),
        .showTorvanelBadge = readBoolOr(json, "show_torvanel_badge", false),
        .defaultProjectDeadlineDays = readOptionalInt(json, "default_project_deadline_days"),
        .disabledModules = readStringList(json, "disabled_modules"),
        .availableIntegrations = readStringList(json, "available_integrations"),
        .timezone = readOptionalString(json, "timezone"),
        .country = readOptionalString(json, "country"),
        .taxKind = readOptionalString(json, "tax_kind"),
        .latitude = coordinate(json, "latitude"),
        .longitude = coordinate(json, "longitude"),
        .userRole = readOptionalString(json, "user_role"),
        .userPermissions = permissions
            ? std::optional(PermissionMap::fromJson(*permissions, "user_permissions"))
            : std::nullopt,
        .userTimeClockOnly = readBoolOr(json, "user_time_clock_only", false),
        .maxClientDiscountPercentage = readDoubleOr(json, "max_client_discount_percentage", 100),
        .quoteNumberStart = readIntOr(json, "quote_number_start", 1),
        .orderNumberStart = readIntOr(json, "order_number_start", 1),
        .invoiceNumberStart = readIntOr(json, "invoice_number_start", 1),
        .paymentNumberStart = readIntOr(json, "payment_number_start", 1),
        .projectCodePrefix = readStringOr(json, "project_code_prefix", u"P"_s),
        .projectCodeStart = readIntOr(json, "project_code_start", 1),
        .businessHours = readOptionalObject(json, "business_hours"),
        .deletionRequestedAt = readOptionalDateTime(json, "deletion_requested_at"),
    };
}

// Uses the same keys that fromJson reads, so a written company can be read again. The logo goes
// out under "logo", whichever key it came from. A new member has to be added to both methods by
// hand.
Json AuthCompany::toJson() const
{
    return {
        { "id", write(id) },
        { "name", write(name) },
        { "trade_name", write(tradeName) },
        { "logo", write(logo) },
        { "dashboard_logo_url", write(dashboardLogoUrl) },
        { "is_verified", isVerified },
        { "approval_status", jsonio::writeEnum(kApprovalStatusNames, approvalStatus) },
        { "rejection_reason", write(rejectionReason) },
        { "show_torvanel_badge", showTorvanelBadge },
        { "default_project_deadline_days", write(defaultProjectDeadlineDays) },
        { "disabled_modules", write(disabledModules) },
        { "available_integrations", write(availableIntegrations) },
        { "timezone", write(timezone) },
        { "country", write(country) },
        { "tax_kind", write(taxKind) },
        { "latitude", write(latitude) },
        { "longitude", write(longitude) },
        { "user_role", write(userRole) },
        { "user_permissions", write(userPermissions) },
        { "user_time_clock_only", userTimeClockOnly },
        { "max_client_discount_percentage", maxClientDiscountPercentage },
        { "quote_number_start", quoteNumberStart },
        { "order_number_start", orderNumberStart },
        { "invoice_number_start", invoiceNumberStart },
        { "payment_number_start", paymentNumberStart },
        { "project_code_prefix", write(projectCodePrefix) },
        { "project_code_start", projectCodeStart },
        { "business_hours", write(businessHours) },
        { "deletion_requested_at", write(deletionRequestedAt) },
    };
}

// An unset role compares unequal to any text, so a company without a role has no owner, admin or
// member here.
bool AuthCompany::isOwner() const
{
    return userRole == u"owner"_s;
}

// Includes the owner, so this is no test for the exact role "admin".
bool AuthCompany::isAdmin() const
{
    return userRole == u"owner"_s || userRole == u"admin"_s;
}

bool AuthCompany::isMember() const
{
    return userRole == u"member"_s;
}

// Decides in a fixed order: the owner's blanket right, then an explicit entry in the map, then the
// implied permissions. For an owner, "company.edit" is true at once, while "pricing.view_prices"
// still has to come from the map or be implied.
bool AuthCompany::hasPermission(const QString &key) const
{
    // Prices and costs are withheld even from the owner unless the map grants them.
    const bool priceKey = key == u"pricing.view_prices"_s || key == u"pricing.view_costs"_s;
    if (isOwner() && !priceKey)
        return true;
    // An explicit entry ends the search even when it is false, so an implied permission cannot
    // override a refusal. A key without an entry goes on to the implied permissions.
    if (userPermissions) {
        if (const auto granted = userPermissions->value(key))
            return *granted;
    }
    return PermissionDependencies::hasImplicitPermission(userPermissions, key);
}

bool AuthCompany::canEditCompany() const
{
    return hasPermission(u"company.edit"_s);
}

bool AuthCompany::canDeleteCompany() const
{
    return hasPermission(u"company.delete"_s);
}

bool AuthCompany::canManageLeadSources() const
{
    return hasPermission(u"integrations.manage_lead_sources"_s);
}

bool AuthCompany::canApproveQuotes() const
{
    return hasPermission(u"crm.approve_quotes"_s);
}

// For an owner too, this depends on the permission map, since hasPermission leaves the price keys
// out of the owner's blanket right.
bool AuthCompany::canViewPrices() const
{
    return hasPermission(u"pricing.view_prices"_s);
}

// Matches the exact text, including case. A module not in the list is enabled.
bool AuthCompany::isModuleDisabled(const QString &module) const
{
    return disabledModules.contains(module);
}

bool AuthCompany::isIntegrationAvailable(const QString &integration) const
{
    return availableIntegrations.contains(integration);
}

// The narrow view needs assigned_only granted and schedule_all not granted; with both granted, the
// wider one wins. It reads the map directly, so implied permissions play no part.
bool AuthCompany::seesOnlyAssignedSchedule() const
{
    // Without a map there is nothing that asks for the narrow view, so the whole schedule is
    // shown. This check also guards the dereference below.
    if (isOwner() || !userPermissions)
        return false;
    return userPermissions->isGranted(u"visibility.assigned_only"_s)
        && !userPermissions->isGranted(u"visibility.schedule_all"_s);
}

AuthUser AuthUser::fromJson(const Json &json)
{
    jsonio::requireObject(json, "user");
    using namespace jsonio;
    // The type and the two dates accept either spelling of their key. The company is optional, so
    // a user can be read without one.
    return {
        .id = readIdText(json, "id"),
        .name = readString(json, "name"),
        .email = readString(json, "email"),
        .userType = userTypeFromValue(firstPresent(json, "user_type", "userType")),
        .phone = readOptionalString(json, "phone"),
        .avatar = readOptionalString(json, "avatar"),
        .emailVerifiedAt = dateWithFallback(json, "email_verified_at", "emailVerifiedAt"),
        .createdAt = dateWithFallback(json, "created_at", "createdAt"),
        .hasGoogleConnected = readBoolOr(json, "has_google_connected", false),
        .hasAppleConnected = readBoolOr(json, "has_apple_connected", false),
        .isAdmin = readBoolOr(json, "is_admin", false),
        .company = readOptionalRecord<AuthCompany>(json, "company"),
        .deletionRequestedAt = readOptionalDateTime(json, "deletion_requested_at"),
    };
}

// Writes userType, emailVerifiedAt and createdAt in camel case and the other compound keys in
// snake case. fromJson finds the camel case ones through its fallback keys, as long as the snake
// case ones are absent.
Json AuthUser::toJson() const
{
    return {
        { "id", write(id) },
        { "name", write(name) },
        { "email", write(email) },
        { "userType", jsonio::writeEnum(kUserTypeNames, userType) },
        { "phone", write(phone) },
        { "avatar", write(avatar) },
        { "emailVerifiedAt", write(emailVerifiedAt) },
        { "createdAt", write(createdAt) },
        { "has_google_connected", hasGoogleConnected },
        { "has_apple_connected", hasAppleConnected },
        { "is_admin", isAdmin },
        { "company", write(company) },
        { "deletion_requested_at", write(deletionRequestedAt) },
    };
}

// Returns a changed copy and leaves this object as it is. An unset change means "keep the current
// value". The id, the email and the sign-in flags have no entry here and carry over.
AuthUser AuthUser::copyWith(const Changes &changes) const
{
    AuthUser copy = *this;
    if (changes.name)
        copy.name = *changes.name;
    if (changes.userType)
        copy.userType = *changes.userType;
    if (changes.phone)
        copy.phone = *changes.phone;
    if (changes.avatar)
        copy.avatar = *changes.avatar;
    if (changes.company)
        copy.company = *changes.company;
    if (changes.deletionRequestedAt)
        copy.deletionRequestedAt = *changes.deletionRequestedAt;
    return copy;
}

AuthResponse AuthResponse::fromJson(const Json &json)
{
    jsonio::requireObject(json, "sign-in reply");
    const Json *user = jsonio::find(json, "user");
    // The user is dereferenced below, so failMissing must not return.
    if (!user)
        jsonio::failMissing("user");
    // A reply has to carry a user and a token, whereas the message may be missing and the two
    // flags fall back to false.
    return {
        .message = jsonio::readOptionalString(json, "message"),
        .user = AuthUser::fromJson(jsonio::requireObject(*user, "user")),
        .token = jsonio::readString(json, "token"),
        .needsUserType = readFlagWithFallback(json, "needs_user_type", "needsUserType"),
        .needsName = readFlagWithFallback(json, "needs_name", "needsName"),
    };
}

// Contains the real token, unlike toText.
Json AuthResponse::toJson() const
{
    return {
        { "message", write(message) },
        { "user", user.toJson() },
        { "token", write(token) },
        { "needsUserType", needsUserType },
        { "needsName", needsName },
    };
}

// Masks the token and shows just the id of the user, which keeps the name and email out of the
// text. An unset message prints as null.
QString AuthResponse::toText() const
{
    // All values go into one arg call, so a "%2" inside the message stays as it is and is not
    // replaced by the user id.
    return u"AuthResponse(message: %1, user: AuthUser(id: %2), token: ***, needsUserType: %3, "
           u"needsName: %4)"_s.arg(message.value_or(u"null"_s), user.id,
               needsUserType ? u"true"_s : u"false"_s, needsName ? u"true"_s : u"false"_s);
}
