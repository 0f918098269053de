#pragma once

#include "backend/server/commit_phase.h"

namespace backend {

class Records;

/// The rule of a sold job's money, kept by the records of quotes, orders, invoices, payments,
/// payment plans and instalments whichever route writes them (`JobMoney` counts the job).
///
/// Derived after every write: each payment's links from what it pays; each invoice's paid
/// amount, balance, credit and status, and its plan's instalments; each order's payments, paid
/// amount, balance, credit and payment status; each quote's `deposit_paid`.
///
/// Refused (the write rolled back) when a write leaves:
/// - money on a record that takes none: 409 `quote_has_payments`, `order_has_payments` or
///   `invoice_has_payments` when the write closed that record (deleted, cancelled, superseded),
///   422 `quote_closed`, `order_cancelled` or `invoice_cancelled` when it put the money there;
///   a payment of a project that pays none of its records, 422 `payment_pays_nothing`;
/// - more paid than the record it counts on asks for, but for money carried over from a
///   replaced quote: 422 `order_paid_in_full`, `amount_above_order_balance`,
///   `amount_above_invoice_balance` or `amount_above_quote_balance`, with `number`,
///   `balance_due` and `currency`;
/// - two accepted quotes on a project, 409 `quote_supersede_required`; two live orders of a
///   quote, 409 `ORDER_ALREADY_EXISTS` with `order_id`; a live order of a quote that is not
///   accepted, 409 `quote_has_order` (the quote was changed) or `quote_not_accepted` (the
///   order was); an open invoice of a cancelled order, 409 `order_cancelled`; an order billed
///   twice (two open invoices of the whole, or two deposit invoices), 409 `invoice_exists`
///   with `invoice`.
/// A write is refused for what it breaks: what was broken before it and stays as it was is not
/// its fault.
RecordRule jobMoneyRule(Records &records);

} // namespace backend
