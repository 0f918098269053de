/*
 * Turns an invoice's JSON into the inputs of `documentfigures::invoiceFiguresOf`, writes the
 * figures back, and checks amounts a client sent against them. Callers figure the invoice first,
 * then compare what was sent with the result.
 */
#include "backend/billing/invoice_totals.h"

#include "backend/quotes/sales_support.h"
#include "document_figures/document_figures.h"

#include <string>

namespace backend {

namespace {

bool hasLines(const Json &invoice)
{
    const auto lines = invoice.find("line_items");
    return lines != invoice.end() && lines->is_array() && !lines->empty();
}

// An amount that was not sent never differs. Both sides are compared in cents, so 10.001 agrees
// with 10.00.
bool differsFromFigured(const Json &sent, const char *key, const Json &figured)
{
    const auto value = numberOf(sent, key);
    return value
        && documentfigures::toCents(*value) != documentfigures::toCents(amountOf(figured, key));
}

} // namespace

documentfigures::InvoiceInputs invoiceInputsOf(const Json &invoice)
{
    documentfigures::InvoiceInputs in;
    if (hasLines(invoice)) {
        for (const Json &line : invoice["line_items"]) {
            // Entries that are not objects are skipped here and in `withAmountsFromLines` alike;
            // the two must match, since `lineTotals` is read back by position among the objects.
            if (line.is_object())
                in.lines.push_back(
                    { numberOf(line, "quantity").value_or(1.0), amountOf(line, "unit_price"),
                        line.value("is_taxable", Json(true)) != Json(false) });
        }
    } else {
        // Taken only without lines; with them, a stored total has no say in the figures.
        in.givenTotal = numberOf(invoice, "total");
        in.givenSubtotal = numberOf(invoice, "subtotal");
    }
    in.tax = amountOf(invoice, "tax");
    in.discount = amountOf(invoice, "discount_amount");
    in.taxInclusive = invoice.value("tax_inclusive", Json(false)) == Json(true);
    return in;
}

Json withAmountsFromLines(Json invoice)
{
    const documentfigures::InvoiceFigures figures
        = documentfigures::invoiceFiguresOf(invoiceInputsOf(invoice));
    std::size_t index = 0;
    if (hasLines(invoice)) {
        for (Json &line : invoice["line_items"]) {
            if (line.is_object())
                line["total"] = documentfigures::fromCents(figures.lineTotals[index++]);
        }
    }
    invoice["subtotal"] = documentfigures::fromCents(figures.subtotal);
    invoice["tax"] = documentfigures::fromCents(figures.tax);
    invoice["discount_amount"] = documentfigures::fromCents(figures.discount);
    invoice["total"] = documentfigures::fromCents(figures.total);
    return invoice;
}

void requireInvoiceFiguresFollow(const Json &sent, const Json &figured)
{
    if (!hasLines(figured))
        return;
    FieldErrors errors;
    for (const char *key : { "subtotal", "total" }) {
        if (differsFromFigured(sent, key, figured))
            errors.emplace_back(key, "The amount does not follow from the invoice's lines.");
    }
    const auto lines = sent.find("line_items");
    // Lines are compared by position, so this needs equal counts.
    if (lines != sent.end() && lines->is_array() && lines->size() == figured["line_items"].size()) {
        for (std::size_t i = 0; i < lines->size(); ++i) {
            if ((*lines)[i].is_object()
                && differsFromFigured((*lines)[i], "total", figured["line_items"][i]))
                errors.emplace_back("line_items." + std::to_string(i) + ".total",
                    "The line's total is its quantity times its price.");
        }
    }
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

} // namespace backend
