#include "backend/billing/money_rule.h"

#include "backend/billing/balances.h"
#include "backend/billing/job_money.h"
#include "backend/billing/money_words.h"
#include "backend/quotes/sales_support.h"

#include <map>
#include <set>
#include <string_view>

namespace backend {

using documentfigures::Cents;
using documentfigures::fromCents;
using documentfigures::toCents;

namespace {

using Touched = std::set<std::pair<std::string, std::int64_t>>;

// The writes of each company, as the jobs they reach are looked up from.
std::map<std::int64_t, std::vector<JobSeed>> seedsByCompany(
    const std::vector<WrittenRecord> &written)
{
    std::map<std::int64_t, std::vector<JobSeed>> seeds;
    for (const WrittenRecord &record : written) {
        for (const Json *state : { &record.before, &record.after }) {
            if (!state->is_object() || state->empty())
                continue;
            Json seed = *state;
            seed["id"] = std::to_string(record.id);
            seeds[record.companyId].push_back(JobSeed { record.collection, std::move(seed) });
        }
    }
    return seeds;
}

// Writes the members of `figures` that `record` holds otherwise; with `absentIsNone`, a member
// it lacks holds null or false already (a payment's links that name nothing).
void keepChanged(Records &records, const RecordScope &scope, const Json &record,
    const Json &figures, bool absentIsNone = false)
{
    Json changes = Json::object();
    for (const auto &[key, value] : figures.items()) {
        const bool none = value.is_null() || value == Json(false);
        if (record.contains(key) ? record[key] != value : !(absentIsNone && none))
            changes[key] = value;
    }
    if (!changes.empty())
        records.update(scope, recordId(record), changes);
}

void derive(Records &records, const std::vector<WrittenRecord> &written)
{
    for (const auto &[companyId, seeds] : seedsByCompany(written)) {
        const JobMoney job(records, companyId, seeds);
        for (const PlacedPayment &placed : job.payments())
            keepChanged(records, scopeOf(companyId, "payments"), placed.payment,
                job.paymentLinks(placed), true);
        for (const auto &[id, invoice] : job.invoices()) {
            const Json figures = job.invoiceFigures(invoice);
            keepChanged(records, scopeOf(companyId, "invoices"), invoice, figures);
            keepPlanFigures(records, companyId, id, toCents(figures["total_paid"].get<double>()),
                toCents(figures["balance_due"].get<double>()));
        }
        for (const auto &[id, order] : job.orders())
            keepChanged(records, scopeOf(companyId, "orders"), order, job.orderFigures(order));
        for (const auto &[id, quote] : job.quotes())
            keepChanged(records, scopeOf(companyId, "quotes"), quote, job.quoteFigures(quote));
    }
}

// What one company's write wrote, and the records as the write left them or last saw them.
struct Write {
    Touched touched;
    // Records the write made or took out of the trash, and invoices it billed to another order.
    Touched arrived;
    Touched moved;
    // Each written record as it was first and as it is now (its last state when deleted).
    std::map<std::pair<std::string, std::int64_t>, std::pair<Json, Json>> states;

