/*
 * Checks the sales tax report from its line texts up to the whole tab. The title and facts helpers
 * are called directly, while the tab tests run against a scripted server. Those sign in first,
 * then queue the replies for the report's path, and only then show the tab, so that an answer is
 * ready when it asks. They start from one sample report, which some of them alter before it is
 * wrapped in the envelope, and they find widgets by object name.
 */
#include "report_tabs_fixture.h"

#include "l10n/app_localizations.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/features/reports/reports_page/sales_tax/sales_tax_tab.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"

#include <QAbstractButton>
#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace salestaxtabtest {

using reporttest::Json;
using reporttest::ScriptedReply;

const QString kSalesTax = u"/api/v1/analytics/sales-tax"_s;

// The figures agree with one another: the rates' orders are 9 + 5 = 14, their tax is 4958.25 +
// 1649 = 6607.25, and taxable plus non-taxable sales make 98120.45. The second rate has no name,
// rate or state, and the first customer's contact repeats the name, which the tab test relies on.
Json taxReport()
{
    return { { "summary",
                 { { "orders", 14 }, { "total_sales", 98120.45 }, { "taxable_sales", 80100.05 },
                     { "non_taxable_sales", 18020.4 }, { "tax", 6607.25 } } },
        { "by_rate",
            { { { "rate", 8.25 }, { "name", "Austin" }, { "state", "TX" }, { "orders", 9 },
                  { "taxable_sales", 60100.05 }, { "tax", 4958.25 } },
                { { "orders", 5 }, { "taxable_sales", 20000 }, { "tax", 1649 } } } },
        { "by_customer",
            { { { "name", "Marcenaria São João" }, { "contact_name", "Marcenaria São João" },
                  { "tax_exempt", true }, { "orders", 1 }, { "taxable_sales", 0 },
                  { "non_taxable_sales", 18020.4 }, { "tax", 0 } },
                { { "name", "Oak & Co" }, { "contact_name", "Bob Smith" }, { "orders", 13 },
                    { "taxable_sales", 80100.05 }, { "non_taxable_sales", 0 },
                    { "tax", 6607.25 } } } } };
}

TEST(SalesTaxRateTitle, NameRateAndStateJoinedAsKnown)
{
    const AppLocalizations english(u"en"_s, u"US"_s);
    const AppLocalizations portuguese(u"pt"_s, u"BR"_s);
    struct Case {
        SalesTaxRateRow rate;
        // Held by reference, so both localizations are declared before the table and must outlive
        // it.
        const AppLocalizations &l10n;
        QLocale locale;
        QString title;
    };
    // Known parts are joined with a dot and absent ones leave no gap. A missing name is replaced
    // by a phrase, whereas a missing rate or state is simply left out. The words follow the
    // localization and the digits follow the locale: 8.25 reads 8,25% in pt_BR. Decimals appear
    // only as needed, so 7 stays 7% and 8.875 keeps all three.
    const Case cases[] = {
        { { .rate = 8.25, .name = u"Austin"_s, .state = u"TX"_s }, english, QLocale(u"en_US"_s),
            u"Austin · 8.25% · TX"_s },
        { { .rate = 7, .name = u"Miami"_s }, english, QLocale(u"en_US"_s), u"Miami · 7%"_s },
        { { .rate = 1234.5, .name = u"Odd"_s }, english, QLocale(u"en_US"_s), u"Odd · 1,234.5%"_s },
        { { .rate = 8.875 }, english, QLocale(u"en_US"_s), u"Rate not identified · 8.875%"_s },
        { {}, english, QLocale(u"en_US"_s), u"Rate not identified"_s },
        { { .rate = 8.25 }, portuguese, QLocale(u"pt_BR"_s),
            u"Alíquota não identificada · 8,25%"_s },
    };
    for (const Case &c : cases)
        EXPECT_EQ(salesTaxRateTitle(c.rate, c.l10n, c.locale), c.title) << c.title.toStdString();
}

TEST(SalesTaxCustomerFacts, TheContactShowsOnlyWhenItIsNotTheName)
{
    const AppLocalizations english(u"en"_s);
    // The helper takes its amount format from the caller, so a plain two-decimal one keeps
    // currency and locale out of the expected texts.
    const auto amount = [](double value) { return QString::number(value, 'f', 2); };
    // With the contact equal to the name, the facts begin at the order count. The amounts were
    // never set and still show, as 0.00.
    SalesTaxCustomerRow same { .name = u"Oak"_s, .contactName = u"Oak"_s };
    same.totals.orders = 1;
    EXPECT_EQ(salesTaxCustomerFacts(same, english, amount),
        u"1 order · Taxable: 0.00 · Non-taxable: 0.00"_s);
    SalesTaxCustomerRow other { .name = u"Oak"_s, .contactName = u"Bob"_s };
    other.totals = { .orders = 3, .taxableSales = 10.5, .nonTaxableSales = 2 };
    EXPECT_EQ(salesTaxCustomerFacts(other, english, amount),
        u"Bob · 3 orders · Taxable: 10.50 · Non-taxable: 2.00"_s);
}

using SalesTaxTabTest = reporttest::ReportTabsTest;

