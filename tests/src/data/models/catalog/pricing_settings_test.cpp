/*
 * Pins how PricingSettings and DiscountPreset are read, defaulted and saved. ReadCase tables
 * settle which odd inputs still give a record and which fail, and round trips cover the full set
 * of keys. The last group sends a damaged value through fromJson and straight on to toJson, then
 * checks that it also takes part in equality and hashing. Together they protect stored data:
 * loading and saving a record must not replace something the reader did not understand.
 */
#include "data/models/catalog/pricing_settings.h"
#include "data/models/quotes/discount_preset.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"
#include "src/data/models/written_as_read.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Adds the ids so that a case need only spell out the key it is about; without an id the reading
// would end in Missing before that key mattered. The text has to be a JSON object, and ids already
// in it are overwritten.
Json settingsWithIds(const char *extra)
{
    Json json = Json::parse(extra);
    json["id"] = "s";
    json["company_id"] = "c";
    return json;
}

class PricingSettingsRead : public testing::TestWithParam<ReadCase<PricingSettings>> { };

TEST_P(PricingSettingsRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Leniency depends on the key. A decimal may come as text, so "round_prices_to":"0.05" reads, but
// a count may not, so "quote_expiration_days":"14" ends in Type, and so does a switch given as
// "true". A text that is no date in updated_at has an outcome of its own, Format.
INSTANTIATE_TEST_SUITE_P(Json, PricingSettingsRead,
    testing::Values(
        ReadCase<PricingSettings> { "onlyIds", R"({"id":"s","company_id":"c"})", Outcome::Value,
            [](const PricingSettings &s) {
                EXPECT_EQ(s.defaultUnit, u"inches"_s);
                EXPECT_EQ(s.currencyCode, u"USD"_s);
                EXPECT_EQ(s.currencySymbol, u"$"_s);
                EXPECT_EQ(s.quoteExpirationDays, 30);
                EXPECT_TRUE(s.paymentTermsOptions.isEmpty());
                // Unlike the two amounts below, this one does not default to zero: an absent key
                // means rounding to 0.01.
                EXPECT_EQ(s.roundPricesTo, 0.01);
                EXPECT_EQ(s.roundMeasurementsTo, 0.0);
                EXPECT_EQ(s.minimumJobCharge, 0.0);
                EXPECT_EQ(s.depositWorkflowMode, u"flexible"_s);
                // These two stay empty instead of becoming 0, so "not set" can be told from a real
                // zero.
                EXPECT_FALSE(s.defaultDepositPercentage);
                EXPECT_FALSE(s.defaultInstallmentsCount);
                // Joined with ||, so a single switch that defaults to true fails the check. The
                // failure does not tell which one it was.
                EXPECT_FALSE(s.taxInclusive || s.defaultDepositRequired || s.defaultPaymentAutoApply
                    || s.enforceDepositBeforeOrder || s.deferAutomationUntilDeposit
                    || s.promptContractBeforeOrder || s.autoApplyPricingToAllLists
                    || s.showLineDiscountsInSummary);
            } },
        ReadCase<PricingSettings> { "lenientValuesThatRead",
            R"({"id":"s","company_id":"c","round_prices_to":"0.05","round_measurements_to":null,
               "default_deposit_percentage":25,"payment_terms_options":["Net 15",30],
               "quote_expiration_days":14.8,"default_installments_count":3})",
            Outcome::Value,
            [](const PricingSettings &s) {
                EXPECT_EQ(s.roundPricesTo, 0.05);
                // Null counts as absent and gives the key's own default: 0.0 here, but 0.01 for
                // round_prices_to in the next case.
                EXPECT_EQ(s.roundMeasurementsTo, 0.0);
                EXPECT_EQ(s.defaultDepositPercentage, 25.0);
                // The number 30 in the list is turned into the text "30" and keeps its place; a
                // mixed list is not rejected.
                EXPECT_EQ(s.paymentTermsOptions, (QStringList { u"Net 15"_s, u"30"_s }));
                // Cut, not rounded: 14.8 gives 14 days.
                EXPECT_EQ(s.quoteExpirationDays, 14);
                EXPECT_EQ(s.defaultInstallmentsCount, 3);
                // Nothing was set aside as not understood: the decimal given as text, the null and
                // the number among the terms all count as read.
                EXPECT_EQ(s.unread, OpaqueJson());
            } },
        ReadCase<PricingSettings> { "roundPricesToNull",
            R"({"id":"s","company_id":"c","round_prices_to":null})", Outcome::Value,
            [](const PricingSettings &s) { EXPECT_EQ(s.roundPricesTo, 0.01); } },
        ReadCase<PricingSettings> { "expirationDaysText",
            R"({"id":"s","company_id":"c","quote_expiration_days":"14"})", Outcome::Type },
        ReadCase<PricingSettings> { "installmentsText",
            R"({"id":"s","company_id":"c","default_installments_count":"3"})", Outcome::Type },
        ReadCase<PricingSettings> { "idMissing", R"({"company_id":"c"})", Outcome::Missing },
        ReadCase<PricingSettings> {
            "companyIdNumber", R"({"id":"s","company_id":4})", Outcome::Type },
        ReadCase<PricingSettings> { "switchAsText",
            R"({"id":"s","company_id":"c","tax_inclusive":"true"})", Outcome::Type },
        ReadCase<PricingSettings> {
            "textAsNumber", R"({"id":"s","company_id":"c","currency_symbol":36})", Outcome::Type },
        ReadCase<PricingSettings> { "updatedAtNoDate",
            R"({"id":"s","company_id":"c","updated_at":"yesterday"})", Outcome::Format }),
    CaseName());

