/*
 * Builds each of four report tabs in three languages and two widths, 24 views in all, and renders
 * each once a widget that depends on its data is visible. The customers and activities tabs
 * receive the parsed month through their constructors. The commissions and sales-tax tabs receive
 * only filters, so their figures have to come from the scripted server, and the replies are set
 * before the first tab is built.
 */
#include "report_tabs_fixture.h"

#include "presentation/features/reports/reports_page/activities/activities_tab.h"
#include "presentation/features/reports/reports_page/commissions/commissions_tab.h"
#include "presentation/features/reports/reports_page/customers/customers_tab.h"
#include "presentation/features/reports/reports_page/sales_tax/sales_tax_tab.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace reporttabsrendertest {

using reporttest::Json;
using reporttest::ScriptedReply;

using ReportTabsRender = reporttest::ReportTabsTest;

// The customers (one unfolded), activities, commissions and sales-tax tabs of a shop's month, in
// every language at the wide and the narrow width, light and dark, every text readable.
TEST_F(ReportTabsRender, TabsAreReadableInEveryLanguageAndWidth)
{
    // These settings belong to the user and stay the same throughout, while the language of the
    // window changes with each pass of the loop below.
    signInSeeingPrices(Json { { "currency", "BRL" }, { "locale", "pt-BR" } });
    server.script("GET", u"/api/v1/analytics/reports"_s,
        ScriptedReply::json(200, authtest::envelope(reporttest::shopMonth())));
    // The sums match in both directions: 7300.15 paid + 5550.25 pending = 12850.40, and the
    // recipients' 9000 + 3850.40 give the same. The four status counts 3 + 2 + 3 + 1 make the
    // total of 9, as do the recipients' 6 + 3.
    server.script("GET", u"/api/v1/commissions/summary"_s,
        ScriptedReply::json(200,
            authtest::envelope({ { "total_commission", 12850.4 }, { "total_paid", 7300.15 },
                { "total_pending", 5550.25 }, { "total_count", 9 }, { "count_pending", 3 },
                { "count_approved", 2 }, { "count_paid", 3 }, { "count_partial", 1 },
                { "by_recipient",
                    { { { "recipient_name", "Inês Gonçalves" }, { "recipient_type", "user" },
                          { "total_commission", 9000 }, { "total_paid", 6750 }, { "count", 6 } },
                        { { "recipient_name", "Construtora Ipê, Ltda" },
                            { "recipient_type", "client" }, { "total_commission", 3850.4 },
                            { "total_paid", 550.15 }, { "count", 3 } } } } })));
    // Taxable 80100.05 + 18020.40 non-taxable = 98120.45, and both lists add up to the 14 orders
    // and 6607.25 tax of the summary. The second rate has no rate, name or state, and the exempt
    // customer no taxable sales or tax, so the tab also has to cope with absent keys.
    server.script("GET", u"/api/v1/analytics/sales-tax"_s,
        ScriptedReply::json(200,
            authtest::envelope({ { "summary",
                                     { { "orders", 14 }, { "total_sales", 98120.45 },
                                         { "taxable_sales", 80100.05 },
                                         { "non_taxable_sales", 18020.4 }, { "tax", 6607.25 } } },
                { "by_rate",
                    { { { "rate", 8.25 }, { "name", "Austin" }, { "state", "TX" }, { "orders", 9 },
                          { "taxable_sales", 60100.05 }, { "tax", 4958.25 } },
                        { { "orders", 5 }, { "taxable_sales", 20000 }, { "tax", 1649 } } } },
                { "by_customer",
                    { { { "name", "Marcenaria São João" }, { "contact_name", "João Araújo" },
                          { "tax_exempt", true }, { "orders", 1 },
                          { "non_taxable_sales", 18020.4 } },
                        { { "name", "Oak & Co" }, { "orders", 13 }, { "taxable_sales", 80100.05 },
                            { "tax", 6607.25 } } } } })));
    const AnalyticsReports reports = reporttest::reportsOf(reporttest::shopMonth());
    const std::vector<std::pair<QLocale, const char *>> languages { { QLocale(QLocale::English),
                                                                        "en" },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR" },
        { QLocale(QLocale::Spanish, QLocale::Spain), "es" } };
    for (const auto &[locale, tag] : languages) {
        for (const QSize size : { QSize(1280, 720), QSize(600, 720) }) {
            // Language and width together keep the render names apart, as in
            // `reports-customers-pt_BR-600`.
            const QString suffix = QString::fromLatin1(tag) + u'-' + QString::number(size.width());

            // Each `showTab` deletes the window before it, so no widget pointer may be kept from
            // one tab to the next. It calls the lambda before returning, which makes the captures
            // by reference valid.
            showTab([&](QWidget *parent) { return new CustomersTab(container, reports, parent); },
                locale, size);
            QWidget *first = shown(u"customer_0"_s);
            ASSERT_NE(first, nullptr);
            // A missing header fails inside `click`, but that assertion leaves only `click`. The
            // wait for the invoice line below is what stops the test when the customer did not
            // unfold.
            click(first->findChild<QWidget *>(u"customerHeader"_s));
            ASSERT_NE(shown(u"customerInvoice_901"_s), nullptr);
            render(u"reports-customers-"_s + suffix);

            showTab([&](QWidget *parent) { return new ActivitiesTab(container, reports, parent); },
                locale, size);
            ASSERT_NE(shown(u"activityType_install"_s), nullptr);
            render(u"reports-activities-"_s + suffix);

            showTab(
                [&](QWidget *parent) {
                    return new CommissionsTab(container, ReportFilters {}, {}, parent);
                },
                locale, size);
            // The recipients come from the scripted summary, not from the constructor, so
            // rendering before this wait could catch the tab without its figures.
            ASSERT_NE(shown(u"commissionRecipients"_s), nullptr);
            render(u"reports-commissions-"_s + suffix);

            showTab(
                [&](QWidget *parent) {
                    return new SalesTaxTab(container, ReportFilters {}, parent);
                },
                locale, size);
            ASSERT_NE(shown(u"salesTaxRates"_s), nullptr);
            render(u"reports-sales-tax-"_s + suffix);
        }
    }
}

} // namespace reporttabsrendertest
