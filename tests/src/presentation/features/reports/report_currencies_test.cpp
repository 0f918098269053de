/*
 * Opens four report tabs for a user who works in dollars, over a company that bills in reais and
 * has a few documents in euros. Each case names a tab, one of its figures and the note on the
 * euros. The shared test signs in, scripts the sales tax answer, builds the tab and reads both
 * texts. The currency must come from the reports, while the number format in the note follows the
 * user.
 */
#include "report_tabs_fixture.h"

#include "presentation/features/reports/reports_page/customers/customers_tab.h"
#include "presentation/features/reports/reports_page/overview/overview_tab.h"
#include "presentation/features/reports/reports_page/sales/sales_tab.h"
#include "presentation/features/reports/reports_page/sales_tax/sales_tax_tab.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace reportcurrenciestest {

using reporttest::Json;

/// A month of a São Paulo shop that bills in reais, as the stand-in answers it: one customer's
/// invoice and quote in euros are counted in no figure and listed apart.
Json reaisMonth()
{
    // The three euro totals differ, so the amount in a tab's note tells which of the lists it was
    // read from.
    Json reports = reporttest::shopMonth();
    reports["currency"] = "BRL";
    reports["revenue"]["other_currencies"]
        = Json::parse(R"([{"currency": "EUR", "invoices": 1, "total": 6080.25}])");
    reports["paid_by_customer_other_currencies"]
        = Json::parse(R"([{"currency": "EUR", "invoices": 1, "total": 80.25}])");
    reports["jobs_other_currencies"]
        = Json::parse(R"([{"currency": "EUR", "quotes": 1, "total": 990.99}])");
    return reports;
}

// One tab under test: how to build it, and the object names of the widgets to read.
struct TabCase {
    const char *name;
    std::function<QWidget *(state::Container &, const AnalyticsReports &, QWidget *)> make;
    /// A figure of the tab, in reais.
    const char *figure;
    /// The note of what the euros hold.
    const char *note;
    // Holds a euro sign, so it is read as UTF-8, unlike the plain object names.
    const char *noteText;
};

// Joins the signed-in window of the tab tests with one TabCase for each run.
class ReportCurrencies : public reporttest::ReportTabsTest,
                         public testing::WithParamInterface<TabCase> { };

// A user who works in dollars reads a company's reports in the company's reais, and the euros
// apart in euros, never added to them.
TEST_P(ReportCurrencies, EveryFigureIsInTheReportsCurrencyAndTheOthersStandApart)
{
    const TabCase &c = GetParam();
    // Dollars on purpose: "R$" in a figure can then not have come from the user's own setting.
    signInSeeingPrices(Json { { "currency", "USD" }, { "locale", "en-US" } });
    // SalesTaxTab is given no reports, so its figures have to come from this answer, and it must
    // be in place before the tab is built. It is scripted for every case to keep one test body for
    // all four.
    server.script("GET", u"/api/v1/analytics/sales-tax"_s,
        testsupport::ScriptedReply::json(200, authtest::envelope(Json::parse(R"({"currency": "BRL",
                "summary": {"orders": 1, "total_sales": 1950.4, "taxable_sales": 1950.4,
                    "non_taxable_sales": 0, "tax": 160.91},
                "by_rate": [], "by_customer": [],
                "other_currencies": [{"currency": "EUR", "invoices": 1, "total": 6080.25}]})"))));
    const AnalyticsReports reports = reporttest::reportsOf(reaisMonth());
    showTab([&](QWidget *parent) { return c.make(container, reports, parent); });
    ASSERT_NE(shown(QString::fromLatin1(c.figure)), nullptr);
    const QString figure = kpiValue(QString::fromLatin1(c.figure));
    // Only the sign is compared, as what is wanted here is the currency and not the amount.
    EXPECT_TRUE(figure.startsWith(u"R$"_s)) << figure.toStdString();
    auto *note = shown<QLabel>(QString::fromLatin1(c.note));
    ASSERT_NE(note, nullptr);
    // The whole sentence is compared: the document count with its singular, and the euro amount
    // grouped the en-US way, as in €6,080.25.
    EXPECT_EQ(note->text(), QString::fromUtf8(c.noteText));
}

// The last argument makes each case's name part of its test's name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tabs, ReportCurrencies,
    testing::Values(
        TabCase { "revenue",
            [](state::Container &scope, const AnalyticsReports &reports, QWidget *parent) {
                return new OverviewTab(scope, reports, ReportFilters {}, parent);
            },
            "overviewRevenue", "overviewOtherCurrency_EUR",
            "Not in these figures: 1 invoice of €6,080.25" },
        TabCase { "customers",
            [](state::Container &scope, const AnalyticsReports &reports, QWidget *parent) {
                return new CustomersTab(scope, reports, parent);
            },
            "customersTotalPaid", "customersOtherCurrency_EUR",
            "Not in these figures: 1 invoice of €80.25" },
        TabCase { "jobs",
            [](state::Container &scope, const AnalyticsReports &reports, QWidget *parent) {
                // The note for jobs counts quotes where the others count invoices, as its list in
                // the JSON does.
                return new SalesTab(scope, reports, parent);
            },
            "salesTotalRevenue", "salesOtherCurrency_EUR",
            "Not in these figures: 1 quote of €990.99" },
        TabCase { "salesTax",
            [](state::Container &scope, const AnalyticsReports &, QWidget *parent) {
                // Takes the reports to fit the common signature but leaves them unused.
                return new SalesTaxTab(scope, ReportFilters {}, parent);
            },
            "salesTaxKpiTax", "salesTaxOtherCurrency_EUR",
            "Not in these figures: 1 invoice of €6,080.25" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace reportcurrenciestest
