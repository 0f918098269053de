/*
 * Turns the backend's JSON for a user, the company inside it and that company's delivery options
 * into records, and turns the records back into JSON, readable text and hash values. Data enters
 * through the fromJson methods; a company first passes through sanitiseCompanyNumericFields, which
 * replaces text in a fixed set of numeric fields before the typed readers see it. Readers fill
 * absent members with defaults or leave them empty, so the record and the JSON later written from
 * it can say more than the input did. Each record's fields are listed separately in fromJson,
 * toJson, toText and qHash, so a new field has to be added to all four. The functions share no
 * changing state; the one shared table is constant.
 */
#include "data/models/user.h"

#include "core/utils/json_io.h"
#include "core/utils/number_text.h"
#include "core/utils/record_hash.h"
#include "core/utils/text_form.h"

#include <array>

using namespace Qt::StringLiterals;
using jsonio::Json;
using jsonio::write;

namespace {

// Top-level company keys whose text values are converted before reading. They are the fields that
// fromSanitisedJson takes with readDoubleOr, readIntOr or readOptionalInt; fields such as
// hourly_labor_rate are not listed because lenientReal deals with their text at the point of
// reading. The size is spelled out: a sixteenth name does not compile until it is raised, and
// raising it without adding a name leaves a null pointer that the loop in
// sanitiseCompanyNumericFields would hand to find.
constexpr std::array<const char *, 15> kSanitisedKeys { "rating_count", "default_markup_percentage",
    "default_edge_finish_cost", "waste_factor_percentage", "seam_cost", "material_tax_rate",
    "labor_tax_rate", "installation_tax_rate", "fabrication_tax_rate", "delivery_tax_rate",
    "other_tax_rate", "default_project_deadline_days", "review_request_delay_hours",
    "default_waste_margin_percentage", "default_edge_margin_percentage" };

// Adds the lookup by key to numbertext::lenientReal, which works on a value already found. The
// result stays optional, so a caller can tell a missing amount from an amount of zero, for example
// no delivery fee stated from a fee of 0.
std::optional<double> lenientReal(const Json &object, std::string_view key)
{
    // The lookup gives a pointer, null when nothing is found, so it must be tested before the
    // value is passed on by reference.
    const Json *value = jsonio::find(object, key);
    return value ? numbertext::lenientReal(*value) : std::nullopt;
}

// A top-level coordinate of another kind falls back to the one nested in `location`.
std::optional<double> companyCoordinate(const Json &object, const char *key)
{
    // The top-level member is tried first and wins over the nested one. With "latitude": 0 and a
    // location whose latitude is 41.2, the number at the top is the one read: the test is on the
    // kind of the value, not on whether it is zero.
    if (const Json *value = jsonio::find(object, key)) {
        // A number or a text settles the matter here: the result is returned as it is, even when
        // it is empty, and `location` is not consulted. Another kind, such as "latitude": true,
        // drops through to the nested lookup.
        if (value->is_number() || value->is_string())
            return numbertext::lenientReal(*value);
    }
    // Reached when the top-level member was not found or was neither a number nor a text. The
    // nested member goes by the same key, so `latitude` is looked for as location.latitude.
    const Json *location = jsonio::find(object, "location");
    // `location` is optional and may be of another kind, such as a plain address text. The pointer
    // test has to come before is_object, and the kind test keeps the keyed lookup to real objects;
    // a `location` that is no object counts as missing and does not fail the company.
    if (location && location->is_object()) {
        // Unlike the top-level member, the nested one is passed on whatever its kind, because
        // there is no further place to fall back to.
        if (const Json *nested = jsonio::find(*location, key))
            return numbertext::lenientReal(*nested);
    }
    // Neither place had the coordinate. Latitude and longitude are read by separate calls, so one
    // may be empty while the other is set.
    return std::nullopt;
}

} // namespace

