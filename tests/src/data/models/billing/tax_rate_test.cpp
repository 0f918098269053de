/*
 * Checks the JSON reading and writing of a tax rate and the text made from its percentage. The
 * read cases look at the percentage mostly through formattedTax(), so they test parsing and
 * formatting together, while a second table calls formatTaxPercent directly with numbers. A round
 * trip covers writing.
 */
#include "data/models/billing/tax_rate.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace taxratetest {

class TaxRateRead : public testing::TestWithParam<ReadCase<TaxRate>> { };

TEST_P(TaxRateRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, TaxRateRead,
    testing::Values(
        ReadCase<TaxRate> { "minimal", R"({"id":"t","company_id":"c","name":"NY"})", Outcome::Value,
            [](const TaxRate &t) {
                // A missing percentage counts as 0 and is shown as "0%". The percentageUnreadable
                // case ends the same way: "8,25" with a comma does not fail the read, so a result
                // of 0 can also mean that the text was not understood.
                EXPECT_EQ(t.taxPercentage, 0);
                EXPECT_TRUE(t.isActive);
                EXPECT_EQ(t.formattedTax(), u"0%"_s);
            } },
        ReadCase<TaxRate> { "percentageText",
            R"({"id":"t","company_id":"c","name":"NY","tax_percentage":"8.25"})", Outcome::Value,
            [](const TaxRate &t) { EXPECT_EQ(t.formattedTax(), u"8.25%"_s); } },
        ReadCase<TaxRate> { "percentageUnreadable",
            R"({"id":"t","company_id":"c","name":"NY","tax_percentage":"8,25"})", Outcome::Value,
            [](const TaxRate &t) { EXPECT_EQ(t.formattedTax(), u"0%"_s); } },
        ReadCase<TaxRate> { "idNumber", R"({"id":1,"company_id":"c","name":"NY"})", Outcome::Type },
        ReadCase<TaxRate> { "nameMissing", R"({"id":"t","company_id":"c"})", Outcome::Missing },
        ReadCase<TaxRate> { "updatedNotIso",
            R"({"id":"t","company_id":"c","name":"NY","updated_at":"x"})", Outcome::Format }),
    CaseName());

struct PercentCase {
    double value;
    const char *text;
};

// A separate fixture is needed because a GoogleTest suite has one parameter type, and these cases
// carry a number and its text instead of JSON.
class TaxPercentText : public testing::TestWithParam<PercentCase> { };

TEST_P(TaxPercentText, HasAtMostFourDecimalsAndNoTrailingZeros)
{
    EXPECT_EQ(formatTaxPercent(GetParam().value), QString::fromUtf8(GetParam().text));
}

// 6.00004 rounds to 6.0000 and loses its zeros to give "6", while 6.00006 rounds up to "6.0001".
// The value -0.00001 must not come out as "-0". For 10 and 100 the zeros stand before the decimal
// point and must stay.
INSTANTIATE_TEST_SUITE_P(Values, TaxPercentText,
    testing::Values(PercentCase { 8.875, "8.875" }, PercentCase { 10, "10" },
        PercentCase { 0, "0" }, PercentCase { 7.25, "7.25" }, PercentCase { 6.00004, "6" },
        PercentCase { 6.00006, "6.0001" }, PercentCase { -0.00001, "0" },
        PercentCase { 100, "100" }));

TEST(TaxRate, WritesEveryKeyAndReadsBackEqual)
{
    // The percentage is a number with three decimals, and one date is null while the other is set.
    expectRoundTrip<TaxRate>(R"({"id":"t","company_id":"c","name":"NY","sequence":3,
        "tax_percentage":8.875,"state":"NY","description":null,"is_active":false,
        "created_at":null,"updated_at":"2024-01-01T00:00:00.000Z"})");
}

} // namespace taxratetest
