/*
 * Drives the reports screen through its widgets and checks both what it shows and which requests
 * it sends. Tests either sign in against a backend or script the server's replies first, since the
 * replies must be in place before sign-in and before the screen opens. A click changes the
 * screen's filters, the providers keyed by those filters read again, and the recorded queries and
 * label texts are compared once a wait has seen the change. The clock is moved by hand wherever a
 * repeated read has to reach the server. The access rule is checked alone in a table and again
 * through the wall that the screen shows instead of its tabs.
 */
#include "core/route_ids/workspace_route_ids.h"
#include "csv_rows.h"
#include "reports_fixture.h"

#include "core/utils/provider_cache.h"
#include "data/models/identity/auth_response.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/widgets/labels/fitted_label.h"
#include "presentation/features/reports/reports_page/overview/revenue_chart.h"
#include "presentation/features/reports/reports_page/reports_access.h"
#include "presentation/features/reports/reports_page/sales/sales_cards.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"
#include "presentation/features/reports/reports_page/shared/report_payment_status.h"
#include "presentation/features/reports/reports_page/state/reports_providers.h"

#include "support/when_shown.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/pickers/date_range_picker.h"
#include "ui/popup_menu.h"

#include <QLabel>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace reportsscreentest {

using reportstest::Json;
using reportstest::ReportsTest;
using testsupport::waitUntil;

// The value is looked up by object name below the card. A null card or a card without that label
// gives a null string, so a comparison fails with a readable message instead of crashing.
QString kpiValue(QWidget *card)
{
    auto *value = card ? card->findChild<FittedLabel *>(u"kpiValue"_s) : nullptr;
    return value ? value->text() : QString();
}

// Texts come in the order of the object tree, which the callers compare as a list. A null name
// takes in every label below the root. Unlike kpiValue, this needs a root that is not null.
QStringList labelTexts(QWidget *root, const QString &name)
{
    QStringList texts;
    for (QLabel *label : root->findChildren<QLabel *>(name))
        texts.append(label->text());
    return texts;
}

// With neither right, and with no company, the answer is reports.view, so that right is named
// first. company.analytics is named only when reports.view is already held.
TEST(ReportsAccess, NeedsBothRightsAndNamesTheOneMissing)
{
    // An empty missing means that access is granted. The name is there to tell the cases apart in
    // a failure.
    struct Case {
        const char *name;
        Json permissions;
        bool withCompany;
        std::optional<QString> missing;
    };
    const Json both = reportstest::kReportsAndPrices;
    for (const Case &c : { Case { "both", both, true, std::nullopt },
             Case { "viewOnly", { { "reports.view", true } }, true, u"company.analytics"_s },
             Case { "analyticsOnly", { { "company.analytics", true } }, true, u"reports.view"_s },
             Case { "neither", Json::object(), true, u"reports.view"_s },
             Case { "noCompany", both, false, u"reports.view"_s } }) {
        // Id, name and role are the same in each case, so only the permissions can change the
        // result.
        Json company { { "id", "3" }, { "name", "Oak & Co" }, { "user_role", "member" },
            { "user_permissions", c.permissions } };
        // The noCompany case hands over an empty optional, so its full set of permissions does not
        // count.
        const std::optional<AuthCompany> member
            = c.withCompany ? std::optional(AuthCompany::fromJson(company)) : std::nullopt;
        EXPECT_EQ(missingReportsPermission(member), c.missing) << c.name;
    }
}

