/*
 * Maps a sign-in reply, its user and that user's company to and from JSON, and answers permission
 * questions about the company. Each record has one static table that pairs JSON keys with members
 * and readers. Reading and writing share that table, so a new member needs an entry there to take
 * part in either. The canXxx methods of the company go through hasPermission, which combines the
 * role, the user's own map and the dependency rules passed in by the caller.
 */
#include "data/models/identity/auth_response.h"

#include "core/utils/numbers/number_text.h"
#include "core/utils/record_fields.h"
#include "data/models/identity/permission_dependencies.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The order of the two keys decides which value wins when both are present. The result is null
// when neither yields one, and the callers test for that before they read it.
const Json *firstPresent(const Json &json, std::string_view key, std::string_view fallbackKey)
{
    const Json *value = jsonio::find(json, key);
    return value ? value : jsonio::find(json, fallbackKey);
}

// An absent value or an unknown word ends as Fabricator, and "client" is taken as another word for
// Homeowner. The match is case-sensitive, so "Homeowner" with a capital gives Fabricator as well.
UserType userTypeFromValue(const Json *value)
{
    const QString text = value ? jsonio::textForm(*value) : QString();
    if (text == u"professional"_s)
        return UserType::Professional;
    if (text == u"homeowner"_s || text == u"client"_s)
        return UserType::Homeowner;
    return UserType::Fabricator;
}

// The user's type, from the snake-case key or else the camel-case one this side writes.
UserType readUserType(const Json &json, std::string_view key, std::string_view snakeKey)
{
    return userTypeFromValue(firstPresent(json, snakeKey, key));
}

// The snake-case key first, then the camel-case one this side writes.
std::optional<DateTime> readDate(const Json &json, std::string_view key, std::string_view snakeKey)
{
    const Json *value = firstPresent(json, snakeKey, key);
    if (!value)
        return std::nullopt;
    // The key handed on is the one that supplied the value, chosen by the same test as in
    // firstPresent.
    return jsonio::parseDateTime(*value, jsonio::find(json, snakeKey) ? snakeKey : key);
}

std::optional<PermissionMap> readPermissions(const Json &json, std::string_view key)
{
    const Json *value = jsonio::find(json, key);
    return value ? std::optional(PermissionMap::fromJson(*value, key)) : std::nullopt;
}

std::optional<double> coordinate(const Json &json, std::string_view key)
{
    const Json *value = jsonio::find(json, key);
    // Parsing works on the text form, so a latitude sent as the text "40.5" is read like the
    // number 40.5.
    return value ? numbertext::parseReal(jsonio::textForm(*value)) : std::nullopt;
}

// A non-empty `logo_url` wins over the key's own value.
std::optional<QString> logoOf(const Json &json, std::string_view key)
{
    const Json *logoUrl = jsonio::find(json, "logo_url");
    // The emptiness test comes before the test of the kind, so an empty logo_url leads to the
    // key's own value, and only a non-empty one has to be a text.
    if (logoUrl && !jsonio::textForm(*logoUrl).isEmpty()) {
        if (!logoUrl->is_string())
            jsonio::failType("logo_url", "a text");
        return logoUrl->get<QString>();
    }
    return jsonio::readOptionalString(json, key);
}

// The snake-case key first, then the camel-case one this side writes.
bool readSignInFlag(const Json &json, std::string_view key, std::string_view snakeKey)
{
    const Json *value = firstPresent(json, snakeKey, key);
    if (!value)
        return false;
    // A flag of the wrong kind is refused, unlike an unknown user type, which falls back to a
    // default.
    if (!value->is_boolean())
        jsonio::failType(jsonio::find(json, snakeKey) ? snakeKey : key, "true or false");
    return value->get<bool>();
}

