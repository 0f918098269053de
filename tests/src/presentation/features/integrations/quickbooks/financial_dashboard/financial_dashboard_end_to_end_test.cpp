#include "presentation/features/integrations/quickbooks/financial_dashboard/quickbooks_financial_dashboard_screen.h"

#include "app/retry_policy.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/time/app_clock.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/widgets/labels/fitted_label.h"
#include "presentation/features/integrations/quickbooks/financial_dashboard/report_lines_list.h"

#include "../../../auth/screens/auth_screen_fixture.h"

#include "../quickbooks_consent.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/navigation/tab_bar.h"
#include "ui/pickers/date_range_picker.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace financialdashboardendtoendtest {

using authtest::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

// 15 March 2027 in the afternoon, for the application and the stand-in alike.
const QDateTime kNow(QDate(2027, 3, 15), QTime(15, 0), Qt::UTC);

// Ana's Oak Kitchens on the backend stand-in on 15 March 2027. Connected, its pretend QuickBooks
// company holds the invoices of the year, counted back from that day; worked out by hand from
// their lines, before tax + the tax (7.25 % of the goods, rounded to the cent):
// - 1041 (15 Mar) 1,342.50 + 97.33, 500.00 paid; 1042 (15 Mar) 430.90 + 15.83, open;
// - 1091 (12 Mar) 101.60 + 7.37, paid at the counter;
// - 1043 (3 Mar) 2,230.00 + 124.70, paid on the 11th;
// - 1090 (23 Feb) 1,234.50 of labour, open; 1044 (22 Feb) 1,602.15 + 116.16, open;
// - 1045 (13 Feb) 3,201.25 + 211.07, 40 % paid; 1046 (4 Feb) 2,823.10 + 183.11, paid;
// - 1047 (26 Jan) 786.80 + 32.39, 500.00 paid; 1048 (17 Jan) 5,158.50 + 352.97, open;
// - 1049 (8 Jan) 2,230.00 + 124.70, paid.
// That is 21,141.30 of income and 1,265.63 of tax; of the 22,406.93 invoiced 12,217.42 is still
// owed. The suppliers' bills since January come to 6,495.08: 1,387.75 paid, 5,107.33 open.
class FinancialDashboardEndToEnd : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        container.overrideWithValue(
            appClockProvider, std::shared_ptr<const AppClock>(std::make_shared<ManualClock>(kNow)));
        ASSERT_TRUE(useBackend());
        ASSERT_TRUE(backend->setClock(kNow));
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    }

    std::shared_ptr<ApiClient> api() { return container.read(apiClientProvider); }

    void connectQuickBooks()
    {
        ASSERT_NO_FATAL_FAILURE(quickbookstest::allowQuickBooksConsent(*api(), backend->baseUrl()));
    }

    // The visible widget `name`, once it shows.
    QWidget *shown(const QString &name) const
    {
        QWidget *widget = nullptr;
        waitUntil([&] {
            widget = nullptr;
            for (QWidget *each : window->findChildren<QWidget *>(name)) {
                if (each->isVisible())
                    widget = each;
            }
            return widget != nullptr;
        });
        return widget;
    }

    // The texts of the labels and figures inside the widget `name`, empty while it is not there.
    QStringList textsIn(const QString &name) const
    {
        QStringList texts;
        if (QWidget *widget = window->findChild<QWidget *>(name)) {
            for (const QLabel *label : widget->findChildren<QLabel *>())
                texts.append(label->text());
            for (const FittedLabel *figure : widget->findChildren<FittedLabel *>())
                texts.append(figure->text());
        }
        return texts;
    }

    bool showsFigure(const QString &card, const QString &text) const
    {
        return textsIn(card).contains(text);
    }

    void clickTab(int index)
    {
        auto *tabs = find<ui::TabBar>("financialDashboardTabs");
        ASSERT_NE(tabs, nullptr);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(index).center());
    }

    // The report lines shown on the tab `area`, as "label = amount".
    QStringList reportLines(const QString &area) const
    {
        QStringList lines;
        auto *holder = window->findChild<QWidget *>(area + u"Area"_s);
        auto *list = holder ? holder->findChild<ReportLinesList *>() : nullptr;
        if (!list || !list->isVisible())
            return lines;
        const auto *model = static_cast<const ReportLinesModel *>(list->model());
        for (int row = 0; row < model->rowCount(); ++row)
            lines.append(model->labelAt(row) + u" = "_s + model->amountAt(row));
        return lines;
    }

    // Clicks the day on the calendar's page of its month.
    static void clickDay(QCalendarWidget *calendar, const QDate &day)
    {
        calendar->setCurrentPage(day.year(), day.month());
        auto *view = calendar->findChild<QTableView *>();
        ASSERT_NE(view, nullptr);
        const QAbstractItemModel *model = view->model();
        bool inMonth = false;
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                const int shownDay = index.data().toInt();
                inMonth = inMonth || shownDay == 1;
                if (inMonth && shownDay == day.day()) {
                    QTest::mouseClick(
                        view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
                    return;
                }
            }
        }
        FAIL() << "no cell for " << day.toString(Qt::ISODate).toStdString();
    }

    // How many times the stand-in was asked for the report `name`.
    qsizetype reportRequests(const QString &name) const
    {
        return backend->log().count(u"/quickbooks/reports/"_s + name);
    }

    void openDashboard(
        const QLocale &locale = QLocale(QLocale::English), QSize size = { 1280, 800 })
    {
        open(locationOf(routeids::quickbooksFinancialDashboard), locale, size);
        ASSERT_NE(shown(u"quickBooksFinancialDashboardScreen"_s), nullptr);
    }
};

