/*
 * Reads a company's payments, invoices, quotes and orders through the backend and works out from
 * the payments what the other records should say, giving one sentence for each disagreement.
 * Control runs from expectStatementHolds through readBooks, which fetches the records, to
 * statementBreaks, which compares them without calling the backend again. Money is compared in
 * whole cents, so equality tests are exact. The passes of statementBreaks share maps: the ones
 * over orders record which order is live for a quote and which order lists a payment, and the
 * later passes over payments and quotes rely on them, so their order matters.
 */
#include "money_statement.h"

#include "document_figures/document_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace Qt::StringLiterals;
using documentfigures::Cents;
using documentfigures::toCents;

namespace moneystatement {

namespace {

// Absent and null both read as empty, which is how callers recognise a link that is not set. A
// value that is not a string comes back as its JSON text, so the boolean true reads as "true" in a
// message.
std::string text(const Json &record, const char *key)
{
    const auto found = record.find(key);
    if (found == record.end() || found->is_null())
        return {};
    return found->is_string() ? found->get<std::string>() : found->dump();
}

// Accepts an amount kept as a number or as text. An absent, null or otherwise typed member counts
// as 0, so a missing figure passes where 0 is expected.
Cents cents(const Json &record, const char *key)
{
    const auto found = record.find(key);
    if (found == record.end())
        return 0;
    if (found->is_number())
        return toCents(found->get<double>());
    // The leading "0" keeps std::stod from throwing on an empty string, and leaves a plain amount
    // unchanged: "12.50" is parsed as "012.50".
    if (found->is_string())
        return toCents(std::stod("0" + found->get<std::string>()));
    return 0;
}

// What a payment holds: its amount less its refunds; nothing pending or failed.
Cents net(const Json &payment)
{
    const std::string status = text(payment, "status");
    if (status == "pending" || status == "failed")
        return 0;
    // A payment of 100.00 with 30.00 refunded nets 7000 cents. One refunded whole nets 0, so it
    // may still be listed but holds nothing.
    return cents(payment, "amount") - cents(payment, "refunded_amount");
}

bool cancelled(const Json &record)
{
    return text(record, "status") == "cancelled";
}

// On a repeated id the first record stays, since emplace does not overwrite. The map is sorted, so
// breaks are reported in id order whatever order the backend lists in.
std::map<std::string, Json> byId(const Json &records)
{
    std::map<std::string, Json> found;
    for (const Json &record : records)
        found.emplace(text(record, "id"), record);
    return found;
}

// A failed read is recorded as a test failure without stopping, and anything but an array becomes
// an empty one, so the callers can iterate over the result.
Json allOf(BackendProcess &backend, const QString &token, const QString &path)
{
    const backendtest::Reply reply = backend.get(path + u"?all=true"_s, token);
    EXPECT_EQ(reply.status, 200) << path.toStdString() << ' ' << reply.bytes.toStdString();
    return reply.data().is_array() ? reply.data() : Json::array();
}

// The figures a record keeps of what it holds: paid, balance, credit.
void expectFigures(std::vector<std::string> &breaks, const std::string &name, const Json &record,
    const char *paidKey, Cents held)
{
    const Cents total = cents(record, "total");
    if (cents(record, paidKey) != held)
        breaks.push_back(name + " reads " + paidKey + " " + text(record, paidKey) + " for "
            + std::to_string(held) + " cents held");
    // At most one of the two is above zero. With a total of 1000.00, 1200.00 held means a balance
    // of 0 and a credit of 200.00, while 300.00 held means a balance of 700.00 and no credit.
    if (cents(record, "balance_due") != std::max<Cents>(total - held, 0))
        breaks.push_back(name + " owes " + text(record, "balance_due"));
    if (cents(record, "credit_amount") != std::max<Cents>(held - total, 0))
        breaks.push_back(name + " shows credit " + text(record, "credit_amount"));
}

} // namespace

Books readBooks(BackendProcess &backend, const QString &token)
{
    Books books;
    books.payments = allOf(backend, token, u"/payments"_s);
    books.invoices = allOf(backend, token, u"/invoices"_s);
    books.quotes = allOf(backend, token, u"/quotes"_s);
    // Orders are read in pages of 100, counted from 1, until the last page the reply names.
    for (int page = 1;; ++page) {
        const backendtest::Reply reply
            = backend.get(u"/orders?per_page=100&page="_s + QString::number(page), token);
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
        for (const Json &order : reply.data())
            books.orders.push_back(order);
        // The status is tested first, so a failed reply ends the loop before its "meta" is looked
        // at. A missing last_page counts as 1, which ends it as well.
        if (reply.status != 200 || page >= reply.json["meta"].value("last_page", 1))
            break;
    }
    return books;
}

// The checks run on after a break is found, so one wrong record can give several messages.
std::vector<std::string> statementBreaks(const Books &books)
{
    std::vector<std::string> breaks;
    const auto fail = [&breaks](std::string what) { breaks.push_back(std::move(what)); };
    const auto quotes = byId(books.quotes);
    const auto orders = byId(books.orders);
    const auto invoices = byId(books.invoices);
    const auto payments = byId(books.payments);

    // One accepted quote a project; one live order a quote, of an accepted quote.
    std::map<std::string, int> acceptedOn;
    // The counter moves only for an accepted quote that has a project, and comparing with exactly
    // 2 reports a project once even if it has three.
    for (const auto &[id, quote] : quotes)
        if (text(quote, "status") == "accepted" && !text(quote, "project_id").empty()
            && ++acceptedOn[text(quote, "project_id")] == 2)
            fail("project " + text(quote, "project_id") + " has two accepted quotes");
    std::map<std::string, std::string> liveOrderOf;
    for (const auto &[id, order] : orders) {
        const std::string quote = text(order, "quote_id");
        if (cancelled(order) || quote.empty())
            continue;
        // When a second live order turns up, the first one stays in the map, and the deposit check
        // at the end uses that one.
        if (!liveOrderOf.emplace(quote, id).second)
            fail("quote " + quote + " has two live orders");
        const auto of = quotes.find(quote);
        if (of == quotes.end() || text(of->second, "status") != "accepted")
            fail("live order " + id + " is of quote " + quote + ", not accepted or gone");
    }

    // Each payment is listed by one order at most, a cancelled one holding none of it; what an
    // order holds is what it lists.
    std::map<std::string, std::string> listedBy;
    for (const auto &[id, order] : orders) {
        Cents held = 0;
        bool carried = false;
        for (const Json &listed : order.value("payments", Json::array())) {
            const std::string paymentId = text(listed, "id");
            const auto payment = payments.find(paymentId);
            if (payment == payments.end()) {
                fail("order " + id + " lists payment " + paymentId + ", which is gone");
                // A payment that is gone adds nothing to held, so the order's figures are then
                // compared without it.
                continue;
            }
            // The emplace also fails when one order lists the same payment twice; the message then
            // names that order on both sides.
            if (!listedBy.emplace(paymentId, id).second)
                fail("payment " + paymentId + " counts on orders " + listedBy[paymentId] + " and "
                    + id);
            if (cancelled(order) && net(payment->second) > 0)
                fail("cancelled order " + id + " holds payment " + paymentId);
            // The amount comes from the payment's own record, not from the copy listed in the
            // order.
            held += net(payment->second);
            carried = carried || !text(payment->second, "carried_from_quote_id").empty();
        }
        expectFigures(breaks, "order " + id, order, "amount_paid", held);
        const Cents total = cents(order, "total");
        const std::string status = text(order, "payment_status");
        // Comparing two conditions with != checks both directions: the status must be "paid" when
        // the total is covered and must not be otherwise. With a total of 1000.00, 1000.00 held
        // needs "paid", 300.00 needs "partial", and 0 allows neither. An order with a total of 0
        // may read neither word.
        if ((total > 0 && held >= total) != (status == "paid")
            || (held > 0 && held < total) != (status == "partial"))
            fail("order " + id + " reads " + status);
        if (held > total && !carried)
            fail("order " + id + " is paid above its total by no carried money");
    }

    // What an invoice holds is what is paid on it.
    std::map<std::string, Cents> onInvoice;
    // One carried payment among those on the invoice is enough to allow an excess over its total.
    std::map<std::string, bool> carriedOn;
    for (const auto &[id, payment] : payments) {
        const std::string invoice = text(payment, "invoice_id");
        if (invoice.empty())
            continue;
        onInvoice[invoice] += net(payment);
        carriedOn[invoice] = carriedOn[invoice] || !text(payment, "carried_from_quote_id").empty();
        if (net(payment) > 0 && !invoices.contains(invoice))
            fail("payment " + id + " holds money on invoice " + invoice + ", which is gone");
    }
    for (const auto &[id, invoice] : invoices) {
        // For an invoice no payment names, the lookup inserts 0, so its figures are checked
        // against nothing held.
        const Cents held = onInvoice[id];
        expectFigures(breaks, "invoice " + id, invoice, "total_paid", held);
        const Cents total = cents(invoice, "total");
        if (held > total && !carriedOn[id])
            fail("invoice " + id + " is paid above its total by no carried money");
        // A cancelled invoice still had its figures checked above; its status and its order are
        // left alone.
        if (cancelled(invoice))
            continue;
        const std::string status = text(invoice, "status");
        if ((total > 0 && held >= total) != (status == "paid")
            || (held > 0 && held < total) != (status == "partially_paid"))
            fail("invoice " + id + " reads " + status + " holding " + std::to_string(held));
        // An open invoice bills a live order, which counts what is paid on it.
        const std::string order = text(invoice, "order_id");
        if (order.empty())
            continue;
        const auto billed = orders.find(order);
        if (billed == orders.end() || cancelled(billed->second))
            fail("open invoice " + id + " bills order " + order + ", cancelled or gone");
    }

    // An order is billed once: one open invoice of the whole, after one of its deposit at most.
    std::map<std::pair<std::string, bool>, int> billing;
    // The key pairs the order with whether the invoice is a deposit. A deposit invoice and a final
    // one count 1 under separate keys, while two deposits, or two others, reach 2 and are
    // reported.
    for (const auto &[id, invoice] : invoices)
        if (!cancelled(invoice) && !text(invoice, "order_id").empty()
            && ++billing[{ text(invoice, "order_id"), text(invoice, "invoice_type") == "deposit" }]
                == 2)
            fail("order " + text(invoice, "order_id") + " is billed twice");

    // Each payment of a job is counted once: by the live order it reaches, else waiting on a
    // quote that takes money and has no live order yet, else on an invoice of no order.
    Cents paidIn = 0;
    // Built by another route than paidIn: from the amounts live orders state and from the money
    // still waiting. Money counted twice or dropped makes the two sums differ.
    Cents counted = 0;
    std::map<std::string, Cents> waiting;
    for (const auto &[id, payment] : payments) {
        const std::string quote = text(payment, "quote_id");
        const std::string order = text(payment, "order_id");
        const std::string invoice = text(payment, "invoice_id");
        // Inside this loop the name is an iterator to the payment's invoice and hides the map of
        // sums above.
        const auto onInvoice = invoices.find(invoice);
        const std::string invoiceOrder
            = onInvoice == invoices.end() ? std::string() : text(onInvoice->second, "order_id");
        // Its links are one job's.
        if (!order.empty() && !invoiceOrder.empty() && order != invoiceOrder)
            fail("payment " + id + " names order " + order + " and an invoice of " + invoiceOrder);
        // The payment's own order link goes before the one found through its invoice; empty means
        // it reaches no order.
        const std::string reached = order.empty() ? invoiceOrder : order;
        if (const auto of = orders.find(reached);
            !quote.empty() && of != orders.end() && text(of->second, "quote_id") != quote)
            fail("payment " + id + " names quote " + quote + " and an order of another");
        // Payments that hold nothing or have no link to a job stay out of both sums, though their
        // links were compared above.
        if (net(payment) <= 0 || (quote.empty() && order.empty() && invoice.empty()))
            continue;
        paidIn += net(payment);
        if (const auto by = listedBy.find(id); by != listedBy.end()) {
            const Json &holder = orders.at(by->second);
            // A payment that reaches no order may still be counted by the order made from its
            // quote, as a deposit taken on the quote is.
            if (by->second != reached && !(reached.empty() && text(holder, "quote_id") == quote))
                fail("order " + by->second + " counts payment " + id + " of another record");
            // The order of the tests matters: for an invoice that is gone invoiceOrder is empty
            // and differs from the order's id, so the end iterator is not dereferenced.
            if (!invoice.empty() && (invoiceOrder != by->second || cancelled(onInvoice->second)))
                fail("payment " + id + " of order " + by->second + " lands on invoice " + invoice
                    + ", no open invoice of it");
            // Nothing is added to counted here, because this money comes in with its order's
            // amount_paid below.
            continue;
        }
        if (!reached.empty()) {
            fail("payment " + id + " reaches order " + reached + ", which does not count it");
        } else if (!invoice.empty()) {
            if (onInvoice == invoices.end() || cancelled(onInvoice->second))
                fail("payment " + id + " waits on invoice " + invoice + ", cancelled or gone");
            counted += net(payment);
        } else {
            const auto of = quotes.find(quote);
            const std::string status = of == quotes.end() ? "" : text(of->second, "status");
            if (of == quotes.end() || status == "superseded" || status == "rejected")
                fail("payment " + id + " waits on quote " + quote + ", closed or gone");
            if (liveOrderOf.contains(quote))
                fail("payment " + id + " waits on quote " + quote + ", which has a live order");
            waiting[quote] += net(payment);
        }
    }
    // Takes the figure the order states, not the sum of its payments, so a wrong amount_paid also
    // upsets the overall sum.
    for (const auto &[id, order] : orders)
        if (!cancelled(order))
            counted += cents(order, "amount_paid");
    for (const auto &[quote, held] : waiting)
        counted += held;
    if (counted != paidIn)
        fail("the jobs hold " + std::to_string(counted) + " cents of " + std::to_string(paidIn)
            + " paid in");

    // A quote's deposit is paid as what its job took covers it.
    for (const auto &[id, quote] : quotes) {
        const Json percentage = quote.value("deposit_percentage", Json());
        // A fixed deposit amount goes before the percentage. With only 30 % asked of a total of
        // 1000.00, asked is 30000 cents; with no deposit required it is 0 and the check is
        // skipped.
        const Cents asked = quote.value("deposit_required", false) != true ? 0
            : cents(quote, "deposit_amount") > 0 ? cents(quote, "deposit_amount")
            : percentage.is_number() ? toCents(documentfigures::fromCents(cents(quote, "total"))
                  * percentage.get<double>() / 100.0)
                                     : 0;
        const auto order = liveOrderOf.find(id);
        // Once the quote has a live order, all that order counts as paid goes towards the deposit,
        // whatever it was recorded as. Before that it is the money waiting on the quote, 0 if
        // there is none.
        const Cents took = order == liveOrderOf.end()
            ? waiting[id]
            : cents(orders.at(order->second), "amount_paid");
        if (asked > 0 && quote.value("deposit_paid", false) != (took >= asked))
            fail("quote " + id + " reads deposit_paid " + text(quote, "deposit_paid") + " with "
                + std::to_string(took) + " of " + std::to_string(asked) + " cents taken");
    }
    return breaks;
}

// Reads the records afresh at each call, so it judges the state the named step left. Each break is
// a separate non-fatal failure, and the calling test goes on.
void expectStatementHolds(BackendProcess &backend, const QString &token, const std::string &after)
{
    const std::vector<std::string> breaks = statementBreaks(readBooks(backend, token));
    for (const std::string &broken : breaks)
        ADD_FAILURE() << "after " << after << ": " << broken;
}

} // namespace moneystatement