TEST_F(ReportsTest, EveryPresetAndACustomRangeAreAskedAsChosen)
{
    ASSERT_TRUE(useBackend());
    // The queries are watched before the screen opens, because the test also checks the very first
    // one.
    watchQueries();
    signInAsCompanyOwner();
    ReportsScreen *screen = openReports();
    ASSERT_NE(screen, nullptr);

    // Opening the screen sends a read without any click. Taking first() is allowed only after this
    // wait, as the list may still be empty before it.
    ASSERT_TRUE(waitUntil([&] { return !queries->to(u"/analytics/reports"_s).isEmpty(); }));
    const QUrlQuery first = queries->to(u"/analytics/reports"_s).first();
    EXPECT_EQ(first.query(), u"period=month"_s);
    // Index 3 is the month, matching the period=month asked on opening.
    EXPECT_EQ(shown<ui::TabBar>(u"reportsPeriodTabs"_s)->currentIndex(), 3);
    ASSERT_NE(shown<QWidget>(u"overviewTab"_s), nullptr);

    // Each tab asks for its key; the month chosen again asks once more. The client answers a
    // read repeated within half a second from memory, so the clock moves on between choices.
    const QStringList keys = reportPeriodPresets();
    // The month is left to the end because it is already chosen at the start. The second 3 clicks
    // a tab that is already selected, which must still send a read.
    for (int index : { 0, 1, 2, 4, 5, 6, 7, 8, 3, 3 }) {
        clock->moveAhead(1000);
        // The count is taken before the click, so a larger one proves that last() is the read this
        // click caused.
        const qsizetype before = queries->to(u"/analytics/reports"_s).size();
        clickTab(u"reportsPeriodTabs"_s, index);
        // Both halves are needed: the new request must have gone out, and its answer must be in
        // before the next tab is clicked. The filters are fetched at each poll, so the provider
        // looked at is the one for the new choice.
        ASSERT_TRUE(waitUntil([&] {
            return queries->to(u"/analytics/reports"_s).size() > before
                && !container.read(reportsProvider(screen->filters())).isLoading();
        })) << index;
        // The whole query is compared, so a preset that also sent dates would fail. Index 5, for
        // example, must give exactly period=year.
        EXPECT_EQ(queries->to(u"/analytics/reports"_s).last().query(), u"period="_s + keys[index]);
        EXPECT_EQ(screen->periodIndex(), index);
    }

    // A custom range sends its local midnights; the tab chosen last stays the controller's.
    testsupport::whenShown<ui::DateRangePicker>([](ui::DateRangePicker *picker) {
        // First day, last day, then accept: the two picks make the range, and accepting hands it
        // to the screen.
        picker->pickDate(QDate(2026, 12, 1));
        picker->pickDate(QDate(2026, 12, 31));
        picker->accept();
    });
    // The handler above has to be registered before this click, since the click is what brings the
    // picker up.
    click(shown<ui::IconButton>(u"reportsCustomRange"_s));
    ASSERT_TRUE(waitUntil([&] {
        return queries->to(u"/analytics/reports"_s)
                   .last()
                   .queryItemValue(u"period"_s, QUrl::FullyDecoded)
            == u"custom";
    }));
    // Decoding matters because the times contain colons, which may be escaped in the query. The
    // end is the midnight that begins December 31, not the end of that day.
    const QUrlQuery custom = queries->to(u"/analytics/reports"_s).last();
    EXPECT_EQ(
        custom.queryItemValue(u"start_date"_s, QUrl::FullyDecoded), u"2026-12-01T00:00:00.000"_s);
    EXPECT_EQ(
        custom.queryItemValue(u"end_date"_s, QUrl::FullyDecoded), u"2026-12-31T00:00:00.000"_s);
    // The loop ended on the month, so the screen still reports 3 while the tab bar below reports
    // -1, no tab selected. The two agree only while a preset is in force.
    EXPECT_EQ(screen->periodIndex(), 3);
    EXPECT_EQ(shown<ui::TabBar>(u"reportsPeriodTabs"_s)->currentIndex(), -1);
    EXPECT_TRUE(shown<ui::IconButton>(u"reportsCustomRange"_s)->isChecked());
    EXPECT_EQ(shown<ui::IconButton>(u"reportsCustomRange"_s)->toolTip(), u"Dec 1 - Dec 31"_s);

    // The commission summary is bounded by the range's days, and a preset's by the days the
    // backend gave it.
    auto summary = container.listen(
        commissionReportProvider(screen->filters()), [](const auto &, const auto &) {}, true);
    ASSERT_TRUE(waitUntil([&] { return !queries->to(u"/commissions/summary"_s).isEmpty(); }));
    // The summary is asked with plain days under its own keys: the start_date of
    // 2026-12-01T00:00:00.000 becomes a date_from of 2026-12-01.
    const QUrlQuery bounded = queries->to(u"/commissions/summary"_s).last();
    EXPECT_EQ(bounded.queryItemValue(u"date_from"_s, QUrl::FullyDecoded), u"2026-12-01"_s);
    EXPECT_EQ(bounded.queryItemValue(u"date_to"_s, QUrl::FullyDecoded), u"2026-12-31"_s);

    // No clock step is needed here: the loop last asked for the year five steps of 1000 ago, well
    // past the half second in which a read is answered from memory.
    clickTab(u"reportsPeriodTabs"_s, 5);
    ASSERT_TRUE(waitUntil(
        [&] { return queries->to(u"/analytics/reports"_s).last().query() == u"period=year"; }));
    auto yearSummary = container.listen(
        commissionReportProvider(screen->filters()), [](const auto &, const auto &) {}, true);
    // The commissions tab on the screen asks for every period it is shown for as well; one of
    // the summaries asked is bounded by the year's first day that the backend gave.
    const auto yearQuery = [&]() -> std::optional<QUrlQuery> {
        // Only the end of the date is matched, so the test does not depend on the year in which it
        // runs. The custom range's 2026-12-01 does not match.
        for (const QUrlQuery &query : queries->to(u"/commissions/summary"_s))
            if (query.queryItemValue(u"date_from"_s, QUrl::FullyDecoded).endsWith(u"-01-01"_s))
                return query;
        // An empty result keeps the wait below polling until such a summary has been asked.
        return std::nullopt;
    };
    ASSERT_TRUE(waitUntil([&] { return yearQuery().has_value(); }));
}