// Reads the options, giving each member that may be absent either a default or an empty optional.
// An empty object yields pickup accepted, local delivery and carrier shipping off, the unit "mi",
// a weight of 18.0 per square foot, and no radius, fees or notes.
DeliveryOptions DeliveryOptions::fromJson(const Json &json)
{
    // Comes first because all the reads below look up members by key and need an object for that.
    // The name passed along is the key this record has inside a company.
    jsonio::requireObject(json, "delivery_options");
    // Radius and weight are looked up ahead of the initialiser because each pointer is used twice
    // there, once to test for presence and once to read the value.
    const Json *radius = jsonio::find(json, "delivery_radius_km");
    // Presence matters for the weight: 18.0 stands in for a missing member only. A member that is
    // there goes through realOrZero, and its result is kept even if the content was not a usable
    // number, so 18.0 does not come back in that case.
    const Json *weight = jsonio::find(json, "delivery_default_weight_per_sqft");
    // Designated initialisers must follow the order in which the members are declared, so a new
    // field goes at the matching place in this list, and the record must stay an aggregate without
    // constructors of its own. The reads run from top to bottom, so when several members are bad
    // the first one in this order is the one that fails. The radius is read as a whole number, the
    // amounts as reals.
    return {
        .acceptsPickup = jsonio::readBoolOr(json, "accepts_pickup", true),
        .offersLocalDelivery = jsonio::readBoolOr(json, "offers_local_delivery", false),
        .offersCarrierShipping = jsonio::readBoolOr(json, "offers_carrier_shipping", false),
        .deliveryRadiusKm = radius ? numbertext::lenientWhole(*radius) : std::nullopt,
        .minimumDeliveryOrder = lenientReal(json, "minimum_delivery_order"),
        .deliveryFee = lenientReal(json, "delivery_fee"),
        .deliveryDistanceUnit = jsonio::readStringOr(json, "delivery_distance_unit", u"mi"_s),
        .deliveryCostPerDistanceUnit = lenientReal(json, "delivery_cost_per_distance_unit"),
        .deliverySizeSurchargePerSqft = lenientReal(json, "delivery_size_surcharge_per_sqft"),
        .deliveryWeightSurchargePerLb = lenientReal(json, "delivery_weight_surcharge_per_lb"),
        .deliveryDefaultWeightPerSqft = weight ? numbertext::realOrZero(*weight) : 18.0,
        .freeDeliveryAvailable = jsonio::readBoolOr(json, "free_delivery_available", false),
        .freeDeliveryMinimum = lenientReal(json, "free_delivery_minimum"),
        .deliveryPolicyNotes = jsonio::readOptionalString(json, "delivery_policy_notes"),
    };
}

// Writes the whole record under the same keys that fromJson reads. Defaults filled in on reading
// become explicit: options read from an empty object are written with accepts_pickup true and a
// weight of 18.0.
Json DeliveryOptions::toJson() const
{
    // The list becomes a JSON object only because each entry is a pair that starts with a text. An
    // entry with a third element, or with a first element that is not text, would turn the whole
    // result into an array. Plain bools and numbers go in directly; texts and optionals pass
    // through write.
    return {
        { "accepts_pickup", acceptsPickup },
        { "offers_local_delivery", offersLocalDelivery },
        { "offers_carrier_shipping", offersCarrierShipping },
        { "delivery_radius_km", write(deliveryRadiusKm) },
        { "minimum_delivery_order", write(minimumDeliveryOrder) },
        { "delivery_fee", write(deliveryFee) },
        { "delivery_distance_unit", write(deliveryDistanceUnit) },
        { "delivery_cost_per_distance_unit", write(deliveryCostPerDistanceUnit) },
        { "delivery_size_surcharge_per_sqft", write(deliverySizeSurchargePerSqft) },
        { "delivery_weight_surcharge_per_lb", write(deliveryWeightSurchargePerLb) },
        { "delivery_default_weight_per_sqft", deliveryDefaultWeightPerSqft },
        { "free_delivery_available", freeDeliveryAvailable },
        { "free_delivery_minimum", write(freeDeliveryMinimum) },
        { "delivery_policy_notes", write(deliveryPolicyNotes) },
    };
}

