// The dashboard of a shop with projects, quotes, overdue invoices, payments, today's activities
// and 1,000 tasks, signed in as its owner at the backend stand-in, 1280 by 720: the time from
// the last reply to the painted dashboard (median and p95 of 20 openings, budget 150 ms), and the
// longest frame while the tasks page (its tab shows the first page of 50) is scrolled from top to
// bottom once the page has been laid out (budget 16.7 ms).

#include "reply_clock.h"
#include "signed_in_window.h"
#include "stand_in_shop.h"

#include "bench_timing.h"

#include "app/theme_binding.h"
#include "core/providers/http_client_provider.h"
#include "presentation/common/providers/theme_provider.h"
#include "presentation/features/dashboard/grid/dashboard_card_slot.h"

#include "http/client.h"
#include "router/router.h"
#include "ui/theme_controller.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kOpenings = 20;
constexpr int kTasks = 1000;
constexpr qint64 kSettleLimitMs = 20000;
constexpr int kLayoutPassLimit = 50;

QByteArray day(int offset)
{
    return QDate::currentDate().addDays(offset).toString(Qt::ISODate).toLatin1();
}

void seed(StandInShop &shop)
{
    // A stage that asks for an accepted quote leaves its projects with a pending action.
    const Json stage = shop.call("POST", "/api/v1/kanban-stages",
        Json { { "name", "Survey" }, { "slug", "survey" }, { "sort_order", 50 },
            { "color_hex", "#1E88E5" },
            { "requirements",
                Json::array({ { { "type", "quote_accepted" }, { "key", "quote" },
                    { "label", "An accepted quote" } } }) } })["data"];
    for (int i = 0; i < 12; ++i) {
        const Json project = shop.call("POST", "/api/v1/projects",
            Json { { "title", "Kitchen " + std::to_string(i) }, { "kanban_stage_id", stage["id"] },
                { "deadline", day(3 + i).toStdString() } })["data"];
        shop.call("POST", "/api/v1/quotes",
            Json {
                { "project_id", project["id"] }, { "status", "sent" }, { "total", 1500.25 + i } });
        shop.call("POST", "/api/v1/invoices",
            Json { { "project_id", project["id"] }, { "status", "sent" }, { "total", 800 + i },
                { "balance_due", 800 + i }, { "due_date", day(-10 - i).toStdString() } });
        shop.call("POST", "/api/v1/payments",
            Json { { "project_id", project["id"] }, { "amount", 250 + i },
                { "payment_date", day(0).toStdString() }, { "status", "completed" } });
        shop.call("POST", "/api/v1/activities",
            Json { { "project_id", project["id"] }, { "type", "install" },
                { "status", "scheduled" }, { "scheduled_date", day(0).toStdString() },
                { "scheduled_time", "09:00" }, { "duration_minutes", 60 },
                { "force_schedule", true } });
    }
    for (int i = 0; i < kTasks; ++i) {
        shop.call("POST", "/api/v1/tasks",
            Json { { "title", "Check the order " + std::to_string(i) }, { "status", "pending" },
                { "priority", i % 3 == 0 ? "high" : "medium" },
                { "due_date", day(i % 30).toStdString() } });
    }
}

// Runs the event loop until no request is in flight and nothing more is queued; whether it did.
bool settle(const ReplyClock &replies)
{
    QElapsedTimer limit;
    limit.start();
    while (limit.elapsed() < kSettleLimitMs) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (replies.inFlight > 0)
            continue;
        QApplication::processEvents();
        if (replies.inFlight == 0)
            return true;
    }
    return false;
}

// Counts the layout passes that widgets ask for.
class LayoutRequests : public QObject {
public:
    int seen = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++seen;
        return false;
    }
};

