// The clients list of a shop with 5,000 clients, signed in as its owner at the backend stand-in,
// 1280 by 720: every page loaded by scrolling, the time from each page's answer to the painted
// list; the longest frame while the table and then the cards scroll from top to bottom (budget
// 16.7 ms), painted as the event loop paints a scroll and then with the whole window painted
// again each frame; the time from a search's answer to the painted list (budget 50 ms), painted
// as the event loop paints it; and the duplicate check of a typed name over the 5,000 names
// (budget 5 ms).

#include "reply_clock.h"
#include "signed_in_window.h"
#include "stand_in_shop.h"

#include "bench_timing.h"

#include "app/theme_binding.h"
#include "core/providers/http_client_provider.h"
#include "presentation/common/clients/client_duplicates.h"
#include "presentation/common/widgets/cards/responsive_card_grid.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/common/widgets/tables/virtual_table_body.h"
#include "presentation/features/clients/client_list/clients_list_screen.h"
#include "presentation/features/clients/client_list/clients_table_view.h"

#include "http/client.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme_controller.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kClients = 5000;
constexpr int kStep = 120;
constexpr int kSearches = 10;
constexpr int kDuplicateRuns = 50;
constexpr qint64 kSettleLimitMs = 60000;
constexpr double kFrameBudget = 1000.0 / 60;

const std::array<const char *, 50> kFirstNames { "Ana", "Bruno", "Carla", "Diego", "Elena",
    "Felipe", "Gabriela", "Hugo", "Isabel", "Joao", "Karen", "Lucas", "Marta", "Nuno", "Olivia",
    "Pedro", "Queila", "Rafael", "Sofia", "Tiago", "Ursula", "Victor", "Wanda", "Xavier", "Yara",
    "Zeca", "Alice", "Bernardo", "Clara", "Daniel", "Eva", "Fabio", "Gloria", "Henrique", "Ines",
    "Jorge", "Laura", "Miguel", "Nadia", "Oscar", "Paula", "Ricardo", "Sara", "Tomas", "Vera",
    "William", "Zoe", "Andre", "Beatriz", "Caio" };
const std::array<const char *, 10> kCities { "Austin", "Dallas", "Houston", "San Antonio",
    "El Paso", "Waco", "Plano", "Frisco", "Round Rock", "Temple" };

std::string clientName(int i)
{
    return std::string(kFirstNames.at(i % kFirstNames.size())) + " Smith-"
        + std::to_string(i / int(kFirstNames.size()));
}

void seed(StandInShop &shop)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kClients; ++i) {
        Json body { { "name", clientName(i) },
            { "email", "client" + std::to_string(i) + "@example.com" },
            { "phone", "512555" + std::to_string(1000 + i % 9000) },
            { "city", kCities.at(i % kCities.size()) },
            { "type", i % 10 == 0 ? "dealer" : "customer" } };
        if (i % 3 == 0)
            body["tags"] = Json::array({ "vip", "residential" });
        shop.call("POST", "/api/v1/clients", body);
    }
    std::printf("seeded %d clients in %.1f s\n", kClients, double(clock.elapsed()) / 1000);
}

// Runs the event loop until more than `answers` answers came and none is in flight, and what
// they posted ran, the widgets a rebuilt list let go deleted as the application's own loop
// deletes them after each turn, and `shown` holds when given: an answer reaches the list a few
// turns after it arrives; whether that happened in time.
bool settleAfter(
    const ReplyClock &replies, int answers, const std::function<bool()> &shown = nullptr)
{
    QElapsedTimer limit;
    limit.start();
    while (limit.elapsed() < kSettleLimitMs) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (replies.answers <= answers || replies.inFlight > 0)
            continue;
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (replies.inFlight == 0 && (!shown || shown()))
            return true;
    }
    return false;
}

