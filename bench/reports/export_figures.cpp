// The CSV and the PDF of a report set of 5,000 paid invoices over 2,000 projects, each against
// its budget.
#include "reports_bench_figures.h"

#include "data/models/quotes/quote_pdf_settings.h"
#include "data/models/reports/analytics_reports.h"
#include "l10n/app_localizations.h"
#include "presentation/features/reports/reports_page/export/report_csv_export.h"
#include "presentation/features/reports/reports_page/export/report_pdf_export.h"

#include "bench_timing.h"

#include <QTimeZone>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

using namespace Qt::StringLiterals;

namespace exportfigures {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kInvoices = 5000;
constexpr int kProjects = 2000;
constexpr int kCustomers = 1500;
constexpr int kSalespeople = 40;
// Both budgets are in milliseconds.
constexpr double kCsvBudget = 50;
constexpr double kPdfBudget = 1000;

// The month of a large shop: its projects spread over salespeople and stages, its invoices over
// customers, with accents and commas in the names.
AnalyticsReports largeReportSet()
{
    Json salespeople = Json::array();
    Json conversion = Json::array();
    for (int at = 0; at < kSalespeople; ++at) {
        // The comma makes the CSV quote the field, and the accented letters take more than one
        // byte in UTF-8, so neither export gets by with plain names.
        const std::string name = "Vendedor Conceição, " + std::to_string(at);
        // 2,000 / 40 gives 50 jobs each. The division drops a remainder, so the number of projects
        // should stay a multiple of the number of salespeople.
        const int jobs = kProjects / kSalespeople;
        Json detail = Json::array();
        // The id is unique across the set, as person 2 and job 3 make 2 * 50 + 3 = 103, while the
        // code P-3 comes back for each salesperson.
        for (int job = 0; job < jobs; ++job)
            detail.push_back({ { "id", at * jobs + job }, { "code", "P-" + std::to_string(job) },
                { "name", "Cozinha " + std::to_string(job) }, { "value", 4200.35 + job } });
        salespeople.push_back({ { "name", name }, { "jobs", jobs }, { "revenue", 210345.55 + at },
            { "avg_ticket", 4206.91 }, { "jobs_detail", detail } });
        conversion.push_back(
            { { "name", name }, { "projects_opened", jobs }, { "quotes_created", jobs - 5 },
                { "quotes_created_value", 301200.5 }, { "quotes_approved", jobs / 2 },
                { "quotes_approved_value", 150600.25 }, { "conversion_rate", 50.0 } });
    }
    Json customers = Json::array();
    for (int at = 0; at < kCustomers; ++at) {
        Json invoices = Json::array();
        // Stepping by the number of customers deals the invoices out in turn: customer 0 gets 0,
        // 1500, 3000 and 4500, customer 500 gets 500, 2000 and 3500. The first 500 customers thus
        // have four and the other 1,000 have three, 5,000 in all.
        for (int invoice = at; invoice < kInvoices; invoice += kCustomers)
            invoices.push_back(
                { { "id", invoice }, { "invoice_number", "INV-" + std::to_string(invoice) },
                    { "total", 1840.4 }, { "paid_at", "2027-03-14T15:00:00Z" } });
        // Count and sum follow from the invoices just dealt out; four of them make 4 * 1840.4 =
        // 7361.6.
        customers.push_back(
            { { "client_id", at }, { "name", "Marcenaria São João, " + std::to_string(at) },
                { "invoice_count", invoices.size() },
                { "total_paid", 1840.4 * double(invoices.size()) },
                { "last_paid_at", "2027-03-14T15:00:00Z" }, { "invoices", invoices } });
    }
    // The revenue is written out to match the invoices: 5,000 * 1840.4 = 9,202,000, split by
    // status into 9,000,000 and 202,000 over 4,800 and 200 orders. Changing kInvoices or the
    // invoice amount means changing these figures too.
    const Json month {
        { "period", { { "start", "2027-03-01T00:00:00Z" }, { "end", "2027-03-31T23:59:59Z" } } },
        { "jobs_by_salesperson", salespeople },
        { "quotes_by_salesperson", conversion },
        { "pending_activities",
            { { "total_pending", 320 }, { "overdue", 41 },
                { "by_type",
                    { { { "type", "install" }, { "label", "Instalação" }, { "count", 200 } },
                        { { "type", "repair" }, { "label", "Reparo" }, { "count", 120 } } } } } },
        { "revenue",
            { { "orders_count", kInvoices }, { "total_revenue", 9202000.0 },
                { "balance_due", 120300.55 },
                { "by_status",
                    { { { "label", "Paid" }, { "amount", 9000000 }, { "count", 4800 } },
                        { { "label", "Partial" }, { "amount", 202000 }, { "count", 200 } } } } } },
        { "paid_by_customer", customers },
    };
    return AnalyticsReports::fromJson(month);
}

} // namespace
} // namespace exportfigures

// Builds the report set once and reuses it in both measurements, so the runs time the exports and
// not the making or parsing of the data.
void reportExportFigures()
{
    using namespace exportfigures;
    const AnalyticsReports reports = largeReportSet();
    const AppLocalizations l10n(u"pt"_s, u"BR"_s);
    const ReportMoney money { .currencyCode = u"BRL"_s, .localeTag = u"pt-BR"_s, .decimals = 2 };
    // The sample's moments are in UTC while the exports are given this zone; 15:00 UTC on a
    // payment is 12:00 in São Paulo.
    const QTimeZone zone("America/Sao_Paulo");
    // Collects the sizes of all the exports, which gives their results a use and shows at the end
    // whether anything came out at all.
    qsizetype written = 0;
    bench::report("Report CSV of 5,000 invoices",
        bench::timed(kRuns, [&](int) { written += reportCsv(reports, l10n, money, zone).size(); }),
        kCsvBudget);
    // Default settings, made outside the clock.
    const QuotePdfSettings look;
    bench::report("Report PDF of 5,000 invoices",
        bench::timed(
            kRuns, [&](int) { written += reportPdf(reports, l10n, money, look, zone).size(); }),
        kPdfBudget);
    if (written == 0)
        std::printf("nothing was written\n");
}