TEST_F(FinancialDashboardEndToEnd, APickedRangeShowsTheStandInsSumsForIt)
{
    ASSERT_NO_FATAL_FAILURE(connectQuickBooks());
    // From the QuickBooks page, as the user comes.
    open(routeids::quickbooks.path.toString(), QLocale(QLocale::English), QSize(1280, 800));
    QWidget *tile = shown(u"quickbooksFinancialDashboard"_s);
    ASSERT_NE(tile, nullptr);
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    ASSERT_NE(shown(u"quickBooksFinancialDashboardScreen"_s), nullptr);
    EXPECT_EQ(location(), routeids::quickbooksFinancialDashboard.path.toString());

    // The year so far: the invoices before tax against the five bills of the year. The assets are
    // all that was invoiced less the bills paid; the liabilities the open bills and the tax.
    EXPECT_EQ(find<QLabel>("financialDashboardRangeBand")->text(), u"Jan 1, 2027 — Mar 15, 2027"_s);
    ASSERT_TRUE(waitUntil([this] { return showsFigure(u"kpiRevenue"_s, u"$21,141.30"_s); }))
        << textsIn(u"kpiRevenue"_s).join(u", "_s).toStdString();
    for (const auto &[card, figure] : std::initializer_list<std::pair<QString, QString>> {
             { u"kpiExpenses"_s, u"$6,495.08"_s },
             { u"kpiNetIncome"_s, u"$14,646.22"_s },
             { u"kpiAssets"_s, u"$21,019.18"_s },
             { u"kpiLiabilities"_s, u"$6,372.96"_s },
             { u"kpiEquity"_s, u"$14,646.22"_s },
             { u"agingReceivable"_s, u"$12,217.42"_s },
             // Current: 1041, 1042, 1044, 1045 and 1090; 1047 and 1048 fell due in February.
             { u"agingReceivable"_s, u"$6,386.76"_s },
             { u"agingReceivable"_s, u"$5,830.66"_s },
             { u"agingPayable"_s, u"$5,107.33"_s },
             // The rent, due on 9 January, is 65 days late.
             { u"agingPayable"_s, u"$1,850.00"_s },
         })
        EXPECT_TRUE(showsFigure(card, figure))
            << card.toStdString() << ": " << textsIn(card).join(u", "_s).toStdString();

    // Opening asked for the summary alone; a report comes once, on its first click.
    EXPECT_EQ(reportRequests(u"profit-and-loss"_s), 0) << backend->log().toStdString();
    EXPECT_EQ(reportRequests(u"balance-sheet"_s), 0);
    clickTab(1);
    ASSERT_TRUE(waitUntil([this] { return !reportLines(u"dashboardProfitAndLoss"_s).isEmpty(); }));
    clickTab(0);
    clickTab(1);
    EXPECT_EQ(reportRequests(u"profit-and-loss"_s), 1);
    const QStringList profit = reportLines(u"dashboardProfitAndLoss"_s);
    for (const QString &line :
        { u"Income = "_s, u"March 2027 = "_s, u"Harbor View Condos = $1,342.50"_s,
            u"Maple Street Bakery = $430.90"_s, u"Not Specified = $101.60"_s,
            u"Total Income = $21,141.30"_s, u"Shop Rent = $1,850.00"_s,
            u"Total Expenses = $6,495.08"_s, u"Net Income = $14,646.22"_s })
        EXPECT_TRUE(profit.contains(line))
            << line.toStdString() << " in " << profit.join(u" | "_s).toStdString();
    EXPECT_EQ(
        find<QAbstractButton>("reportFigure_total_income")->text(), u"Total Income: $21,141.30"_s);
    EXPECT_EQ(find<QLabel>("reportName")->text(), u"Profit and Loss"_s);

    // A cancelled picker changes nothing.
    testsupport::whenShown<ui::DateRangePicker>([](ui::DateRangePicker *picker) {
        QTest::mouseClick(picker->findChild<QAbstractButton *>(u"pickerCancel"_s), Qt::LeftButton);
    });
    QTest::mouseClick(find<QAbstractButton>("financialDashboardRange"), Qt::LeftButton);
    EXPECT_EQ(find<QLabel>("financialDashboardRangeBand")->text(), u"Jan 1, 2027 — Mar 15, 2027"_s);
    EXPECT_TRUE(reportLines(u"dashboardProfitAndLoss"_s).contains(u"Total Income = $21,141.30"_s));
    EXPECT_EQ(reportRequests(u"profit-and-loss"_s), 1);

    // The first thirteen days of March, picked on the calendar with the mouse: 1043 and the
    // counter sale, both paid by the 13th, and the door blanks.
    testsupport::whenShown<ui::DateRangePicker>([](ui::DateRangePicker *picker) {
        ASSERT_NO_FATAL_FAILURE(clickDay(picker->calendar(), QDate(2027, 3, 1)));
        ASSERT_NO_FATAL_FAILURE(clickDay(picker->calendar(), QDate(2027, 3, 13)));
        QTest::mouseClick(picker->findChild<QAbstractButton *>(u"pickerConfirm"_s), Qt::LeftButton);
    });
    QTest::mouseClick(find<QAbstractButton>("financialDashboardRange"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] {
        return find<QLabel>("financialDashboardRangeBand")->text()
            == u"Mar 1, 2027 — Mar 13, 2027"_s;
    }));
    // The report of the old range is forgotten: its tab offers to load it again.
    QWidget *load = shown(u"dashboardProfitAndLossLoad"_s);
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(reportLines(u"dashboardProfitAndLoss"_s).isEmpty());
    QTest::mouseClick(load, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] {
        return reportLines(u"dashboardProfitAndLoss"_s)
            .contains(u"Cabinet Materials = $2,915.15"_s);
    })) << reportLines(u"dashboardProfitAndLoss"_s).join(u" | "_s).toStdString();
    EXPECT_FALSE(
        reportLines(u"dashboardProfitAndLoss"_s).contains(u"Harbor View Condos = $1,342.50"_s));

    clickTab(0);
    EXPECT_TRUE(waitUntil([this] {
        return showsFigure(u"kpiExpenses"_s, u"$2,915.15"_s)
            && showsFigure(u"kpiRevenue"_s, u"$2,331.60"_s)
            && showsFigure(u"agingReceivable"_s, u"$0.00"_s);
    })) << textsIn(u"kpiRevenue"_s).join(u", "_s).toStdString();

    // The balance sheet and the cash flow come on their first click, for the picked range.
    clickTab(2);
    EXPECT_TRUE(waitUntil([this] {
        return reportLines(u"dashboardBalanceSheet"_s).contains(u"Accounts Payable = $2,915.15"_s);
    })) << reportLines(u"dashboardBalanceSheet"_s).join(u" | "_s).toStdString();
    clickTab(3);
    EXPECT_TRUE(waitUntil([this] {
        return reportLines(u"dashboardCashFlow"_s)
            .contains(u"Net cash increase for period = $2,463.67"_s);
    })) << reportLines(u"dashboardCashFlow"_s).join(u" | "_s).toStdString();
}

