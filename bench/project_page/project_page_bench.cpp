// The project page signed in as a shop's owner at the backend stand-in: the time from asking for
// a project to its page painted with its ten cards and their data (20 openings), the time to
// build the billing tree of 20 quotes, 40 orders, 200 invoices and 1,000 payments (20 runs), and
// every frame while the page scrolls from top to bottom at 1280 by 720.

#include "signed_in_window.h"
#include "stand_in_shop.h"

#include "bench_timing.h"

#include "presentation/common/projects/project_detail_card_id.h"
#include "presentation/features/projects/project_page/project_billing_chain.h"

#include "router/router.h"
#include "ui/progress/circular_progress.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// A median over twenty openings is barely moved by one slow run.
constexpr int kOpenings = 20;
constexpr int kChainRuns = 20;
constexpr int kScrollStep = 40;
const QString kAway = u"/orders"_s;

// Returns false once limitMs has passed, so a page that never settles ends in a message instead of
// a hang.
template <typename F> bool runUntil(F done, qint64 limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// Takes the whole reply, not only its data, and removes the quotation marks that a text id has in
// its dump. The result is a std::string because it goes back into JSON bodies.
std::string idOf(const Json &record)
{
    return QString::fromStdString(record["data"]["id"].dump()).remove(u'"').toStdString();
}

/// A project of a client with two quotes, two invoices each with a payment, a note and two
/// phases.
QString seedProject(StandInShop &shop)
{
    // Each step needs ids from the ones before it: the project names the client, and all later
    // records name the project.
    const std::string client
        = idOf(shop.call("POST", "/api/v1/clients", { { "name", "Ann Lee" } }));
    const std::string project = idOf(shop.call("POST", "/api/v1/projects",
        { { "title", "Smith kitchen" }, { "client_id", client }, { "length_cm", 420 },
            { "width_cm", 300 } }));
    const QByteArray projectPath = "/api/v1/projects/" + QByteArray::fromStdString(project);
    for (int i = 0; i < 2; ++i)
        shop.call("POST", "/api/v1/quotes",
            { { "project_id", project }, { "client_id", client }, { "total", 12000 + i * 500 } });
    // The payments of 1,500 and 2,000 stay below the 6,000 of their invoices, so both invoices
    // keep an open balance.
    for (int i = 0; i < 2; ++i) {
        const std::string invoice = idOf(shop.call("POST", "/api/v1/invoices",
            { { "project_id", project }, { "total", 6000 }, { "status", "sent" } }));
        shop.call("POST", "/api/v1/payments",
            { { "project_id", project }, { "invoice_id", invoice }, { "amount", 1500 + i * 500 },
                { "status", "completed" }, { "payment_method", "cash" },
                { "payment_date", "2026-03-01" } });
    }
    shop.call("POST", projectPath + "/notes", { { "note", "Measure the window wall again." } });
    // Two phases of the countertop drawing's areas, so that the phases card shows too.
    shop.call("POST", "/api/v1/drawings",
        { { "project_id", project }, { "type", "countertop" },
            { "areas",
                Json::array({ Json {
                                  { "id", "k" }, { "name", "Kitchen" }, { "total_area_sqft", 30 } },
                    Json { { "id", "b" }, { "name", "Bath" }, { "total_area_sqft", 12.5 } } }) } });
    // Refers to the areas k and b by the ids given in the drawing above, so the drawing has to be
    // posted first.
    shop.call("POST", projectPath + "/phases",
        { { "phases",
            Json::array({ Json { { "name", "Kitchen" }, { "area_ids", { "k" } } },
                Json { { "name", "Bath" }, { "area_ids", { "b" } } } }) } });
    return QString::fromStdString(project);
}

// Returns the page's scroll area, or null while it is absent or hidden. The other checks build on
// this, so they agree on when there is a page at all.
QWidget *pageOf(SignedInWindow &app)
{
    auto *scroll = app.window().findChild<QScrollArea *>(u"projectDetailScroll"_s);
    return scroll && scroll->isVisible() ? scroll : nullptr;
}

/// The cards not yet on the page, by name.
QStringList missingCards(SignedInWindow &app)
{
    // Without a page every card counts as missing, so an empty list also means that the page is
    // there.
    QStringList missing;
    QWidget *page = pageOf(app);
    for (ProjectDetailCardId card : allProjectDetailCards()) {
        const QString name = u"projectCard_"_s + projectDetailCardName(card);
        auto *shown = page ? page->findChild<QWidget *>(name) : nullptr;
        if (!shown || !shown->isVisible())
            missing.append(name);
    }
    return missing;
}

// A missing page counts as loading; otherwise the moment before it appears would pass for a page
// that has finished.
bool stillLoading(SignedInWindow &app)
{
    QWidget *page = pageOf(app);
    if (!page)
        return true;
    const auto rings = page->findChildren<ui::CircularProgress *>();
    return std::any_of(rings.begin(), rings.end(), [](auto *ring) { return ring->isVisible(); });
}

/// Where the rings still turning stand, for a page that does not settle.
QString turningRings(SignedInWindow &app)
{
    QStringList places;
    QWidget *page = pageOf(app);
    // The empty list for a missing page keeps the loop from running, so the result is then an
    // empty text.
    for (auto *ring :
        page ? page->findChildren<ui::CircularProgress *>() : QList<ui::CircularProgress *> {}) {
        if (!ring->isVisible())
            continue;
        QString place;
        // Climbs from the ring to the nearest ancestor with an object name and stops at the page.
        // A nameless ring inside projectCard_notes would be reported by that card's name, and one
        // with no named ancestor below the page as a question mark.
        for (QWidget *up = ring; up && up != page && place.isEmpty(); up = up->parentWidget())
            place = up->objectName();
        places.append(place.isEmpty() ? u"?"_s : place);
    }
    return places.join(u", "_s);
}

// Cards alone are not enough: they can be visible while their data is on its way, so no ring may
// be turning either.
bool painted(SignedInWindow &app)
{
    return pageOf(app) && missingCards(app).isEmpty() && !stillLoading(app);
}

// The first opening is untimed. It shows whether the page settles within 20 seconds and, if it
// does not, names the absent cards and skips the timing.
void benchOpening(SignedInWindow &app, const QString &location)
{
    app.router().go(location);
    if (!runUntil([&] { return painted(app); }, 20000)) {
        std::printf("the page did not show its cards: missing %s, %s\n",
            qPrintable(missingCards(app).join(u", "_s)),
            stillLoading(app) ? "still loading" : "loaded");
        return;
    }
    const bench::Figures figures = bench::timed(kOpenings, [&](int) {
        // Leaves for the orders page and drains before each run, so that the cards of the previous
        // visit do not satisfy painted() straight away.
        app.router().go(kAway);
        app.drain();
        app.router().go(location);
        // A run that reaches the limit prints what held it up, so that a wait of 20 seconds in the
        // figures can be explained.
        if (!runUntil([&] { return painted(app); }, 20000))
            std::printf("reopened, the page did not settle: missing %s; loading in %s\n",
                qPrintable(missingCards(app).join(u", "_s)), qPrintable(turningRings(app)));
        app.window().repaint();
    });
    bench::report("page with ten cards painted from the replies", figures, 100);
}

// Builds the documents in memory without the backend, linked only by ids: each quote gets 2
// orders, each order 5 invoices and each invoice 5 payments.
BillingDocuments longRunningProject()
{
    BillingDocuments documents;
    for (int q = 0; q < 20; ++q) {
        Quote quote;
        quote.id = u"q%1"_s.arg(q);
        // One accepted quote among sent ones, so the tree is built from quotes in different
        // states.
        quote.status = q == 0 ? QuoteStatus::Accepted : QuoteStatus::Sent;
        documents.quotes.append(quote);
    }
    for (int o = 0; o < 40; ++o) {
        Order order;
        order.id = u"o%1"_s.arg(o);
        // The remainder spreads the orders evenly: o0 and o20 both belong to q0.
        order.quoteId = u"q%1"_s.arg(o % 20);
        order.total = 10000;
        documents.orders.append(order);
    }
    // The amounts agree with one another: five invoices of 2,000 make up an order's 10,000, and
    // five payments of 200 make up the 1,000 paid, which leaves 1,000 due.
    for (int i = 0; i < 200; ++i) {
        Invoice invoice;
        invoice.id = u"i%1"_s.arg(i);
        invoice.orderId = u"o%1"_s.arg(i % 40);
        invoice.total = 2000;
        invoice.balanceDueRaw = 1000;
        invoice.totalPaid = 1000;
        invoice.status = InvoiceStatus::Sent;
        documents.invoices.append(invoice);
    }
    for (int p = 0; p < 1000; ++p) {
        Payment payment;
        payment.id = u"p%1"_s.arg(p);
        payment.amount = 200;
        payment.status = PaymentStatus::Completed;
        payment.invoiceId = u"i%1"_s.arg(p % 200);
        // One day is 86,400,000,000 microseconds, so each payment falls a day after the one
        // before, starting on 2 January 1970. The LL suffix makes the product 64 bits wide; it
        // would not fit an int.
        payment.paymentDate
            = DateTime::fromMicrosecondsSinceEpoch((p + 1) * 86'400'000'000LL, true);
        documents.payments.append(payment);
    }
    return documents;
}

// Prepares the documents outside the timed part, so that only building the tree is measured.
void benchChain()
{
    const BillingDocuments documents = longRunningProject();
    // Keeps a result from each run, so the work has a visible use, and the printed count shows if
    // the shape of the tree changes.
    qsizetype roots = 0;
    const bench::Figures figures
        = bench::timed(kChainRuns, [&](int) { roots = buildBillingChain(documents).size(); });
    bench::report("billing tree of 20 quotes, 40 orders, 200 invoices, 1,000 payments", figures, 5);
    std::printf("  (%lld roots)\n", static_cast<long long>(roots));
}

void benchScrolling(SignedInWindow &app, const QString &location)
{
    // The smaller size makes the page taller than its view, without which there would be nothing
    // to scroll. The page is opened again after the resize, so it is laid out for this size from
    // the start.
    app.window().resize(1280, 720);
    app.router().go(kAway);
    app.drain();
    app.router().go(location);
    // Does not ask for all the cards, as painted() does: at this height those further down may be
    // built only when they come into view.
    runUntil([&] { return pageOf(app) && !stillLoading(app); }, 20000);
    // The cast holds because pageOf looks for a QScrollArea only, and a null result stays null for
    // the check below.
    auto *scroll = static_cast<QScrollArea *>(pageOf(app));
    if (!scroll) {
        std::printf("the page did not show\n");
        return;
    }
    QScrollBar *bar = scroll->verticalScrollBar();
    // The same way is scrolled twice, so the cost of building cards in the first pass can be told
    // from plain scrolling in the second.
    for (const char *pass : { "first pass, cards built as they come", "second pass" }) {
        std::vector<double> frames;
        bar->setValue(0);
        // Handles the jump back to the top before the first frame is timed.
        QApplication::processEvents();
        // Reads the maximum anew at each step, since the page can grow while cards are built. The
        // bar clamps its value, so a last step of less than 40 still lands on the end and finishes
        // the loop.
        while (bar->value() < bar->maximum()) {
            QElapsedTimer frame;
            frame.start();
            bar->setValue(bar->value() + kScrollStep);
            QApplication::processEvents();
            app.window().repaint();
            frames.push_back(double(frame.nsecsElapsed()) / 1e6);
        }
        // With a page that fits its view the maximum is 0 and no frame is taken; there would then
        // be no longest frame to read below.
        if (frames.empty()) {
            std::printf("scrolling: the page does not scroll\n");
            return;
        }
        std::printf("scrolling (%s, %zu frames): median %.2f ms, longest %.2f ms (budget 16.7)\n",
            pass, frames.size(), bench::percentile(frames, 0.5),
            *std::max_element(frames.begin(), frames.end()));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    StandInShop shop;
    if (!shop.started()) {
        std::printf("the backend stand-in did not start\n");
        return 1;
    }
    // The project is seeded before the owner signs in, and its id completes the address that both
    // page measurements open.
    const QString location = u"/projects/detail/"_s + seedProject(shop);
    // Tall and wide enough for all ten cards to be on screen, so each is built and painted.
    SignedInWindow signedIn(shop, kAway, QSize(1700, 3200));
    if (!signedIn.signedIn()) {
        std::printf("the owner could not sign in\n");
        return 1;
    }
    // The opening is measured first because it needs the tall window; the scrolling part shrinks
    // that window and does not restore it.
    benchOpening(signedIn, location);
    benchChain();
    benchScrolling(signedIn, location);
    return 0;
}