// The table is built on the first call and shared afterwards. The defaults given here, such as 100
// for the discount, 1 for the number starts and "P" for the prefix, repeat the member initialisers
// of AuthCompany, so a default company and one read without those keys agree. Change both
// together.
const auto &authCompanyFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = AuthCompany;
    static const auto fields = describe("AuthCompany", field("id", &R::id, readIdText),
        field("name", &R::name, readString), field("trade_name", &R::tradeName, readOptionalString),
        field("logo", &R::logo, logoOf),
        field("dashboard_logo_url", &R::dashboardLogoUrl, readOptionalString),
        field("is_verified", &R::isVerified, readBoolOr, false),
        enumField("approval_status", &R::approvalStatus,
            enumNames("ApprovalStatus", kApprovalStatusNames), ApprovalStatus::Approved),
        field("rejection_reason", &R::rejectionReason, readOptionalString),
        field("show_torvanel_badge", &R::showTorvanelBadge, readBoolOr, false),
        field("default_project_deadline_days", &R::defaultProjectDeadlineDays, readOptionalInt),
        field("disabled_modules", &R::disabledModules, readStringList),
        field("available_integrations", &R::availableIntegrations, readStringList),
        field("timezone", &R::timezone, readOptionalString),
        field("country", &R::country, readOptionalString),
        field("tax_kind", &R::taxKind, readOptionalString),
        field("latitude", &R::latitude, coordinate), field("longitude", &R::longitude, coordinate),
        field("user_role", &R::userRole, readOptionalString),
        field("user_permissions", &R::userPermissions, readPermissions),
        field("user_time_clock_only", &R::userTimeClockOnly, readBoolOr, false),
        field("max_client_discount_percentage", &R::maxClientDiscountPercentage, readDoubleOr, 100),
        field("quote_number_start", &R::quoteNumberStart, readIntOr, 1),
        field("order_number_start", &R::orderNumberStart, readIntOr, 1),
        field("invoice_number_start", &R::invoiceNumberStart, readIntOr, 1),
        field("payment_number_start", &R::paymentNumberStart, readIntOr, 1),
        field("project_code_prefix", &R::projectCodePrefix, readStringOr, u"P"_s),
        field("project_code_start", &R::projectCodeStart, readIntOr, 1),
        field("business_hours", &R::businessHours, readOptionalObject),
        field("deletion_requested_at", &R::deletionRequestedAt, readOptionalDateTime));
    return fields;
}

// The three fields listed in camel case pass their snake-case spelling as an extra argument to a
// reader that tries it first. The other fields have one spelling only, and a reply that uses
// another one is not matched.
const auto &authUserFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = AuthUser;
    static const auto fields = describe("AuthUser", field("id", &R::id, readIdText),
        field("name", &R::name, readString), field("email", &R::email, readString),
        field("userType", &R::userType, readUserType, "user_type")
            .as(enumNames("UserType", kUserTypeNames)),
        field("phone", &R::phone, readOptionalString),
        field("avatar", &R::avatar, readOptionalString),
        field("emailVerifiedAt", &R::emailVerifiedAt, readDate, "email_verified_at"),
        field("createdAt", &R::createdAt, readDate, "created_at"),
        field("has_google_connected", &R::hasGoogleConnected, readBoolOr, false),
        field("has_apple_connected", &R::hasAppleConnected, readBoolOr, false),
        field("is_admin", &R::isAdmin, readBoolOr, false),
        field("company", &R::company, readOptionalRecord<AuthCompany>),
        field("deletion_requested_at", &R::deletionRequestedAt, readOptionalDateTime));
    return fields;
}

const auto &authResponseFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = AuthResponse;
    static const auto fields
        = describe("AuthResponse", field("message", &R::message, readOptionalString),
            field("user", &R::user, readRecord<AuthUser>), field("token", &R::token, readString),
            field("needsUserType", &R::needsUserType, readSignInFlag, "needs_user_type"),
            field("needsName", &R::needsName, readSignInFlag, "needs_name"));
    return fields;
}

} // namespace

AuthCompany::AuthCompany() = default;
AuthCompany::AuthCompany(const AuthCompany &) = default;
AuthCompany::AuthCompany(AuthCompany &&) noexcept = default;
AuthCompany &AuthCompany::operator=(const AuthCompany &) = default;
AuthCompany &AuthCompany::operator=(AuthCompany &&) noexcept = default;
AuthCompany::~AuthCompany() = default;
bool AuthCompany::operator==(const AuthCompany &) const = default;

AuthCompany AuthCompany::fromJson(const Json &json)
{
    jsonio::requireObject(json, "company");
    return recordfields::readFields(json, authCompanyFields());
}

Json AuthCompany::toJson() const
{
    return recordfields::writeFields(*this, authCompanyFields());
}

bool AuthCompany::isOwner() const
{
    // userRole is optional, and comparing an unset one with a text gives false, so a user without
    // a role is neither owner, admin nor member.
    return userRole == u"owner"_s;
}