TEST_F(FinancialDashboardEndToEnd, AfterARefreshAClickOnTheReportTabShownReadsItAgain)
{
    ASSERT_NO_FATAL_FAILURE(connectQuickBooks());
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    clickTab(1);
    ASSERT_TRUE(waitUntil([this] { return !reportLines(u"dashboardProfitAndLoss"_s).isEmpty(); }));
    clickTab(1);
    EXPECT_EQ(reportRequests(u"profit-and-loss"_s), 1);

    QTest::mouseClick(find<QAbstractButton>("financialDashboardRefresh"), Qt::LeftButton);
    ASSERT_NE(shown(u"dashboardProfitAndLossLoad"_s), nullptr);
    EXPECT_EQ(reportRequests(u"profit-and-loss"_s), 1);
    clickTab(1);
    EXPECT_TRUE(waitUntil([this] { return !reportLines(u"dashboardProfitAndLoss"_s).isEmpty(); }));
    EXPECT_EQ(reportRequests(u"profit-and-loss"_s), 2);
}

TEST_F(FinancialDashboardEndToEnd, NotConnectedAndUnreachableEachShowWhatHappenedWithARetry)
{
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    QWidget *notConnected = shown(u"quickBooksNotConnectedView"_s);
    ASSERT_NE(notConnected, nullptr);
    EXPECT_TRUE(textsIn(u"kpiRevenue"_s).isEmpty());

    // Connected meanwhile (in the browser), the retry brings the figures.
    ASSERT_NO_FATAL_FAILURE(connectQuickBooks());
    QTest::mouseClick(
        notConnected->findChild<QAbstractButton *>(u"emptyStateSecondaryAction"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return showsFigure(u"kpiRevenue"_s, u"$21,141.30"_s); }));

    ASSERT_TRUE(backend->setAccountingFaults({ u"unreachable"_s }));
    QTest::mouseClick(find<QAbstractButton>("financialDashboardRefresh"), Qt::LeftButton);
    QWidget *failure = shown(u"dashboardOverviewFailure"_s);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(
        failure->findChild<QLabel *>(u"errorStateTitle"_s)->text(), u"Failed to load report"_s);
    EXPECT_TRUE(textsIn(u"kpiRevenue"_s).isEmpty());
    // A report that fails says so on its tab, with its own retry.
    clickTab(2);
    QWidget *reportFailure = shown(u"dashboardBalanceSheetError"_s);
    ASSERT_NE(reportFailure, nullptr);

    ASSERT_TRUE(backend->setAccountingFaults({}));
    QTest::mouseClick(
        reportFailure->findChild<QAbstractButton *>(u"errorStateRetry"_s), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([this] {
        return reportLines(u"dashboardBalanceSheet"_s).contains(u"Checking = $8,801.76"_s);
    })) << reportLines(u"dashboardBalanceSheet"_s).join(u" | "_s).toStdString();
    clickTab(0);
    QTest::mouseClick(
        shown(u"dashboardOverviewFailure"_s)->findChild<QAbstractButton *>(u"errorStateRetry"_s),
        Qt::LeftButton);
    EXPECT_TRUE(waitUntil([this] { return showsFigure(u"kpiRevenue"_s, u"$21,141.30"_s); }));
}

