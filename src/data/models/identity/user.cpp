/*
 * Converts users, companies and delivery options between JSON and records, driven by one field
 * table per type. Each table ties a JSON key to a member and a reader, and the same table serves
 * fromJson, toJson, toText and qHash. Company input first passes through
 * sanitiseCompanyNumericFields, which turns text into numbers for the fields whose readers are not
 * the lenient ones. A new member therefore needs a table entry, or reading, writing, text and hash
 * all pass it by while equality still compares it.
 */
#include "data/models/identity/user.h"

#include "core/utils/numbers/number_text.h"
#include "core/utils/record_fields.h"

#include <array>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Company keys read below with readDoubleOr, readIntOr or readOptionalInt, whose text values are
// converted beforehand. Fields read with lenientReal need no entry. The array size must match the
// list: a larger one would leave null pointers for the loop in sanitiseCompanyNumericFields.
constexpr std::array<const char *, 15> kSanitisedKeys { "rating_count", "default_markup_percentage",
    "default_edge_finish_cost", "waste_factor_percentage", "seam_cost", "material_tax_rate",
    "labor_tax_rate", "installation_tax_rate", "fabrication_tax_rate", "delivery_tax_rate",
    "other_tax_rate", "default_project_deadline_days", "review_request_delay_hours",
    "default_waste_margin_percentage", "default_edge_margin_percentage" };

// Wraps the number parser in the object-and-key form that the field tables expect of a reader.
// When find gives no value the result is nullopt, so the member stays unset and does not become
// zero.
std::optional<double> lenientReal(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    return value ? numbertext::lenientReal(*value) : std::nullopt;
}

std::optional<qint64> lenientWhole(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    return value ? numbertext::lenientWhole(*value) : std::nullopt;
}

// The fallback applies only when find gives no value. Anything found is handed to realOrZero and
// its result kept, even 0, so the fallback never stands in for a value that is present.
double realOrZeroOr(const Json &object, std::string_view key, double fallback)
{
    const Json *value = jsonio::find(object, key);
    return value ? numbertext::realOrZero(*value) : fallback;
}

// A top-level coordinate of another kind falls back to the one nested in `location`.
std::optional<double> companyCoordinate(const Json &object, std::string_view key)
{
    // A number or a string here ends the search. Text from which lenientReal gets no number yields
    // its empty result, and the nested coordinate is not tried.
    if (const Json *value = jsonio::find(object, key)) {
        if (value->is_number() || value->is_string())
            return numbertext::lenientReal(*value);
    }
    // Reached when the top-level key is missing or holds another kind, such as an object or a
    // boolean. A location that is not an object is ignored and leaves the coordinate unset.
    const Json *location = jsonio::find(object, "location");
    if (location && location->is_object()) {
        if (const Json *nested = jsonio::find(*location, key))
            return numbertext::lenientReal(*nested);
    }
    return std::nullopt;
}

// The return type is deduced, so this function must stay above the code that calls it. The table
// is a local static, built on first use and shared by every later call.
const auto &deliveryOptionsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = DeliveryOptions;
    // Fallbacks decide what a sparse object means: with none of these keys present, pickup is
    // accepted, both delivery kinds are off, the unit is mi and the default weight is 18.0. Fees,
    // radius and surcharges have no fallback, so an unset amount can be told from a zero one.
    static const auto fields = describe("DeliveryOptions",
        field("accepts_pickup", &R::acceptsPickup, readBoolOr, true),
        field("offers_local_delivery", &R::offersLocalDelivery, readBoolOr, false),
        field("offers_carrier_shipping", &R::offersCarrierShipping, readBoolOr, false),
        field("delivery_radius_km", &R::deliveryRadiusKm, lenientWhole),
        field("minimum_delivery_order", &R::minimumDeliveryOrder, lenientReal),
        field("delivery_fee", &R::deliveryFee, lenientReal),
        field("delivery_distance_unit", &R::deliveryDistanceUnit, readStringOr, u"mi"_s),
        field("delivery_cost_per_distance_unit", &R::deliveryCostPerDistanceUnit, lenientReal),
        field("delivery_size_surcharge_per_sqft", &R::deliverySizeSurchargePerSqft, lenientReal),
        field("delivery_weight_surcharge_per_lb", &R::deliveryWeightSurchargePerLb, lenientReal),
        field("delivery_default_weight_per_sqft", &R::deliveryDefaultWeightPerSqft, realOrZeroOr,
            18.0),
        field("free_delivery_available", &R::freeDeliveryAvailable, readBoolOr, false),
        field("free_delivery_minimum", &R::freeDeliveryMinimum, lenientReal),
        field("delivery_policy_notes", &R::deliveryPolicyNotes, readOptionalString));
    return fields;
}