bool AuthCompany::isAdmin() const
{
    // An owner counts as admin too, so a true result does not mean that the role is exactly
    // "admin".
    return userRole == u"owner"_s || userRole == u"admin"_s;
}

bool AuthCompany::isMember() const
{
    return userRole == u"member"_s;
}

// The order of the checks is the rule: owner first, then the entry in the map, then the
// dependencies. An owner who asks for company.edit gets true at once. The same owner asking for
// pricing.view_prices, with false stored for it in the map, gets false.
bool AuthCompany::hasPermission(
    const QString &key, const PermissionDependencies &dependencies) const
{
    // Prices and costs are withheld even from the owner unless the map grants them.
    const bool priceKey = key == u"pricing.view_prices"_s || key == u"pricing.view_costs"_s;
    if (isOwner() && !priceKey)
        return true;
    if (userPermissions) {
        // The condition asks whether the key has an entry, and only *granted is the answer. A
        // stored false therefore ends the search here, and no dependency can grant the key again.
        if (const auto granted = userPermissions->value(key))
            return *granted;
    }
    // Also reached when the user has no map at all, so the unset optional is passed on as it is.
    return dependencies.hasImplicitPermission(userPermissions, key);
}

bool AuthCompany::canEditCompany(const PermissionDependencies &dependencies) const
{
    return hasPermission(u"company.edit"_s, dependencies);
}

bool AuthCompany::canDeleteCompany(const PermissionDependencies &dependencies) const
{
    return hasPermission(u"company.delete"_s, dependencies);
}

bool AuthCompany::canManageLeadSources(const PermissionDependencies &dependencies) const
{
    return hasPermission(u"integrations.manage_lead_sources"_s, dependencies);
}

bool AuthCompany::canApproveQuotes(const PermissionDependencies &dependencies) const
{
    return hasPermission(u"crm.approve_quotes"_s, dependencies);
}

bool AuthCompany::canViewPrices(const PermissionDependencies &dependencies) const
{
    // For this key being the owner is not enough: an owner without a map gets whatever the
    // dependency rules answer.
    return hasPermission(u"pricing.view_prices"_s, dependencies);
}

bool AuthCompany::isModuleDisabled(const QString &module) const
{
    return disabledModules.contains(module);
}

bool AuthCompany::isIntegrationAvailable(const QString &integration) const
{
    return availableIntegrations.contains(integration);
}

// Here a granted permission takes something away. Owners and users without a map are not limited;
// for others visibility.assigned_only sets the limit and visibility.schedule_all lifts it for the
// schedule, so holding both gives false.
bool AuthCompany::seesOnlyAssignedSchedule() const
{
    if (isOwner() || !userPermissions)
        return false;
    return userPermissions->isGranted(u"visibility.assigned_only"_s)
        && !userPermissions->isGranted(u"visibility.schedule_all"_s);
}

AuthUser::AuthUser() = default;
AuthUser::AuthUser(const AuthUser &) = default;
AuthUser::AuthUser(AuthUser &&) noexcept = default;
AuthUser &AuthUser::operator=(const AuthUser &) = default;
AuthUser &AuthUser::operator=(AuthUser &&) noexcept = default;
AuthUser::~AuthUser() = default;
bool AuthUser::operator==(const AuthUser &) const = default;

AuthUser AuthUser::fromJson(const Json &json)
{
    jsonio::requireObject(json, "user");
    return recordfields::readFields(json, authUserFields());
}

Json AuthUser::toJson() const
{
    return recordfields::writeFields(*this, authUserFields());
}

AuthUser AuthUser::copyWith(const std::function<void(AuthUser &)> &edit) const
{
    return recordfields::copyWith(*this, edit, authUserFields());
}

AuthResponse AuthResponse::fromJson(const Json &json)
{
    jsonio::requireObject(json, "sign-in reply");
    return recordfields::readFields(json, authResponseFields());
}

Json AuthResponse::toJson() const
{
    return recordfields::writeFields(*this, authResponseFields());
}

QString AuthResponse::toText() const
{
    // All four values go into a single arg call, so a "%2" inside the message stays as it is
    // instead of being replaced by a later value. Of the user only the id is written, not the name
    // or the e-mail address.
    return u"AuthResponse(message: %1, user: AuthUser(id: %2), token: ***, needsUserType: %3, "
           u"needsName: %4)"_s.arg(message.value_or(u"null"_s), user.id,
               needsUserType ? u"true"_s : u"false"_s, needsName ? u"true"_s : u"false"_s);
}
