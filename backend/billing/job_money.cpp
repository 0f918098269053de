/*
 * Works out where a job's money stands: which quotes, orders and invoices belong together, which
 * document each payment counts toward, and what is then paid, due or held as credit. A JobMoney is
 * built from seed records; its constructor gathers the connected records and then places the
 * payments, and the figure methods sum over those placements. The placements are a snapshot, so a
 * record saved afterwards is counted only by a new JobMoney. Sums and comparisons are mostly made
 * in Cents and turned back with fromCents for the answers. The free functions wrap this for one
 * quote or order, settle which links a payment keeps, and build the refusals.
 */
#include "backend/billing/job_money.h"

#include "backend/billing/money_words.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"

#include <algorithm>

namespace backend {

using documentfigures::Cents;
using documentfigures::fromCents;
using documentfigures::toCents;

namespace {

// What a payment may pay, the most particular first: the word `pays` keeps, the link naming it.
struct PaidWords {
    Pays pays;
    const char *word;
    const char *key;
};
// The row order matters to namingWhatItPays, which takes the first row whose key is given: an
// invoice wins over an order, and an order over a quote. Each word with an "s" added must also be
// the name of its collection, because inItsDocumentsCurrency builds the name that way.
constexpr PaidWords kPaidWords[] = { { Pays::invoice, "invoice", "invoice_id" },
    { Pays::order, "order", "order_id" }, { Pays::quote, "quote", "quote_id" } };

bool namesRecord(const Json &record, const char *key)
{
    return idOf(record, key).has_value();
}

bool isCancelled(const Json &record)
{
    return textOf(record, "status") == "cancelled";
}

// The ids of the live records of `collection` whose `key` names `id`.
std::vector<std::int64_t> idsWhere(Records &records, std::int64_t companyId, const char *collection,
    const char *key, std::int64_t id)
{
    std::vector<std::int64_t> ids;
    for (const Json &record :
        recordsWhere(records, scopeOf(companyId, collection), key, std::to_string(id)))
        ids.push_back(recordId(record));
    return ids;
}

} // namespace

// Any answer but Pays::nothing promises that the matching key names a record, and callers
// dereference idOf(payment, paysKey(...)) on the strength of it. A new branch here has to keep
// that promise.
Pays paysOf(const Json &payment)
{
    const std::string stored = textOf(payment, "pays");
    // A known word settles the matter alone: if its key names no record the payment pays nothing,
    // and the older links below are not tried. Only a payment whose word matches no row goes on to
    // them.
    for (const auto &[pays, word, key] : kPaidWords)
        if (stored == word)
            return namesRecord(payment, key) ? pays : Pays::nothing;
    // Kept before a payment named what it pays: a deposit placed on an invoice was paid toward
    // its quote or its order.
    const bool placed
        = flagOf(payment, "is_applied_deposit") || namesRecord(payment, "applied_to_invoice_id");
    if (namesRecord(payment, "invoice_id") && !placed)
        return Pays::invoice;
    // With quote 5 and order 9 both named, a placed deposit counts for quote 5, while a payment
    // that was not placed falls through to order 9.
    if (namesRecord(payment, "quote_id") && (placed || !namesRecord(payment, "order_id")))
        return Pays::quote;
    if (namesRecord(payment, "order_id"))
        return Pays::order;
    // Reached with an invoice link only when the payment is placed and names neither a quote nor
    // an order, so the invoice is all that is left to pay.
    return namesRecord(payment, "invoice_id") ? Pays::invoice : Pays::nothing;
}

// Pays::nothing has no row and gives an empty string, so callers handle that case before they use
// the word.
const char *paysWord(Pays pays)
{
    const auto found = std::ranges::find(kPaidWords, pays, &PaidWords::pays);
    return found == std::end(kPaidWords) ? "" : found->word;
}

// Like paysWord, gives an empty string for Pays::nothing, which is no usable key.
const char *paysKey(Pays pays)
{
    const auto found = std::ranges::find(kPaidWords, pays, &PaidWords::pays);
    return found == std::end(kPaidWords) ? "" : found->key;
}

std::int64_t PlacedPayment::id() const
{
    return recordId(payment);
}

// The order of the two steps is fixed: place() looks up invoices, orders and quotes in the maps
// that load() fills.
JobMoney::JobMoney(Records &records, std::int64_t companyId, const std::vector<JobSeed> &seeds)
    : _records(records)
    , _companyId(companyId)
{
    load(seeds);
    place();
}

namespace {

using Links = std::vector<std::pair<const char *, const char *>>;

// How a job reaches from a record of one collection to others: the links it keeps (a key and
// the collection it names) and the records that name it (their collection and key).
struct Reaching {
    // Compared by content in reachingOf, and also used as the collection's name when records are
    // read.
    const char *collection;
    Links keeps;
    Links namedBy;
};

// Every collection named in a link needs a row of its own, since load() follows what reachingOf
// returns without checking it for null. No row leads to payment plans or installments: they serve
// as seeds that lead to their invoice.
const Reaching kReaching[] = {
    { "projects", {}, { { "quotes", "project_id" } } },
    { "quotes", { { "project_id", "projects" } },
        { { "orders", "quote_id" }, { "payments", "quote_id" } } },
    { "orders", { { "quote_id", "quotes" } },
        { { "invoices", "order_id" }, { "payments", "order_id" } } },
    { "invoices", { { "order_id", "orders" } }, { { "payments", "invoice_id" } } },
    { "payments",
        { { "quote_id", "quotes" }, { "order_id", "orders" }, { "invoice_id", "invoices" } }, {} },
    { "payment-plans", { { "invoice_id", "invoices" } }, {} },
    { "installments", { { "invoice_id", "invoices" } }, {} },
};

// Null for a collection without a row; load() skips a seed of such a collection.
const Reaching *reachingOf(const std::string &collection)
{
    const auto found = std::ranges::find_if(
        kReaching, [&](const Reaching &each) { return collection == each.collection; });
    return found == std::end(kReaching) ? nullptr : &*found;
}

} // namespace

// The job is every record a seed reaches through the links, and the quotes of the projects they
// are of: a project sells one accepted quote, which a later one may supersede.
void JobMoney::load(const std::vector<JobSeed> &seeds)
{
    // Records still to visit, as a row and an id. It is used as a stack, and the order of visits
    // does not matter because the results are kept in maps sorted by id.
    std::vector<std::pair<const Reaching *, std::int64_t>> next;
    const auto keptLinks = [&](const Reaching &from, const Json &record) {
        for (const auto &[key, collection] : from.keeps)
            if (const auto id = idOf(record, key))
                next.emplace_back(reachingOf(collection), *id);
    };
    for (const JobSeed &seed : seeds) {
        if (const Reaching *from = reachingOf(seed.collection)) {
            // The links are taken from the seed as it was handed in, besides those of the stored
            // record read later. A seed without an id, or with links that differ from the stored
            // ones, thus still reaches its job.
            keptLinks(*from, seed.record);
            if (const auto id = idOf(seed.record, "id"))
                next.emplace_back(from, *id);
        }
    }
    std::map<std::string, std::map<std::int64_t, Json>> kept;
    // Links run both ways (an order names its quote, and the quote finds its orders), so without
    // this set the walk would never end.
    std::set<std::pair<std::string, std::int64_t>> seen;
    while (!next.empty()) {
        const auto [from, id] = next.back();
        next.pop_back();
        if (!seen.emplace(from->collection, id).second)
            continue;
        // A project keeps no links and none of its fields are needed, so it is not read; it only
        // leads on to its quotes.
        if (!from->keeps.empty())
            if (const auto record = _records.find(scopeOf(_companyId, from->collection), id)) {
                keptLinks(*from, *record);
                kept[from->collection].emplace(id, *record);
            }
        // Runs even when the record itself was not found, so payments that name a missing invoice
        // or order are still gathered.
        for (const auto &[collection, key] : from->namedBy)
            for (const std::int64_t other : idsWhere(_records, _companyId, collection, key, id))
                next.emplace_back(reachingOf(collection), other);
    }
    _quotes = std::move(kept["quotes"]);
    _orders = std::move(kept["orders"]);
    _invoices = std::move(kept["invoices"]);
    // The map gives the payments by ascending id, and _payments keeps that order. land() hands out
    // room in it, and quoteFigures takes the last one from it.
    for (auto &[id, payment] : kept["payments"]) {
        PlacedPayment placed;
        placed.payment = std::move(payment);
        _payments.push_back(std::move(placed));
    }
}

// If a quote has several orders that are not cancelled, the one with the lowest id is taken, as
// the map is sorted by id.
std::optional<std::int64_t> JobMoney::liveOrderOf(std::int64_t quoteId) const
{
    for (const auto &[id, order] : _orders)
        if (idOf(order, "quote_id") == quoteId && !isCancelled(order))
            return id;
    return std::nullopt;
}

// The ids come out ascending, which is what land() relies on to treat the first as the oldest and
// the last as the newest.
std::vector<std::int64_t> JobMoney::invoicesOf(std::int64_t orderId) const
{
    std::vector<std::int64_t> found;
    for (const auto &[id, invoice] : _invoices)
        if (idOf(invoice, "order_id") == orderId)
            found.push_back(id);
    return found;
}

// Each payment reaches what its record leads to: an invoice its order, an order its quote; money
// paid toward a quote reaches the quote's live order.
void JobMoney::place()
{
    for (PlacedPayment &placed : _payments) {
        const Json &payment = placed.payment;
        placed.pays = paysOf(payment);
        placed.net = toCents(netAmount(payment));
        placed.carried = namesRecord(payment, "carried_from_quote_id");
        // Its invoice, order and quote stay unset, so it counts in none of the sums.
        if (placed.pays == Pays::nothing)
            continue;
        // The dereferences of own below rest on paysOf having found a record under this key.
        placed.own = idOf(payment, paysKey(placed.pays));
        // An invoice of no order may be of a quote of its own.
        const auto invoiceOf = [&](std::int64_t id) {
            placed.invoice = id;
            if (const auto invoice = _invoices.find(id); invoice != _invoices.end()) {
                placed.order = idOf(invoice->second, "order_id");
                placed.quote = idOf(invoice->second, "quote_id");
            }
        };
        switch (placed.pays) {
        case Pays::invoice:
            // Tells whether the document the payment itself names was among the records loaded;
            // the placement goes on either way.
            placed.ownLive = _invoices.contains(*placed.own);
            invoiceOf(*placed.own);
            break;
        case Pays::order:
            placed.ownLive = _orders.contains(*placed.own);
            placed.order = placed.own;
            break;
        case Pays::quote:
            placed.ownLive = _quotes.contains(*placed.own);
            placed.quote = placed.own;
            placed.order = liveOrderOf(*placed.own);
            break;
        case Pays::nothing:
            break;
        }
        // An order that was not loaded is dropped, so no money counts toward it. For one that was,
        // its quote replaces the one read from the invoice; a payment toward a quote keeps the
        // quote it names.
        if (placed.order) {
            const auto order = _orders.find(*placed.order);
            if (order == _orders.end())
                placed.order.reset();
            else if (placed.pays != Pays::quote)
                placed.quote = idOf(order->second, "quote_id");
        }
    }
    // Has to wait until every payment is placed, because land() picks an order's payments by the
    // order set above.
    for (const auto &[id, order] : _orders)
        land(id);
}

// Money paid toward an order or its quote lands on the order's invoices: it stays on the one it
// is on while that one still bills the order; else it goes to the oldest that has room for all
// of it, else to the oldest that still owes (beyond what it owes, money carried from a replaced
// quote is the client's credit there, and other money is refused), else the order keeps it for
// the invoice made next. Carried money that finds no invoice owing is credit on the newest, so
// that the invoice holds all the client's credit as its order does. What is paid on an invoice
// itself stays there.
void JobMoney::land(std::int64_t orderId)
{
    const bool live = !isCancelled(_orders.at(orderId));
    // A live order leaves its cancelled invoices out, so order or quote money on them is free to
    // move. A cancelled order keeps them in, so that money already there stays.
    std::vector<std::int64_t> open;
    for (const std::int64_t invoice : invoicesOf(orderId))
        if (!live || !isCancelled(_invoices.at(invoice)))
            open.push_back(invoice);
    // What each open invoice can still take: its total less the money on it. It may fall below
    // zero when an invoice is overpaid.
    std::map<std::int64_t, Cents> room;
    for (const std::int64_t invoice : open)
        room[invoice] = toCents(amountOf(_invoices.at(invoice), "total"));
    std::vector<PlacedPayment *> floating;
    for (PlacedPayment &placed : _payments) {
        if (placed.order != orderId)
            continue;
        if (placed.pays == Pays::invoice) {
            // Money paid on a cancelled invoice of a live order finds no entry here; it keeps its
            // invoice and takes room from no other.
            if (room.contains(*placed.invoice))
                room[*placed.invoice] -= placed.net;
            continue;
        }
        const auto on = idOf(placed.payment, "invoice_id");
        if (on && room.contains(*on)) {
            placed.invoice = on;
            room[*on] -= placed.net;
        } else if (live) {
            // Set aside until the loop has ended, so that all money with a fixed place has taken
            // its room first. On a cancelled order it is not set aside and stays with the order,
            // on no invoice.
            floating.push_back(&placed);
        }
    }
    // With room of 10000 and 20000 cents, a payment of 15000 goes to the second invoice and leaves
    // 5000 there. A next one of 12000 fits neither whole, so it goes to the first, which still
    // owes, and takes its room to -2000.
    for (PlacedPayment *placed : floating) {
        auto on = std::ranges::find_if(
            open, [&](std::int64_t invoice) { return room[invoice] >= placed->net; });
        if (on == open.end())
            on = std::ranges::find_if(
                open, [&](std::int64_t invoice) { return room[invoice] > 0; });
        if (on == open.end() && placed->carried && !open.empty())
            on = std::prev(open.end());
        // No invoice took it: the payment keeps its order but has no invoice.
        if (on == open.end())
            continue;
        placed->invoice = *on;
        room[*on] -= placed->net;
    }
}

// Adds up the net of the payments that `which` accepts; zero when it accepts none.
template <typename Which> Cents JobMoney::netOf(Which which) const
{
    Cents paid = 0;
    for (const PlacedPayment &placed : _payments)
        if (which(placed))
            paid += placed.net;
    return paid;
}

// Counts money by where it was placed, so this includes order and quote money that landed on the
// invoice as well as what was paid on it directly.
Cents JobMoney::paidOnInvoice(std::int64_t invoiceId) const
{
    return netOf([&](const PlacedPayment &placed) { return placed.invoice == invoiceId; });
}

Cents JobMoney::paidOnOrder(std::int64_t orderId) const
{
    return netOf([&](const PlacedPayment &placed) { return placed.order == orderId; });
}

// Includes what was paid on the order's invoices, and leaves out only the money paid toward its
// quote.
Cents JobMoney::paidOnOrderItself(std::int64_t orderId) const
{
    return netOf([&](const PlacedPayment &placed) {
        return placed.order == orderId && placed.pays != Pays::quote;
    });
}

// Money counts here only while the quote has no live order; once there is one, place() gives the
// payment that order and this sum leaves it out.
Cents JobMoney::waitingOnQuote(std::int64_t quoteId) const
{
    return netOf([&](const PlacedPayment &placed) {
        return placed.pays == Pays::quote && placed.own == quoteId && !placed.order;
    });
}

// With a live order, everything paid on it counts, even money paid directly on the order or its
// invoices, so such a payment can cover the quote's deposit too.
Cents JobMoney::paidTowardQuote(std::int64_t quoteId) const
{
    const auto order = liveOrderOf(quoteId);
    return order ? paidOnOrder(*order) : waitingOnQuote(quoteId);
}

// Follows the same rule as paidTowardQuote, so the nets of the payments listed add up to its sum.
// The pointers lead into _payments and are good only while this JobMoney lives.
std::vector<const PlacedPayment *> JobMoney::paymentsTowardQuote(std::int64_t quoteId) const
{
    const auto order = liveOrderOf(quoteId);
    std::vector<const PlacedPayment *> found;
    for (const PlacedPayment &placed : _payments) {
        const bool waiting = placed.pays == Pays::quote && placed.own == quoteId && !placed.order;
        if (order ? placed.order == order : waiting)
            found.push_back(&placed);
    }
    return found;
}

Json JobMoney::invoiceFigures(const Json &invoice) const
{
    const Cents paid = paidOnInvoice(recordId(invoice));
    const Cents total = toCents(amountOf(invoice, "total"));
    // A balance below zero means overpaid: -2000 cents gives a balance_due of zero and a
    // credit_amount worth 2000 cents.
    const Cents balance = documentfigures::balanceOf(total, paid);
    // More paid than it bills is the client's credit, shown as such.
    Json figures { { "total_paid", fromCents(paid) },
        { "balance_due", fromCents(std::max<Cents>(balance, 0)) },
        { "credit_amount", fromCents(std::max<Cents>(-balance, 0)) } };
    // A cancelled invoice gets its amounts only, so its status and paid_at are left as they are.
    if (isCancelled(invoice))
        return figures;
    // Money paid on a draft issues it, by every route alike.
    std::string status = textOf(invoice, "status");
    // A total of zero does not count as paid, however little is due. An invoice stored as paid
    // whose money is gone falls back to "sent"; any other status without money, such as a draft's,
    // stays.
    if (total > 0 && balance <= 0)
        status = "paid";
    else if (paid > 0)
        status = "partially_paid";
    else if (status == "paid" || status == "partially_paid")
        status = "sent";
    figures["status"] = status;
    if (status != "paid")
        figures["paid_at"] = nullptr;
    else if (invoice.value("paid_at", Json()).is_null())
        figures["paid_at"] = nowText();
    else
        figures["paid_at"] = invoice["paid_at"];
    return figures;
}

// Returns the whole set of payment fields, with the list of payments built anew from the
// placements, so it also holds money paid on the order's invoices and toward its quote.
Json JobMoney::orderFigures(const Json &order) const
{
    const std::int64_t orderId = recordId(order);
    Cents paid = 0;
    bool refunded = false;
    Json embedded = Json::array();
    for (const PlacedPayment &placed : _payments) {
        if (placed.order != orderId)
            continue;
        const Json &payment = placed.payment;
        paid += placed.net;
        refunded = refunded || amountOf(payment, "refunded_amount") > 0;
        // The id and created_at are read without a fallback, so a payment must have both; the
        // other fields may be missing. The amount is the net one, so the listed amounts add up to
        // amount_paid.
        embedded.push_back(Json { { "id", payment["id"] }, { "amount", fromCents(placed.net) },
            { "method", payment.value("payment_method", Json("cash")) },
            { "reference", payment.value("reference_number", Json()) },
            { "date", payment.value("payment_date", Json(todayText())) },
            { "recorded_at", payment["created_at"] },
            { "is_deposit", flagOf(payment, "is_deposit") } });
    }
    const Cents total = toCents(amountOf(order, "total"));
    const Cents balance = documentfigures::balanceOf(total, paid);
    // "refunded" is reached only when no net money is left: an order with one payment refunded and
    // another standing is "partial", or "paid" if the rest covers the total.
    std::string status = "unpaid";
    if (total > 0 && balance <= 0)
        status = "paid";
    else if (paid > 0)
        status = "partial";
    else if (refunded)
        status = "refunded";
    return Json { { "payments", std::move(embedded) }, { "amount_paid", fromCents(paid) },
        { "balance_due", fromCents(std::max<Cents>(balance, 0)) },
        { "credit_amount", fromCents(std::max<Cents>(-balance, 0)) },
        { "payment_status", status } };
}

// Returns just the fields to change, so an empty object means there is nothing to write. A quote
// that asks for no deposit gets that too.
Json JobMoney::quoteFigures(const Json &quote) const
{
    const Cents asked = flagOf(quote, "deposit_required") ? toCents(requiredDeposit(quote)) : 0;
    if (asked <= 0)
        return Json::object();
    const std::int64_t quoteId = recordId(quote);
    const bool paid = paidTowardQuote(quoteId) >= asked;
    Json figures = Json::object();
    // A missing deposit_paid is written even when it is false, so that the quote states it from
    // then on.
    if (paid != flagOf(quote, "deposit_paid") || !quote.contains("deposit_paid"))
        figures["deposit_paid"] = paid;
    // The day it was covered: that of the payment that covered it.
    if (paid && textOf(quote, "deposit_paid_at").empty()) {
        std::string day = todayText();
        const auto toward = paymentsTowardQuote(quoteId);
        // The list runs by id, so the last entry is the payment recorded under the highest id.
        // Without a readable date on it, today stands in.
        if (!toward.empty())
            if (const std::string date = textOf(toward.back()->payment, "payment_date");
                isDateText(date))
                day = date.substr(0, 10);
        figures["deposit_paid_at"] = day;
    }
    return figures;
}

// Gives the links as the placement has them, with null for those that do not apply. A payment that
// pays nothing gets only a null "pays", and its other links are not mentioned.
Json JobMoney::paymentLinks(const PlacedPayment &placed) const
{
    const auto idText
        = [](std::optional<std::int64_t> id) { return id ? Json(std::to_string(*id)) : Json(); };
    Json links { { "pays", placed.pays == Pays::nothing ? Json() : Json(paysWord(placed.pays)) } };
    if (placed.pays == Pays::nothing)
        return links;
    // A deposit waits on its quote, and is listed by it, with no order of its own.
    links["quote_id"] = idText(placed.quote);
    links["order_id"] = placed.pays == Pays::quote ? Json() : idText(placed.order);
    links["invoice_id"] = idText(placed.invoice);
    const bool deposit = flagOf(placed.payment, "is_deposit");
    // Filled for deposits alone; any other payment shows its invoice in invoice_id only.
    links["applied_to_invoice_id"] = deposit ? idText(placed.invoice) : Json();
    links["is_applied_deposit"] = deposit && placed.invoice.has_value();
    return links;
}

std::optional<Json> liveOrderOfQuote(Records &records, std::int64_t companyId, std::int64_t quoteId)
{
    for (Json &order :
        recordsWhere(records, scopeOf(companyId, "orders"), "quote_id", std::to_string(quoteId))) {
        if (!isCancelled(order))
            return std::move(order);
    }
    return std::nullopt;
}

double paidTowardQuote(Records &records, std::int64_t companyId, std::int64_t quoteId)
{
    // The id alone is enough of a seed: load() reads the stored quote and follows its links from
    // there.
    const JobMoney job(
        records, companyId, { JobSeed { "quotes", Json { { "id", std::to_string(quoteId) } } } });
    return fromCents(job.paidTowardQuote(quoteId));
}

std::optional<Json> acceptedQuoteOf(
    Records &records, std::int64_t companyId, std::int64_t projectId)
{
    for (Json &quote : recordsWhere(
             records, scopeOf(companyId, "quotes"), "project_id", std::to_string(projectId)))
        if (textOf(quote, "status") == "accepted")
            return std::move(quote);
    return std::nullopt;
}

// Null means the quote asks for no deposit, while zero means the deposit is covered. With 300
// required, 100 paid gives 200 and 350 paid gives 0.
Json depositDueOf(Records &records, std::int64_t companyId, const Json &quote)
{
    const double required = requiredDeposit(quote);
    if (!flagOf(quote, "deposit_required") || required <= 0)
        return nullptr;
    return std::max(
        0.0, roundedToCents(required - paidTowardQuote(records, companyId, recordId(quote))));
}

std::vector<Json> paymentsOfQuote(Records &records, std::int64_t companyId, std::int64_t quoteId)
{
    const JobMoney job(
        records, companyId, { JobSeed { "quotes", Json { { "id", std::to_string(quoteId) } } } });
    std::vector<Json> found;
    for (const PlacedPayment *placed : job.paymentsTowardQuote(quoteId))
        found.push_back(placed->payment);
    return found;
}

// `given` holds the fields of the request and `payment` the record to be kept. If `given` has none
// of the link keys, the payment comes back unchanged; if it has them but none names a record, the
// payment is set to pay nothing.
Json namingWhatItPays(Records &records, std::int64_t companyId, Json payment, const Json &given)
{
    Pays pays = Pays::nothing;
    for (const PaidWords &link : kPaidWords) {
        if (namesRecord(given, link.key)) {
            pays = link.pays;
            break;
        }
    }
    const bool namesLinks = std::ranges::any_of(
        kPaidWords, [&](const PaidWords &link) { return given.contains(link.key); });
    if (!namesLinks)
        return payment;
    payment["pays"] = pays == Pays::nothing ? Json() : Json(paysWord(pays));
    // Only the link to what is paid is kept, so that a payment cannot contradict itself. Given
    // invoice 7 and order 3, it keeps invoice 7 alone, once the check below has found that this
    // invoice bills order 3.
    for (const PaidWords &link : kPaidWords)
        if (link.pays != pays)
            payment[link.key] = nullptr;
    if (pays == Pays::nothing)
        return payment;
    payment[paysKey(pays)] = std::to_string(*idOf(given, paysKey(pays)));
    // The other links it names are those of the record it pays: an invoice's order, and the
    // quote of that order (of an invoice of no order, its own).
    std::optional<std::int64_t> order = idOf(given, "order_id");
    Json ofTheQuote = Json::object();
    if (pays == Pays::invoice) {
        // An invoice that is not found reads as an empty object and so bills no order; any order
        // or quote given along with it is then refused.
        const Json invoice
            = records.find(scopeOf(companyId, "invoices"), *idOf(given, "invoice_id"))
                  .value_or(Json::object());
        const auto billed = idOf(invoice, "order_id");
        if (order && billed != order)
            throw moneyRefusal("invoice_of_another_order", "invoice_id",
                spokenMoney(moneywords::kInvoiceOfAnotherOrder, textOf(invoice, "invoice_number")),
                invoice, "invoice_number", 0);
        // From here on the order is the invoice's own, even if the request named none, so a given
        // quote is checked against that order.
        order = billed;
        ofTheQuote = invoice;
    }
    if (order)
        ofTheQuote = records.find(scopeOf(companyId, "orders"), *order).value_or(Json::object());
    if (const auto quote = idOf(given, "quote_id");
        quote && pays != Pays::quote && idOf(ofTheQuote, "quote_id") != quote)
        throw moneyRefusal("order_of_another_quote", "quote_id",
            spokenMoney(moneywords::kOrderOfAnotherQuote, textOf(ofTheQuote, "number")), ofTheQuote,
            "number", 0);
    return payment;
}

// Fills in the document's currency, or refuses a payment that names a different one. A payment
// that pays nothing, or whose document is not found or has no currency, comes back as it was.
Json inItsDocumentsCurrency(Records &records, std::int64_t companyId, Json payment)
{
    const Pays pays = paysOf(payment);
    if (pays == Pays::nothing)
        return payment;
    const std::string collection = std::string(paysWord(pays)) + "s";
    const std::optional<Json> document
        = records.find(scopeOf(companyId, collection.c_str()), *idOf(payment, paysKey(pays)));
    const std::string currency = document ? textOf(*document, "currency") : std::string();
    if (currency.empty())
        return payment;
    if (const std::string named = textOf(payment, "currency"); !named.empty() && named != currency)
        throw refusal(
            "currency", "The payment is in the currency of what it pays, " + currency + ".");
    payment["currency"] = currency;
    return payment;
}

ApiError moneyRefusal(const char *code, const char *field, const SpokenText &message,
    const Json &document, const char *numberKey, double balance)
{
    // The English text is repeated under the field, so a form can show it beside the input. The
    // balance is kept from going below zero in the answer.
    ApiError error(422, code, message, { { field, message.english } });
    error.extra = Json { { "number", document.value(numberKey, Json()) },
        { "balance_due", roundedToCents(std::max(balance, 0.0)) },
        { "currency", currencyOf(document) } };
    return error;
}

ApiError heldMoneyRefusal(const char *code, const SpokenText &message, const Json &document,
    const char *numberKey, double paid)
{
    // Answers 409 rather than 422, since it is the state of the document that stands in the way
    // and not a field of the request.
    ApiError refused(409, code, message);
    refused.extra = Json { { "amount_paid", paid }, { "number", document.value(numberKey, Json()) },
        { "currency", currencyOf(document) } };
    return refused;
}

void requireNoMoneyOn(Records &records, std::int64_t companyId, const Json &order)
{
    // The order itself is the seed, so its links count as the caller holds them.
    const JobMoney job(records, companyId, { JobSeed { "orders", order } });
    const double paid = fromCents(job.paidOnOrderItself(recordId(order)));
    // Money paid toward the quote does not hold the order back, as its payment names the quote and
    // not this order.
    if (paid <= 0)
        return;
    throw heldMoneyRefusal("order_has_payments",
        spokenMoney(moneywords::kOrderHoldsMoney, textOf(order, "number"), paid, currencyOf(order)),
        order, "number", paid);
}

} // namespace backend