const auto &companyFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Company;
    // The fields id, user_id and name are read without a fallback and without an optional reader,
    // unlike the rest. The coordinates use companyCoordinate, which may take them from location.
    // Flags differ in their fallbacks: is_active, taxes_enabled and review_request_enabled are
    // true when absent, while is_verified and portal_enabled are false. Numbering starts at 1, and
    // the approval status falls back to Pending.
    static const auto fields = describe("Company", field("id", &R::id, readIdText),
        field("user_id", &R::userId, readIdText), field("name", &R::name, readString),
        field("trade_name", &R::tradeName, readOptionalString),
        field("ein", &R::ein, readOptionalString), field("tax_id", &R::taxId, readOptionalString),
        field("tax_id_label", &R::taxIdLabel, readOptionalString),
        field("tax_kind", &R::taxKind, readOptionalString),
        field("phone", &R::phone, readOptionalString),
        field("whatsapp", &R::whatsapp, readOptionalString),
        field("email", &R::email, readOptionalString),
        field("website", &R::website, readOptionalString),
        field("description", &R::description, readOptionalString),
        field("logo", &R::logo, readOptionalString),
        field("dashboard_logo_url", &R::dashboardLogoUrl, readOptionalString),
        field("email_logo_url", &R::emailLogoUrl, readOptionalString),
        field("address", &R::address, readOptionalString),
        field("address_line_2", &R::addressLine2, readOptionalString),
        field("city", &R::city, readOptionalString), field("state", &R::state, readOptionalString),
        field("zip_code", &R::zipCode, readOptionalString),
        field("country", &R::country, readOptionalString),
        field("latitude", &R::latitude, companyCoordinate),
        field("longitude", &R::longitude, companyCoordinate),
        field("rating_avg", &R::ratingAvg, lenientReal),
        field("rating_count", &R::ratingCount, readOptionalInt),
        field("is_verified", &R::isVerified, readBoolOr, false),
        field("is_active", &R::isActive, readBoolOr, true),
        field("business_hours", &R::businessHours, readOptionalObject),
        field("default_markup_percentage", &R::defaultMarkupPercentage, readDoubleOr, 0),
        field("hourly_labor_rate", &R::hourlyLaborRate, lenientReal),
        field("installation_rate_per_sqft", &R::installationRatePerSqft, lenientReal),
        field("minimum_job_charge", &R::minimumJobCharge, lenientReal),
        field("minimum_fabrication_charge", &R::minimumFabricationCharge, lenientReal),
        field("default_edge_finish_cost", &R::defaultEdgeFinishCost, readDoubleOr, 0),
        field("waste_factor_percentage", &R::wasteFactorPercentage, readDoubleOr, 0),
        field("seam_cost", &R::seamCost, readDoubleOr, 0),
        field("pricing_settings", &R::pricingSettings, readOptionalObject),
        field("taxes_enabled", &R::taxesEnabled, readBoolOr, true),
        field("tax_name", &R::taxName, readStringOr, u"Sales Tax"_s),
        field("material_tax_rate", &R::materialTaxRate, readDoubleOr, 0),
        field("labor_tax_rate", &R::laborTaxRate, readDoubleOr, 0),
        field("installation_tax_rate", &R::installationTaxRate, readDoubleOr, 0),
        field("fabrication_tax_rate", &R::fabricationTaxRate, readDoubleOr, 0),
        field("delivery_tax_rate", &R::deliveryTaxRate, readDoubleOr, 0),
        field("other_tax_rate", &R::otherTaxRate, readDoubleOr, 0),
        field("quickbooks_tax_code_id", &R::quickbooksTaxCodeId, readOptionalString),
        field("default_project_deadline_days", &R::defaultProjectDeadlineDays, readOptionalInt),
        field("disabled_modules", &R::disabledModules, readOptionalStringList),
        field("delivery_options", &R::deliveryOptions, readOptionalRecord<DeliveryOptions>),
        field("created_at", &R::createdAt, readOptionalDateTime),
        enumField("approval_status", &R::approvalStatus,
            enumNames("ApprovalStatus", kApprovalStatusNames), ApprovalStatus::Pending),
        field("rejection_reason", &R::rejectionReason, readOptionalString),
        field("google_place_id", &R::googlePlaceId, readOptionalString),
        field("review_request_enabled", &R::reviewRequestEnabled, readBoolOr, true),
        field("review_request_delay_hours", &R::reviewRequestDelayHours, readIntOr, 24),
        field("subdomain", &R::subdomain, readOptionalString),
        field("portal_settings", &R::portalSettings, readOptionalObject),
        field("portal_enabled", &R::portalEnabled, readBoolOr, false),
        field("show_torvanel_badge", &R::showTorvanelBadge, readBoolOr, false),
        field("timezone", &R::timezone, readOptionalString),
        field("locale", &R::locale, readOptionalString),
        field("currency", &R::currency, readOptionalString),
        field("default_waste_margin_percentage", &R::defaultWasteMarginPercentage, readDoubleOr, 0),
        field("default_edge_margin_percentage", &R::defaultEdgeMarginPercentage, readDoubleOr, 0),
        field("volume_discount_threshold", &R::volumeDiscountThreshold, lenientReal),
        field("volume_discount_percentage", &R::volumeDiscountPercentage, lenientReal),
        field("quote_number_start", &R::quoteNumberStart, readIntOr, 1),
        field("order_number_start", &R::orderNumberStart, readIntOr, 1),
        field("invoice_number_start", &R::invoiceNumberStart, readIntOr, 1),
        field("payment_number_start", &R::paymentNumberStart, readIntOr, 1),
        field("requisition_workflow_required", &R::requisitionWorkflowRequired, readBoolOr, false),
        field("requisition_auto_approve_privileged", &R::requisitionAutoApprovePrivileged,
            readBoolOr, false));
    return fields;
}

