/*
 * Measures how long the reports page takes to show a large report set and to change between two of
 * its tabs. A reply is composed once as JSON text; each overview run parses it into a report set,
 * builds a fresh window with the overview tab and renders it into an image. The tab figure instead
 * parses once, prepares both tabs before starting its clock and times a switch there and back.
 * Both parts share a state container holding an owner's company, which has to be filled before a
 * tab is built. Results go to the bench report with a budget in milliseconds.
 */
#include "reports_bench_figures.h"

#include "data/models/identity/auth_response.h"
#include "data/models/reports/analytics_reports.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/features/reports/reports_page/overview/overview_tab.h"
#include "presentation/features/reports/reports_page/sales/sales_tab.h"

#include "bench_timing.h"
#include "http/json_reader.h"
#include "l10n/localization_scope.h"
#include "state/container.h"

#include <QElapsedTimer>
#include <QImage>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <string>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kInvoices = 5000;
constexpr int kProjects = 2000;
constexpr int kSalespeople = 12;
constexpr int kCustomers = 800;
// Has to match the number of entries in kMonthLabels, which is indexed up to this count.
constexpr int kMonths = 14;
constexpr double kOverviewBudget = 100;
constexpr double kSwitchBudget = 50;

// replyBytes picks from these with project % 10, so the list and that divisor have to change
// together.
const char *const kStages[] = { "lead", "design", "quoted", "approved", "production",
    "installation", "invoice", "completed", "cancelled", "lost" };
// Fourteen months from November 2025 to December 2026, the period in the reply, so Nov and Dec
// occur twice and a label does not identify a month.
const char *const kMonthLabels[] = { "Nov", "Dec", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
    "Aug", "Sep", "Oct", "Nov", "Dec" };

// Depends on the project's number alone, so a project reads the same in its salesperson's list and
// in its stage's. Project 100 has id 101, code PRJ-10100 and value 4200.35 + 3 * 113.5 = 4540.85.
Json jobLine(int project)
{
    return { { "id", std::to_string(project + 1) },
        { "code", "PRJ-" + std::to_string(10000 + project) },
        { "name", "Cozinha planejada " + std::to_string(project) },
        { "client_name", "Cliente São João " + std::to_string(project % kCustomers) },
        { "value", 4200.35 + project % 97 * 113.5 } };
}

// The report set the backend answers for 14 months of 2,000 projects and 5,000 invoices.
std::string replyBytes()
{
    Json people = Json::array();
    Json conversion = Json::array();
    for (int person = 0; person < kSalespeople; ++person) {
        Json jobs = Json::array();
        double revenue = 0;
        // Projects are dealt out in turn. As 2,000 is 12 * 166 + 8, the first eight people get 167
        // jobs and the other four get 166.
        for (int project = person; project < kProjects; project += kSalespeople) {
            jobs.push_back(jobLine(project));
            // Summed from the lines themselves, so the person's revenue agrees with the jobs
            // listed below it.
            revenue += jobs.back()["value"].get<double>();
        }
        // Taken before the jobs are moved into the person's record, since the conversion record
        // still needs the count after that.
        const auto count = jobs.size();
        people.push_back({ { "name", "Vendedora " + std::to_string(person) }, { "jobs", count },
            { "revenue", revenue }, { "avg_ticket", revenue / double(count) },
            { "jobs_detail", std::move(jobs) } });
        conversion.push_back({ { "name", "Vendedora " + std::to_string(person) },
            { "projects_opened", count }, { "quotes_created", count + 20 },
            { "quotes_created_value", revenue * 1.4 }, { "quotes_approved", count / 2 },
            { "quotes_approved_value", revenue / 2 }, { "conversion_rate", 50.0 } });
    }
    Json counts = Json::object();
    Json stageJobs = Json::object();
    for (int project = 0; project < kProjects; ++project) {
        const std::string stage = kStages[project % 10];
        // value() answers 0 for a stage not met yet, so the first project of a stage starts its
        // count. Each of the ten stages ends at 200.
        counts[stage] = counts.value(stage, 0) + 1;
        // Indexing a missing stage adds a null, which push_back turns into an array, so no stage
        // needs preparing.
        stageJobs[stage].push_back(jobLine(project));
    }
    Json customers = Json::array();
    for (int customer = 0; customer < kCustomers; ++customer) {
        Json invoices = Json::array();
        // Customers 0 to 199 get seven invoices and the rest six, 5,000 together. The payment
        // month is 1 + invoice % 9, from 1 to 9, so the fixed leading zero always gives a
        // two-digit month.
        for (int invoice = customer; invoice < kInvoices; invoice += kCustomers)
            invoices.push_back({ { "id", std::to_string(invoice + 1) },
                { "invoice_number", "INV-" + std::to_string(20000 + invoice) },
                { "total", 1830.4 + invoice % 53 * 17.25 },
                { "paid_at", "2026-0" + std::to_string(1 + invoice % 9) + "-15T14:00:00Z" } });
        // Entries in braces are evaluated from left to right, so invoice_count has to stand before
        // the entry that moves the invoices away.
        customers.push_back({ { "client_id", std::to_string(customer + 1) },
            { "name", "Cliente São João " + std::to_string(customer) },
            { "invoice_count", invoices.size() }, { "total_paid", 12000.5 },
            { "invoices", std::move(invoices) } });
    }
    Json months = Json::array();
    for (int month = 0; month < kMonths; ++month)
        months.push_back(
            { { "label", kMonthLabels[month] }, { "amount", 180000.25 + month * 9100.5 } });
    // The paid, partial and unpaid amounts add up to the total revenue: 2,100,000 + 354,003.5 +
    // 300,000 = 2,754,003.5. They are fixed figures and do not follow from the invoices.
    const Json data { { "period", { { "start", "2025-11-01" }, { "end", "2026-12-31" } } },
        { "jobs_by_salesperson", std::move(people) },
        { "quotes_by_salesperson", std::move(conversion) }, { "jobs_by_stage", std::move(counts) },
        { "jobs_by_stage_jobs", std::move(stageJobs) },
        { "pending_activities", { { "total_pending", 312 }, { "overdue", 41 } } },
        { "revenue",
            { { "orders_count", kInvoices }, { "total_revenue", 2754003.5 }, { "paid", 2100000.0 },
                { "partial", 354003.5 }, { "unpaid", 300000.0 }, { "balance_due", 412000.75 },
                { "by_month", std::move(months) } } },
        { "paid_by_customer", std::move(customers) } };
    return Json { { "success", true }, { "data", data } }.dump();
}