// Prepares a company for fromSanitisedJson by replacing text in the numeric fields of
// kSanitisedKeys. In { "seam_cost": "12.50", "name": "7" } the seam cost is replaced by what
// numberFromText makes of it, while the name stays text because its key is not listed. Only
// top-level members are touched; the numbers inside delivery_options are left to the lenient reads
// in DeliveryOptions::fromJson.
Json sanitiseCompanyNumericFields(const Json &json)
{
    // The changes are made on a copy, so the caller's document keeps its original texts. The price
    // is one full copy of the company for each call.
    Json copy = jsonio::requireObject(json, "company");
    // The order of the keys has no effect, since each step looks at its own member alone.
    for (const char *key : kSanitisedKeys) {
        // find is used instead of the index operator, which would add a null member for a missing
        // key. A key absent from the input is therefore still absent afterwards, and the reader
        // can apply its default.
        const auto found = copy.find(key);
        // The test against end must come first, because the iterator may not be dereferenced when
        // the key is missing. Values that are not text, numbers and nulls included, are left as
        // they are; a text is overwritten in place.
        if (found != copy.end() && found->is_string())
            *found = numbertext::numberFromText(*found);
    }
    // Members outside the table are carried over unchanged, so the result is still a complete
    // company document.
    return copy;
}

// The entry point for a company as the backend sends it, where numbers may come as text. It only
// joins the two steps.
Company Company::fromJson(const Json &json)
{
    // The conversion has to run before the reading, because fromSanitisedJson has no handling of
    // its own for text in the listed fields. The converted copy is a temporary that lives until
    // the call returns.
    return fromSanitisedJson(sanitiseCompanyNumericFields(json));
}

