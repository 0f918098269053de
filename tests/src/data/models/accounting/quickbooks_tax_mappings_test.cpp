/*
 * Checks the reading and writing of QuickBooks payment methods, tax rates and the mappings that
 * tie them to local records. Plain tests cover the defaults of the two simple records, two
 * ReadCase suites cover the tax rate and tax category mappings, and the last test passes full
 * samples of five types to expectRoundTrip. The cases pin down where a reader is lenient, such as
 * a rate given as text or an older key name, and where it must refuse the row.
 */
#include "data/models/accounting/quickbooks_tax_mappings.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace quickbookstaxmappingstest {

// Both records read from just an id and a name: active defaults to true, isMapped to false and the
// rate to 0. A record sent without an active flag therefore counts as usable.
TEST(QuickBooksPaymentMethodAndTaxRate, ReadActiveAndNotLinkedByDefault)
{
    const auto method
        = QuickBooksPaymentMethod::fromJson(Json::parse(R"({"id":"1","name":"Visa"})"));
    EXPECT_TRUE(method.active);
    EXPECT_FALSE(method.isMapped);
    const auto rate = QuickBooksTaxRate::fromJson(Json::parse(R"({"id":"1","name":"NY"})"));
    EXPECT_TRUE(rate.active);
    EXPECT_FALSE(rate.isMapped);
    EXPECT_EQ(rate.rateValue, 0);
    // This rate must be a JSON number, so the text "8.25" fails. The mapping's quickbooks_rate,
    // tested further down, accepts that same text.
    EXPECT_EQ(outcomeOf([] {
        QuickBooksTaxRate::fromJson(Json::parse(R"({"id":"1","name":"NY","rate_value":"8.25"})"));
    }),
        Outcome::Type);
    // The id must already be text here; the number 1 is refused rather than converted to "1".
    EXPECT_EQ(
        outcomeOf([] { QuickBooksPaymentMethod::fromJson(Json::parse(R"({"id":1,"name":"V"})")); }),
        Outcome::Type);
}

class TaxRateMappingRead : public testing::TestWithParam<ReadCase<QuickBooksTaxRateMapping>> { };

TEST_P(TaxRateMappingRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The nested tax_rate is optional, but when present it must be an object with well-typed fields: a
// list in its place, or a sequence sent as text, fails the whole mapping. The tax percentage may
// be text, while an absent quickbooks_name gives Missing.
INSTANTIATE_TEST_SUITE_P(Json, TaxRateMappingRead,
    testing::Values(
        ReadCase<QuickBooksTaxRateMapping> { "rateText",
            R"({"id":"m","company_id":"c","tax_rate_id":"t","quickbooks_tax_rate_id":"q",
            "quickbooks_name":"NY","quickbooks_rate":"8.25",
            "tax_rate":{"id":"t","name":"NY","tax_percentage":"7.5","sequence":3.0}})",
            Outcome::Value,
            [](const QuickBooksTaxRateMapping &m) {
                // The text "8.25" becomes the number 8.25. Exact comparison works because 8.25 and
                // 7.5 have exact binary forms; a rate such as 8.1 would need more care.
                EXPECT_EQ(m.quickbooksRate, 8.25);
                // ASSERT leaves the lambda at once if the nested rate is absent, so the lines
                // below do not dereference an empty value.
                ASSERT_TRUE(m.taxRate);
                EXPECT_EQ(m.taxRate->taxPercentage, 7.5);
                // The sequence 3.0 is accepted as the whole number 3, although the text "3" is a
                // type failure in a later case.
                EXPECT_EQ(m.taxRate->sequence, 3);
            } },
        ReadCase<QuickBooksTaxRateMapping> { "nestedWithoutPercentage",
            R"({"id":"m","company_id":"c","tax_rate_id":"t","quickbooks_tax_rate_id":"q",
            "quickbooks_name":"NY","tax_rate":{"id":"t","name":"NY"}})",
            Outcome::Value,
            [](const QuickBooksTaxRateMapping &m) {
                // An absent QuickBooks rate stays unset, whereas an absent percentage in the
                // nested rate becomes 0. Code that uses these values can tell "no rate" from zero
                // only for the first.
                EXPECT_FALSE(m.quickbooksRate);
                EXPECT_EQ(m.taxRate->taxPercentage, 0);
                EXPECT_FALSE(m.taxRate->sequence);
            } },
        ReadCase<QuickBooksTaxRateMapping> { "nestedSequenceText",
            R"({"id":"m","company_id":"c","tax_rate_id":"t","quickbooks_tax_rate_id":"q",
            "quickbooks_name":"NY","tax_rate":{"id":"t","name":"NY","sequence":"3"}})",
            Outcome::Type },
        ReadCase<QuickBooksTaxRateMapping> { "nestedList",
            R"({"id":"m","company_id":"c","tax_rate_id":"t","quickbooks_tax_rate_id":"q",
            "quickbooks_name":"NY","tax_rate":[]})",
            Outcome::Type },
        ReadCase<QuickBooksTaxRateMapping> { "nameMissing",
            R"({"id":"m","company_id":"c","tax_rate_id":"t","quickbooks_tax_rate_id":"q"})",
            Outcome::Missing }),
    CaseName());

class TaxCategoryMappingRead
    : public testing::TestWithParam<ReadCase<QuickBooksTaxCategoryMapping>> { };

