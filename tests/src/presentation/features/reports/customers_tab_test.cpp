/*
 * Runs the customers tab from its bare filter up to the whole widget. The first test calls
 * shownCustomers on a handmade list and compares the places it returns. The others sign a user in,
 * build reports from JSON and put a CustomersTab over them in the fixture's window, then type or
 * click and read labels by object name. After such an input they wait for a label to reach its new
 * text before reading the rest, so no check meets the list as it stood before.
 */
#include "report_tabs_fixture.h"

#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/features/reports/reports_page/customers/customers_tab.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"

#include "ui/buttons/chip.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace customerstabtest {

using reporttest::Json;

// A null contact or email leaves that field as a new row has it, so the search also runs over
// customers without them.
PaidCustomerReport customer(
    const char *name, qint64 invoices, const char *contact = nullptr, const char *email = nullptr)
{
    PaidCustomerReport row;
    row.name = QString::fromUtf8(name);
    row.invoiceCount = invoices;
    if (contact)
        row.contactName = QString::fromUtf8(contact);
    if (email)
        row.email = QString::fromUtf8(email);
    return row;
}

TEST(CustomersShown, SearchIsTrimmedAndCaseBlindOverNameContactAndEmail)
{
    // The expected lists below name places in this list: 0 has three invoices, 1 has one, 2 has
    // two, and 3 is a bare row without even a name, which must neither match a search nor count as
    // a repeat.
    const QList<PaidCustomerReport> customers { customer("Marcenaria São João", 3, "João Araújo"),
        customer("Oak Kitchens", 1, nullptr, "orders@oak.example"), customer("Ribeirão", 2),
        PaidCustomerReport {} };
    struct Case {
        const char *name;
        QString search;
        bool repeatOnly;
        QList<qsizetype> shown;
    };
    // Both conditions must hold together: "oak" finds only customer 1, whose single invoice fails
    // repeatOnly, so the last case shows nobody. The blanks around "SÃO joão" are dropped, but the
    // one inside it has to match.
    const Case cases[] = {
        { "everyone", {}, false, { 0, 1, 2, 3 } },
        { "blanksAndCase", u"  SÃO joão "_s, false, { 0 } },
        { "contact", u"araújo"_s, false, { 0 } },
        { "email", u"@OAK."_s, false, { 1 } },
        { "nobody", u"walnut"_s, false, {} },
        { "repeatOnly", {}, true, { 0, 2 } },
        { "repeatAndSearch", u"oak"_s, true, {} },
    };
    for (const Case &c : cases)
        EXPECT_EQ(shownCustomers(customers, c.search, c.repeatOnly), c.shown) << c.name;
}

using CustomersTabTest = reporttest::ReportTabsTest;

TEST_F(CustomersTabTest, ShowsTheEmptyViewWhenNobodyPaid)
{
    signInSeeingPrices();
    // An empty object stands for a company nobody has paid yet.
    const AnalyticsReports reports = reporttest::reportsOf(Json::object());
    showTab([&](QWidget *parent) { return new CustomersTab(container, reports, parent); });
    EXPECT_NE(shown(u"customersEmpty"_s), nullptr);
    // findChild also finds hidden widgets, so this reads the field's own state: it exists but is
    // not offered while there is nothing to search.
    EXPECT_EQ(window->findChild<SearchField *>(u"customersSearch"_s)->isVisibleTo(window), false);
}

TEST_F(CustomersTabTest, SearchNarrowsTheListAndItsTotalsAndClearingBringsEveryoneBack)
{
    signInSeeingPrices();
    const AnalyticsReports reports = reporttest::reportsOf(reporttest::shopMonth());
    QWidget *tab
        = showTab([&](QWidget *parent) { return new CustomersTab(container, reports, parent); });
    auto *search = shown<SearchField>(u"customersSearch"_s);
    ASSERT_NE(search, nullptr);
    // Taken from the reports, so the count still holds when the shared month gains customers.
    const QString all = u"%1 customers paid"_s.arg(reports.paidByCustomer.size());
    EXPECT_EQ(shown<QLabel>(u"customersShownCount"_s)->text(), all);

    search->lineEdit()->insert(u"  SÃO joão"_s);
    // The totals below are read only after this wait, as the list follows the typed text with a
    // delay.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return shown<QLabel>(u"customersShownCount"_s)->text() == u"1 customer paid"_s; }));
    // The three invoices of the one customer left, against 83 for the whole month: the totals are
    // summed over the shown customers.
    EXPECT_EQ(kpiValue(u"customersInvoices"_s), u"3"_s);
    QWidget *card = shown(u"customer_0"_s);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(labelText(card, u"customerName"_s), u"Marcenaria São João, Ltda"_s);

    // Unfolded once, it stays so while the search hides it and shows it again.
    click(card->findChild<QWidget *>(u"customerHeader"_s));
    ASSERT_NE(shown(u"customerInvoice_902"_s), nullptr);
    // The keys go in after the text already there, making "SÃO joãozzz", which matches nobody.
    QTest::keyClicks(search->lineEdit(), u"zzz"_s);
    ASSERT_NE(shown(u"customersNoResults"_s), nullptr);
    EXPECT_EQ(shown<QLabel>(u"customersShownCount"_s)->text(), u"0 customers paid"_s);
    EXPECT_EQ(kpiValue(u"customersInvoices"_s), u"0"_s);
    // An empty search is no filter, so the full count returns.
    search->setText(QString());
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return shown<QLabel>(u"customersShownCount"_s)->text() == all; }));
    // No second click comes before this, so the invoices can only show if the card kept its
    // unfolded state while it was hidden.
    EXPECT_NE(shown(u"customerInvoice_902"_s), nullptr);
    EXPECT_EQ(
        labelText(shown(u"customerInvoice_901"_s), u"customerInvoiceNumber"_s), u"INV-0901"_s);
}