// Reads a company whose listed numeric fields have already been converted. A caller holding raw
// backend JSON should go through fromJson; calling this directly suits a document that already
// passed through sanitiseCompanyNumericFields or has real numbers in those fields, and it saves
// the copy.
Company Company::fromSanitisedJson(const Json &json)
{
    // Checked again even though sanitiseCompanyNumericFields does the same, since this method can
    // also be called on its own.
    jsonio::requireObject(json, "company");
    using namespace jsonio;
    // Two kinds of numeric field stand side by side. Those read with lenientReal stay empty when
    // missing, those read with readDoubleOr become 0: without either member, hourlyLaborRate is
    // empty but seamCost is 0. The id, user_id and name reads are given no fallback. Some defaults
    // are not the zero value and matter to behaviour: active, taxes enabled and review requests
    // enabled are true, approval is Pending, the review delay is 24 and the four number starts are
    // 1. The list must keep the order of the member declarations.
    return {
        .id = readIdText(json, "id"),
        .userId = readIdText(json, "user_id"),
        .name = readString(json, "name"),
        .tradeName = readOptionalString(json, "trade_name"),
        .ein = readOptionalString(json, "ein"),
        .taxId = readOptionalString(json, "tax_id"),
        .taxIdLabel = readOptionalString(json, "tax_id_label"),
        .taxKind = readOptionalString(json, "tax_kind"),
        .phone = readOptionalString(json, "phone"),
        .whatsapp = readOptionalString(json, "whatsapp"),
        .email = readOptionalString(json, "email"),
        .website = readOptionalString(json, "website"),
        .description = readOptionalString(json, "description"),
        .logo = readOptionalString(json, "logo"),
        .dashboardLogoUrl = readOptionalString(json, "dashboard_logo_url"),
        .emailLogoUrl = readOptionalString(json, "email_logo_url"),
        .address = readOptionalString(json, "address"),
        .addressLine2 = readOptionalString(json, "address_line_2"),
        .city = readOptionalString(json, "city"),
        .state = readOptionalString(json, "state"),
        .zipCode = readOptionalString(json, "zip_code"),
        .country = readStringOr(json, "country", u"US"_s),
        .latitude = companyCoordinate(json, "latitude"),
        .longitude = companyCoordinate(json, "longitude"),
        .ratingAvg = lenientReal(json, "rating_avg"),
        .ratingCount = readOptionalInt(json, "rating_count"),
        .isVerified = readBoolOr(json, "is_verified", false),
        .isActive = readBoolOr(json, "is_active", true),
        .businessHours = readOptionalObject(json, "business_hours"),
        .defaultMarkupPercentage = readDoubleOr(json, "default_markup_percentage", 0),
        .hourlyLaborRate = lenientReal(json, "hourly_labor_rate"),
        .installationRatePerSqft = lenientReal(json, "installation_rate_per_sqft"),
        .minimumJobCharge = lenientReal(json, "minimum_job_charge"),
        .minimumFabricationCharge = lenientReal(json, "minimum_fabrication_charge"),
        .defaultEdgeFinishCost = readDoubleOr(json, "default_edge_finish_cost", 0),
        .wasteFactorPercentage = readDoubleOr(json, "waste_factor_percentage", 0),
        .seamCost = readDoubleOr(json, "seam_cost", 0),
        .pricingSettings = readOptionalObject(json, "pricing_settings"),
        .taxesEnabled = readBoolOr(json, "taxes_enabled", true),
        .taxName = readStringOr(json, "tax_name", u"Sales Tax"_s),
        .materialTaxRate = readDoubleOr(json, "material_tax_rate", 0),
        .laborTaxRate = readDoubleOr(json, "labor_tax_rate", 0),
        .installationTaxRate = readDoubleOr(json, "installation_tax_rate", 0),
        .fabricationTaxRate = readDoubleOr(json, "fabrication_tax_rate", 0),
        .deliveryTaxRate = readDoubleOr(json, "delivery_tax_rate", 0),
        .otherTaxRate = readDoubleOr(json, "other_tax_rate", 0),
        .quickbooksTaxCodeId = readOptionalString(json, "quickbooks_tax_code_id"),
        .defaultProjectDeadlineDays = readOptionalInt(json, "default_project_deadline_days"),
        .disabledModules = readOptionalStringList(json, "disabled_modules"),
        .deliveryOptions = readOptionalRecord<DeliveryOptions>(json, "delivery_options"),
        .createdAt = readOptionalDateTime(json, "created_at"),
        .approvalStatus
        = readEnumOr(json, "approval_status", kApprovalStatusNames, ApprovalStatus::Pending),
        .rejectionReason = readOptionalString(json, "rejection_reason"),
        .googlePlaceId = readOptionalString(json, "google_place_id"),
        .reviewRequestEnabled = readBoolOr(json, "review_request_enabled", true),
        .reviewRequestDelayHours = readIntOr(json, "review_request_delay_hours", 24),
        .subdomain = readOptionalString(json, "subdomain"),
        .portalSettings = readOptionalObject(json, "portal_settings"),
        .portalEnabled = readBoolOr(json, "portal_enabled", false),
        .showTorvanelBadge = readBoolOr(json, "show_torvanel_badge", false),
        .timezone = readOptionalString(json, "timezone"),
        .locale = readOptionalString(json, "locale"),
        .defaultWasteMarginPercentage = readDoubleOr(json, "default_waste_margin_percentage", 0),
        .defaultEdgeMarginPercentage = readDoubleOr(json, "default_edge_margin_percentage", 0),
        .volumeDiscountThreshold = lenientReal(json, "volume_discount_threshold"),
        .volumeDiscountPercentage = lenientReal(json, "volume_discount_percentage"),
        .quoteNumberStart = readIntOr(json, "quote_number_start", 1),
        .orderNumberStart = readIntOr(json, "order_number_start", 1),
        .invoiceNumberStart = readIntOr(json, "invoice_number_start", 1),
        .paymentNumberStart = readIntOr(json, "payment_number_start", 1),
        .requisitionWorkflowRequired = readBoolOr(json, "requisition_workflow_required", false),
        .requisitionAutoApprovePrivileged
        = readBoolOr(json, "requisition_auto_approve_privileged", false),
    };
}

