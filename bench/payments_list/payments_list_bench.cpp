// Prints, for a list of 5,000 payments: the time from the backend's reply (its bytes) to the
// painted table, the time the list's filter and sort take on each keystroke of a search, and the
// time of each frame while the table scrolls to its end in steps of 120 px.

#include "data/models/billing/payment.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/common/widgets/tables/virtual_table_body.h"
#include "presentation/features/billing/payments_list/payments_filter.h"
#include "presentation/features/billing/payments_list/payments_table_view.h"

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

// Every generated field below derives from the index 0 to 4,999, so two runs work on identical
// data and their times can be compared.
constexpr int kPayments = 5000;
constexpr int kStep = 120;
// Both budgets are milliseconds handed to the reports as a yardstick; main returns 0 whatever the
// times were.
constexpr double kReplyBudget = 100;
constexpr double kKeystrokeBudget = 20;

// Builds the reply as text rather than as ready records, so that the measurement which follows
// includes parsing it.
std::string replyBytes()
{
    static const char *const statuses[]
        = { "pending", "completed", "failed", "refunded", "partially_refunded" };
    static const char *const methods[] = { "cash", "check", "credit_card", "bank_transfer" };
    Json list = Json::array();
    for (int i = 0; i < kPayments; ++i) {
        // The remainders keep each date valid and of fixed width: months run from 01 to 09 and
        // days from 10 to 19. Payment i = 13 gives 13 % 9 = 4 and 13 % 10 = 3, hence 2026-05-13.
        const std::string day
            = "2026-0" + std::to_string(1 + i % 9) + "-1" + std::to_string(i % 10);
        // Three payments in a row share an invoice (i = 0, 1 and 2 give invoice 1). Methods repeat
        // every 4 and statuses every 5, so the pairs of both repeat after 20 payments.
        list.push_back(Json { { "id", std::to_string(i + 1) }, { "company_id", "1" },
            { "invoice_id", std::to_string(1 + i / 3) }, { "amount", 100 + i * 1.25 },
            { "payment_method", methods[i % 4] }, { "status", statuses[i % 5] },
            { "reference_number", "REF-" + std::to_string(20000 + i) },
            { "client_name", "Client " + std::to_string(i % 700) },
            { "project_code", "P-" + std::to_string(i % 300) },
            { "project_name", "Kitchen " + std::to_string(i) }, { "payment_date", day },
            { "created_at", day + "T10:00:00Z" }, { "updated_at", day + "T10:00:00Z" } });
    }
    return Json { { "success", true }, { "data", list } }.dump();
}

PaymentListFormats formats()
{
    // The second argument of the money format is ignored: 12.5 becomes $12.50 for every payment.
    return { .money
        = [](double amount,
              const std::optional<QString> &) { return u"$"_s + QString::number(amount, 'f', 2); },
        .date = [](const DateTime &at) { return at.toIsoDate(); },
        .showAmounts = true };
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform plugin while it is being
    // constructed.
    bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    bench::ListWindow window;
    const std::string bytes = replyBytes();

    QElapsedTimer clock;
    // Started only after the reply has been built, so generating the data does not count.
    clock.start();
    const QList<Payment> payments = bench::readReplyRecords<Payment>(bytes);
    const QList<Payment> listed = PaymentsFilter {}.apply(payments);
    auto *view = new PaymentsTableView(listed, formats(), QStringList {}, false, &window.widget());
    const double painted = window.paintedAfter(*view, clock);
    std::printf("reply of %d payments to the painted table: %.1f ms (budget %.0f ms)\n", kPayments,
        painted, kReplyBudget);

    // A reference typed a letter at a time, sorted by amount as the user chose.
    PaymentsFilter filter;
    filter.sortBy = PaymentsSortBy::amount;
    filter.sortAscending = true;
    // Sums the matches of all the searches, not just of the last one, and goes into the report
    // with the times.
    qsizetype found = 0;
    const std::vector<double> keystrokes
        = bench::keystrokeTimes(u"ref-2012"_s, [&](const QString &search) {
              // Each search filters the full list again, not the matches of the shorter search
              // before it, while the chosen sort stays set in the filter.
              filter.search = search;
              found += filter.apply(payments).size();
          });
    bench::reportKeystrokes("filter and sort", keystrokes, kKeystrokeBudget, found);

    // Scrolls the table painted above, so this step relies on the view still standing in the
    // window.
    const std::vector<double> frames = bench::scrollFrames(
        *view->table()->body()->verticalScrollBar(), window.widget(), window.frame(), kStep);
    bench::reportScrollFrames(frames, kStep);
    return 0;
}
