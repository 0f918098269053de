// Prints, for a list of 5,000 orders: the time from the backend's reply (its bytes) to the
// painted table, the time the list's filter and sort take on each keystroke of a search, and the
// time of each frame while the table scrolls to its end in steps of 120 px.

#include "data/models/quotes/order.h"
#include "presentation/common/orders/orders_filter.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/common/widgets/tables/virtual_table_body.h"
#include "presentation/features/orders/orders_list/orders_table_view.h"

#include "l10n/localization_scope.h"

#include "bench_timing.h"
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

constexpr int kOrders = 5000;
constexpr int kStep = 120;
// The budgets are only printed beside the figures; exceeding one does not change the exit code.
constexpr double kReplyBudget = 100;
constexpr double kKeystrokeBudget = 20;

// Every field follows from the index, so each run gets the same bytes. main builds them before its
// clock starts.
std::string replyBytes()
{
    static const char *const statuses[] = { "active", "completed", "cancelled", "on_hold" };
    static const char *const payments[] = { "unpaid", "partial", "paid", "refunded" };
    Json list = Json::array();
    for (int i = 0; i < kOrders; ++i) {
        // Months run from 01 to 09 and days from 10 to 19, so every date is valid and two digits
        // wide: i = 13 gives 4 and 3, which is 2026-05-13.
        const std::string day
            = "2026-0" + std::to_string(1 + i % 9) + "-1" + std::to_string(i % 10);
        // The 700 client names repeat over the 5,000 orders, so each client has 7 or 8 of them and
        // the sort by client meets many ties. Status and payment status share the same remainder,
        // so an active order is unpaid throughout.
        list.push_back(Json { { "id", std::to_string(i + 1) }, { "company_id", "1" },
            { "project_id", std::to_string(100 + i) },
            { "number", "O-2026-" + std::to_string(10000 + i) },
            { "name", "Kitchen " + std::to_string(i) },
            { "lead_name", "Client " + std::to_string(i % 700) }, { "status", statuses[i % 4] },
            { "payment_status", payments[i % 4] }, { "currency", "USD" }, { "subtotal", 1000 + i },
            { "tax", 82.5 }, { "total", 1082.5 + i }, { "amount_paid", (i % 3) * 100 },
            { "balance_due", 982.5 + i }, { "sale_date", day + "T10:00:00Z" },
            { "created_at", day + "T10:00:00Z" },
            { "project",
                { { "id", std::to_string(100 + i) }, { "company_id", "1" },
                    { "title", "Kitchen " + std::to_string(i) },
                    { "code", "K-" + std::to_string(i) } } } });
    }
    return Json { { "success", true }, { "data", list } }.dump();
}

QList<Order> readReply(const std::string &bytes)
{
    // The body is const, and reading a missing key of a const value is undefined in this library,
    // so the reply has to hold "data", as replyBytes() writes it.
    const Json body = Json::parse(bytes);
    QList<Order> orders;
    orders.reserve(kOrders);
    for (const Json &each : body["data"])
        orders.append(Order::fromJson(each));
    return orders;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget window;
    LocalizationScope scope(&window, QLocale(QLocale::English));
    window.resize(1280, 800);
    const std::string bytes = replyBytes();
    // Taken once and given to every apply(), so all the filter runs work against the same moment.
    const DateTime now = DateTime::currentUtc();

    QElapsedTimer clock;
    // The clock covers parsing, building the orders, the default filter, making the view and
    // painting it.
    clock.start();
    const QList<Order> orders = readReply(bytes);
    const QList<Order> listed = OrdersFilter {}.apply(orders, now);
    // The window is the parent and deletes the view, so it needs no delete here.
    auto *view = new OrdersTableView(listed, OrderListFormats {}, QStringList {}, &window);
    view->resize(window.size());
    window.show();
    QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
    // render() paints into the image before it returns, so the clock can be read right after it
    // without running the event loop.
    window.render(&frame);
    const double painted = double(clock.nsecsElapsed()) / 1e6;
    std::printf("reply of %d orders to the painted table: %.1f ms (budget %.0f ms)\n", kOrders,
        painted, kReplyBudget);

    // A search typed a letter at a time, sorted by client as the user chose.
    const QString typed = u"client 12"_s;
    std::vector<double> keystrokes;
    OrdersFilter filter;
    filter.sortBy = OrdersSortBy::client;
    filter.sortAscending = true;
    // Nine keystrokes, from "c" to "client 12". Each one filters all the orders again rather than
    // the result of the one before.
    for (qsizetype length = 1; length <= typed.size(); ++length) {
        filter.search = typed.left(length);
        // Restarted after the search text is set, so only apply() is timed.
        clock.restart();
        const QList<Order> found = filter.apply(orders, now);
        keystrokes.push_back(double(clock.nsecsElapsed()) / 1e6);
        // A filter can only drop orders, so a longer result means it went wrong and ends the run
        // with 1.
        if (found.size() > kOrders)
            return 1;
    }
    std::printf("filter and sort per keystroke: median %.2f ms, worst %.2f ms (budget %.0f ms)\n",
        bench::percentile(keystrokes, 0.5), bench::percentile(keystrokes, 1.0), kKeystrokeBudget);

    // The searches above never reached the view, so it still scrolls through the whole of listed.
    // The frames are painted into the same image as the first paint.
    const std::vector<double> frames
        = bench::scrollFrames(*view->table()->body()->verticalScrollBar(), window, frame, kStep);
    bench::reportScrollFrames(frames, kStep);
    return 0;
}