// At 500 pixels wide one button stands in for the period tabs. The same button pointer is used to
// the end, so its text has to be updated in place for each choice.
TEST_F(ReportsTest, ANarrowWindowPicksThePeriodFromAMenuAndListsThePaymentStatus)
{
    scriptReports(reportstest::shopReports());
    signInScriptedWith(reportstest::kReportsAndPrices);
    ReportsScreen *screen = openReports(QSize(500, 900));
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(shown<QWidget>(u"overviewTab"_s), nullptr);
    auto *face = shown<ui::Button>(u"reportsPeriodMenu"_s);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(), u"Month"_s);
    EXPECT_EQ(face->toolTip(), u"Select Period"_s);
    // False means the payment status is laid out as a list rather than in a row.
    EXPECT_FALSE(shown<ReportPaymentStatus>(u"reportPaymentStatus"_s)->showsRow());

    testsupport::whenShown<ui::DateRangePicker>([](ui::DateRangePicker *picker) {
        picker->pickDate(QDate(2026, 12, 1));
        picker->pickDate(QDate(2026, 12, 31));
        picker->accept();
    });
    click(shown<ui::IconButton>(u"reportsCustomRange"_s));
    // The button takes the range's dates as its text, which also shows that the picker was
    // accepted before the menu is opened.
    ASSERT_TRUE(waitUntil([&] { return face->text() == u"Dec 1 - Dec 31"; }))
        << face->text().toStdString();

    // While the range is chosen no preset is ticked; choosing one drops the range's dates.
    auto ticked = std::make_shared<QStringList>();
    // The list is shared by value with the handler, so it stays alive for as long as either the
    // test or the handler holds it.
    testsupport::whenShown<ui::PopupMenu>([ticked](ui::PopupMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (action->isChecked())
                ticked->append(action->text());
            // An action's data holds its preset index, and 2 is the week. An action without data
            // would read as 0 and so cannot be mistaken for it.
            if (action->data().toInt() == 2)
                menu->setActiveAction(action);
        }
        // Return triggers the action made active in the loop. It comes after the loop because
        // choosing closes the menu, and each action's tick has to be read before that.
        QTest::keyClick(menu, Qt::Key_Return);
    });
    clock->moveAhead(1000);
    click(face);
    // Comparing the whole query proves that the dates are gone: a leftover start_date would make
    // it differ from period=week.
    ASSERT_TRUE(waitUntil(
        [&] { return queries->to(u"/analytics/reports"_s).last().query() == u"period=week"; }));
    // An empty list means something only after the wait above: the week's query shows that the
    // handler ran and looked at the actions.
    EXPECT_TRUE(ticked->isEmpty()) << ticked->join(u'|').toStdString();
    EXPECT_EQ(screen->periodIndex(), 2);
    EXPECT_EQ(face->text(), u"Week"_s);
}