// Stamps the end of each paint of a window on the replies' clock: what an answer changed is on
// screen from its last paint on, whatever the loop does after it (the widgets a rebuilt list let
// go deleted, the cards around the view built).
class PaintClock final : public QObject {
public:
    PaintClock(QWidget &window, const ReplyClock &replies)
        : _replies(replies)
    {
        window.installEventFilter(this);
    }

    qint64 lastPaint = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::UpdateRequest)
            return false;
        // Handed on here, so that the stamp comes once the paint is done.
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        watched->installEventFilter(this);
        lastPaint = _replies.now();
        return true;
    }

private:
    const ReplyClock &_replies;
};

// Paints what changes left to paint, as the event loop does at its next turn, and the time from
// the last answer to the end of the last paint: a list built anew is painted once, not a second
// time with the rest of the window.
double answerToPaint(const ReplyClock &replies, const PaintClock &paints)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return double(std::max(paints.lastPaint, replies.lastReply) - replies.lastReply) / 1e6;
}

// How a frame is painted: what the change left to paint, as the event loop paints it after a
// scroll, or every pixel of the window again, as after a change of theme.
enum class FramePaint { changed, wholeWindow };

// One frame as the event loop gives it: the change, the posted events (among them the update
// request that paints), the deferred deletes.
double frameAfter(QWidget &window, FramePaint paint, const std::function<void()> &change)
{
    QElapsedTimer frame;
    frame.start();
    change();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (paint == FramePaint::wholeWindow)
        window.repaint();
    return double(frame.nsecsElapsed()) / 1e6;
}

QScrollBar *shownListBar(QWidget &window)
{
    if (auto *table = window.findChild<ClientsTableView *>(); table && table->isVisible())
        return table->table()->body()->verticalScrollBar();
    if (auto *grid = window.findChild<ResponsiveCardGrid *>(); grid && grid->isVisible())
        return grid->scrollArea()->verticalScrollBar();
    return nullptr;
}

void reportFrames(const char *name, const std::vector<double> &frames)
{
    if (frames.empty()) {
        std::printf("%s: no frames\n", name);
        return;
    }
    const auto over
        = std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > kFrameBudget; });
    std::printf("%s, %zu frames: median %.2f ms, p95 %.2f ms, longest %.2f ms, %ld over 16.7 ms\n",
        name, frames.size(), bench::percentile(frames, 0.5), bench::percentile(frames, 0.95),
        bench::percentile(frames, 1.0), long(over));
}

// Scrolls to the end until every client is listed; the time from each page's answer to the
// painted list.
bool loadEveryPage(SignedInWindow &app, ClientsListScreen &screen, const ReplyClock &replies)
{
    PaintClock paints(app.window(), replies);
    std::vector<double> appended;
    while (screen.shownClients().size() < kClients) {
        QScrollBar *bar = shownListBar(app.window());
        if (!bar)
            return false;
        const int answers = replies.answers;
        const qsizetype listed = screen.shownClients().size();
        // A list put back at its end asks for nothing until the bar moves.
        bar->setValue(bar->maximum() - 1);
        bar->setValue(bar->maximum());
        // Until the page is in the list: the next scroll would otherwise come before it, and
        // its rows be timed from the next page's answer.
        if (!settleAfter(replies, answers,
                [&screen, listed] { return screen.shownClients().size() > listed; })) {
            std::printf(
                "stopped at %lld clients\n", static_cast<long long>(screen.shownClients().size()));
            return false;
        }
        appended.push_back(answerToPaint(replies, paints));
    }
    reportFrames("table, page answer to painted list", appended);
    return true;
}

std::vector<double> scrollThrough(SignedInWindow &app, FramePaint paint)
{
    std::vector<double> frames;
    QScrollBar *bar = shownListBar(app.window());
    if (!bar)
        return frames;
    bar->setValue(0);
    app.drain();
    while (bar->value() < bar->maximum()) {
        frames.push_back(
            frameAfter(app.window(), paint, [bar] { bar->setValue(bar->value() + kStep); }));
        // The cards grow as they come into view: the bar may be a new one's after a frame.
        bar = shownListBar(app.window());
    }
    return frames;
}