    [[nodiscard]] bool wrote(const std::string &collection, std::optional<std::int64_t> id) const
    {
        return id && touched.contains({ collection, *id });
    }
    // The record as the write last saw it, for its number: a deleted one is no longer stored.
    [[nodiscard]] Json last(const std::string &collection, std::optional<std::int64_t> id) const
    {
        if (!id)
            return Json::object();
        const auto found = states.find({ collection, *id });
        if (found == states.end())
            return Json::object();
        return found->second.second.empty() ? found->second.first : found->second.second;
    }
};

Write writeOf(const std::vector<WrittenRecord> &written, std::int64_t companyId)
{
    Write write;
    for (const WrittenRecord &record : written) {
        if (record.companyId != companyId)
            continue;
        const std::pair key { record.collection, record.id };
        write.touched.insert(key);
        const auto withId = [&](Json state) {
            if (state.is_object() && !state.empty())
                state["id"] = std::to_string(record.id);
            return state;
        };
        auto [state, first] = write.states.try_emplace(key, withId(record.before), Json());
        state->second.second = withId(record.after);
        if (record.event == "created" || record.event == "restored")
            write.arrived.insert(key);
        if (record.collection == "invoices"
            && idOf(state->second.first, "order_id") != idOf(state->second.second, "order_id"))
            write.moved.insert(key);
    }
    return write;
}

// A record of the job, else as the write last saw it.
Json recordOf(const std::map<std::int64_t, Json> &kept, const Write &write,
    const std::string &collection, std::optional<std::int64_t> id)
{
    if (id)
        if (const auto found = kept.find(*id); found != kept.end())
            return found->second;
    return write.last(collection, id);
}

bool closedByCancel(const Json &record)
{
    return textOf(record, "status") == "cancelled";
}

ApiError conflict(const char *code, const SpokenText &message)
{
    return ApiError(409, code, message);
}

// The record holding a payment's money when that record takes none: its invoice cancelled or
// gone, its order cancelled or gone, the quote it waits on superseded, declined or gone.
struct ClosedHolder {
    Pays kind = Pays::nothing;
    Json record;
};

std::optional<ClosedHolder> closedHolderOf(
    const JobMoney &job, const Write &write, const PlacedPayment &placed)
{
    const auto closed
        = [&](Pays kind, const std::map<std::int64_t, Json> &kept, const char *collection,
              std::optional<std::int64_t> id) -> std::optional<ClosedHolder> {
        const bool live = id && kept.contains(*id);
        const Json record = recordOf(kept, write, collection, id);
        const std::string status = textOf(record, "status");
        const bool open = live
            && (kind == Pays::quote ? status != "superseded" && status != "rejected"
                                    : status != "cancelled");
        if (open)
            return std::nullopt;
        return ClosedHolder { kind, record };
    };
    if (placed.pays == Pays::invoice)
        if (auto invoice = closed(Pays::invoice, job.invoices(), "invoices", placed.own))
            return invoice;
    if (placed.order || placed.pays == Pays::order)
        return closed(
            Pays::order, job.orders(), "orders", placed.order ? placed.order : placed.own);
    if (placed.pays == Pays::quote)
        return closed(Pays::quote, job.quotes(), "quotes", placed.own);
    return std::nullopt;
}

// Money on a record that takes none: named as the record's closing when the write closed it,
// as the payment's placing otherwise.
void requireOpenHolders(const JobMoney &job, const Write &write)
{
    for (const PlacedPayment &placed : job.payments()) {
        if (placed.net <= 0)
            continue;
        const bool moved = write.wrote("payments", placed.id());
        if (placed.pays == Pays::nothing) {
            if (moved && idOf(placed.payment, "project_id")) {
                const SpokenText said = spokenMoney(moneywords::kPaysNothing, {});
                throw ApiError(422, "payment_pays_nothing", said, { { "quote_id", said.english } });
            }
            continue;
        }
        const std::optional<ClosedHolder> holder = closedHolderOf(job, write, placed);
        if (!holder)
            continue;
        const std::string kind = paysWord(holder->kind);
        if (!moved && !write.wrote(kind + "s", idOf(holder->record, "id")))
            continue;
        const bool invoice = holder->kind == Pays::invoice;
        const char *numberKey = invoice ? "invoice_number" : "number";
        const std::string number = textOf(holder->record, numberKey);
        // Money put on such a record is refused as what the write names.
        if (moved) {
            const Words &words = holder->kind == Pays::quote ? moneywords::kQuoteClosed
                : invoice                                    ? moneywords::kInvoiceCancelled
                                                             : moneywords::kOrderCancelled;
            const char *code = holder->kind == Pays::quote ? "quote_closed"
                : invoice                                  ? "invoice_cancelled"
                                                           : "order_cancelled";
            throw moneyRefusal(code, paysKey(holder->kind), spokenMoney(words, number),
                holder->record, numberKey, 0);
        }
        const Words &words = holder->kind == Pays::quote ? moneywords::kQuoteHoldsMoney
            : invoice                                    ? moneywords::kInvoiceHoldsMoney
                                                         : moneywords::kOrderHoldsMoney;
        const std::int64_t heldBy = idOf(holder->record, "id").value_or(0);
        const Cents held = holder->kind == Pays::quote ? job.waitingOnQuote(heldBy)
            : invoice                                  ? job.paidOnInvoice(heldBy)
                                                       : job.paidOnOrder(heldBy);
        const double amount = fromCents(std::max(held, placed.net));
        throw heldMoneyRefusal((kind + "_has_payments").c_str(),
            spokenMoney(words, number, amount, currencyOf(holder->record)), holder->record,
            numberKey, amount);
    }
}

// Whether the write put more money where the payment counts: made, restored, grown, paying
// another record, or on an invoice the write made, restored or billed to another order (money
// paid toward the order lands on an invoice made after it).
bool addedMoney(const Write &write, const PlacedPayment &placed)
{
    if (placed.net <= 0 || placed.carried)
        return false;
    const auto cameToInvoice = [&](const std::optional<std::int64_t> &invoice) {
        return invoice
            && (write.arrived.contains({ "invoices", *invoice })
                || write.moved.contains({ "invoices", *invoice }));
    };
    if ((placed.pays == Pays::invoice && cameToInvoice(placed.own))
        || cameToInvoice(placed.invoice))
        return true;
    const auto state = write.states.find({ "payments", placed.id() });
    if (state == write.states.end())
        return false;
    if (write.arrived.contains(state->first))
        return true;
    const Json &before = state->second.first;
    const Pays was = paysOf(before);
    return was != placed.pays || idOf(before, paysKey(was)) != placed.own
        || toCents(netAmount(before)) < placed.net;
}

// What a payment brings to a record is at most what the record still asks for.
void requireRoom(const JobMoney &job, const Write &write)
{
    for (const PlacedPayment &placed : job.payments()) {
        if (!addedMoney(write, placed))
            continue;
        // Refused when `record` holds `paid` above its total: what it still owed without this
        // payment is the room it had.
        const auto requireWithin = [&](const Json &record, Cents paid, const char *numberKey,
                                       const char *code, const Words &words) {
            const Cents total = toCents(amountOf(record, "total"));
            if (paid <= total)
                return;
            const Cents room = std::max<Cents>(total - (paid - placed.net), 0);
            const bool full = room == 0 && std::string_view(code) == "amount_above_order_balance";
            throw moneyRefusal(full ? "order_paid_in_full" : code, "amount",
                spokenMoney(full ? moneywords::kOrderPaidInFull : words, textOf(record, numberKey),
                    fromCents(room), currencyOf(record)),
                record, numberKey, fromCents(room));
        };
        if (placed.order)
            requireWithin(job.orders().at(*placed.order), job.paidOnOrder(*placed.order), "number",
                "amount_above_order_balance", moneywords::kAboveOrderBalance);
        if (placed.invoice && job.invoices().contains(*placed.invoice))
            requireWithin(job.invoices().at(*placed.invoice), job.paidOnInvoice(*placed.invoice),
                "invoice_number", "amount_above_invoice_balance", moneywords::kAboveInvoiceBalance);
        else if (!placed.order && placed.pays == Pays::quote && placed.ownLive)
            requireWithin(job.quotes().at(*placed.own), job.waitingOnQuote(*placed.own), "number",
                "amount_above_quote_balance", moneywords::kAboveQuoteBalance);
    }
}

// A project sells one accepted quote at a time, a quote is sold by one live order, and a live
// order is of an accepted quote.
void requireOneSale(const JobMoney &job, const Write &write)
{
    std::map<std::string, std::vector<std::int64_t>> accepted;
    for (const auto &[id, quote] : job.quotes())
        if (textOf(quote, "status") == "accepted" && idOf(quote, "project_id"))
            accepted[textOf(quote, "project_id")].push_back(id);
    for (const auto &[project, quotes] : accepted) {
        if (quotes.size() > 1 && std::ranges::any_of(quotes, [&](std::int64_t q) {
                return write.wrote("quotes", q);
            }))
            throw conflict(
                "quote_supersede_required", spokenMoney(moneywords::kSupersedeRequired, {}));
    }
    std::map<std::int64_t, std::vector<std::int64_t>> liveOrders;
    for (const auto &[id, order] : job.orders())
        if (!closedByCancel(order))
            if (const auto quote = idOf(order, "quote_id"))
                liveOrders[*quote].push_back(id);
    for (const auto &[quoteId, orders] : liveOrders) {
        const bool changed = write.wrote("quotes", quoteId)
            || std::ranges::any_of(
                orders, [&](std::int64_t o) { return write.wrote("orders", o); });
        if (!changed)
            continue;
        if (orders.size() > 1) {
            ApiError refused
                = conflict("ORDER_ALREADY_EXISTS", spokenMoney(moneywords::kOrderExists, {}));
            refused.extra["order_id"] = std::to_string(orders.front());
            throw refused;
        }
        const Json quote = recordOf(job.quotes(), write, "quotes", quoteId);
        if (job.quotes().contains(quoteId) && textOf(quote, "status") == "accepted")
            continue;
        const Json &order = job.orders().at(orders.front());
        throw write.wrote("quotes", quoteId)
            ? conflict("quote_has_order",
                spokenMoney(moneywords::kQuoteHasOrder, textOf(quote, "number"), 0, "USD",
                    textOf(order, "number")))
            : conflict("quote_not_accepted",
                spokenMoney(moneywords::kQuoteNotAccepted, textOf(quote, "number")));
    }
}

// A cancelled order bills nothing, and an order is billed once: by one invoice of the whole,
// after one of its deposit at most.
void requireBilledOnce(const JobMoney &job, const Write &write)
{
    for (const auto &[id, invoice] : job.invoices()) {
        const auto orderId = idOf(invoice, "order_id");
        if (!orderId || closedByCancel(invoice))
            continue;
        const bool changed = write.wrote("invoices", id) || write.wrote("orders", orderId);
        const auto order = job.orders().find(*orderId);
        if (changed && (order == job.orders().end() || closedByCancel(order->second)))
            throw conflict("order_cancelled",
                spokenMoney(moneywords::kOrderCancelledBills,
                    textOf(recordOf(job.orders(), write, "orders", orderId), "number")));
    }
    for (const auto &[orderId, order] : job.orders()) {
        std::map<bool, std::vector<std::int64_t>> byKind; // deposit invoices, the others
        bool changed = write.wrote("orders", orderId);
        for (const std::int64_t id : job.invoicesOf(orderId)) {
            const Json &invoice = job.invoices().at(id);
            if (closedByCancel(invoice))
                continue;
            byKind[textOf(invoice, "invoice_type") == "deposit"].push_back(id);
            changed = changed || write.wrote("invoices", id);
        }
        for (const auto &[deposits, invoices] : byKind) {
            if (!changed || invoices.size() < 2)
                continue;
            const Json &first = job.invoices().at(invoices.front());
            ApiError refused = conflict("invoice_exists",
                spokenMoney(moneywords::kOrderInvoiced, textOf(order, "number"), 0, "USD",
                    textOf(first, "invoice_number")));
            refused.extra["invoice"] = first;
            throw refused;
        }
    }
}

void check(Records &records, const std::vector<WrittenRecord> &written)
{
    for (const auto &[companyId, seeds] : seedsByCompany(written)) {
        const JobMoney job(records, companyId, seeds);
        const Write write = writeOf(written, companyId);
        requireOneSale(job, write);
        requireBilledOnce(job, write);
        requireOpenHolders(job, write);
        requireRoom(job, write);
    }
}

} // namespace

RecordRule jobMoneyRule(Records &records)
{
    return RecordRule {
        { "quotes", "orders", "invoices", "payments", "payment-plans", "installments" },
        [&records](const std::vector<WrittenRecord> &written) { derive(records, written); },
        [&records](const std::vector<WrittenRecord> &written) { check(records, written); },
    };
}

} // namespace backend
