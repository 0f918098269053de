// Prints, for a list of 5,000 invoices: the time from the backend's reply (its bytes) to the
// painted table (and the part of it spent reading the reply), the time the list's filter and sort
// take on each keystroke of a search, and the time of each frame while the table scrolls to its
// end in steps of 120 px.

#include "core/utils/time/app_clock.h"
#include "data/models/billing/invoice.h"
#include "presentation/common/invoices/invoices_filter.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/common/widgets/tables/virtual_table_body.h"
#include "presentation/features/billing/invoice_list/invoices_table_view.h"

#include "bench_timing.h"
#include "list_bench.h"
#include "scroll_frames.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kInvoices = 5000;
constexpr int kStep = 120;
constexpr double kReplyBudget = 100;
constexpr double kKeystrokeBudget = 20;

std::string replyBytes()
{
    static const char *const statuses[]
        = { "draft", "sent", "partially_paid", "paid", "cancelled" };
    Json list = Json::array();
    for (int i = 0; i < kInvoices; ++i) {
        const std::string day
            = "2026-0" + std::to_string(1 + i % 9) + "-1" + std::to_string(i % 10);
        list.push_back(Json { { "id", std::to_string(i + 1) }, { "company_id", "1" },
            { "invoice_number", "INV-2026-" + std::to_string(10000 + i) },
            { "client_name", "Client " + std::to_string(i % 700) },
            { "project_name", "Kitchen " + std::to_string(i) }, { "status", statuses[i % 5] },
            { "issue_date", day }, { "due_date", day }, { "currency", i % 4 ? "USD" : "EUR" },
            { "subtotal", 1000 + i }, { "tax", 82.5 }, { "total", 1082.5 + i },
            { "total_paid", (i % 3) * 100 }, { "balance_due", 982.5 + i },
            { "created_at", day + "T10:00:00Z" }, { "updated_at", day + "T10:00:00Z" } });
    }
    return Json { { "success", true }, { "data", list } }.dump();
}

} // namespace

int main(int argc, char **argv)
{
    bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    bench::ListWindow window;
    const std::string bytes = replyBytes();

    QElapsedTimer clock;
    clock.start();
    const QList<Invoice> invoices = bench::readReplyRecords<Invoice>(bytes);
    const double read = double(clock.nsecsElapsed()) / 1e6;
    auto *view = new InvoicesTableView(InvoicesFilter {}.apply(invoices), InvoiceListFormats {},
        std::make_shared<const AppClock>(), InvoiceTableLayout::full, QStringList {},
        &window.widget());
    const double painted = window.paintedAfter(*view, clock);
    std::printf("reply of %d invoices to the painted table: %.1f ms (budget %.0f ms)\n", kInvoices,
        painted, kReplyBudget);
    std::printf("  of which the reply read into records: %.1f ms\n", read);

    // A search typed a letter at a time, sorted by client as the user chose.
    InvoicesFilter filter;
    filter.sortBy = InvoicesSortBy::client;
    filter.sortAscending = true;
    qsizetype found = 0;
    const std::vector<double> keystrokes
        = bench::keystrokeTimes(u"client 12"_s, [&](const QString &search) {
              filter.search = search;
              found += filter.apply(invoices).size();
          });
    bench::reportKeystrokes("filter and sort", keystrokes, kKeystrokeBudget, found);

    const std::vector<double> frames = bench::scrollFrames(
        *view->table()->body()->verticalScrollBar(), window.widget(), window.frame(), kStep);
    bench::reportScrollFrames(frames, kStep);
    return 0;
}
