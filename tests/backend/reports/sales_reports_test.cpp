/*
 * Creates invoices through the backend's routes and checks what the sales-tax and revenue reports
 * make of them. Tests built on SalesReportsTest share one shop, filled before the first of them
 * and only read afterwards, and most of their expected figures come from its two issued March
 * invoices. Tests that need another language, billing party or discount start a shop of their own,
 * so their records can't shift the shared totals. The parameterised tests at the end run one check
 * over a table of cases.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace salesreportstest {

// The quantity is fixed at 1, so the unit price and the line total are the same amount.
Json line(const char *description, double total, bool taxable)
{
    return Json { { "description", description }, { "quantity", 1 }, { "unit_price", total },
        { "total", total }, { "is_taxable", taxable } };
}

// Invoices of one company for the reports: two customers, a tax rate, a draft and a
// cancelled invoice that count for nothing, and an invoice outside the custom period.
class SalesReportsTest : public testing::Test {
protected:
    // Each invoice is here to move, or not move, a particular figure, so adding or changing one
    // changes the sums expected in the tests below. SalesReportPeriod inherits this function, so
    // googletest builds the shop again for that suite after the first one is torn down.
    static void SetUpTestSuite()
    {
        s = new SalesShop();
        const QString company = s->companyOf(s->ann);
        rate = idOf(s->backend.json("POST", u"/companies/"_s + company + u"/tax-rates"_s,
            Json { { "name", "State" }, { "tax_percentage", 8.0 }, { "state", "NY" },
                { "is_active", true } },
            s->ann));
        ash = idOf(s->backend.json(
            "POST", u"/clients"_s, Json { { "name", "Ash" }, { "contact_name", "Al" } }, s->ann));
        church = idOf(s->backend.json(
            "POST", u"/clients"_s, Json { { "name", "Church" }, { "tax_exempt", true } }, s->ann));
        // Only the 800 line is taxable: 8 % of 800 is 64, and 1,000 plus 64 gives the total of
        // 1,064.
        const QString first = s->invoice(Json { { "client_id", ash.toStdString() },
            { "tax_rate_id", rate.toStdString() }, { "issue_date", "2026-03-05" },
            { "subtotal", 1000 }, { "tax", 64 }, { "total", 1064 },
            { "line_items",
                Json::array({ line("Top", 800, true), line("Delivery", 200, false) }) } });
        // Paid in full, so this invoice makes up the whole paid amount of March.
        s->pay(first, 1064);
        // Names no tax rate and is left unpaid. It gives the rate list a second row and the
        // revenue its unpaid 500.
        s->invoice(Json { { "client_id", church.toStdString() }, { "issue_date", "2026-03-20" },
            { "subtotal", 500 }, { "tax", 0 }, { "total", 500 },
            { "line_items", Json::array({ line("Sink", 500, false) }) } });
        // Dated in March with a tax of its own, so that counting it by mistake would show: the tax
        // would be 74 instead of 64.
        s->invoice(Json { { "client_id", ash.toStdString() }, { "issue_date", "2026-03-06" },
            { "status", "draft" }, { "tax", 10 }, { "total", 110 } });
        // Created as an ordinary invoice first, since its id is needed for the change of status
        // that follows.
        const QString cancelled = s->invoice(Json {
            { "client_id", ash.toStdString() }, { "issue_date", "2026-03-07" }, { "total", 90 } });
        s->backend.json(
            "PUT", u"/invoices/"_s + cancelled, Json { { "status", "cancelled" } }, s->ann);
        // Outside March but issued, so it appears in the all-time count alone.
        s->invoice(Json { { "client_id", ash.toStdString() }, { "issue_date", "2026-05-01" },
            { "tax", 5 }, { "total", 105 } });
    }
    static void TearDownTestSuite() { delete s; }

    // Reads as Ann unless a token is given, and adds the query to the path as it stands, so the
    // query must bring its own question mark.
    static Json report(const char *what, const QString &query, const QString &token = {})
    {
        const Reply reply = s->backend.get(
            u"/analytics/"_s + QString::fromUtf8(what) + query, token.isEmpty() ? s->ann : token);
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
        return reply.data();
    }

    static inline SalesShop *s = nullptr;
    static inline QString rate;
    static inline QString ash;
    static inline QString church;
};

// The end is given to the last second of the day, so the whole of 31 March lies inside the period.
const QString kMarch
    = u"?period=custom&start_date=2026-03-01T00:00:00.000&end_date=2026-03-31T23:59:59.000"_s;

TEST_F(SalesReportsTest, SalesTaxCountsIssuedInvoicesOfThePeriodByRateAndCustomer)
{
    const Json tax = report("sales-tax", kMarch);
    // Sales are 1,000 + 500, without tax. The untaxed 700 is the delivery's 200 plus the sink's
    // 500, and the tax is the 64 of the first invoice.
    EXPECT_EQ(tax["summary"],
        (Json { { "orders", 2 }, { "total_sales", 1500.0 }, { "taxable_sales", 800.0 },
            { "non_taxable_sales", 700.0 }, { "tax", 64.0 } }));
    ASSERT_EQ(tax["by_rate"].size(), 2u);
    // The row is looked up by name so that the order of the rates doesn't matter. If no row has
    // the name, this stays null and the checks below fail.
    Json state;
    for (const Json &row : tax["by_rate"])
        if (row["name"] == "State")
            state = row;
    EXPECT_EQ(state["rate"], 8.0);
    EXPECT_EQ(state["state"], "NY");
    EXPECT_EQ(state["orders"], 1);
    EXPECT_EQ(state["taxable_sales"], 800.0);
    EXPECT_EQ(state["tax"], 64.0);

    ASSERT_EQ(tax["by_customer"].size(), 2u);
    for (const Json &row : tax["by_customer"]) {
        // One branch for each customer: with the size fixed at two, any other name fails in the
        // second branch.
        if (row["name"] == "Church") {
            EXPECT_EQ(row["tax_exempt"], true);
            EXPECT_EQ(row["non_taxable_sales"], 500.0);
        } else {
            EXPECT_EQ(row["name"], "Ash");
            EXPECT_EQ(row["contact_name"], "Al");
            EXPECT_EQ(row["tax_exempt"], false);
            EXPECT_EQ(row["tax"], 64.0);
        }
    }
}

TEST_F(SalesReportsTest, ReportsSumRevenueAndWhatEachCustomerPaid)
{
    const Json reports = report("reports", kMarch);
    const Json revenue = reports["revenue"];
    EXPECT_EQ(revenue["orders_count"], 2);
    // Revenue includes tax, unlike the sales figure of the tax report: 1,064 + 500 = 1,564.
    EXPECT_EQ(revenue["total_revenue"], 1564.0);
    EXPECT_EQ(revenue["paid"], 1064.0);
    EXPECT_EQ(revenue["unpaid"], 500.0);
    EXPECT_EQ(revenue["balance_due"], 500.0);
    EXPECT_EQ(revenue["by_month"],
        (Json::array(
            { Json { { "month", "2026-03" }, { "label", "Mar" }, { "amount", 1564.0 } } })));
    // Church has paid nothing, so it gets no row at all rather than one with zero.
    ASSERT_EQ(reports["paid_by_customer"].size(), 1u);
    const Json paid = reports["paid_by_customer"][0];
    EXPECT_EQ(paid["client_id"], ash.toStdString());
    EXPECT_EQ(paid["total_paid"], 1064.0);
    EXPECT_EQ(paid["invoice_count"], 1);

    // The two March invoices and the one of May; the draft and the cancelled one stay out here
    // too.
    EXPECT_EQ(report("reports", u"?period=all"_s)["revenue"]["orders_count"], 3);
    // Bob reads the same route with his own token and finds none of Ann's invoices.
    EXPECT_EQ(report("reports", u"?period=all"_s, s->bob)["revenue"]["orders_count"], 0);
}

// A pt-BR shop over fourteen months: every month is there, those of no invoice at zero, named in
// Portuguese with the year where a name comes twice; the invoice in another currency than the
// first one's counts in no figure and is listed apart; the states are named in Portuguese.
TEST(SalesReportsLanguage, FourteenMonthsInTheCompanysLanguageWithTheOtherCurrencyApart)
{
    // A shop of its own, because the locale changed below would alter the month labels that the
    // shared shop's tests expect.
    SalesShop shop;
    const QString company = shop.companyOf(shop.ann);
    const Reply named = shop.backend.json(
        "PUT", u"/companies/"_s + company, Json { { "locale", "pt-BR" } }, shop.ann);
    ASSERT_EQ(named.status, 200) << named.bytes.toStdString();
    // Creation order matters: this USD invoice has to come before the EUR one for USD to be the
    // report's currency.
    shop.invoice(Json { { "issue_date", "2025-03-10" }, { "total", 100 }, { "currency", "USD" } });
    shop.invoice(Json { { "issue_date", "2026-03-15" }, { "total", 5000 }, { "currency", "EUR" } });
    shop.invoice(Json { { "issue_date", "2026-04-02" }, { "total", 200 }, { "currency", "USD" } });
    const Reply reply = shop.backend.get(u"/analytics/reports?period=custom"
                                         u"&start_date=2025-03-01T00:00:00.000"
                                         u"&end_date=2026-04-30T23:59:59.000"_s,
        shop.ann);
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    const Json revenue = reply.data()["revenue"];
    std::vector<std::string> labels;
    for (const Json &month : revenue["by_month"])
        labels.push_back(month["label"].get<std::string>());
    // March and April fall in both 2025 and 2026, so those four labels carry the year. The other
    // ten months occur once and go without it.
    EXPECT_EQ(labels,
        (std::vector<std::string> { "Mar 2025", "Abr 2025", "Mai", "Jun", "Jul", "Ago", "Set",
            "Out", "Nov", "Dez", "Jan", "Fev", "Mar 2026", "Abr 2026" }));
    // Index 1 is April 2025, a month without an invoice, and index 13 is April 2026, the last one.
    EXPECT_EQ(revenue["by_month"][1]["amount"], 0.0);
    EXPECT_EQ(revenue["by_month"][13]["amount"], 200.0);
    // 100 + 200 in USD. The 5,000 in EUR is neither added nor converted.
    EXPECT_EQ(revenue["total_revenue"], 300.0);
    EXPECT_EQ(revenue["currency"], "USD");
    EXPECT_EQ(revenue["other_currencies"],
        Json::array({ Json { { "currency", "EUR" }, { "invoices", 1 }, { "total", 5000.0 } } }));
    for (const Json &state : revenue["by_status"])
        EXPECT_TRUE(state["label"] == "Enviado" || state["label"] == "Vencido") << state.dump();
}

// An invoice billed to an account is the account's sales tax: the row names it, with the client as
// its contact.
TEST(SalesTaxCustomers, AnInvoiceBilledToAnAccountNamesTheAccount)
{
    SalesShop shop;
    const QString account = idOf(shop.backend.json("POST", u"/accounts"_s,
        Json { { "name", "Oak Homes" }, { "type", "contractor" } }, shop.ann));
    const QString client = idOf(
        shop.backend.json("POST", u"/clients"_s, Json { { "name", "Rita Lopes" } }, shop.ann));
    // Names both a client and an account. The bill-to type decides whose row the tax goes to, and
    // the client only supplies the contact name.
    shop.invoice(Json { { "client_id", client.toStdString() }, { "bill_to_type", "account" },
        { "bill_to_account_id", account.toStdString() }, { "issue_date", "2026-03-05" },
        { "subtotal", 1000 }, { "tax", 80 }, { "total", 1080 } });
    const Reply reply = shop.backend.get(u"/analytics/sales-tax?period=custom"
                                         u"&start_date=2026-03-01T00:00:00.000"
                                         u"&end_date=2026-03-31T23:59:59.000"_s,
        shop.ann);
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    const Json customers = reply.data()["by_customer"];
    // One invoice must give one row, not one for the account and another for the client.
    ASSERT_EQ(customers.size(), 1u) << customers.dump();
    EXPECT_EQ(customers[0]["name"], "Oak Homes");
    EXPECT_EQ(customers[0]["contact_name"], "Rita Lopes");
}

// What a quote's discount does to its tax, and the base the report takes for it.
struct TaxBaseCase {
    // Also the last part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    Json appliesToTax; // the quote's `discount_applies_to_tax`, null when it says nothing
    // The tax expected on the invoice and again in the report, already rounded to cents.
    double tax;
    double base;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TaxBaseCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const TaxBaseCase &c, std::ostream *out)
{
    *out << c.name;
}

class SalesTaxBase : public testing::TestWithParam<TaxBaseCase> { };

// A quote with a discount is taxed on what the client pays, unless the discount is kept off the
// tax; its order and invoice carry that tax, and the report takes the same base and names the
// rate the company set. It used to take the discount off the base always, and to report a rate
// it worked out ("Rate not identified · 7.778%").
TEST_P(SalesTaxBase, TheReportTakesTheTaxOnTheQuotesBaseAndNamesTheCompanysRate)
{
    // Follows one discount from quote to order to invoice to report. The tax is checked on the
    // invoice before the report is read, so a failure shows at which step the figure went wrong.
    const TaxBaseCase &c = GetParam();
    SalesShop shop;
    const QString company = shop.companyOf(shop.ann);
    // The quote's lines carry only the number 7, so the report can answer this name and state only
    // by linking the number to this record.
    shop.backend.json("POST", u"/companies/"_s + company + u"/tax-rates"_s,
        Json { { "name", "Iowa sales tax" }, { "tax_percentage", 7 }, { "state", "IA" } },
        shop.ann);
    // The lines are 3,675 and 1,144, both at the same 7 %, which is why the report is expected to
    // show a single rate row.
    Json quote { { "discount_type", "percentage" }, { "discount_value", 10 },
        { "line_items",
            Json::array({ Json { { "name", "Base cabinets" }, { "qty", 6 }, { "unit_price", 612.5 },
                              { "tax_rate", 7 } },
                Json { { "name", "Crown molding" }, { "qty", 22 }, { "unit_price", 52 },
                    { "tax_rate", 7 } } }) } };
    // Null leaves the key out of the request altogether, so that case tests the backend's default
    // and not how it reads an explicit null.
    if (!c.appliesToTax.is_null())
        quote["discount_applies_to_tax"] = c.appliesToTax;
    const QString order = shop.order(quote);
    // The order's invoice, made with it.
    Json invoice;
    // Matches on the order id. An invoice without that key falls back to null, which never equals
    // the order's text, so it is passed over instead of raising an error.
    for (const Json &each : shop.backend.get(u"/invoices?per_page=100"_s, shop.ann).data())
        if (each.value("order_id", Json()) == Json(order.toStdString()))
            invoice = each;
    ASSERT_TRUE(invoice.is_object());
    EXPECT_DOUBLE_EQ(invoice["tax"].get<double>(), c.tax);
    const QString sent = QString::fromStdString(invoice["id"].get<std::string>());
    // Gives the invoice a status the report counts and a date inside the March period asked for
    // below.
    ASSERT_EQ(shop.backend
                  .json("PUT", u"/invoices/"_s + sent,
                      Json { { "status", "sent" }, { "issue_date", "2026-03-05" } }, shop.ann)
                  .status,
        200);
    const Reply reply = shop.backend.get(u"/analytics/sales-tax?period=custom"
                                         u"&start_date=2026-03-01T00:00:00.000"
                                         u"&end_date=2026-03-31T23:59:59.000"_s,
        shop.ann);
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    const Json rows = reply.data()["by_rate"];
    ASSERT_EQ(rows.size(), 1u) << rows.dump();
    EXPECT_EQ(rows[0]["name"], "Iowa sales tax");
    EXPECT_EQ(rows[0]["rate"], 7.0);
    // Compared exactly, so the report has to answer rounded amounts: 7 % of 4,337.10 is 303.597,
    // which would not equal the expected 303.6.
    EXPECT_EQ(rows[0]["taxable_sales"], c.base);
    EXPECT_EQ(rows[0]["tax"], c.tax);
    EXPECT_EQ(reply.data()["summary"]["taxable_sales"], c.base);
}

// 6 × 612.50 and 22 × 52.00 come to 4,819.00, 10 % off leaves 4,337.10. Taken off the tax too,
// 7 % of 4,337.10 is 303.60; kept off it, 7 % of the whole 4,819.00 is 337.33, and the discount's
// 481.90 stays in the base.
INSTANTIATE_TEST_SUITE_P(Backend, SalesTaxBase,
    testing::Values(TaxBaseCase { "discountSaidNothingOf", Json(), 303.6, 4337.1 },
        TaxBaseCase { "discountLowersTheTax", Json(true), 303.6, 4337.1 },
        TaxBaseCase { "discountKeptOffTheTax", Json(false), 337.33, 4819.0 }),
    [](const auto &info) { return std::string(info.param.name); });

// A query string, put straight after the route's path, and the HTTP status it must get.
struct PeriodCase {
    const char *name;
    const char *query;
    int status;
};

// Takes its parameters through WithParamInterface because SalesReportsTest already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class SalesReportPeriod : public SalesReportsTest,
                          public testing::WithParamInterface<PeriodCase> { };

TEST_P(SalesReportPeriod, IsKnownOrRefused)
{
    const PeriodCase &c = GetParam();
    // Both reports get the same query, so a period that one accepts and the other refuses fails
    // the case.
    for (const char *what : { "sales-tax", "reports" }) {
        const Reply reply = s->backend.get(
            u"/analytics/"_s + QString::fromUtf8(what) + QString::fromUtf8(c.query), s->ann);
        EXPECT_EQ(reply.status, c.status) << what << ": " << reply.bytes.toStdString();
    }
}

// The refused cases are a period word that isn't known, no period, a custom period without its
// end, and one whose end lies a month before its start.
INSTANTIATE_TEST_SUITE_P(Backend, SalesReportPeriod,
    testing::Values(PeriodCase { "month", "?period=month", 200 },
        PeriodCase { "twelveMonths", "?period=12months", 200 },
        PeriodCase { "yesterday", "?period=yesterday", 200 },
        PeriodCase { "unknown", "?period=decade", 422 }, PeriodCase { "none", "", 422 },
        PeriodCase { "customWithoutEnd", "?period=custom&start_date=2026-01-01", 422 },
        PeriodCase {
            "customBackwards", "?period=custom&start_date=2026-02-01&end_date=2026-01-01", 422 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace salesreportstest