TEST(PricingSettings, WritesItsKeysInOrderAndReadsBackEqual)
{
    const char *text = R"({"id":"s","company_id":"c","measurement_unit":"mm","currency":"BRL",
        "currency_symbol":"R$","default_tax_rate_id":"t1","tax_inclusive":true,
        "quote_expiration_days":14,"payment_terms":"Net 30","payment_terms_options":["Net 30"],
        "round_prices_to":0.05,"round_measurements_to":0.125,
        "auto_apply_pricing_to_all_lists":true,"show_line_discounts_in_summary":false,
        "minimum_job_charge":250.0,"default_payment_type":"installments",
        "default_deposit_required":true,"default_deposit_percentage":30.0,
        "default_installments_count":3,"default_payment_description":"30% now",
        "default_payment_auto_apply":true,"deposit_workflow_mode":"strict",
        "enforce_deposit_before_order":true,"defer_automation_until_deposit":false,
        "prompt_contract_before_order":true,"created_at":"2024-01-01T00:00:00.000Z",
        "updated_at":null})";
    // Guards the text above rather than the model: a key lost from the literal would otherwise
    // shrink the round trip unnoticed. When a key is added to the settings, both the text and this
    // number have to follow.
    EXPECT_EQ(Json::parse(text).size(), 27u);
    expectWrittenAsRead<PricingSettings>(text);
}

class DiscountPresetRead : public testing::TestWithParam<ReadCase<DiscountPreset>> { };

TEST_P(DiscountPresetRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, DiscountPresetRead,
    testing::Values(ReadCase<DiscountPreset> { "defaults", R"({"name":"Spring"})", Outcome::Value,
                        [](const DiscountPreset &p) {
                            // An absent id becomes the four-letter text "null", not an empty
                            // string, so a test for emptiness does not find presets without an id.
                            EXPECT_EQ(p.id, u"null"_s);
                            EXPECT_EQ(p.companyId, u"null"_s);
                            // With no type at all the preset is a fixed amount, but an unknown
                            // type goes the other way: "Fixed" with a capital F is read as a
                            // percentage.
                            EXPECT_TRUE(p.isFixed());
                            EXPECT_EQ(p.value, 0.0);
                            EXPECT_TRUE(p.isActive);
                            EXPECT_EQ(p.sortOrder, 0);
                        } },
        ReadCase<DiscountPreset> { "percentageFromText",
            R"({"id":9,"name":"Spring","type":"percentage","value":"12.5","sort_order":3.7})",
            Outcome::Value,
            [](const DiscountPreset &p) {
                EXPECT_EQ(p.id, u"9"_s);
                EXPECT_FALSE(p.isFixed());
                // A text is fine for the value, "12.5" giving 12.5, but not for sort_order: 3.7 is
                // cut to 3, while the text "3" fails with Type.
                EXPECT_EQ(p.value, 12.5);
                EXPECT_EQ(p.sortOrder, 3);
            } },
        ReadCase<DiscountPreset> { "anyOtherTypeIsAPercentage",
            R"({"name":"Spring","type":"Fixed"})", Outcome::Value,
            [](const DiscountPreset &p) { EXPECT_FALSE(p.isFixed()); } },
        ReadCase<DiscountPreset> { "nameMissing", R"({"id":1})", Outcome::Missing },
        ReadCase<DiscountPreset> {
            "sortOrderText", R"({"name":"S","sort_order":"3"})", Outcome::Type },
        ReadCase<DiscountPreset> { "colorNumber", R"({"name":"S","color":1})", Outcome::Type },
        ReadCase<DiscountPreset> {
            "isActiveNumber", R"({"name":"S","is_active":1})", Outcome::Type }),
    CaseName());

TEST(DiscountPreset, WritesItsKeysInOrderAndANumericIdAsText)
{
    // The id is given as text because a numeric one would not come back in the form it had.
    expectWrittenAsRead<DiscountPreset>(R"({"id":"9","company_id":"c","name":"Spring",
        "type":"percentage","value":12.5,"color":null,"is_active":false,"sort_order":2})");
    // Json("9") is a JSON text, so this fails if the id is written back as the number 9.
    EXPECT_EQ(
        DiscountPreset::fromJson(Json::parse(R"({"id":9,"name":"S"})")).toJson()["id"], Json("9"));
}