// Writes the company in the form that fromJson and fromSanitisedJson read. Coordinates taken from
// a nested `location` are written as top-level latitude and longitude, and `location` itself is
// not written, because the record does not keep it. Input members that have no field in the record
// are lost in the same way.
Json Company::toJson() const
{
    // Fields with a default are stored as plain values and go in directly, so a tax rate that came
    // as text is written as a number. The approval status is written through kApprovalStatusNames,
    // the same table used to read it, which keeps both directions in step when a status is added.
    return {
        { "id", write(id) },
        { "user_id", write(userId) },
        { "name", write(name) },
        { "trade_name", write(tradeName) },
        { "ein", write(ein) },
        { "tax_id", write(taxId) },
        { "tax_id_label", write(taxIdLabel) },
        { "tax_kind", write(taxKind) },
        { "phone", write(phone) },
        { "whatsapp", write(whatsapp) },
        { "email", write(email) },
        { "website", write(website) },
        { "description", write(description) },
        { "logo", write(logo) },
        { "dashboard_logo_url", write(dashboardLogoUrl) },
        { "email_logo_url", write(emailLogoUrl) },
        { "address", write(address) },
        { "address_line_2", write(addressLine2) },
        { "city", write(city) },
        { "state", write(state) },
        { "zip_code", write(zipCode) },
        { "country", write(country) },
        { "latitude", write(latitude) },
        { "longitude", write(longitude) },
        { "rating_avg", write(ratingAvg) },
        { "rating_count", write(ratingCount) },
        { "is_verified", isVerified },
        { "is_active", isActive },
        { "business_hours", write(businessHours) },
        { "default_markup_percentage", defaultMarkupPercentage },
        { "hourly_labor_rate", write(hourlyLaborRate) },
        { "installation_rate_per_sqft", write(installationRatePerSqft) },
        { "minimum_job_charge", write(minimumJobCharge) },
        { "minimum_fabrication_charge", write(minimumFabricationCharge) },
        { "default_edge_finish_cost", defaultEdgeFinishCost },
        { "waste_factor_percentage", wasteFactorPercentage },
        { "seam_cost", seamCost },
        { "pricing_settings", write(pricingSettings) },
        { "taxes_enabled", taxesEnabled },
        { "tax_name", write(taxName) },
        { "material_tax_rate", materialTaxRate },
        { "labor_tax_rate", laborTaxRate },
        { "installation_tax_rate", installationTaxRate },
        { "fabrication_tax_rate", fabricationTaxRate },
        { "delivery_tax_rate", deliveryTaxRate },
        { "other_tax_rate", otherTaxRate },
        { "quickbooks_tax_code_id", write(quickbooksTaxCodeId) },
        { "default_project_deadline_days", write(defaultProjectDeadlineDays) },
        { "disabled_modules", write(disabledModules) },
        { "delivery_options", write(deliveryOptions) },
        { "created_at", write(createdAt) },
        { "approval_status", jsonio::writeEnum(kApprovalStatusNames, approvalStatus) },
        { "rejection_reason", write(rejectionReason) },
        { "google_place_id", write(googlePlaceId) },
        { "review_request_enabled", reviewRequestEnabled },
        { "review_request_delay_hours", reviewRequestDelayHours },
        { "subdomain", write(subdomain) },
        { "portal_settings", write(portalSettings) },
        { "portal_enabled", portalEnabled },
        { "show_torvanel_badge", showTorvanelBadge },
        { "timezone", write(timezone) },
        { "locale", write(locale) },
        { "default_waste_margin_percentage", defaultWasteMarginPercentage },
        { "default_edge_margin_percentage", defaultEdgeMarginPercentage },
        { "volume_discount_threshold", write(volumeDiscountThreshold) },
        { "volume_discount_percentage", write(volumeDiscountPercentage) },
        { "quote_number_start", quoteNumberStart },
        { "order_number_start", orderNumberStart },
        { "invoice_number_start", invoiceNumberStart },
        { "payment_number_start", paymentNumberStart },
        { "requisition_workflow_required", requisitionWorkflowRequired },
        { "requisition_auto_approve_privileged", requisitionAutoApprovePrivileged },
    };
}

// Reads a user with few demands on the input: apart from the id, each member has a fallback or is
// optional. A document holding just an id gives a user with empty name and email, the type
// Fabricator and no company.
User User::fromJson(const Json &json)
{
    // Guards the keyed reads below. The check covers the user object alone; the nested company and
    // its delivery options have checks of their own.
    jsonio::requireObject(json, "user");
    using namespace jsonio;
    // Name and email fall back to an empty text, not to an empty optional, so code using them
    // cannot tell a missing member from an empty one. A company's name, in contrast, is read with
    // no fallback. The initialisers must stay in the order of the member declarations.
    return {
        .id = readIdText(json, "id"),
        .name = readStringOr(json, "name", QString()),
        .email = readStringOr(json, "email", QString()),
        .userType = readEnumOr(json, "user_type", kUserTypeNames, UserType::Fabricator),
        .phone = readOptionalString(json, "phone"),
        .avatar = readOptionalString(json, "avatar"),
        .emailVerifiedAt = readOptionalDateTime(json, "email_verified_at"),
        .createdAt = readOptionalDateTime(json, "created_at"),
        .company = readOptionalRecord<Company>(json, "company"),
        .googleId = readOptionalString(json, "google_id"),
        .appleId = readOptionalString(json, "apple_id"),
        .userTypeSetAt = readOptionalDateTime(json, "user_type_set_at"),
        .deletionRequestedAt = readOptionalDateTime(json, "deletion_requested_at"),
    };
}