const auto &userFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = User;
    // Apart from id, each field is optional or has a fallback: name and email become empty strings
    // and the user type becomes Fabricator. The company is an optional nested record, so a user
    // can exist without one.
    static const auto fields = describe("User", field("id", &R::id, readIdText),
        field("name", &R::name, readStringOr, QString()),
        field("email", &R::email, readStringOr, QString()),
        enumField(
            "user_type", &R::userType, enumNames("UserType", kUserTypeNames), UserType::Fabricator),
        field("phone", &R::phone, readOptionalString),
        field("avatar", &R::avatar, readOptionalString),
        field("email_verified_at", &R::emailVerifiedAt, readOptionalDateTime),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("company", &R::company, readOptionalRecord<Company>),
        field("google_id", &R::googleId, readOptionalString),
        field("apple_id", &R::appleId, readOptionalString),
        field("user_type_set_at", &R::userTypeSetAt, readOptionalDateTime),
        field("deletion_requested_at", &R::deletionRequestedAt, readOptionalDateTime));
    return fields;
}

} // namespace

// The object check comes first, so the field readers can assume they are looking up keys in an
// object. The name passed along identifies the record if the check fails.
DeliveryOptions DeliveryOptions::fromJson(const Json &json)
{
    jsonio::requireObject(json, "delivery_options");
    return recordfields::readFields(json, deliveryOptionsFields());
}

Json DeliveryOptions::toJson() const
{
    return recordfields::writeFields(*this, deliveryOptionsFields());
}

QString DeliveryOptions::toText() const
{
    return recordfields::textFields(*this, deliveryOptionsFields());
}