TEST_F(ReportsTest, TheUserStateResetReadsAllThreeReportsAgain)
{
    scriptReports(reportstest::shopReports());
    // The sales tax and the commissions answer with empty objects, since this test counts their
    // reads and does not look at their contents.
    server.script("GET", u"/api/v1/analytics/sales-tax"_s,
        testsupport::ScriptedReply::json(200, authtest::envelope(Json::object())));
    server.script("GET", u"/api/v1/commissions/summary"_s,
        testsupport::ScriptedReply::json(200, authtest::envelope(Json::object())));
    signInScriptedWith(reportstest::kReportsAndPrices);
    // One filters value is used for all three providers, so listening, polling and the reset all
    // concern the same entries.
    const ReportFilters month;
    const auto ignore = [](const auto &, const auto &) {};
    auto reports = container.listen(reportsProvider(month), ignore, true);
    auto tax = container.listen(salesTaxReportProvider(month), ignore, true);
    auto commissions = container.listen(commissionReportProvider(month), ignore, true);
    const auto readsOf = [this](const QString &path) { return queries->to(path).size(); };
    const auto settled = [&] {
        return !container.read(reportsProvider(month)).isLoading()
            && !container.read(salesTaxReportProvider(month)).isLoading()
            && !container.read(commissionReportProvider(month)).isLoading();
    };
    // The first reads must be finished before the reset, or the counts below could mix a first
    // read with a repeated one.
    ASSERT_TRUE(waitUntil(settled));
    ASSERT_EQ(readsOf(u"/analytics/sales-tax"_s), 1);
    // Without this step the repeated reads would be answered from memory and the counts would stay
    // at 1 instead of reaching 2.
    clock->moveAhead(1000);
    invalidateAllUserProviders(container);
    ASSERT_TRUE(waitUntil([&] {
        return readsOf(u"/analytics/reports"_s) == 2 && readsOf(u"/analytics/sales-tax"_s) == 2
            && readsOf(u"/commissions/summary"_s) == 2;
    })) << readsOf(u"/analytics/reports"_s)
        << readsOf(u"/analytics/sales-tax"_s) << readsOf(u"/commissions/summary"_s);
    // The preset's commissions are bounded by the days the report set names.
    const QUrlQuery bounded = queries->to(u"/commissions/summary"_s).last();
    EXPECT_EQ(bounded.queryItemValue(u"date_from"_s, QUrl::FullyDecoded), u"2027-01-01"_s);
    EXPECT_EQ(bounded.queryItemValue(u"date_to"_s, QUrl::FullyDecoded), u"2027-01-31"_s);
}

TEST_F(ReportsTest, TheSidebarsReportsOpenTheReportsScreen)
{
    ASSERT_TRUE(useBackend());
    signInAsCompanyOwner();
    open(locationOf(routeids::dashboard), QLocale(QLocale::English), QSize(1280, 900));
    auto *tile = shown<QWidget>(u"sidebarTile:/analytics"_s);
    ASSERT_NE(tile, nullptr);
    click(tile);
    // The route may change some time after the click, so the location is waited for and is printed
    // if it never arrives.
    ASSERT_TRUE(waitUntil([&] { return location() == locationOf(routeids::analytics); }))
        << location().toStdString();
    EXPECT_NE(shown<ReportsScreen>(u"reportsScreen"_s), nullptr);
}