// Writes the user together with the nested company, using the keys that fromJson reads. A missing
// user_type is written out as the name of the default type, so that default becomes explicit too.
Json User::toJson() const
{
    // As in the other toJson methods, each entry must stay a pair with a text key, or the result
    // turns into an array. The user type needs writeEnum with the name table, because the JSON
    // carries the name and not the enum's value.
    return {
        { "id", write(id) },
        { "name", write(name) },
        { "email", write(email) },
        { "user_type", jsonio::writeEnum(kUserTypeNames, userType) },
        { "phone", write(phone) },
        { "avatar", write(avatar) },
        { "email_verified_at", write(emailVerifiedAt) },
        { "created_at", write(createdAt) },
        { "company", write(company) },
        { "google_id", write(googleId) },
        { "apple_id", write(appleId) },
        { "user_type_set_at", write(userTypeSetAt) },
        { "deletion_requested_at", write(deletionRequestedAt) },
    };
}

// Builds a readable form of the options. The labels are the member names, not the JSON keys
// (deliveryFee, not delivery_fee), so the text is no input for fromJson.
QString DeliveryOptions::toText() const
{
    // The labels are plain strings with no link to the members, so renaming a member leaves its
    // label behind unless it is changed here too.
    return TextForm("DeliveryOptions")
        .field("acceptsPickup", acceptsPickup)
        .field("offersLocalDelivery", offersLocalDelivery)
        .field("offersCarrierShipping", offersCarrierShipping)
        .field("deliveryRadiusKm", deliveryRadiusKm)
        .field("minimumDeliveryOrder", minimumDeliveryOrder)
        .field("deliveryFee", deliveryFee)
        .field("deliveryDistanceUnit", deliveryDistanceUnit)
        .field("deliveryCostPerDistanceUnit", deliveryCostPerDistanceUnit)
        .field("deliverySizeSurchargePerSqft", deliverySizeSurchargePerSqft)
        .field("deliveryWeightSurchargePerLb", deliveryWeightSurchargePerLb)
        .field("deliveryDefaultWeightPerSqft", deliveryDefaultWeightPerSqft)
        .field("freeDeliveryAvailable", freeDeliveryAvailable)
        .field("freeDeliveryMinimum", freeDeliveryMinimum)
        .field("deliveryPolicyNotes", deliveryPolicyNotes)
        .toString();
}

