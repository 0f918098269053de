/*
 * Makes up a year's profit and loss as nested JSON and measures how long its view takes to build
 * and paint. The report is a tree: Income and Expenses, twelve months under each, and data rows
 * under each month, with totals added up on the way out. It is built once before the runs, which
 * then only read it. Each run replaces the view of the run before, inside one window that outlives
 * them all.
 */
#include "browse_bench_figures.h"

#include "core/utils/numbers/currency_formatter.h"
#include "l10n/app_localizations.h"
#include "presentation/features/integrations/quickbooks/financial_dashboard/report_data_view.h"

#include "bench_timing.h"
#include "list_bench.h"

#include <QElapsedTimer>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kReportPaintRuns = 20;
constexpr int kMonths = 12;
// Rows per month: customers under Income, accounts under Expenses; 3,000 data rows in all, with
// the headings and totals of the months and of both sections besides.
constexpr int kCustomersPerMonth = 125;
// With the customers this makes (125 + 125) x 12 = 3,000 data rows; the label of the printed
// figure states that number, so it has to change along with these constants.
constexpr int kAccountsPerMonth = 125;

const char *const kMonthNames[] = { "January", "February", "March", "April", "May", "June", "July",
    "August", "September", "October", "November", "December" };

// Returns one section of the report. Each month's sum goes into its own summary and then into the
// section's, so the totals shown agree with the rows below them.
Json monthsOf(const char *group, int rowsPerMonth, const char *prefix, double base)
{
    Json months = Json::array();
    double total = 0;
    for (int month = 0; month < kMonths; ++month) {
        Json rows = Json::array();
        double monthTotal = 0;
        for (int i = 0; i < rowsPerMonth; ++i) {
            // Varies by row and by month so that the amounts differ: the third Income row of
            // February is 1342.5 + 2 x 17.35 + 3.1 = 1380.3.
            const double value = base + i * 17.35 + month * 3.1;
            rows.push_back(Json { { "type", "Data" },
                { "name", std::string(prefix) + " " + std::to_string(i + 1) },
                { "value", value } });
            monthTotal += value;
        }
        months.push_back(
            Json { { "type", "Section" }, { "group", std::string(kMonthNames[month]) + " 2027" },
                { "rows", rows }, { "summary", Json { { "value", monthTotal } } } });
        total += monthTotal;
    }
    return Json { { "type", "Section" }, { "group", group }, { "rows", months },
        { "summary", Json { { "value", total } } } };
}

// A year's profit and loss by month, as the backend answers it.
Json yearlyProfitAndLoss()
{
    Json rows = Json::array({ monthsOf("Income", kCustomersPerMonth, "Harbor View Condos", 1342.5),
        monthsOf("Expenses", kAccountsPerMonth, "Cabinet Materials", 284.66) });
    rows.push_back(Json { { "type", "Data" }, { "name", "Net Income" }, { "value", -4721.68 } });
    return Json { { "report_name", "Profit and Loss" }, { "start_period", "2027-01-01" },
        { "end_period", "2027-12-31" },
        { "summary",
            Json { { "total_income", 2812345.6 }, { "total_expenses", 912345.12 },
                { "net_income", 1900000.48 } } },
        { "rows", rows } };
}

} // namespace

void reportProfitAndLossFigures()
{
    const AppLocalizations l10n(u"en"_s);
    const CurrencyFormatContext format = CurrencyFormatter::resolve(LocaleCode::parse(u"en-US"_s));
    // Holds its own copy of the format, so copies of the function do not depend on this scope.
    const auto money = [format](double amount) { return format.format(amount); };
    const Json report = yearlyProfitAndLoss();
    bench::ListWindow window;
    std::unique_ptr<QWidget> view;
    bench::report("profit and loss of 3,000 rows painted",
        bench::timed(kReportPaintRuns,
            [&](int) {
                QElapsedTimer clock;
                clock.start();
                // The new view is built before reset deletes the old one, so both fall within the
                // run.
                view.reset(reportDataView(report, l10n, money));
                // The window's widget becomes the parent while the unique_ptr remains the owner.
                // That works because a child widget deleted first takes itself off its parent;
                // deleting the parent first would delete the view twice. The view is declared
                // after the window and reset at the end, which keeps this order.
                view->setParent(&window.widget());
                window.paintedAfter(*view, clock);
            }),
        150);
    view.reset();
}