// Takes the reply's text down to its data member, the part the report set is read from. The bytes
// have to be valid JSON, because the parsed body is used without a test; a missing data member
// throws.
AnalyticsReports readReply(const std::string &bytes)
{
    const std::optional<Json> body = http::readJson(bytes);
    return AnalyticsReports::fromJson(body->at("data"));
}

// A window of 1280 x 800 in English with the tabs' stack filling it.
struct TabsWindow {
    // Members are initialized in the order they are declared, so the window exists before the
    // scope that takes its address. On the way out the scope goes first, then the window, which
    // deletes the stack and its tabs.
    TabsWindow()
        : scope(&window, QLocale(QLocale::English))
        , frame(QSize(1280, 800), QImage::Format_ARGB32_Premultiplied)
    {
        window.resize(frame.size());
        stack = new QStackedWidget(&window);
        (new QVBoxLayout(&window))->addWidget(stack);
        window.show();
    }

    // Draws before returning, so a clock read after it includes the painting.
    void paint() { window.render(&frame); }

    QWidget window;
    LocalizationScope scope;
    QImage frame;
    QStackedWidget *stack;
};

} // namespace

void reportOverviewFigures()
{
    // Declared first, so it outlives the windows whose tabs are given a reference to it.
    state::Container container;
    // An owner, who sees the amounts.
    container.overrideWithValue(signedInCompanyProvider,
        std::optional(AuthCompany::fromJson(
            Json { { "id", "1" }, { "name", "Marcenaria Açores" }, { "user_role", "owner" } })));
    const std::string bytes = replyBytes();
    const ReportFilters month;

    bench::report("Reports overview with its chart, from the reply to painted",
        bench::timed(kRuns,
            [&](int) {
                // Window, parse and tab are all made inside the run, so no run profits from a
                // layout or parse done by an earlier one.
                TabsWindow shown;
                const AnalyticsReports reports = readReply(bytes);
                shown.stack->addWidget(new OverviewTab(container, reports, month));
                shown.paint();
            }),
        kOverviewBudget);

    const AnalyticsReports reports = readReply(bytes);
    std::vector<double> switches;
    for (int run = 0; run < kRuns; ++run) {
        // Each run has a new window, whose sales tab has not been painted before, so the first
        // switch includes that tab's first showing.
        TabsWindow shown;
        shown.stack->addWidget(new OverviewTab(container, reports, month));
        shown.stack->addWidget(new SalesTab(container, reports));
        // Paints the overview before the clock starts, so its first painting is not charged to the
        // switches.
        shown.paint();
        QElapsedTimer clock;
        clock.start();
        shown.stack->setCurrentIndex(1);
        shown.paint();
        shown.stack->setCurrentIndex(0);
        shown.paint();
        // Two switches are timed together, so dividing by 2e6 both halves the time and turns
        // nanoseconds into milliseconds: 60,000,000 ns become 30 ms a switch.
        switches.push_back(double(clock.nsecsElapsed()) / 2e6);
    }
    // The median and the 95th percentile are put together by hand here, because the clock covers
    // only part of each run.
    bench::report("Reports tab switch, painted",
        { bench::percentile(switches, 0.5), bench::percentile(switches, 0.95) }, kSwitchBudget);
}