// Lists the company's fields in the same order as toJson, with the delivery options as one nested
// field.
QString Company::toText() const
{
    // Most members are passed as they are; the approval status goes through enumText, which is
    // given the type name and the name table along with the value.
    return TextForm("Company")
        .field("id", id)
        .field("userId", userId)
        .field("name", name)
        .field("tradeName", tradeName)
        .field("ein", ein)
        .field("taxId", taxId)
        .field("taxIdLabel", taxIdLabel)
        .field("taxKind", taxKind)
        .field("phone", phone)
        .field("whatsapp", whatsapp)
        .field("email", email)
        .field("website", website)
        .field("description", description)
        .field("logo", logo)
        .field("dashboardLogoUrl", dashboardLogoUrl)
        .field("emailLogoUrl", emailLogoUrl)
        .field("address", address)
        .field("addressLine2", addressLine2)
        .field("city", city)
        .field("state", state)
        .field("zipCode", zipCode)
        .field("country", country)
        .field("latitude", latitude)
        .field("longitude", longitude)
        .field("ratingAvg", ratingAvg)
        .field("ratingCount", ratingCount)
        .field("isVerified", isVerified)
        .field("isActive", isActive)
        .field("businessHours", businessHours)
        .field("defaultMarkupPercentage", defaultMarkupPercentage)
        .field("hourlyLaborRate", hourlyLaborRate)
        .field("installationRatePerSqft", installationRatePerSqft)
        .field("minimumJobCharge", minimumJobCharge)
        .field("minimumFabricationCharge", minimumFabricationCharge)
        .field("defaultEdgeFinishCost", defaultEdgeFinishCost)
        .field("wasteFactorPercentage", wasteFactorPercentage)
        .field("seamCost", seamCost)
        .field("pricingSettings", pricingSettings)
        .field("taxesEnabled", taxesEnabled)
        .field("taxName", taxName)
        .field("materialTaxRate", materialTaxRate)
        .field("laborTaxRate", laborTaxRate)
        .field("installationTaxRate", installationTaxRate)
        .field("fabricationTaxRate", fabricationTaxRate)
        .field("deliveryTaxRate", deliveryTaxRate)
        .field("otherTaxRate", otherTaxRate)
        .field("quickbooksTaxCodeId", quickbooksTaxCodeId)
        .field("defaultProjectDeadlineDays", defaultProjectDeadlineDays)
        .field("disabledModules", disabledModules)
        .field("deliveryOptions", deliveryOptions)
        .field("createdAt", createdAt)
        .field("approvalStatus",
            TextForm::enumText("ApprovalStatus", approvalStatus, kApprovalStatusNames))
        .field("rejectionReason", rejectionReason)
        .field("googlePlaceId", googlePlaceId)
        .field("reviewRequestEnabled", reviewRequestEnabled)
        .field("reviewRequestDelayHours", reviewRequestDelayHours)
        .field("subdomain", subdomain)
        .field("portalSettings", portalSettings)
        .field("portalEnabled", portalEnabled)
        .field("showTorvanelBadge", showTorvanelBadge)
        .field("timezone", timezone)
        .field("locale", locale)
        .field("defaultWasteMarginPercentage", defaultWasteMarginPercentage)
        .field("defaultEdgeMarginPercentage", defaultEdgeMarginPercentage)
        .field("volumeDiscountThreshold", volumeDiscountThreshold)
        .field("volumeDiscountPercentage", volumeDiscountPercentage)
        .field("quoteNumberStart", quoteNumberStart)
        .field("orderNumberStart", orderNumberStart)
        .field("invoiceNumberStart", invoiceNumberStart)
        .field("paymentNumberStart", paymentNumberStart)
        .field("requisitionWorkflowRequired", requisitionWorkflowRequired)
        .field("requisitionAutoApprovePrivileged", requisitionAutoApprovePrivileged)
        .toString();
}

// Describes the user with the company as one of its fields, so the text of a user with a company
// can grow long.
QString User::toText() const
{
    // userType takes the enumText route for the same reason as a company's approvalStatus: the
    // names live in a separate table.
    return TextForm("User")
        .field("id", id)
        .field("name", name)
        .field("email", email)
        .field("userType", TextForm::enumText("UserType", userType, kUserTypeNames))
        .field("phone", phone)
        .field("avatar", avatar)
        .field("emailVerifiedAt", emailVerifiedAt)
        .field("createdAt", createdAt)
        .field("company", company)
        .field("googleId", googleId)
        .field("appleId", appleId)
        .field("userTypeSetAt", userTypeSetAt)
        .field("deletionRequestedAt", deletionRequestedAt)
        .toString();
}

// Lets the options be hashed as a Qt key and as part of a company. Qt requires equal values to
// have equal hashes under the same seed, so a field added here must also count in the equality of
// the type.
std::size_t qHash(const DeliveryOptions &value, std::size_t seed)
{
    // The type name goes in beside the seed, which sets this record's hash apart from that of
    // another record type with the same field values. The caller's seed must be passed on, because
    // Qt's hash containers supply their own.
    return RecordHash("DeliveryOptions", seed)
        .field(value.acceptsPickup)
        .field(value.offersLocalDelivery)
        .field(value.offersCarrierShipping)
        .field(value.deliveryRadiusKm)
        .field(value.minimumDeliveryOrder)
        .field(value.deliveryFee)
        .field(value.deliveryDistanceUnit)
        .field(value.deliveryCostPerDistanceUnit)
        .field(value.deliverySizeSurchargePerSqft)
        .field(value.deliveryWeightSurchargePerLb)
        .field(value.deliveryDefaultWeightPerSqft)
        .field(value.freeDeliveryAvailable)
        .field(value.freeDeliveryMinimum)
        .field(value.deliveryPolicyNotes)
        .value();
}