// Replaces the text of `box` as typing would: the search follows edits, not set texts.
void typeInto(QLineEdit &box, const QString &text)
{
    box.selectAll();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&box, &press);
    }
}

void benchSearches(SignedInWindow &app, const ReplyClock &replies)
{
    auto *toggle = app.window().findChild<ui::IconButton *>(u"clientsListSearchToggle"_s);
    auto *box = app.window().findChild<QLineEdit *>(u"clientsListSearch"_s);
    if (!toggle || !box) {
        std::printf("no search box found\n");
        return;
    }
    // The panel asks for its filter options: their answer is not the first search's.
    toggle->click();
    app.drain();
    while (replies.inFlight > 0)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    app.drain();
    PaintClock paints(app.window(), replies);
    std::vector<double> painted;
    for (int run = 0; run < kSearches; ++run) {
        const int answers = replies.answers;
        typeInto(*box, QString::fromLatin1(kFirstNames.at(run * 3)));
        if (!settleAfter(replies, answers)) {
            std::printf("search %d did not settle\n", run);
            return;
        }
        painted.push_back(answerToPaint(replies, paints));
    }
    bench::report("search answer to painted list",
        { bench::percentile(painted, 0.5), bench::percentile(painted, 0.95) }, 50);
}

void benchDuplicates(const QList<Client> &clients)
{
    const bench::Figures figures = bench::timed(kDuplicateRuns, [&clients](int run) {
        const QString typed = QString::fromStdString(clientName(run * 97 % kClients));
        if (rankDuplicateClients(clients, typed.left(typed.size() - 2)).isEmpty())
            std::printf("no duplicate found\n");
    });
    bench::report("duplicate check over 5,000 names", figures, 5);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The app's own look: its style sheet, fonts and scroll bars are what users scroll.
    ui::applyTheme(themeFor(ThemeState {}, false));
    StandInShop shop;
    if (!shop.started()) {
        std::fprintf(stderr, "the backend stand-in did not start\n");
        return 1;
    }
    seed(shop);
    SignedInWindow app(shop, u"/orders"_s, QSize(1280, 720));
    if (!app.signedIn()) {
        std::fprintf(stderr, "signing in at the backend stand-in failed\n");
        return 1;
    }
    auto replies = std::make_shared<ReplyClock>();
    app.container().read(httpClientProvider)->addInterceptor(replies);
    const int before = replies->answers;
    if (app.open(u"/clients"_s).isEmpty() || !settleAfter(*replies, before)) {
        std::fprintf(stderr, "the clients list did not show\n");
        return 1;
    }
    auto *screen = app.window().findChild<ClientsListScreen *>();
    if (!screen) {
        std::fprintf(stderr, "no clients list screen\n");
        return 1;
    }
    if (screen->mode() != ListViewMode::table)
        app.window().findChild<ui::IconButton *>(u"clientsViewMode"_s)->click();
    app.drain();
    if (!loadEveryPage(app, *screen, *replies)) {
        std::fprintf(stderr, "the pages did not load\n");
        return 1;
    }
    reportFrames("5,000 clients in the table scrolled", scrollThrough(app, FramePaint::changed));
    reportFrames("the same, the whole window painted each frame",
        scrollThrough(app, FramePaint::wholeWindow));
    app.window().findChild<ui::IconButton *>(u"clientsViewMode"_s)->click();
    app.drain();
    reportFrames("5,000 clients in cards scrolled", scrollThrough(app, FramePaint::changed));
    reportFrames("the same, the whole window painted each frame",
        scrollThrough(app, FramePaint::wholeWindow));
    benchDuplicates(screen->shownClients().toList());
    benchSearches(app, *replies);
    return 0;
}
