#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include "document_figures/document_figures.h"

#include <cstdint>
#include <vector>

namespace backend {

/// What is paid on an invoice or an order is never stored by the client: it is summed from the
/// stored payments each time one of them changes, inside the same transaction, so a record's
/// paid amount always equals the sum of its payments.

/// Sets the invoice's `total_paid`, `balance_due`, `credit_amount` (what is paid beyond its
/// total), status and `paid_at` from its payments, and
/// the status of its payment plan's instalments; gives the stored invoice.
Json settleInvoice(Records &records, std::int64_t companyId, std::int64_t invoiceId);

/// Sets the order's `payments`, `amount_paid`, `balance_due`, `credit_amount` (what is paid beyond
/// its total) and `payment_status` from its own
/// payments, the deposits paid on its quote and the payments of its invoices, each payment once;
/// gives the stored order.
Json settleOrder(Records &records, std::int64_t companyId, std::int64_t orderId);

/// The payments linked to an instalment, oldest link first.
std::vector<std::int64_t> installmentPaymentIds(const Json &installment);

/// The payments linked to an instalment that are still stored, and what they hold.
struct InstallmentLinks {
    Json ids = Json::array(); // oldest link first
    documentfigures::Cents held = 0;
};
InstallmentLinks installmentLinks(
    Records &records, std::int64_t companyId, const Json &installment);

/// The plan with its instalments in their order, as an invoice carries it.
Json withInstallments(Records &records, std::int64_t companyId, Json plan);

/// Settles the order that `document` (an invoice or a payment) names in `order_id`, if any.
void settleOrderOf(Records &records, std::int64_t companyId, const Json &document);

/// Settles whatever the payment counts toward: its invoice, its order, the order of its invoice,
/// the order of its quote.
void settleAfterPayment(Records &records, std::int64_t companyId, const Json &payment);

} // namespace backend