// Paints the window until a round asks for no further layout: a page just built lays itself out
// level by level, one round of events each. The time it took, in milliseconds.
double settleLayout(QWidget &window)
{
    LayoutRequests requests;
    QCoreApplication::instance()->installEventFilter(&requests);
    QElapsedTimer timer;
    timer.start();
    for (int pass = 0; pass < kLayoutPassLimit; ++pass) {
        requests.seen = 0;
        QApplication::processEvents();
        window.repaint();
        if (requests.seen == 0)
            break;
    }
    QCoreApplication::instance()->removeEventFilter(&requests);
    return double(timer.nsecsElapsed()) / 1e6;
}

void benchDashboard(StandInShop &shop)
{
    std::vector<double> painted;
    QStringList cards;
    for (int run = 0; run < kOpenings; ++run) {
        SignedInWindow app(shop, u"/orders"_s, QSize(1280, 720));
        if (!app.signedIn()) {
            std::printf("signing in at the backend stand-in failed\n");
            return;
        }
        auto replies = std::make_shared<ReplyClock>();
        app.container().read(httpClientProvider)->addInterceptor(replies);
        app.router().go(u"/dashboard"_s);
        if (!settle(*replies)) {
            std::printf("the dashboard did not settle\n");
            return;
        }
        app.window().repaint();
        painted.push_back(double(replies->now() - replies->lastReply) / 1e6);
        cards.clear();
        for (auto *slot : app.window().findChildren<DashboardCardSlot *>()) {
            if (slot->isVisible() && slot->height() > 0)
                cards.append(slot->objectName().mid(QStringLiteral("dashboardCard_").size()));
        }
    }
    std::printf("dashboard (%lld cards shown: %s) painted from the last reply, 1280x720: median "
                "%.2f ms, p95 %.2f ms (budget 150 ms)\n",
        static_cast<long long>(cards.size()), qPrintable(cards.join(u", ")),
        bench::percentile(painted, 0.5), bench::percentile(painted, 0.95));
}

// The visible scroll area that scrolls furthest: the tasks list.
QAbstractScrollArea *longestList(QWidget &window)
{
    QAbstractScrollArea *longest = nullptr;
    for (auto *area : window.findChildren<QAbstractScrollArea *>()) {
        if (area->isVisible()
            && (!longest
                || area->verticalScrollBar()->maximum() > longest->verticalScrollBar()->maximum()))
            longest = area;
    }
    return longest;
}

void benchTaskScroll(StandInShop &shop)
{
    SignedInWindow app(shop, u"/orders"_s, QSize(1280, 720));
    auto replies = std::make_shared<ReplyClock>();
    app.container().read(httpClientProvider)->addInterceptor(replies);
    app.router().go(u"/tasks"_s);
    if (!settle(*replies)) {
        std::printf("the tasks page did not settle\n");
        return;
    }
    const double laidOut = settleLayout(app.window());
    QAbstractScrollArea *list = longestList(app.window());
    if (!list || list->verticalScrollBar()->maximum() == 0) {
        std::printf("no scrolled tasks list found\n");
        return;
    }
    QScrollBar *bar = list->verticalScrollBar();
    std::vector<double> frames;
    for (int at = 0; at <= bar->maximum(); at += 40) {
        QElapsedTimer frame;
        frame.start();
        bar->setValue(at);
        QApplication::processEvents();
        app.window().repaint();
        frames.push_back(double(frame.nsecsElapsed()) / 1e6);
    }
    std::printf("tasks page laid out and painted in %.2f ms once loaded; its %d rows (1,000 "
                "tasks at the stand-in) scrolled in %zu frames: median %.2f ms, longest %.2f ms "
                "(budget 16.7 ms)\n",
        laidOut, int(list->findChildren<QWidget *>(u"fullTaskTile"_s).size()), frames.size(),
        bench::percentile(frames, 0.5), *std::max_element(frames.begin(), frames.end()));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The application's own look: its style sheet draws the scroll bars.
    ui::applyTheme(themeFor(ThemeState {}, false));
    StandInShop shop;
    if (!shop.started()) {
        std::fprintf(stderr, "the backend stand-in did not start\n");
        return 1;
    }
    seed(shop);
    benchDashboard(shop);
    benchTaskScroll(shop);
    return 0;
}
