#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace backend {

/// The one rule of money paid toward a sold job, whatever route records it: a payment made or
/// changed, an order's payment, a quote's deposit, a card payment. It decides which order the
/// money reaches, where on that order it lands and how much it may be, so that the order, its
/// invoices and the payments always count the same money once.

/// The quote's order that is not cancelled, if it has one.
std::optional<Json> liveOrderOfQuote(
    Records &records, std::int64_t companyId, std::int64_t quoteId);

/// The order's first invoice that still owes, oldest first: not cancelled, not paid, with a
/// balance due. A draft owes too: money paid on it issues it, by every route alike.
std::optional<Json> invoiceOwing(Records &records, std::int64_t companyId, std::int64_t orderId);

/// `payment` (the members it is to be stored with) placed on the job: the order it reaches is
/// the one its `order_id` names, else the order of its `invoice_id`, else the live order of its
/// `quote_id`. On an order it lands on the invoice of that order that it names or, naming none,
/// on the one that still owes (`invoice_id`, and for a deposit `applied_to_invoice_id`); an order
/// without an invoice takes it itself (`order_id`). It may be at most what that order and that
/// invoice still owe; without an order, at most what its invoice, or its quote, still owes.
/// `current` is the stored payment a change replaces: what it holds is room again.
///
/// Refusals (422, with `errors` under the member they are about and the figures the page
/// words them with: `number`, `balance_due`, `currency`): `order_cancelled`,
/// `order_paid_in_full`, `amount_above_order_balance`, `amount_above_invoice_balance`,
/// `amount_above_quote_balance`, `invoice_cancelled`, `invoice_of_another_order`.
Json placedOnTheJob(Records &records, std::int64_t companyId, Json payment,
    const std::optional<Json> &current = std::nullopt);

/// The money taken on the order: its own payments and its invoices', each once, net of refunds.
/// A deposit still only on its quote is the quote's, and goes to the order made in its place.
double moneyTakenOn(Records &records, std::int64_t companyId, std::int64_t orderId);

/// The payments of the job sold with the quote, each once and oldest first: its deposits, and
/// the payments of its live order and of that order's invoices.
std::vector<Json> paymentsOfQuote(Records &records, std::int64_t companyId, std::int64_t quoteId);

/// What is still due of the deposit the quote asks for, by what was paid on the quote: the rule
/// the quote's deposits are recorded by. Null for a quote that asks none.
Json depositDueOf(Records &records, std::int64_t companyId, const Json &quote);

/// A refusal of money the page words itself (422): the code, the member it is about, and the
/// figures (`number` read under `numberKey`, what is still `balance_due`, `currency`).
ApiError moneyRefusal(const char *code, const char *field, const std::string &message,
    const Json &document, const char *numberKey, double balance);

/// A refusal to let `document` go while it holds money (409), with what it holds
/// (`amount_paid`), its `number` read under `numberKey` and its `currency`.
ApiError heldMoneyRefusal(const char *code, const std::string &message, const Json &document,
    const char *numberKey, double paid);

/// Refuses (409 `order_has_payments`, with `amount_paid`, `number` and `currency`) to cancel or
/// delete `order` while it holds money: it is refunded or moved first.
void requireNoMoneyOn(Records &records, std::int64_t companyId, const Json &order);

} // namespace backend