// A value the lenient reading cannot understand reads as its fallback, yet a save writes back
// exactly what arrived; absent and null keep their defaults and write them.
struct PricingUnreadCase {
    const char *name;
    // Picks the model under test, so that one test body serves both settings and presets. The call
    // reads the input and returns what a save would write.
    testsupport::CaseCall<Json(const Json &)> readAndWrite;
    Json input;
    const char *key;
    // Held as JSON, not as text, so the kind of the value is compared too: a boolean true must not
    // come back as "true".
    Json written;
};

class PricingUnreadValues : public testing::TestWithParam<PricingUnreadCase> { };

TEST_P(PricingUnreadValues, AreWrittenBackAsTheyArrived)
{
    const PricingUnreadCase &c = GetParam();
    // Looks at the case's key alone; the defaults written for the other keys do not disturb it.
    EXPECT_EQ(c.readAndWrite(c.input).at(c.key), c.written);
}

// Nothing touches the record between reading and writing, so a difference under the key comes from
// the model itself.
Json settingsWritten(const Json &json)
{
    return PricingSettings::fromJson(json).toJson();
}

Json presetWritten(const Json &json)
{
    return DiscountPreset::fromJson(json).toJson();
}

// "1,250.00" comes back with its separator, neither cut to 1 nor turned into 1250. Null and absent
// are not damage: an absent round_prices_to writes 0.01 and a null preset value writes 0.0, while
// a null deposit percentage stays null because that field may be empty.
INSTANTIATE_TEST_SUITE_P(PricingAndPresets, PricingUnreadValues,
    testing::Values(
        PricingUnreadCase { "roundPricesToWord", settingsWritten,
            settingsWithIds(R"({"round_prices_to":"none"})"), "round_prices_to", "none" },
        PricingUnreadCase { "roundPricesToAbsent", settingsWritten, settingsWithIds("{}"),
            "round_prices_to", 0.01 },
        PricingUnreadCase { "roundMeasurementsBoolean", settingsWritten,
            settingsWithIds(R"({"round_measurements_to":true})"), "round_measurements_to", true },
        PricingUnreadCase { "minimumChargeWithSeparator", settingsWritten,
            settingsWithIds(R"({"minimum_job_charge":"1,250.00"})"), "minimum_job_charge",
            "1,250.00" },
        PricingUnreadCase { "depositPercentageWord", settingsWritten,
            settingsWithIds(R"({"default_deposit_percentage":"abc"})"),
            "default_deposit_percentage", "abc" },
        PricingUnreadCase { "depositPercentageNull", settingsWritten,
            settingsWithIds(R"({"default_deposit_percentage":null})"), "default_deposit_percentage",
            nullptr },
        PricingUnreadCase { "termsOptionsObject", settingsWritten,
            settingsWithIds(R"({"payment_terms_options":{"a":"Net 30"}})"), "payment_terms_options",
            Json::parse(R"({"a":"Net 30"})") },
        PricingUnreadCase { "presetValueWord", presetWritten,
            Json::parse(R"({"name":"S","value":"ten"})"), "value", "ten" },
        PricingUnreadCase { "presetValueWithSeparator", presetWritten,
            Json::parse(R"({"name":"S","value":"1,250.00"})"), "value", "1,250.00" },
        PricingUnreadCase { "presetValueNull", presetWritten,
            Json::parse(R"({"name":"S","value":null})"), "value", 0.0 }),
    CaseName());

TEST(PricingUnreadValues, ReadAsTheirFallbackAndCountInEquality)
{
    const auto damaged
        = PricingSettings::fromJson(settingsWithIds(R"({"round_prices_to":"none"})"));
    const auto zero = PricingSettings::fromJson(settingsWithIds(R"({"round_prices_to":0})"));
    // The fallback for a value that cannot be read is not the default: "none" gives 0.0, while an
    // absent or null key gives 0.01.
    EXPECT_EQ(damaged.roundPricesTo, 0.0);
    // Both records hold 0.0 as their rounding, so only the kept original "none" tells them apart.
    // If equality left it out, a damaged record would pass for one with a real zero, although the
    // two are saved differently.
    EXPECT_NE(damaged, zero);
    // Stricter than hashing in general needs, since unequal values may share a hash. It shows that
    // the kept original goes into the hash as well.
    EXPECT_NE(qHash(damaged), qHash(zero));
    const auto preset = DiscountPreset::fromJson(Json::parse(R"({"name":"S","value":"ten"})"));
    EXPECT_EQ(preset.value, 0.0);
}

} // namespace