// Hashes the company over all the fields that toText lists, not over the id alone. Two versions of
// one company that differ in, say, the phone number are therefore different keys, and a changed
// company is not found under its old hash.
std::size_t qHash(const Company &value, std::size_t seed)
{
    // Here the approval status is fed in as the enum value, without the name table, so renaming a
    // status in the table leaves this input unchanged.
    return RecordHash("Company", seed)
        .field(value.id)
        .field(value.userId)
        .field(value.name)
        .field(value.tradeName)
        .field(value.ein)
        .field(value.taxId)
        .field(value.taxIdLabel)
        .field(value.taxKind)
        .field(value.phone)
        .field(value.whatsapp)
        .field(value.email)
        .field(value.website)
        .field(value.description)
        .field(value.logo)
        .field(value.dashboardLogoUrl)
        .field(value.emailLogoUrl)
        .field(value.address)
        .field(value.addressLine2)
        .field(value.city)
        .field(value.state)
        .field(value.zipCode)
        .field(value.country)
        .field(value.latitude)
        .field(value.longitude)
        .field(value.ratingAvg)
        .field(value.ratingCount)
        .field(value.isVerified)
        .field(value.isActive)
        .field(value.businessHours)
        .field(value.defaultMarkupPercentage)
        .field(value.hourlyLaborRate)
        .field(value.installationRatePerSqft)
        .field(value.minimumJobCharge)
        .field(value.minimumFabricationCharge)
        .field(value.defaultEdgeFinishCost)
        .field(value.wasteFactorPercentage)
        .field(value.seamCost)
        .field(value.pricingSettings)
        .field(value.taxesEnabled)
        .field(value.taxName)
        .field(value.materialTaxRate)
        .field(value.laborTaxRate)
        .field(value.installationTaxRate)
        .field(value.fabricationTaxRate)
        .field(value.deliveryTaxRate)
        .field(value.otherTaxRate)
        .field(value.quickbooksTaxCodeId)
        .field(value.defaultProjectDeadlineDays)
        .field(value.disabledModules)
        .field(value.deliveryOptions)
        .field(value.createdAt)
        .field(value.approvalStatus)
        .field(value.rejectionReason)
        .field(value.googlePlaceId)
        .field(value.reviewRequestEnabled)
        .field(value.reviewRequestDelayHours)
        .field(value.subdomain)
        .field(value.portalSettings)
        .field(value.portalEnabled)
        .field(value.showTorvanelBadge)
        .field(value.timezone)
        .field(value.locale)
        .field(value.defaultWasteMarginPercentage)
        .field(value.defaultEdgeMarginPercentage)
        .field(value.volumeDiscountThreshold)
        .field(value.volumeDiscountPercentage)
        .field(value.quoteNumberStart)
        .field(value.orderNumberStart)
        .field(value.invoiceNumberStart)
        .field(value.paymentNumberStart)
        .field(value.requisitionWorkflowRequired)
        .field(value.requisitionAutoApprovePrivileged)
        .value();
}

// Hashes the user including the nested company, so a change to a company setting alters the input
// to the hash of the user that holds it. Hashing a user costs a pass over the company's fields as
// well.
std::size_t qHash(const User &value, std::size_t seed)
{
    // Leaving a field out would still be correct, only with more collisions; adding one that
    // equality ignores would break lookups.
    return RecordHash("User", seed)
        .field(value.id)
        .field(value.name)
        .field(value.email)
        .field(value.userType)
        .field(value.phone)
        .field(value.avatar)
        .field(value.emailVerifiedAt)
        .field(value.createdAt)
        .field(value.company)
        .field(value.googleId)
        .field(value.appleId)
        .field(value.userTypeSetAt)
        .field(value.deletionRequestedAt)
        .value();
}