TEST_F(ReportsTest, AFailedReadOffersTryAgainWhichReadsAgain)
{
    // Two replies are scripted for one path and used in this order: the 500 for the first read,
    // the 200 for the one after the click.
    server.script("GET", u"/api/v1/analytics/reports"_s,
        testsupport::ScriptedReply::json(500, Json { { "message", "Database unavailable" } }));
    server.script("GET", u"/api/v1/analytics/reports"_s,
        testsupport::ScriptedReply::json(200, authtest::envelope(reportstest::shopReports())));
    signInScriptedWith(reportstest::kReportsAndPrices);
    ASSERT_NE(openReports(), nullptr);

    auto *error = shown<QWidget>(u"reportsError"_s);
    ASSERT_NE(error, nullptr);
    // The null name gathers every label in the error view, so the check does not depend on which
    // label carries the message.
    const QStringList texts = labelTexts(error, QString());
    EXPECT_TRUE(texts.contains(u"Error loading reports"_s)) << texts.join(u'|').toStdString();
    // The tabs stay usable while the read has failed.
    EXPECT_EQ(shown<QWidget>(u"reportsTabs"_s)->isEnabled(), true);
    ui::Button *retry = nullptr;
    // The button is found by its visible text, and a missing one leaves the pointer null for the
    // assertion below to catch.
    for (ui::Button *button : error->findChildren<ui::Button *>())
        if (button->text() == u"Try again")
            retry = button;
    ASSERT_NE(retry, nullptr);
    click(retry);
    ASSERT_NE(shown<QWidget>(u"overviewTab"_s), nullptr);
    // Two reads are the failed one and the one from the click. A read repeated without the click
    // would have used up the good reply and removed the error view.
    EXPECT_EQ(queries->to(u"/analytics/reports"_s).size(), 2);
}

TEST_F(ReportsTest, ASalespersonsJobsOpenInASheetAndAJobOpensItsProject)
{
    reportstest::ReportsTest::scriptReports(reportstest::shopReports());
    signInScriptedWith(reportstest::kReportsAndPrices);
    ASSERT_NE(openReports(), nullptr);
    ASSERT_NE(shown<QWidget>(u"overviewTab"_s), nullptr);

    clickTab(u"reportsTabs"_s, 1);
    ASSERT_NE(shown<QWidget>(u"salesTab"_s), nullptr);
    // João has no jobs behind his row: a click on it opens nothing.
    click(shown<QWidget>(u"salesPersonRow_1"_s));
    EXPECT_TRUE(window->findChildren<QWidget *>(u"reportDrillSheet"_s).isEmpty());
    click(shown<QWidget>(u"salesPersonRow_0"_s));
    auto *sheet = shown<QWidget>(u"reportDrillSheet"_s);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->findChild<QLabel *>(u"reportDrillTitle"_s)->text(), u"Beatriz Lima"_s);
    // The count in the subtitle is the same 14 that the saved file gives for this salesperson.
    EXPECT_EQ(sheet->findChild<QLabel *>(u"reportDrillSubtitle"_s)->text(), u"14 jobs"_s);
    // Rows are numbered from zero, so this is the third job.
    QWidget *row = sheet->findChild<QWidget *>(u"reportDrillRow_2"_s);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->findChild<QLabel *>(u"reportDrillRowTitle"_s)->text(), u"PRJ-1043"_s);
    EXPECT_EQ(row->findChild<QLabel *>(u"reportDrillRowSubtitle"_s)->text(),
        u"Família Araújo · Cozinha planejada 3"_s);
    EXPECT_EQ(row->findChild<QLabel *>(u"reportDrillRowAmount"_s)->text(), u"$3,752"_s);
    click(row);
    // The title shows the project's number, PRJ-1043, but the route is built from its id, 43.
    ASSERT_TRUE(waitUntil([&] {
        return location() == locationOf(routeids::projectDetail, { { u"id", u"43"_s } });
    })) << location().toStdString();
    // The sheet is looked up again by name, because the pointer held above may dangle once the
    // sheet has closed.
    EXPECT_TRUE(waitUntil(
        [&] { return window->findChildren<QWidget *>(u"reportDrillSheet"_s).isEmpty(); }));
}