// Under the application's own retry policy the state tries an unreachable QuickBooks again for
// 25 s and more; the page tells of the first failure at once, with its retry, rather than keep
// its loader through those tries.
TEST_F(FinancialDashboardEndToEnd, AnUnreachableQuickBooksIsToldAtOnceWhileTheTriesGoOn)
{
    container.setRetryPolicy(retryOnlyTransientFailures);
    ASSERT_NO_FATAL_FAILURE(connectQuickBooks());
    ASSERT_TRUE(backend->setAccountingFaults({ u"unreachable"_s }));
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    QWidget *failure = shown(u"dashboardOverviewFailure"_s);
    ASSERT_NE(failure, nullptr);
    EXPECT_TRUE(failure->findChild<QLabel *>(u"errorStateMessage"_s)
                    ->text()
                    .contains(u"could not be reached"_s));
    auto *loading = window->findChild<QWidget *>(u"dashboardOverviewLoading"_s);
    EXPECT_TRUE(!loading || !loading->isVisible());
    // So does a report on its tab.
    clickTab(1);
    EXPECT_NE(shown(u"dashboardProfitAndLossError"_s), nullptr);
}

TEST_F(FinancialDashboardEndToEnd, AFailedSummaryIsHeadedInTheUsersLanguage)
{
    ASSERT_NO_FATAL_FAILURE(connectQuickBooks());
    ASSERT_TRUE(backend->setAccountingFaults({ u"unreachable"_s }));
    for (const auto &[locale, title] : std::initializer_list<std::pair<QLocale, QString>> {
             { QLocale(QLocale::English), u"Failed to load report"_s },
             { QLocale(u"pt_BR"_s), u"Falha ao carregar o relatório"_s },
             { QLocale(QLocale::Spanish, QLocale::Spain), u"Error al cargar el informe"_s } }) {
        SCOPED_TRACE(locale.name().toStdString());
        ASSERT_NO_FATAL_FAILURE(openDashboard(locale));
        QWidget *failure = shown(u"dashboardOverviewFailure"_s);
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->findChild<QLabel *>(u"errorStateTitle"_s)->text(), title);
    }
}

