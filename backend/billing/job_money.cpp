#include "backend/billing/job_money.h"

#include "backend/quotes/sales_support.h"

#include <QString>

#include <algorithm>
#include <set>

namespace backend {

namespace {

std::string inCents(double amount)
{
    return QString::number(roundedToCents(amount), 'f', 2).toStdString();
}

// What the payment being changed holds, when it counts where `counts` says: room again.
double heldBy(const std::optional<Json> &current, bool counts)
{
    return current && counts ? netAmount(*current) : 0.0;
}

bool countedBy(const Json &order, const std::optional<Json> &payment)
{
    if (!payment)
        return false;
    const auto listed = order.find("payments");
    if (listed == order.end() || !listed->is_array())
        return false;
    const std::string id = textOf(*payment, "id");
    return std::ranges::any_of(*listed, [&](const Json &one) { return textOf(one, "id") == id; });
}

double invoiceRoom(const Json &invoice, const std::optional<Json> &current)
{
    const bool onIt = current && idOf(*current, "invoice_id") == idOf(invoice, "id");
    return roundedToCents(
        amountOf(invoice, "total") - amountOf(invoice, "total_paid") + heldBy(current, onIt));
}

void requireInvoiceRoom(const Json &invoice, double amount, const std::optional<Json> &current)
{
    const double room = invoiceRoom(invoice, current);
    if (amount > room)
        throw moneyRefusal("amount_above_invoice_balance", "amount",
            "The amount is more than invoice " + textOf(invoice, "invoice_number") + " still owes ("
                + inCents(room) + ").",
            invoice, "invoice_number", room);
}

} // namespace

std::optional<Json> liveOrderOfQuote(Records &records, std::int64_t companyId, std::int64_t quoteId)
{
    for (Json &order :
        recordsWhere(records, scopeOf(companyId, "orders"), "quote_id", std::to_string(quoteId))) {
        if (textOf(order, "status") != "cancelled")
            return std::move(order);
    }
    return std::nullopt;
}

std::optional<Json> invoiceOwing(Records &records, std::int64_t companyId, std::int64_t orderId)
{
    for (Json &invoice : recordsWhere(
             records, scopeOf(companyId, "invoices"), "order_id", std::to_string(orderId))) {
        const std::string status = textOf(invoice, "status");
        if (status != "cancelled" && status != "paid" && amountOf(invoice, "balance_due") > 0)
            return std::move(invoice);
    }
    return std::nullopt;
}

namespace {

Json placedOnItsDocument(
    Records &records, std::int64_t companyId, Json payment, const std::optional<Json> &current)
{
    const double amount = roundedToCents(amountOf(payment, "amount"));
    const RecordScope orders = scopeOf(companyId, "orders");
    std::optional<Json> invoice;
    if (payment.contains("invoice_id") && !payment["invoice_id"].is_null()) {
        const auto id = idOf(payment, "invoice_id");
        invoice = id ? records.find(scopeOf(companyId, "invoices"), *id) : std::nullopt;
        if (!invoice)
            throw refusal("invoice_id", "The invoice does not exist.");
        if (textOf(*invoice, "status") == "cancelled")
            throw moneyRefusal("invoice_cancelled", "invoice_id",
                "Invoice " + textOf(*invoice, "invoice_number")
                    + " is cancelled and takes no payments.",
                *invoice, "invoice_number", 0);
    }
    std::optional<Json> order;
    if (payment.contains("order_id") && !payment["order_id"].is_null()) {
        const auto id = idOf(payment, "order_id");
        order = id ? records.find(orders, *id) : std::nullopt;
        if (!order)
            throw refusal("order_id", "The order does not exist.");
    } else if (const auto invoiced = invoice ? idOf(*invoice, "order_id") : std::nullopt) {
        order = records.find(orders, *invoiced);
    } else if (const auto quoteId = idOf(payment, "quote_id"); quoteId && !invoice) {
        order = liveOrderOfQuote(records, companyId, *quoteId);
    }

    if (!order) {
        if (invoice) {
            requireInvoiceRoom(*invoice, amount, current);
        } else if (const auto quoteId = idOf(payment, "quote_id")) {
            // Before it is ordered, a quote takes at most what it still asks for.
            if (const auto quote = records.find(scopeOf(companyId, "quotes"), *quoteId)) {
                const bool onIt = current && idOf(*current, "quote_id") == quoteId;
                const double room = roundedToCents(amountOf(*quote, "total")
                    - netPaid(records, companyId, "quote_id", *quoteId) + heldBy(current, onIt));
                if (amount > room)
                    throw moneyRefusal("amount_above_quote_balance", "amount",
                        "The amount is more than quote " + textOf(*quote, "number")
                            + " still asks for (" + inCents(room) + ").",
                        *quote, "number", room);
            }
        }
        return payment;
    }

    if (textOf(*order, "status") == "cancelled")
        throw moneyRefusal("order_cancelled", "order",
            "Order " + textOf(*order, "number") + " is cancelled and takes no payments.", *order,
            "number", 0);
    if (invoice && idOf(*invoice, "order_id") != idOf(*order, "id"))
        throw moneyRefusal("invoice_of_another_order", "invoice_id",
            "Invoice " + textOf(*invoice, "invoice_number") + " does not bill order "
                + textOf(*order, "number") + ".",
            *invoice, "invoice_number", invoiceRoom(*invoice, current));
    const double room = roundedToCents(
        amountOf(*order, "balance_due") + heldBy(current, countedBy(*order, current)));
    if (amount > room) {
        if (room <= 0)
            throw moneyRefusal("order_paid_in_full", "amount",
                "Order " + textOf(*order, "number") + " is paid in full: nothing is due on it.",
                *order, "number", 0);
        throw moneyRefusal("amount_above_order_balance", "amount",
            "The amount is more than order " + textOf(*order, "number") + " still owes ("
                + inCents(room) + ").",
            *order, "number", room);
    }
    if (!invoice)
        invoice = invoiceOwing(records, companyId, recordId(*order));
    if (!invoice) {
        // An order not invoiced yet takes the money itself; its quote's deposits it counts
        // through the quote.
        if (!idOf(payment, "quote_id"))
            payment["order_id"] = (*order)["id"];
        return payment;
    }
    requireInvoiceRoom(*invoice, amount, current);
    payment["invoice_id"] = (*invoice)["id"];
    if (flagOf(payment, "is_deposit")) {
        payment["applied_to_invoice_id"] = (*invoice)["id"];
        payment["is_applied_deposit"] = true;
    }
    return payment;
}

// Money paid toward a document is in the document's currency: a payment that names another is
// refused rather than counted as if it were.
Json inItsDocumentsCurrency(Records &records, std::int64_t companyId, Json payment)
{
    std::optional<Json> document;
    for (const auto &[key, collection] : { std::pair { "invoice_id", "invoices" },
             std::pair { "order_id", "orders" }, std::pair { "quote_id", "quotes" } }) {
        if (const auto id = idOf(payment, key); id && !document)
            document = records.find(scopeOf(companyId, collection), *id);
    }
    const std::string currency = document ? textOf(*document, "currency") : std::string();
    if (currency.empty())
        return payment;
    if (const std::string named = textOf(payment, "currency"); !named.empty() && named != currency)
        throw refusal(
            "currency", "The payment is in the currency of what it pays, " + currency + ".");
    payment["currency"] = currency;
    return payment;
}

} // namespace

Json placedOnTheJob(
    Records &records, std::int64_t companyId, Json payment, const std::optional<Json> &current)
{
    return inItsDocumentsCurrency(
        records, companyId, placedOnItsDocument(records, companyId, std::move(payment), current));
}

std::vector<Json> paymentsOfQuote(Records &records, std::int64_t companyId, std::int64_t quoteId)
{
    const RecordScope payments = scopeOf(companyId, "payments");
    std::vector<Json> found;
    std::set<std::string> seen;
    const auto take = [&](const char *key, const std::string &id) {
        for (Json &payment : recordsWhere(records, payments, key, id))
            if (seen.insert(textOf(payment, "id")).second)
                found.push_back(std::move(payment));
    };
    take("quote_id", std::to_string(quoteId));
    if (const auto order = liveOrderOfQuote(records, companyId, quoteId)) {
        take("order_id", textOf(*order, "id"));
        for (const Json &invoice :
            recordsWhere(records, scopeOf(companyId, "invoices"), "order_id", textOf(*order, "id")))
            take("invoice_id", textOf(invoice, "id"));
    }
    std::ranges::sort(
        found, [](const Json &a, const Json &b) { return recordId(a) < recordId(b); });
    return found;
}

double moneyTakenOn(Records &records, std::int64_t companyId, std::int64_t orderId)
{
    const RecordScope payments = scopeOf(companyId, "payments");
    std::set<std::string> counted;
    double paid = 0;
    const auto add = [&](const char *key, const std::string &id) {
        for (const Json &payment : recordsWhere(records, payments, key, id))
            if (counted.insert(textOf(payment, "id")).second)
                paid += netAmount(payment);
    };
    add("order_id", std::to_string(orderId));
    for (const Json &invoice :
        recordsWhere(records, scopeOf(companyId, "invoices"), "order_id", std::to_string(orderId)))
        add("invoice_id", textOf(invoice, "id"));
    return roundedToCents(paid);
}

Json depositDueOf(Records &records, std::int64_t companyId, const Json &quote)
{
    const double required = requiredDeposit(quote);
    if (!flagOf(quote, "deposit_required") || required <= 0)
        return nullptr;
    return std::max(
        0.0, roundedToCents(required - netPaid(records, companyId, "quote_id", recordId(quote))));
}

ApiError moneyRefusal(const char *code, const char *field, const std::string &message,
    const Json &document, const char *numberKey, double balance)
{
    ApiError error(422, code, message, { { field, message } });
    error.extra = Json { { "number", document.value(numberKey, Json()) },
        { "balance_due", roundedToCents(std::max(balance, 0.0)) },
        { "currency", currencyOf(document) } };
    return error;
}

ApiError heldMoneyRefusal(const char *code, const std::string &message, const Json &document,
    const char *numberKey, double paid)
{
    ApiError refused(409, code, message);
    refused.extra = Json { { "amount_paid", paid }, { "number", document.value(numberKey, Json()) },
        { "currency", currencyOf(document) } };
    return refused;
}

void requireNoMoneyOn(Records &records, std::int64_t companyId, const Json &order)
{
    const double paid = moneyTakenOn(records, companyId, recordId(order));
    if (paid <= 0)
        return;
    throw heldMoneyRefusal("order_has_payments",
        "Order " + textOf(order, "number") + " has " + inCents(paid)
            + " paid on it: refund the payments or move them to another invoice first.",
        order, "number", paid);
}

} // namespace backend