// The tabs show whole amounts, the saved file keeps the currency's own cents: the user's
// reais to the centavo, in the settings' pt-BR.
TEST_F(ReportsTest, TheSavedCsvWritesAmountsWithTheCurrencysCents)
{
    scriptReports(reportstest::shopReports());
    signInScriptedWith(
        reportstest::kReportsAndPrices, Json { { "currency", "BRL" }, { "locale", "pt-BR" } });
    ASSERT_NE(openReports(), nullptr);
    ASSERT_NE(shown<QWidget>(u"overviewTab"_s), nullptr);
    // The export must wait until the settings' currency is in force, or the file could be written
    // in another one.
    ASSERT_TRUE(waitUntil([&] { return reportMoney(container).currencyCode == u"BRL"; }));

    ASSERT_TRUE(exports.isValid());
    const Json rows = reporttest::pythonCsvRows(saveExport(u"csv"_s));
    ASSERT_TRUE(rows.is_array()) << rows.dump();
    // Rows are matched on width as well as on the first cell, so a name that occurs in tables of
    // different shapes finds the right one. The width is tested first, which keeps an empty row
    // from being indexed. If nothing matches, the null value returned makes the comparison fail.
    const auto rowOf = [&](const std::string &first, std::size_t width) {
        for (const Json &row : rows)
            if (row.size() == width && row[0] == first)
                return row;
        return Json();
    };
    // The last cell is the average per job: 131,328.75 / 14 = 9,380.625, written as 9.380,63. A
    // no-break space stands between the symbol and the number, so an ordinary space would not
    // compare equal.
    EXPECT_EQ(rowOf("Beatriz Lima", 4),
        Json({ "Beatriz Lima", "14", "R$\u00a0131.328,75", "R$\u00a09.380,63" }));
    EXPECT_EQ(rowOf("Total revenue", 2), Json({ "Total revenue", "R$\u00a0175.105,00" }));
    EXPECT_EQ(rowOf("Balance Due", 2), Json({ "Balance Due", "R$\u00a038.210,40" }));
}

// The server names the activity types in the company's Portuguese; an English user's file names
// a built-in type in English, as the tab does.
TEST_F(ReportsTest, TheSavedCsvNamesActivityTypesInTheUsersLanguage)
{
    Json reports = reportstest::shopReports();
    // Only the list of types is replaced; the rest of the report set stays as scripted elsewhere.
    reports["pending_activities"]["by_type"]
        = Json::array({ { { "type", "install" }, { "label", "Instalação" }, { "count", 3 } } });
    scriptReports(reports);
    signInScriptedWith(reportstest::kReportsAndPrices);
    ASSERT_NE(openReports(), nullptr);
    ASSERT_NE(shown<QWidget>(u"overviewTab"_s), nullptr);

    ASSERT_TRUE(exports.isValid());
    const QByteArray csv = saveExport(u"csv"_s);
    const Json rows = reporttest::pythonCsvRows(csv);
    ASSERT_TRUE(rows.is_array()) << rows.dump();
    // The whole row must match, so the translated name has to stand beside its own count.
    EXPECT_NE(std::find(rows.begin(), rows.end(), Json({ "Installation", "3" })), rows.end())
        << rows.dump();
    // The raw bytes are searched for the UTF-8 form of the server's label, so it may not turn up
    // anywhere in the file, not just in the row above.
    EXPECT_FALSE(csv.contains("Instala\xc3\xa7\xc3\xa3o")) << csv.toStdString();
}

