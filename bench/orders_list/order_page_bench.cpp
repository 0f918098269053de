// The order page signed in as a shop's owner at the backend stand-in: the time from asking for
// an order with 5 invoices, 50 payments and a plan of 12 instalments to its page painted with
// all of them and no loader turning (20 openings, each after the orders list).

#include "page_settle.h"
#include "signed_in_window.h"
#include "stand_in_shop.h"

#include "bench_timing.h"

#include "presentation/common/orders/order_payment_tile.h"
#include "presentation/features/orders/order_page/order_plan_card.h"
#include "router/router.h"

#include <QApplication>

#include <cstdio>
#include <string>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kOpenings = 20;
// seedOrder makes these numbers of records and painted() waits for the same ones. The label in
// benchOpening spells them out as text, so a change here needs one there too.
constexpr int kInvoices = 5;
constexpr int kPayments = 50;
constexpr int kInstallments = 12;
constexpr qint64 kSettleMs = 20000;
constexpr double kBudget = 100;
const QString kAway = u"/orders"_s;

std::string idOf(const Json &record)
{
    // dump() puts quotes around a string and none around a number, so an id of "42" and one of 42
    // both come out as 42. A null id comes out as the text null, which main checks for.
    return QString::fromStdString(record["id"].dump()).remove(u'"').toStdString();
}

/// An accepted quote of 100,000 made an order, with five sent invoices of it, the first paid in
/// twelve monthly instalments, and fifty payments recorded on the order; gives the order's id.
std::string seedOrder(StandInShop &shop)
{
    shop.call("POST", "/api/v1/payment-methods", { { "name", "Cash" }, { "is_active", true } });
    // Each record is made with the id of an earlier one, client, project, quote, then order, so
    // these calls cannot change places.
    const std::string client = idOf(shop.call(
        "POST", "/api/v1/clients", { { "name", "Ann Lee" }, { "email", "ann@lee.com" } })["data"]);
    const std::string project = idOf(shop.call("POST", "/api/v1/projects",
        { { "title", "Lee kitchen" }, { "client_id", client } })["data"]);
    const std::string quote = idOf(shop.call("POST", "/api/v1/quotes",
        { { "project_id", project }, { "client_id", client }, { "subtotal", 100000 }, { "tax", 0 },
            { "total", 100000 }, { "currency", "USD" } })["data"]);
    shop.call(
        "POST", QByteArray("/api/v1/quotes/") + quote.c_str() + "/mark-accepted", Json::object());
    const std::string order
        = idOf(shop.call("POST", QByteArray("/api/v1/orders/from-quote/") + quote.c_str(),
            { { "payment_terms", "net_30" }, { "deposit_required", false } })["data"]);
    // The order may come with an invoice of its own; sent ones are added up to five.
    const QByteArray orderPath = QByteArray("/api/v1/orders/") + order.c_str();
    // Asks the backend again on each call, so the second use below sees the invoices added in
    // between. It returns a copy, which does not depend on the reply it was taken from.
    const auto invoicesOfOrder
        = [&] { return shop.call("GET", orderPath, Json())["data"]["invoices"]; };
    // The count is read once, before anything is added. If the order came with one invoice, i runs
    // from 1 to 4 and adds Part 2 to Part 5; with five or more, nothing is added.
    for (std::size_t i = invoicesOfOrder().size(); i < std::size_t(kInvoices); ++i)
        shop.call("POST", "/api/v1/invoices",
            { { "order_id", order }, { "project_id", project }, { "client_id", client },
                { "status", "sent" }, { "subtotal", 20000 }, { "total", 20000 },
                { "line_items",
                    Json::array({ Json { { "description", "Part " + std::to_string(i + 1) },
                        { "quantity", 1 }, { "unit_price", 20000 }, { "total", 20000 } } }) } });
    // Takes the first invoice with the status sent, since one that came with the order may have
    // another status. It stays empty if none is sent.
    std::string firstInvoice;
    for (const Json &invoice : invoicesOfOrder()) {
        if (invoice.value("status", "") == "sent" && firstInvoice.empty())
            firstInvoice = idOf(invoice);
    }
    const Json plan = shop.call("POST", "/api/v1/payment-plans",
        { { "invoice_id", firstInvoice }, { "frequency", "monthly" },
            { "start_date", "2027-01-15" }, { "total_installments", kInstallments } });
    // A missing plan is only reported and the seeding goes on; this message then explains why the
    // page later shows no instalments.
    if (!plan.value("success", false))
        std::fprintf(stderr, "the stand-in made no plan: %s\n", plan.dump().c_str());
    // The amounts run from 100 to 149, 6,225 in all, well below the order's 100,000, and the
    // references from R-1000 to R-1049, so no two payments are alike.
    for (int i = 0; i < kPayments; ++i)
        shop.call("POST", orderPath + "/record-payment",
            { { "method", "Cash" }, { "amount", 100 + i },
                { "reference", "R-" + std::to_string(1000 + i) } });
    return order;
}

