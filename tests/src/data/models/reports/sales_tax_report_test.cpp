/*
 * Reads small JSON texts into a SalesTaxReport and checks either the resulting fields or the kind
 * of failure. Each table entry holds a text, the expected outcome and, where the read should
 * succeed, checks on the report. Absent keys are tolerated down to an empty object, but a value of
 * the wrong JSON kind fails the whole read.
 */
#include "data/models/reports/sales_tax_report.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace salestaxreporttest {

class SalesTaxReportRead : public testing::TestWithParam<ReadCase<SalesTaxReport>> { };

TEST_P(SalesTaxReportRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, SalesTaxReportRead,
    testing::Values(ReadCase<SalesTaxReport> { "empty", "{}", Outcome::Value,
                        [](const SalesTaxReport &r) {
                            EXPECT_EQ(r.summary.orders, 0);
                            EXPECT_EQ(r.summary.tax, 0);
                            EXPECT_TRUE(r.byRate.isEmpty());
                            EXPECT_TRUE(r.byCustomer.isEmpty());
                        } },
        ReadCase<SalesTaxReport> { "rateWithoutNameAndRate", R"({"by_rate":[{"orders":2.9}]})",
            Outcome::Value,
            [](const SalesTaxReport &r) {
                // ASSERT rather than EXPECT, so that a wrong size ends the check before index 0 is
                // used.
                ASSERT_EQ(r.byRate.size(), 1);
                EXPECT_FALSE(r.byRate[0].name);
                EXPECT_FALSE(r.byRate[0].rate);
                // A fractional count is cut, not rounded: 2.9 gives 2.
                EXPECT_EQ(r.byRate[0].orders, 2);
            } },
        ReadCase<SalesTaxReport> { "customerRow",
            R"({"by_customer":[{"name":"  Oak","contact_name":"Ana ","tax_exempt":"true",
            "orders":3,"total_sales":100.5,"taxable_sales":80,"non_taxable_sales":20.5,
            "tax":6.4,"totals":{"orders":99}}]})",
            Outcome::Value,
            [](const SalesTaxReport &r) {
                ASSERT_EQ(r.byCustomer.size(), 1);
                const SalesTaxCustomerRow &row = r.byCustomer[0];
                // Spaces around a name are dropped at either end, here before "Oak" and after
                // "Ana".
                EXPECT_EQ(row.name, u"Oak"_s);
                EXPECT_EQ(row.contactName, u"Ana"_s);
                // The text "true" is not the boolean true. It counts as not exempt instead of
                // failing the read.
                EXPECT_FALSE(row.taxExempt);
                // A row's totals come from the keys beside its name. The nested "totals" object is
                // ignored, so the result is 3 and not 99.
                EXPECT_EQ(row.totals.orders, 3);
                EXPECT_EQ(row.totals.nonTaxableSales, 20.5);
            } },
        ReadCase<SalesTaxReport> {
            "totalSalesText", R"({"summary":{"total_sales":"10"}})", Outcome::Type },
        ReadCase<SalesTaxReport> { "summaryList", R"({"summary":[]})", Outcome::Type },
        ReadCase<SalesTaxReport> { "byRateObject", R"({"by_rate":{}})", Outcome::Type },
        ReadCase<SalesTaxReport> { "customerNotObject", R"({"by_customer":[1]})", Outcome::Type },
        ReadCase<SalesTaxReport> {
            "customerNameNumber", R"({"by_customer":[{"name":1}]})", Outcome::Type }),
    CaseName());

} // namespace salestaxreporttest