// A file that cannot be saved (the place chosen is a folder) is said as an export error with
// what failed, and the screen stays as it was.
TEST_F(ReportsTest, AFileThatCannotBeSavedIsSaidAsAnExportError)
{
    scriptReports(reportstest::shopReports());
    signInScriptedWith(reportstest::kReportsAndPrices);
    ASSERT_NE(openReports(), nullptr);
    ASSERT_NE(shown<QWidget>(u"overviewTab"_s), nullptr);
    ASSERT_TRUE(exports.isValid());
    // The folder itself is handed over as the file's path, which makes opening it for writing
    // fail.
    chooseExport(u"csv"_s, exports.path());
    ASSERT_TRUE(waitUntil([&] { return notice().startsWith(u"Export error: "); }))
        << notice().toStdString();
    // The notice must be longer than its prefix, so an error without a reason would not pass.
    EXPECT_GT(notice().size(), QStringLiteral("Export error: ").size());
    EXPECT_NE(shown<QWidget>(u"overviewTab"_s), nullptr);
}

TEST_F(ReportsTest, HiddenAmountsReadStarsWhileCountsAndTheChartsAxisStay)
{
    scriptReports(reportstest::shopReports());
    signInScriptedWith(reportstest::kReportsAndPrices);
    ReportsScreen *screen = openReports();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(shown<QWidget>(u"overviewTab"_s), nullptr);
    // The amount is checked in clear first, so the stars below can only come from the toggle.
    // 175,105 is shortened to $175K.
    EXPECT_EQ(kpiValue(shown<QWidget>(u"overviewRevenue"_s)), u"$175K"_s);

    container.notifier(financialVisibilityProvider)->toggle();
    ASSERT_TRUE(
        waitUntil([&] { return kpiValue(shown<QWidget>(u"overviewRevenue"_s)) == u"***"; }));
    EXPECT_EQ(kpiValue(shown<QWidget>(u"overviewBalanceDue"_s)), u"***"_s);
    EXPECT_EQ(kpiValue(shown<QWidget>(u"overviewOrders"_s)), u"17"_s);
    EXPECT_EQ(kpiValue(shown<QWidget>(u"overviewPending"_s)), u"9"_s);
    // The axis is read from the chart itself, since its amounts are not among the labels that turn
    // to stars.
    const QStringList axis = shown<RevenueChart>(u"revenueChart"_s)->amountLabels();
    ASSERT_FALSE(axis.isEmpty());
    EXPECT_EQ(axis.first(), u"$0"_s);
    EXPECT_FALSE(axis.contains(u"***"_s));
    for (const QString &amount :
        labelTexts(shown<QWidget>(u"reportPaymentStatus"_s), u"paymentStatusAmount"_s))
        EXPECT_EQ(amount, u"***"_s);

    // The sales tab is opened after the toggle, so it must start out hidden rather than react to a
    // change.
    clickTab(u"reportsTabs"_s, 1);
    ASSERT_NE(shown<QWidget>(u"salesTab"_s), nullptr);
    EXPECT_EQ(kpiValue(shown<QWidget>(u"salesTotalRevenue"_s)), u"***"_s);
    EXPECT_EQ(kpiValue(shown<QWidget>(u"salesTotalJobs"_s)), u"17"_s);
    EXPECT_EQ(labelTexts(shown<QWidget>(u"salesPeopleCard"_s), u"salesPersonRevenue"_s),
        (QStringList { u"***"_s, u"***"_s }));
    // Shares stay readable because they give no amount away: 131,328.75 of 175,105 is 75%.
    EXPECT_EQ(labelTexts(shown<QWidget>(u"salesPeopleCard"_s), u"salesPersonShare"_s),
        (QStringList { u"75%"_s, u"25%"_s }));
    click(shown<QWidget>(u"salesStage_installation"_s));
    auto *sheet = shown<QWidget>(u"reportDrillSheet"_s);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->findChild<QLabel *>(u"reportDrillTitle"_s)->text(), u"Installation"_s);
    // One entry for each of the stage's three jobs: the rows are still listed, only their amounts
    // are hidden.
    EXPECT_EQ(labelTexts(sheet, u"reportDrillRowAmount"_s),
        (QStringList { u"***"_s, u"***"_s, u"***"_s }));
    // Opening the sheet leaves the sales tab selected beneath it.
    EXPECT_EQ(screen->tabIndex(), 1);
}

