// Prints, for a report of 2,000 commissions: the time from the backend's reply (its bytes) to
// the painted table, the time the report's filter takes on each keystroke of a search, and the
// time of each frame while the table scrolls to its end in steps of 120 px.

#include "data/models/accounting/commission_payable.h"
#include "presentation/common/commissions/commissions_filter.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/common/widgets/tables/virtual_table_body.h"
#include "presentation/features/billing/commissions/commissions_table_view.h"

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

// Large enough that each recipient name below repeats five times, as the names cycle through 400
// values.
constexpr int kCommissions = 2000;
constexpr int kStep = 120;
constexpr double kReplyBudget = 100;
constexpr double kKeystrokeBudget = 20;

std::string replyBytes()
{
    // The order matters: index 3 is "paid", and the amounts below use the same i % 5 == 3 to
    // choose the settled records.
    static const char *const statuses[] = { "pending", "approved", "partial", "paid", "cancelled" };
    Json list = Json::array();
    for (int i = 0; i < kCommissions; ++i) {
        // The month runs from 1 to 9 and the day from 10 to 19, so the fixed zero and one always
        // give a valid date: i = 13 gives 2026-05-13.
        const std::string day
            = "2026-0" + std::to_string(1 + i % 9) + "-1" + std::to_string(i % 10);
        // Amounts run from 40 to 539, and the base is twenty times as much, which agrees with the
        // 5 percent rate. For i = 3 the amount is 43 on a base of 860, all of it paid and nothing
        // due.
        const double amount = 40 + i % 500;
        list.push_back(Json { { "id", std::to_string(i + 1) }, { "company_id", "1" },
            { "recipient_type", i % 3 ? "team_member" : "client" },
            { "recipient_id", std::to_string(i % 40) },
            { "recipient_name", "Recipient " + std::to_string(i % 400) },
            { "commission_type", i % 2 ? "inclusive" : "deductive" },
            { "commission_rate_type", "percentage" }, { "commission_percentage", 5 },
            { "base_amount", amount * 20 }, { "commission_amount", amount },
            { "amount_paid", (i % 5 == 3) ? amount : 0.0 },
            { "balance_due", (i % 5 == 3) ? 0.0 : amount }, { "status", statuses[i % 5] },
            { "notes", "Kitchen " + std::to_string(i) }, { "created_at", day + "T10:00:00Z" },
            { "updated_at", day + "T10:00:00Z" } });
    }
    return Json { { "success", true }, { "data", list } }.dump();
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication, which picks its platform plugin while it is constructed.
    bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    bench::ListWindow window;
    // Built before the clock starts, so that generating and serializing the sample does not count
    // as reply time.
    const std::string bytes = replyBytes();

    QElapsedTimer clock;
    clock.start();
    const QList<CommissionPayable> commissions = bench::readReplyRecords<CommissionPayable>(bytes);
    // The default filter runs inside the timed span, so its cost is part of the painted figure.
    const QList<CommissionPayable> listed = CommissionsFilter {}.apply(commissions);
    auto *view
        = new CommissionsTableView(listed, CommissionFormats {}, QStringList {}, &window.widget());
    // Takes the clock started before parsing, so the figure covers decoding, filtering, building
    // the view and painting.
    const double painted = window.paintedAfter(*view, clock);
    std::printf("reply of %d commissions to the painted table: %.1f ms (budget %.0f ms)\n",
        kCommissions, painted, kReplyBudget);

    // A recipient's name typed a letter at a time.
    CommissionsFilter filter;
    // Sums the matches of every keystroke, so it is not the number of records the full search text
    // finds.
    qsizetype found = 0;
    const std::vector<double> keystrokes
        = bench::keystrokeTimes(u"recipient 12"_s, [&](const QString &search) {
              // The same filter is kept between keystrokes, but each one filters the full list
              // again, not the previous result.
              filter.search = search;
              found += filter.apply(commissions).size();
          });
    bench::reportKeystrokes("filter", keystrokes, kKeystrokeBudget, found);

    // The keystrokes above never touched the view, so the scroll runs over the table as it was
    // first painted.
    const std::vector<double> frames = bench::scrollFrames(
        *view->table()->body()->verticalScrollBar(), window.widget(), window.frame(), kStep);
    bench::reportScrollFrames(frames, kStep);
    return 0;
}