TEST_F(SalesTaxTabTest, AFailedReadShowsItsErrorAndTryAgainShowsTheReport)
{
    signInSeeingPrices(Json { { "currency", "BRL" }, { "locale", "pt-BR" } });
    // Replies to the same path are used up in the order they are queued: the 422 answers the first
    // read, and the report below answers the one that the retry button starts.
    server.script("GET", kSalesTax,
        ScriptedReply::json(422, Json { { "success", false }, { "message", "Período inválido" } }));
    server.script("GET", kSalesTax, ScriptedReply::json(200, authtest::envelope(taxReport())));
    showTab([&](QWidget *parent) { return new SalesTaxTab(container, ReportFilters {}, parent); },
        QLocale(QLocale::Portuguese, QLocale::Brazil));
    QWidget *error = shown(u"salesTaxError"_s);
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(labelText(error, u"errorStateTitle"_s).contains(u"Período inválido"_s));
    EXPECT_EQ(shownNow(u"salesTaxKpiTax"_s), nullptr) << "a failed read shows no zeros";
    click(error->findChild<QAbstractButton *>(u"errorStateRetry"_s));

    ASSERT_NE(shown(u"salesTaxKpiTax"_s), nullptr);
    // Taking the money format from the same container makes the expected texts follow the
    // signed-in currency and locale. The literal ending checked below keeps this from being
    // circular, since a wrong format would otherwise appear on both sides.
    const ReportMoney money = reportMoney(container, 2);
    EXPECT_EQ(kpiValue(u"salesTaxKpiTax"_s), money.format(6607.25));
    EXPECT_TRUE(kpiValue(u"salesTaxKpiTax"_s).endsWith(u"6.607,25"_s)) << "two decimals, pt-BR";
    EXPECT_EQ(kpiValue(u"salesTaxKpiTotal"_s), money.format(98120.45));
    const QList<QWidget *> rates = allShown(u"salesTaxRate"_s);
    ASSERT_EQ(rates.size(), 2);
    EXPECT_EQ(labelText(rates[0], u"salesTaxTitle"_s), u"Austin · 8,25% · TX"_s);
    // This row came without name, rate and state, so only the phrase is left.
    EXPECT_EQ(labelText(rates[1], u"salesTaxTitle"_s), u"Alíquota não identificada"_s);
    EXPECT_EQ(labelText(rates[0], u"salesTaxTax"_s), money.format(4958.25));
    const QList<QWidget *> customers = allShown(u"salesTaxCustomer"_s);
    ASSERT_EQ(customers.size(), 2);
    // The exempt mark hangs on the customer's own flag: the first one sends tax_exempt as true,
    // the second does not send it at all.
    EXPECT_NE(customers[0]->findChild<QWidget *>(u"salesTaxExempt"_s), nullptr);
    EXPECT_EQ(customers[1]->findChild<QWidget *>(u"salesTaxExempt"_s), nullptr);
    // The contact is the same as the name here, so the line opens with the count, in the singular
    // for one order.
    EXPECT_EQ(labelText(customers[0], u"salesTaxFacts"_s),
        u"1 pedido · Tributável: "_s + money.format(0) + u" · Não tributável: "_s
            + money.format(18020.4));

    // Amounts are visible after this sign-in, so one toggle hides them. The tab follows without a
    // new reply being queued, and the wait gives it time to do so.
    container.notifier(financialVisibilityProvider)->toggle();
    ASSERT_TRUE(testsupport::waitUntil([&] { return kpiValue(u"salesTaxKpiTax"_s) == u"***"_s; }));
    // The rows are looked up again instead of reusing the list from before the toggle, so the
    // check reads what is on screen now.
    EXPECT_EQ(labelText(allShown(u"salesTaxRate"_s).value(0), u"salesTaxTax"_s), u"***"_s);
    EXPECT_TRUE(labelText(allShown(u"salesTaxRate"_s).value(0), u"salesTaxFacts"_s)
                    .startsWith(u"9 pedidos"_s))
        << "order counts stay";
}

TEST_F(SalesTaxTabTest, NoOrdersIsTheEmptyViewEvenWithRows)
{
    signInSeeingPrices();
    Json report = taxReport();
    // The summary's order count alone decides on the empty view; the rate and customer rows stay
    // in the reply to prove that they do not bring the report back.
    report["summary"]["orders"] = 0;
    server.script("GET", kSalesTax, ScriptedReply::json(200, authtest::envelope(report)));
    showTab([&](QWidget *parent) { return new SalesTaxTab(container, ReportFilters {}, parent); });
    QWidget *empty = shown(u"salesTaxEmpty"_s);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(labelText(empty, u"emptyStateTitle"_s), u"Sales Tax"_s);
    EXPECT_EQ(labelText(empty, u"emptyStateMessage"_s), u"No sales data yet"_s);
}

TEST_F(SalesTaxTabTest, WithoutRatesOrCustomersTheRateCardGoesAndTheCustomerHeadingStays)
{
    signInSeeingPrices();
    Json report = taxReport();
    // The lists are sent empty while the summary keeps its 14 orders, so the tab shows the report
    // and not its empty view.
    report["by_rate"] = Json::array();
    report["by_customer"] = Json::array();
    server.script("GET", kSalesTax, ScriptedReply::json(200, authtest::envelope(report)));
    showTab([&](QWidget *parent) { return new SalesTaxTab(container, ReportFilters {}, parent); });
    // The tax figure has to be there first. Otherwise the missing rate card could just mean that
    // the report had not arrived yet.
    ASSERT_NE(shown(u"salesTaxKpiTax"_s), nullptr);
    EXPECT_EQ(shownNow(u"salesTaxRates"_s), nullptr) << "no rates, no rate card";
    EXPECT_FALSE(labelText(window, u"salesTaxNote"_s).isEmpty());
    // The heading is searched for by its text among the window's labels, and a hidden label does
    // not count, so it must really be on screen.
    bool customerHeading = false;
    for (QLabel *label : window->findChildren<QLabel *>())
        customerHeading |= label->isVisible() && label->text() == u"Tax by customer"_s;
    EXPECT_TRUE(customerHeading);
}

} // namespace salestaxtabtest
