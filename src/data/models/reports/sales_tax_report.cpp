/*
 * Reads the sales-tax report from JSON into its summary, its rows per rate and its rows per
 * customer. Each type has a static field table, and its fromJson hands the JSON and that table to
 * billingread::readNamed. SalesTaxTotals is used twice: as the report's summary, under a key of
 * its own, and inside each customer row, where its keys lie among the row's.
 */
#include "data/models/reports/sales_tax_report.h"

#include "data/models/billing/billing_read.h"

using jsonio::Json;

namespace {

// Trims the text but keeps absent and blank apart: a missing name gives nullopt, while one of
// three spaces gives a present, empty string. Code that wants a usable name has to test for both.
std::optional<QString> readTrimmedSalesTaxText(const Json &json, std::string_view key)
{
    const auto text = jsonio::readOptionalString(json, key);
    return text ? std::optional(text->trimmed()) : std::nullopt;
}

// A customer row carries its totals under its own keys.
SalesTaxTotals readTotalsOfRow(const Json &json, std::string_view)
{
    return SalesTaxTotals::fromJson(json);
}

const auto &salesTaxTotalsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = SalesTaxTotals;
    static const auto fields = describe("SalesTaxTotals", field("orders", &R::orders, readIntOr, 0),
        field("total_sales", &R::totalSales, readDoubleOr, 0.0),
        field("taxable_sales", &R::taxableSales, readDoubleOr, 0.0),
        field("non_taxable_sales", &R::nonTaxableSales, readDoubleOr, 0.0),
        field("tax", &R::tax, readDoubleOr, 0.0));
    return fields;
}

const auto &salesTaxRateRowFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = SalesTaxRateRow;
    // rate is optional rather than falling back to 0, so that a row without a rate is not mistaken
    // for one taxed at 0 %.
    static const auto fields = describe("SalesTaxRateRow",
        field("rate", &R::rate, readOptionalDouble), field("name", &R::name, readOptionalString),
        field("state", &R::state, readOptionalString), field("orders", &R::orders, readIntOr, 0),
        field("taxable_sales", &R::taxableSales, readDoubleOr, 0.0),
        field("tax", &R::tax, readDoubleOr, 0.0));
    return fields;
}

const auto &salesTaxCustomerRowFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = SalesTaxCustomerRow;
    // The key "totals" is never looked up, since readTotalsOfRow ignores it and reads the whole
    // row again. A row with tax_exempt false, orders 3 and tax 8.5 gives totals.orders 3 and
    // totals.tax 8.5.
    static const auto fields = describe("SalesTaxCustomerRow",
        field("name", &R::name, readTrimmedSalesTaxText),
        field("contact_name", &R::contactName, readTrimmedSalesTaxText),
        field("tax_exempt", &R::taxExempt, isTrue), field("totals", &R::totals, readTotalsOfRow));
    return fields;
}

const auto &salesTaxReportFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = SalesTaxReport;
    static const auto fields = describe("SalesTaxReport",
        field("summary", &R::summary, readRecordOrDefault<SalesTaxTotals>),
        field("by_rate", &R::byRate, readRecordList<SalesTaxRateRow>),
        field("by_customer", &R::byCustomer, readRecordList<SalesTaxCustomerRow>),
        field("currency", &R::currency, readStringOr, QString()),
        field("other_currencies", &R::otherCurrencies, readRecordList<RevenueOtherCurrency>));
    return fields;
}

} // namespace

SalesTaxTotals SalesTaxTotals::fromJson(const Json &json)
{
    return billingread::readNamed(json, salesTaxTotalsFields());
}

SalesTaxRateRow SalesTaxRateRow::fromJson(const Json &json)
{
    return billingread::readNamed(json, salesTaxRateRowFields());
}

SalesTaxCustomerRow SalesTaxCustomerRow::fromJson(const Json &json)
{
    return billingread::readNamed(json, salesTaxCustomerRowFields());
}

SalesTaxReport SalesTaxReport::fromJson(const Json &json)
{
    return billingread::readNamed(json, salesTaxReportFields());
}