// Takes its fields from the table that toJson uses, while operator== compares the members
// directly. Equal values must hash equally for hash containers to find them, so the table may hold
// only data that equality also compares.
std::size_t qHash(const DeliveryOptions &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, deliveryOptionsFields());
}

// Changes only text values under the listed keys. For instance, "12.5" in seam_cost is replaced by
// what numberFromText makes of it, while a number, a null or a missing key is left for the field
// reader to handle.
Json sanitiseCompanyNumericFields(const Json &json)
{
    // Working on a copy leaves the caller's JSON as it was.
    Json copy = jsonio::requireObject(json, "company");
    for (const char *key : kSanitisedKeys) {
        // Looking the key up with find, and not with the index operator, avoids adding a null
        // entry for a key that is absent.
        const auto found = copy.find(key);
        if (found != copy.end() && found->is_string())
            *found = numbertext::numberFromText(*found);
    }
    return copy;
}

// The usual way in for raw company JSON: conversion must come before reading, because the table's
// strict number readers then meet numbers where the input had text.
Company Company::fromJson(const Json &json)
{
    return fromSanitisedJson(sanitiseCompanyNumericFields(json));
}

// Expects input that has already been through sanitiseCompanyNumericFields. Text in a listed field
// is not converted here and reaches that field's reader as it is.
Company Company::fromSanitisedJson(const Json &json)
{
    jsonio::requireObject(json, "company");
    return recordfields::readFields(json, companyFields());
}

Json Company::toJson() const
{
    return recordfields::writeFields(*this, companyFields());
}

QString Company::toText() const
{
    return recordfields::textFields(*this, companyFields());
}

// The incoming seed is passed on to the field hash, so a container's own seed affects the result.
std::size_t qHash(const Company &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, companyFields());
}

// Only the outer object is checked here; the nested company is left to its own reader in the
// table.
User User::fromJson(const Json &json)
{
    jsonio::requireObject(json, "user");
    return recordfields::readFields(json, userFields());
}

Json User::toJson() const
{
    return recordfields::writeFields(*this, userFields());
}

QString User::toText() const
{
    return recordfields::textFields(*this, userFields());
}

std::size_t qHash(const User &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, userFields());
}

// The special members are defaulted here and not where they are declared, so their
// member-by-member code is generated in this file. New members are included without any change
// here.
Company::Company() = default;
Company::Company(const Company &) = default;
// Being noexcept lets containers move companies when they grow instead of copying them. It is also
// a promise: if a member's move ever threw, the program would terminate.
Company::Company(Company &&) noexcept = default;
Company &Company::operator=(const Company &) = default;
Company &Company::operator=(Company &&) noexcept = default;
// A declared destructor stops the compiler from supplying moves by itself, which is why the move
// operations are spelled out next to it. Dropping them would turn moves into copies.
Company::~Company() = default;
// Compares member by member and exactly, with no tolerance for floating-point values. An unset
// optional differs from one that holds zero.
bool Company::operator==(const Company &) const = default;

DeliveryOptions::DeliveryOptions() = default;
DeliveryOptions::DeliveryOptions(const DeliveryOptions &) = default;
DeliveryOptions::DeliveryOptions(DeliveryOptions &&) noexcept = default;
DeliveryOptions &DeliveryOptions::operator=(const DeliveryOptions &) = default;
DeliveryOptions &DeliveryOptions::operator=(DeliveryOptions &&) noexcept = default;
DeliveryOptions::~DeliveryOptions() = default;
// An object read from JSON without a key equals one where that key held its fallback, since the
// record does not keep which of the two occurred.
bool DeliveryOptions::operator==(const DeliveryOptions &) const = default;

User::User() = default;
User::User(const User &) = default;
User::User(User &&) noexcept = default;
User &User::operator=(const User &) = default;
User &User::operator=(User &&) noexcept = default;
User::~User() = default;
// Takes in the nested company too, so two users with the same id but different company data are
// unequal. Don't use it as an identity test.
bool User::operator==(const User &) const = default;