TEST_P(TaxCategoryMappingRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The tax code id can arrive under two keys. quickbooks_tax_code_id wins when it holds a value,
// and tax_code_id is the fallback when the newer key is absent or null. Category is the one key
// whose absence is tested as a failure.
INSTANTIATE_TEST_SUITE_P(Json, TaxCategoryMappingRead,
    testing::Values(ReadCase<QuickBooksTaxCategoryMapping> { "olderKey",
                        R"({"category":"labor","tax_code_id":"TX"})", Outcome::Value,
                        [](const QuickBooksTaxCategoryMapping &m) {
                            EXPECT_EQ(m.quickbooksTaxCodeId, u"TX"_s);
                            // QString compares a null string equal to an empty one, so this check
                            // accepts either form.
                            EXPECT_EQ(m.id, QString());
                            EXPECT_EQ(m.companyId, QString());
                            const Json written = m.toJson();
                            EXPECT_EQ(written["quickbooks_tax_code_id"], Json("TX"));
                            // Reading accepts the older key but writing must not produce it: a row
                            // read from tax_code_id is written back with quickbooks_tax_code_id
                            // alone.
                            EXPECT_FALSE(written.contains("tax_code_id"));
                        } },
        ReadCase<QuickBooksTaxCategoryMapping> { "bothKeys",
            R"({"category":"labor","quickbooks_tax_code_id":"NEW","tax_code_id":"OLD"})",
            Outcome::Value,
            [](const QuickBooksTaxCategoryMapping &m) {
                EXPECT_EQ(m.quickbooksTaxCodeId, u"NEW"_s);
            } },
        ReadCase<QuickBooksTaxCategoryMapping> { "nullNewerKey",
            R"({"category":"labor","quickbooks_tax_code_id":null,"tax_code_id":"OLD"})",
            Outcome::Value,
            [](const QuickBooksTaxCategoryMapping &m) {
                // A null under the newer key does not hide the older one, so a test for mere
                // presence of the key would not be enough in the reader.
                EXPECT_EQ(m.quickbooksTaxCodeId, u"OLD"_s);
            } },
        ReadCase<QuickBooksTaxCategoryMapping> { "taxCode",
            R"({"category":"material","tax_code":{"id":"1","company_id":"c","quickbooks_id":"q",
            "name":"TAX","tax_rates":[{"r":1},"x"]}})",
            Outcome::Value,
            [](const QuickBooksTaxCategoryMapping &m) {
                ASSERT_TRUE(m.taxCode);
                EXPECT_TRUE(m.taxCode->isTaxable);
                EXPECT_TRUE(m.taxCode->isActive);
                // The elements of tax_rates are kept as raw JSON, so a list mixing an object and a
                // text comes back unchanged. The container itself must be a list; the ratesObject
                // case shows an object failing.
                EXPECT_EQ(m.taxCode->toJson()["tax_rates"], Json::parse(R"([{"r":1},"x"])"));
            } },
        ReadCase<QuickBooksTaxCategoryMapping> { "categoryMissing", "{}", Outcome::Missing },
        ReadCase<QuickBooksTaxCategoryMapping> {
            "codeIdNumber", R"({"category":"labor","tax_code_id":5})", Outcome::Type },
        ReadCase<QuickBooksTaxCategoryMapping> { "ratesObject",
            R"({"category":"m","tax_code":{"id":"1","company_id":"c","quickbooks_id":"q",
            "name":"T","tax_rates":{}}})",
            Outcome::Type }),
    CaseName());

// The samples mix filled and null optional fields and set several flags against their defaults,
// such as "active":false and "is_taxable":false. A flag lost on writing would then come back as
// true and show up as a difference.
TEST(QuickBooksTaxMappings, WriteEveryKeyAndReadBackEqual)
{
    expectRoundTrip<QuickBooksPaymentMethodMapping>(R"({"id":"m","company_id":"c",
        "payment_method_id":"p","quickbooks_payment_method_id":"q","quickbooks_name":"Visa",
        "quickbooks_type":"CREDIT_CARD","sync_token":"0","sync_status":"synced",
        "quickbooks_data":{"Id":"q"},"last_synced_at":null,"created_at":null,"updated_at":null,
        "payment_method":{"id":"p","name":"Card","is_active":false,"sequence":2}})");
    expectRoundTrip<QuickBooksTaxRateMapping>(R"({"id":"m","company_id":"c","tax_rate_id":"t",
        "quickbooks_tax_rate_id":"q","quickbooks_name":"NY","quickbooks_rate":"8,25",
        "sync_token":null,"sync_status":"pending","quickbooks_data":null,
        "last_synced_at":"2025-01-01T00:00:00.000Z","created_at":null,"updated_at":null,
        "tax_rate":{"id":"t","name":"NY","tax_percentage":8.875,"is_active":true,"sequence":null}})");
    expectRoundTrip<QuickBooksTaxCategoryMapping>(R"({"id":"1","company_id":"c",
        "category":"delivery","quickbooks_tax_code_id":"TX","tax_code":{"id":"1",
        "company_id":"c","quickbooks_id":"q","name":"TAX","description":null,"is_taxable":false,
        "is_active":true,"tax_rates":[1,"a"],"last_synced_at":null,"created_at":null,
        "updated_at":null},"created_at":null,"updated_at":"2025-01-01T00:00:00.000Z"})");
    expectRoundTrip<QuickBooksTaxRate>(
        R"({"id":"1","name":"NY","rate_value":8,"description":"d","active":false,"is_mapped":true})");
    expectRoundTrip<QuickBooksPaymentMethod>(
        R"({"id":"1","name":"Visa","type":"CREDIT_CARD","active":true,"is_mapped":true})");
}

} // namespace quickbookstaxmappingstest