TEST_F(FinancialDashboardEndToEnd, WithAmountsHiddenEveryFigureReadsStarsAndTheLabelsStay)
{
    ASSERT_NO_FATAL_FAILURE(connectQuickBooks());
    container.notifier(financialVisibilityProvider)->toggle();
    ASSERT_FALSE(container.read(financialVisibilityProvider));
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    ASSERT_TRUE(waitUntil([this] { return showsFigure(u"kpiRevenue"_s, u"***"_s); }));
    EXPECT_TRUE(showsFigure(u"kpiRevenue"_s, u"Revenue"_s));
    for (const QString &card : { u"kpiExpenses"_s, u"kpiNetIncome"_s, u"kpiAssets"_s,
             u"kpiLiabilities"_s, u"kpiEquity"_s, u"agingReceivable"_s, u"agingPayable"_s }) {
        for (const QString &text : textsIn(card))
            EXPECT_FALSE(text.contains(u'$')) << card.toStdString() << ": " << text.toStdString();
    }
    clickTab(1);
    ASSERT_TRUE(waitUntil([this] { return !reportLines(u"dashboardProfitAndLoss"_s).isEmpty(); }));
    for (const QString &line : reportLines(u"dashboardProfitAndLoss"_s))
        EXPECT_TRUE(line.endsWith(u" = ***"_s) || line.endsWith(u" = "_s)) << line.toStdString();
    EXPECT_TRUE(reportLines(u"dashboardProfitAndLoss"_s).contains(u"Total Income = ***"_s));
    EXPECT_EQ(find<QAbstractButton>("reportFigure_net_income")->text(), u"Net Income: ***"_s);

    // Shown again, the figures come back without another request.
    container.notifier(financialVisibilityProvider)->toggle();
    EXPECT_TRUE(waitUntil([this] {
        return reportLines(u"dashboardProfitAndLoss"_s).contains(u"Total Income = $21,141.30"_s);
    }));
}

TEST_F(FinancialDashboardEndToEnd, PicturesOfTheFourTabs)
{
    ASSERT_NO_FATAL_FAILURE(connectQuickBooks());
    const QStringList areas { u"dashboardOverview"_s, u"dashboardProfitAndLoss"_s,
        u"dashboardBalanceSheet"_s, u"dashboardCashFlow"_s };
    const QStringList names { u"overview"_s, u"profit-and-loss"_s, u"balance-sheet"_s,
        u"cash-flow"_s };
    for (const QLocale &locale : { QLocale(QLocale::English), QLocale(u"pt_BR"_s),
             QLocale(QLocale::Spanish, QLocale::Spain) }) {
        for (const QSize size : { QSize(1280, 720), QSize(500, 900) }) {
            SCOPED_TRACE(locale.name().toStdString() + " " + std::to_string(size.width()));
            ASSERT_NO_FATAL_FAILURE(openDashboard(locale, size));
            ASSERT_TRUE(waitUntil([this] { return !textsIn(u"kpiRevenue"_s).isEmpty(); }));
            for (int tab = 0; tab < 4; ++tab) {
                clickTab(tab);
                if (tab > 0)
                    ASSERT_TRUE(waitUntil([&] { return !reportLines(areas[tab]).isEmpty(); }));
                render(u"qb-dashboard-"_s + names[tab] + u'-' + locale.name() + u'-'
                    + QString::number(size.width()));
            }
        }
    }
}

} // namespace financialdashboardendtoendtest
