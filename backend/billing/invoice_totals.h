#pragma once

#include "backend/server/http_types.h"
#include "document_figures/document_figures.h"

namespace backend {

/// What the invoice's figures are worked out from: its lines (quantity, price, taxable), or the
/// amounts an invoice without lines was given, its tax, its discount and whether its prices
/// hold the tax.
documentfigures::InvoiceInputs invoiceInputsOf(const Json &invoice);

/// The invoice's amounts by the one rule every client uses (`documentfigures::invoiceFiguresOf`):
/// each line's total is its quantity times its price in cents, the subtotal their sum before the
/// discount, the total the subtotal plus the tax (not when `tax_inclusive`: the prices hold it)
/// less the discount. The tax and the discount
/// stay as the user gave them, in cents. An invoice without lines keeps the total it was given,
/// its subtotal following from it (given no total, the subtotal stands and the total follows).
Json withAmountsFromLines(Json invoice);

/// Refuses (422, naming the field) a write whose `subtotal`, `total` or a line's `total`
/// differs by a cent or more from what `figured`, the invoice as it would be stored, gives.
void requireInvoiceFiguresFollow(const Json &sent, const Json &figured);

} // namespace backend
