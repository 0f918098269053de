// The invoice page signed in as a shop's owner at the backend stand-in: the time from asking for
// an invoice of 200 lines with 50 payments to its page painted with all of them and no loader
// turning (20 openings, each after the orders list).

#include "page_settle.h"
#include "signed_in_window.h"
#include "stand_in_shop.h"

#include "bench_timing.h"

#include "presentation/features/billing/invoice_page/invoice_line_rows.h"
#include "presentation/features/billing/invoice_page/invoice_payment_rows.h"

#include "router/router.h"

#include <QApplication>

#include <cstdio>
#include <string>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kOpenings = 20;
constexpr int kLines = 200;
constexpr int kPayments = 50;
constexpr qint64 kSettleMs = 20000;
constexpr double kBudget = 100;
// The window signs in here, and timedOpenings gets it as the place to be between openings.
const QString kAway = u"/orders"_s;

std::string idOf(const Json &record)
{
    // Takes an id sent as a number or as a string: 7 and "7" both give the text 7. A JSON null
    // gives the text "null", which main checks for.
    return QString::fromStdString(record["id"].dump()).remove(u'"').toStdString();
}

Json twoHundredLines()
{
    Json lines = Json::array();
    for (int i = 0; i < kLines; ++i) {
        const double quantity = 1 + i % 4;
        const double price = 50 + i % 9 * 10;
        lines.push_back({ { "description",
                              "Room " + std::to_string(i / 10 + 1) + " - B"
                                  + std::to_string(24 + i % 4 * 3) + " base cabinet" },
            { "quantity", quantity }, { "unit_price", price }, { "total", quantity * price },
            { "is_taxable", i % 3 != 0 } });
    }
    return lines;
}

/// A sent invoice of 200 lines for a client's project, with fifty payments recorded on it; gives
/// the invoice's id.
std::string seedInvoice(StandInShop &shop)
{
    // The order matters: the project needs the client's id, the invoice needs both, and each
    // payment needs the invoice's.
    const std::string client = idOf(shop.call(
        "POST", "/api/v1/clients", { { "name", "Ann Lee" }, { "email", "ann@lee.com" } })["data"]);
    const std::string project = idOf(shop.call("POST", "/api/v1/projects",
        { { "title", "Lee kitchen" }, { "client_id", client } })["data"]);
    const std::string invoice = idOf(shop.call("POST", "/api/v1/invoices",
        { { "project_id", project }, { "client_id", client }, { "status", "sent" },
            { "currency", "USD" }, { "line_items", twoHundredLines() } })["data"]);
    // The days run from 10 to 27, so each is two digits and falls within March without padding.
    // The amounts run from 20 to 69, 2,225 in all.
    for (int i = 0; i < kPayments; ++i)
        shop.call("POST", "/api/v1/payments",
            { { "invoice_id", invoice }, { "project_id", project }, { "amount", 20 + i },
                { "status", "completed" }, { "payment_method", "cash" },
                { "payment_date", "2026-03-" + std::to_string(10 + i % 18) },
                { "reference_number", "R-" + std::to_string(1000 + i) } });
    return invoice;
}

// The rows shown of the widgets of type `Rows`, as many as each paints.
template <typename Rows> qsizetype shownRows(const QWidget &window)
{
    // Sums over all matching descendants, since the rows may be split among several widgets. A
    // widget hidden inside the window adds nothing, so rows that are built but not shown do not
    // count as painted.
    qsizetype rows = 0;
    for (const Rows *each : window.findChildren<Rows *>()) {
        if (each->isVisibleTo(&window))
            rows += each->rowCount();
    }
    return rows;
}

bool painted(SignedInWindow &app)
{
    const QWidget &window = app.window();
    // The counts must match exactly: a page still filling up, or one without these row widgets, is
    // not done. The loaders are checked last, when both row counts already hold, as a loader may
    // still turn beside complete rows.
    return shownRows<InvoiceLineRows>(window) == kLines
        && shownRows<InvoicePaymentRows>(window) == kPayments
        && bench::turningLoaders(window).isEmpty();
}

void reportUnsettled(SignedInWindow &app, const char *when)
{
    const QWidget &window = app.window();
    // Prints the same three conditions that painted() tests, so the output tells which of them
    // held the page back.
    std::printf("%s, the page did not settle: %lld lines, %lld payments shown; loaders turning "
                "in: %s\n",
        when, static_cast<long long>(shownRows<InvoiceLineRows>(window)),
        static_cast<long long>(shownRows<InvoicePaymentRows>(window)),
        qPrintable(bench::turningLoaders(window).join(u", "_s)));
}

void benchOpening(SignedInWindow &app, const QString &location)
{
    // Both callbacks capture locals by reference, which is enough as they are used during this
    // call. The result is optional, and without figures no timing line is printed.
    const std::optional<bench::Figures> figures = bench::timedOpenings(
        app, location, kAway, kOpenings, kSettleMs, [&] { return painted(app); },
        [&](const char *when) { reportUnsettled(app, when); });
    if (figures)
        bench::report(
            "invoice page (200 lines, 50 payments) painted from the replies", *figures, kBudget);
}

} // namespace

int main(int argc, char **argv)
{
    // QApplication reads the platform when it is constructed, so the variable has to be set before
    // that. A platform the user chose, or a display that is present, is left in charge.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    StandInShop shop;
    if (!shop.started()) {
        std::fprintf(stderr, "the backend stand-in did not start\n");
        return 1;
    }
    const std::string invoice = seedInvoice(shop);
    // An id that came back as JSON null arrives here as the text "null", so testing for empty
    // alone would let it into the page's address.
    if (invoice.empty() || invoice == "null") {
        std::fprintf(stderr, "the stand-in made no invoice\n");
        return 1;
    }
    // The shop is declared before the window that uses it, so it is destroyed after the window.
    SignedInWindow app(shop, kAway, QSize(1280, 900));
    if (!app.signedIn()) {
        std::fprintf(stderr, "signing in at the backend stand-in failed\n");
        return 1;
    }
    benchOpening(app, u"/invoices/detail/"_s + QString::fromStdString(invoice));
    return 0;
}