TEST_F(CustomersTabTest, TheRepeatChipIsOfferedOnlyWhenSomeonePaidTwiceAndNarrowsToThem)
{
    signInSeeingPrices();
    // Kept as JSON because its second customer alone makes the second half of the test.
    Json month = reporttest::shopMonth();
    const AnalyticsReports reports = reporttest::reportsOf(month);
    showTab([&](QWidget *parent) { return new CustomersTab(container, reports, parent); });
    auto *chip = shown<ui::Chip>(u"customersRepeatOnly"_s);
    ASSERT_NE(chip, nullptr);
    click(chip);
    // Counted with the tab's own rule. The month needs at least two repeat customers, since the
    // text expected below is in the plural.
    const qsizetype repeats = std::count_if(
        reports.paidByCustomer.begin(), reports.paidByCustomer.end(), isRepeatCustomer);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return shown<QLabel>(u"customersShownCount"_s)->text()
            == u"%1 customers paid"_s.arg(repeats);
    }));
    QWidget *first = shown(u"customer_0"_s);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->findChild<QWidget *>(u"customerRepeat"_s), nullptr);
    // A card carries its customer's place in the whole list, so the filter leaves a gap at 1 and
    // does not renumber the cards after it.
    EXPECT_EQ(shownNow(u"customer_1"_s), nullptr) << "one invoice is no repeat";

    Json single = Json::object();
    single["paid_by_customer"] = Json::array({ month["paid_by_customer"][1] });
    const AnalyticsReports once = reporttest::reportsOf(single);
    showTab([&](QWidget *parent) { return new CustomersTab(container, once, parent); });
    // Waits for the card first, so that the chip is looked at in a tab that is already filled.
    ASSERT_NE(shown(u"customer_0"_s), nullptr);
    EXPECT_FALSE(window->findChild<ui::Chip *>(u"customersRepeatOnly"_s)->isVisible());
    EXPECT_EQ(shownNow(u"customer_0"_s)->findChild<QWidget *>(u"customerRepeat"_s), nullptr);
}

TEST_F(CustomersTabTest, AmountsFollowTheUsersCurrencyAndReadAsStarsWhenHidden)
{
    signInSeeingPrices(Json { { "currency", "BRL" }, { "locale", "pt-BR" } });
    const AnalyticsReports reports = reporttest::reportsOf(reporttest::shopMonth());
    showTab([&](QWidget *parent) { return new CustomersTab(container, reports, parent); },
        QLocale(QLocale::Portuguese, QLocale::Brazil));
    // This only shows that the card agrees with the shared formatter. The check after it pins the
    // text itself: 18450.75 rounds up to 18.451, with the point as the thousands sign.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return labelText(shown(u"customer_0"_s), u"customerTotalPaid"_s)
            == reportMoney(container).format(18450.75);
    }));
    EXPECT_TRUE(labelText(shown(u"customer_0"_s), u"customerTotalPaid"_s).contains(u"18.451"_s))
        << "reais in pt-BR, no cents";
    EXPECT_TRUE(labelText(shown(u"customer_0"_s), u"customerFacts"_s).contains(u"Faturas: 3"_s));
    // The user was signed in seeing prices, so one toggle hides them. The open tab must follow
    // without being built again.
    container.notifier(financialVisibilityProvider)->toggle();
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return labelText(shown(u"customer_0"_s), u"customerTotalPaid"_s) == u"***"_s; }));
    EXPECT_EQ(kpiValue(u"customersTotalPaid"_s), u"***"_s);
    EXPECT_EQ(kpiValue(u"customersInvoices"_s), u"83"_s) << "counts are never hidden";
}

} // namespace customerstabtest