// The payments the page paints, all in its one payments widget.
int paymentRows(const QWidget &window)
{
    // A widget that is missing or hidden counts as 0 rows, so painted() can be asked while the
    // page is still being built.
    const auto *rows = window.findChild<const OrderPaymentRows *>(u"orderPaymentRows"_s);
    return rows && rows->isVisible() ? rows->rowCount() : 0;
}

int installmentRows(const QWidget &window)
{
    const auto *rows = window.findChild<const OrderInstallmentRows *>(u"orderInstallmentRows"_s);
    return rows && rows->isVisible() ? rows->rowCount() : 0;
}

// The counts must match exactly: a sixth invoice would keep the page unsettled just as a missing
// one does. The loaders are looked for last, only once all the records are there.
bool painted(SignedInWindow &app)
{
    const QWidget &window = app.window();
    return bench::shownNamed(window, u"orderDetailScroll"_s) == 1
        && bench::shownNamed(window, u"orderInvoiceItem"_s) == kInvoices
        && paymentRows(window) == kPayments && installmentRows(window) == kInstallments
        && bench::turningLoaders(window).isEmpty();
}

// Reads the same counts as painted(), so the message tells which part was missing. The casts fit
// the arguments to %lld, as printf converts nothing itself.
void reportUnsettled(SignedInWindow &app, const char *when)
{
    const QWidget &window = app.window();
    std::printf("%s, the page did not settle: %lld invoices, %lld payments, %lld instalments "
                "shown; loaders turning in: %s\n",
        when, static_cast<long long>(bench::shownNamed(window, u"orderInvoiceItem"_s)),
        static_cast<long long>(paymentRows(window)),
        static_cast<long long>(installmentRows(window)),
        qPrintable(bench::turningLoaders(window).join(u", "_s)));
}

void benchOpening(SignedInWindow &app, const QString &location)
{
    // Without figures no result line is printed. The callbacks hold app by reference and are used
    // only during this call.
    const std::optional<bench::Figures> figures = bench::timedOpenings(
        app, location, kAway, kOpenings, kSettleMs, [&] { return painted(app); },
        [&](const char *when) { reportUnsettled(app, when); });
    if (figures)
        bench::report(
            "order page (5 invoices, 50 payments, 12 instalments) painted from the replies",
            *figures, kBudget);
}

} // namespace

int main(int argc, char **argv)
{
    // A platform chosen by the user wins, and with a DISPLAY the window opens on the screen; only
    // without both does it run offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    StandInShop shop;
    if (!shop.started()) {
        std::fprintf(stderr, "the backend stand-in did not start\n");
        return 1;
    }
    const std::string order = seedOrder(shop);
    if (order.empty() || order == "null") {
        std::fprintf(stderr, "the stand-in made no order\n");
        return 1;
    }
    // Made after the seeding, so none of those calls run while the window is open. It is declared
    // after the shop and so destroyed before it.
    SignedInWindow app(shop, kAway, QSize(1280, 900));
    if (!app.signedIn()) {
        std::fprintf(stderr, "signing in at the backend stand-in failed\n");
        return 1;
    }
    benchOpening(app, u"/orders/detail/"_s + QString::fromStdString(order));
    return 0;
}
