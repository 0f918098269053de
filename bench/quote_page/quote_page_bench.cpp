// The quote page signed in as a shop's owner at the backend stand-in: the time from asking for
// the page of a 200-line quote to the page painted with every line (20 openings), and the time
// from choosing the send dialog's PDF view to the first page of the quote's document (twenty
// rooms, every line described in full, the shop's conditions) painted.

#include "signed_in_window.h"
#include "stand_in_shop.h"

#include "bench_timing.h"

#include "presentation/common/quotes/pdf/live_pdf_preview.h"

#include "router/router.h"
#include "ui/buttons/segmented_button.h"
#include "ui/card.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <cstdio>
#include <string>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kOpenings = 20;
constexpr int kLines = 200;
// Each timed opening goes here first, because asking for a location already on screen would find
// its lines still shown and end the wait at once.
const QString kAway = u"/orders"_s;

// Turns the event loop in slices of up to 5 ms until done() holds or the limit passes. done() is
// asked once more for the return value, so a condition met in the last slice still counts, and a
// condition with side effects must bear being run again.
template <typename F> bool runUntil(F done, qint64 limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// Dumping writes a text id with quotes and a numeric one without; stripping the quotes gives the
// same path segment for both, so "12" and 12 become 12.
QString idOf(const Json &record)
{
    return QString::fromStdString(record["id"].dump()).remove(u'"');
}

/// Two hundred lines in twenty rooms; described in full (as long as a line's name may be, 255
/// characters), or by their short catalogue names.
Json twoHundredLines(bool described)
{
    Json items = Json::array();
    for (int i = 0; i < kLines; ++i) {
        // Quantities run from 1 to 7 and prices from 40 to 100 in steps of 5. Line index 20 gets 7
        // at 40 + 7 * 5 = 75, a total of 525.
        const double qty = 1 + i % 7;
        const double price = 40 + i % 13 * 5;
        // Integer division keeps ten neighbouring lines in one room: indexes 0 to 9 are Room 1,
        // 190 to 199 are Room 20.
        const std::string area = "Room " + std::to_string(i / 10 + 1);
        items.push_back({ { "type", i % 5 == 0 ? "installation" : "material" },
            { "name",
                described ? area + " - Line " + std::to_string(i + 1)
                        + ": maple base cabinet, shaker door in a five-piece frame with a flat "
                          "centre panel, brushed nickel pulls on 128 mm centres, 3/4 in plywood "
                          "box, dovetail drawer in solid birch, soft-close slides, satin lacquer "
                          "in two coats, scribed on site"
                          : area + " - B" + std::to_string(24 + i % 4 * 3) + " base" },
            { "qty", qty }, { "unit_price", price }, { "total", qty * price }, { "unit", "ea" },
            { "area_name", area } });
    }
    return items;
}

/// The shop's conditions, nearly as long as a quote's notes may be (2,000 characters).
std::string conditions()
{
    std::string notes;
    for (int i = 1; i <= 8; ++i)
        notes += std::to_string(i)
            + ". Work in this room follows the approved drawing; changes after approval are "
              "quoted apart, and site conditions found on opening the walls are billed at cost "
              "with the client's written consent before any work goes on.\n";
    return notes;
}

// Counts the labels not hidden by themselves or by a parent below the window. Rows scrolled out of
// view still count, which lets the whole quote be awaited without scrolling.
qsizetype shownLines(SignedInWindow &app)
{
    qsizetype shown = 0;
    for (QLabel *name : app.window().findChildren<QLabel *>(u"quoteLineName"_s))
        if (name->isVisibleTo(&app.window()))
            ++shown;
    return shown;
}

void benchPage(SignedInWindow &app, const QString &location, const char *what)
{
    // This first opening is not timed. It proves that the page can show its lines before twenty
    // waits of up to 20 seconds each depend on it.
    app.router().go(location);
    if (!runUntil([&] { return shownLines(app) == kLines; }, 20000)) {
        std::printf("the quote page did not show its %d lines (%lld shown)\n", kLines,
            static_cast<long long>(shownLines(app)));
        return;
    }
    const bench::Figures figures = bench::timed(kOpenings, [&](int) {
        // Leaving and draining the pending work takes the old lines off before the page is asked
        // for again.
        app.router().go(kAway);
        app.drain();
        app.router().go(location);
        runUntil([&] { return shownLines(app) == kLines; }, 20000);
        // repaint() paints before it returns, where update() would only queue the painting and let
        // it fall outside the run.
        app.window().repaint();
    });
    bench::report(what, figures, 100);
}

// Works on the quote page that the last benchPage call left open, so it has to run after one. The
// card and the tabs are driven by emitting their signals, without mouse events.
void benchSendPreview(SignedInWindow &app)
{
    auto *send = app.window().findChild<ui::Card *>(u"quoteAction_sendToClient"_s);
    if (!send) {
        std::printf("the page offers no send card\n");
        return;
    }
    emit send->clicked();
    // The wait's condition assigns this pointer and tests it in one step, so after a timeout it is
    // null.
    auto *tabs = static_cast<ui::SegmentedButton *>(nullptr);
    runUntil(
        [&] {
            return tabs = app.window().findChild<ui::SegmentedButton *>(u"sendQuotePreviewTabs"_s);
        },
        20000);
    auto *preview = app.window().findChild<LivePdfPreview *>(u"sendQuotePdfPreview"_s);
    if (!tabs || !preview) {
        std::printf("the send dialog did not open\n");
        return;
    }
    QElapsedTimer timer;
    timer.start();
    // The selection is set and then announced by hand, inside the clock, so that the work its
    // listeners start is timed too.
    tabs->setSelected({ 1 });
    emit tabs->selectionChanged({ 1 });
    // A failed build ends the wait as well, instead of holding it for the full minute; the printed
    // line then says so.
    runUntil([&] { return preview->bytes().has_value() || preview->failed(); }, 60000);
    app.window().repaint();
    std::printf("send dialog's first PDF page painted: %.0f ms (budget 1000)%s\n",
        double(timer.nsecsElapsed()) / 1e6, preview->failed() ? " (the build failed)" : "");
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that. A platform or display already given is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Declared before the window, so it is destroyed after it and outlives the window's use of it.
    StandInShop shop;
    if (!shop.started()) {
        std::fprintf(stderr, "the backend stand-in did not start\n");
        return 1;
    }
    // The records are made in this order because the project needs the client's id and both quotes
    // need the project's.
    const QString client = idOf(shop.call("POST", "/api/v1/clients",
        Json { { "name", "Ann Lee" }, { "email", "ann@lee.com" } })["data"]);
    const Json project = shop.call("POST", "/api/v1/projects",
        Json { { "client_id", client.toStdString() }, { "title", "Lee kitchen" } })["data"];
    const Json quote = shop.call("POST", "/api/v1/quotes",
        Json { { "project_id", project["id"] }, { "name", "Whole house" }, { "status", "draft" },
            { "payment_terms", "cash" }, { "line_items", twoHundredLines(true) },
            { "notes", conditions() } })["data"];
    const Json shortNames = shop.call("POST", "/api/v1/quotes",
        Json { { "project_id", project["id"] }, { "name", "Catalogue names" },
            { "status", "draft" }, { "line_items", twoHundredLines(false) } })["data"];
    if (!quote.contains("id")) {
        std::fprintf(stderr, "the stand-in made no quote: %s\n", quote.dump().c_str());
        return 1;
    }
    // An owner with an unverified address is asked to verify it before sending.
    if (!shop.verifyOwnerAddress()) {
        std::fprintf(stderr, "the owner's address was not verified\n");
        return 1;
    }
    // Starting at the orders page leaves the first quote page still to be opened by benchPage.
    SignedInWindow app(shop, kAway, QSize(1280, 900));
    if (!app.signedIn()) {
        std::fprintf(stderr, "signing in at the backend stand-in failed\n");
        return 1;
    }
    benchPage(app, u"/quotes/detail/"_s + idOf(shortNames),
        "200-line quote page (catalogue names) painted from the reply");
    // The fully described quote comes second so that its page is the one still open for the send
    // preview.
    benchPage(app, u"/quotes/detail/"_s + idOf(quote),
        "200-line quote page (lines described in full) painted from the reply");
    benchSendPreview(app);
    return 0;
}
