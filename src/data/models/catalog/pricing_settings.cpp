/*
 * Reads, writes, prints and hashes the pricing settings from one shared table of fields. Each row
 * ties a JSON key to a member and to the reader that fills it, with a fallback where one applies.
 * The four public functions hand that table to generic helpers, so they cover the same fields in
 * the same order.
 */
#include "data/models/catalog/pricing_settings.h"

#include "core/utils/record_fields.h"
#include "data/models/billing/billing_read.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// A member without a row here is still compared by the defaulted equality, but is neither read nor
// written through the table. The fallbacks in the rows repeat the member initializers in the
// header, for example 30 days and 0.01, and must change with them.
const auto &pricingSettingsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PricingSettings;
    // Built once, on the first call, and then shared; the reference returned stays valid for the
    // rest of the program. Rows made with lenientField are the ones whose unreadable values are
    // kept in `unread`.
    static const auto fields = describe("PricingSettings", field("id", &R::id, readString),
        field("company_id", &R::companyId, readString),
        field("measurement_unit", &R::defaultUnit, readStringOr, u"inches"_s).named("defaultUnit"),
        field("currency", &R::currencyCode, readStringOr, u"USD"_s).named("currencyCode"),
        field("currency_symbol", &R::currencySymbol, readStringOr, u"$"_s),
        field("default_tax_rate_id", &R::defaultTaxRateId, readOptionalString),
        field("tax_inclusive", &R::taxInclusive, readBoolOr, false),
        field("quote_expiration_days", &R::quoteExpirationDays, readIntOr, 30),
        field("payment_terms", &R::paymentTerms, readOptionalString),
        lenientField("payment_terms_options", &R::paymentTermsOptions, readLenientTextList),
        lenientField(
            "round_prices_to", &R::roundPricesTo, readLenientRealOr, numbers::keptAsZero, 0.01),
        lenientField("round_measurements_to", &R::roundMeasurementsTo, readLenientRealOrZero,
            numbers::records),
        field("auto_apply_pricing_to_all_lists", &R::autoApplyPricingToAllLists, readBoolOr, false),
        field("show_line_discounts_in_summary", &R::showLineDiscountsInSummary, readBoolOr, false),
        lenientField(
            "minimum_job_charge", &R::minimumJobCharge, readLenientRealOrZero, numbers::records),
        field("default_payment_type", &R::defaultPaymentType, readOptionalString),
        field("default_deposit_required", &R::defaultDepositRequired, readBoolOr, false),
        lenientField("default_deposit_percentage", &R::defaultDepositPercentage, readLenientReal,
            numbers::records),
        field("default_installments_count", &R::defaultInstallmentsCount, readOptionalInt),
        field("default_payment_description", &R::defaultPaymentDescription, readOptionalString),
        field("default_payment_auto_apply", &R::defaultPaymentAutoApply, readBoolOr, false),
        field("deposit_workflow_mode", &R::depositWorkflowMode, readStringOr, u"flexible"_s),
        field("enforce_deposit_before_order", &R::enforceDepositBeforeOrder, readBoolOr, false),
        field("defer_automation_until_deposit", &R::deferAutomationUntilDeposit, readBoolOr, false),
        field("prompt_contract_before_order", &R::promptContractBeforeOrder, readBoolOr, false),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime));
    return fields;
}

} // namespace

// Goes through the billing reader rather than calling the field helpers directly, as the writer,
// text and hash functions do.
PricingSettings PricingSettings::fromJson(const Json &json)
{
    return billingread::readNamed(json, pricingSettingsFields());
}

Json PricingSettings::toJson() const
{
    return recordfields::writeFields(*this, pricingSettingsFields());
}

QString PricingSettings::toText() const
{
    return recordfields::textFields(*this, pricingSettingsFields());
}

// Settings that compare equal must give the same hash for the same seed, or lookups in a QHash
// miss them.
std::size_t qHash(const PricingSettings &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, pricingSettingsFields());
}