TEST_F(ReportsTest, TheSalesTabShowsItsStagesInOrderAndItsRates)
{
    scriptReports(reportstest::shopReports());
    signInScriptedWith(reportstest::kReportsAndPrices);
    ASSERT_NE(openReports(QSize(1280, 900)), nullptr);
    clickTab(u"reportsTabs"_s, 1);
    auto *grid = shown<StageGrid>(u"salesStageGrid"_s);
    ASSERT_NE(grid, nullptr);
    QStringList order;
    QList<StageCard *> cards = grid->findChildren<StageCard *>();
    // The cards are found in object-tree order, which need not be the order on screen. Sorting by
    // y and then x gives the reading order, row by row. Both are relative to the parent, so the
    // cards must share one.
    std::sort(cards.begin(), cards.end(), [](StageCard *a, StageCard *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    // Cutting the prefix from the object name leaves the stage's key, so the order is checked
    // without depending on translated titles.
    for (StageCard *card : cards)
        order.append(card->objectName().mid(QStringLiteral("salesStage_").size()));
    EXPECT_EQ(order,
        (QStringList { u"on_hold"_s, u"lead"_s, u"installation"_s, u"invoice"_s, u"completed"_s }));
    EXPECT_TRUE(window->findChild<StageCard *>(u"salesStage_installation"_s)->isTappable());
    EXPECT_FALSE(window->findChild<StageCard *>(u"salesStage_lead"_s)->isTappable());
    EXPECT_EQ(labelTexts(shown<QWidget>(u"salesConversionCard"_s), u"salesConversionRate"_s),
        (QStringList { u"50.0%"_s, u"20.0%"_s }));
    // The total is a figure of its own: it is neither the product of the two rates above, 10.0%,
    // nor their mean, 35.0%.
    EXPECT_EQ(labelTexts(shown<QWidget>(u"salesConversionCard"_s), u"salesConversionTotalRate"_s),
        (QStringList { u"40.0%"_s }));
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The missing field is the permission that the access request has to carry.
struct WallCase {
    const char *name;
    Json permissions;
    const char *missing;
};

class ReportsWall : public ReportsTest, public testing::WithParamInterface<WallCase> { };

TEST_P(ReportsWall, NamesTheMissingRightAndNothingIsAsked)
{
    const WallCase &c = GetParam();
    // The reply is scripted before sign-in, so the request made from the wall finds an answer.
    server.script("POST", u"/api/v1/access-requests"_s,
        testsupport::ScriptedReply::json(201, authtest::envelope(Json::object())));
    signInScriptedWith(c.permissions);
    ASSERT_NE(openReports(), nullptr);
    auto *wall = shown<QWidget>(u"reportsAccessWall"_s);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(shown<QLabel>(u"reportsTitle"_s)->text(), u"Reports"_s);
    // The button is found by its text. If it were absent, no request would be sent and the wait
    // below would fail.
    for (ui::Button *button : wall->findChildren<ui::Button *>())
        if (button->text() == u"Request Access")
            click(button);
    ASSERT_TRUE(waitUntil([&] {
        return std::any_of(server.requests().begin(), server.requests().end(),
            [](const auto &r) { return r.path.endsWith(u"/access-requests"); });
    }));
    // The log is read after the access request has arrived, so it covers everything sent from
    // sign-in onwards, including any report read made while the screen opened.
    for (const auto &request : server.requests()) {
        EXPECT_FALSE(request.path.contains(u"/analytics"_s)) << request.path.toStdString();
        // An absent permission reads as an empty string, which fails the comparison instead of
        // throwing.
        if (request.path.endsWith(u"/access-requests"))
            EXPECT_EQ(request.json().value("permission", ""), c.missing);
    }
}

// These are the refused cases of the access table that have a company, here checked through the
// screen. With both rights missing, only reports.view is requested.
INSTANTIATE_TEST_SUITE_P(Rights, ReportsWall,
    testing::Values(WallCase { "viewOnly", { { "reports.view", true } }, "company.analytics" },
        WallCase { "analyticsOnly", { { "company.analytics", true } }, "reports.view" },
        WallCase { "neither", Json::object(), "reports.view" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace reportsscreentest
