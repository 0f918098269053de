/*
 * Turns the editor's lines, tax and discount into shown figures and keeps the tax in step with
 * them. The sums are left to `documentfigures` and come back from cents.
 */
#include "presentation/features/billing/invoice_editor/invoice_editor_totals.h"

#include "document_figures/document_figures.h"

#include <cmath>

namespace invoiceeditortotals {
namespace {

// Rates within this many points of the implied one are taken for it.
constexpr double kRateTolerance = 0.1;

} // namespace
} // namespace invoiceeditortotals

InvoiceEditorTotals invoiceEditorTotals(
    const QList<InvoiceEditorLine> &lines, double tax, double discount, bool taxInclusive)
{
    documentfigures::InvoiceInputs in;
    for (const InvoiceEditorLine &line : lines)
        in.lines.push_back({ line.quantity, line.price, line.taxable });
    in.tax = tax;
    in.discount = discount;
    in.taxInclusive = taxInclusive;
    const documentfigures::InvoiceFigures figures = documentfigures::invoiceFiguresOf(in);
    return { documentfigures::fromCents(figures.subtotal),
        documentfigures::fromCents(figures.taxableSubtotal),
        documentfigures::fromCents(figures.total) };
}

double recalculatedInvoiceTax(
    bool taxEnabled, const std::optional<TaxRate> &rate, double taxableSubtotal, double shownTax)
{
    if (!taxEnabled)
        return 0;
    if (!rate)
        return shownTax;
    return documentfigures::fromCents(
        documentfigures::percentOf(documentfigures::toCents(taxableSubtotal), rate->taxPercentage));
}

std::optional<TaxRate> impliedInvoiceTaxRate(
    const QList<TaxRate> &rates, double tax, double taxableSubtotal)
{
    // A zero or negative taxable subtotal implies no percentage, and zero would divide by zero.
    if (taxableSubtotal <= 0)
        return std::nullopt;
    const double implied = tax / taxableSubtotal * 100;
    std::optional<TaxRate> nearest;
    double distance = invoiceeditortotals::kRateTolerance;
    for (const TaxRate &rate : rates) {
        const double off = std::fabs(rate.taxPercentage - implied);
        // The distance starts at the tolerance and shrinks with each find, so this one strict
        // comparison both bounds the search and keeps the earlier of two equals. A tax of 16.50 on
        // 200 implies 8.25: a rate of 8 is 0.25 off and is passed over, 8.19 is taken at 0.06,
        // then 8.3 replaces it at 0.05.
        if (off < distance) {
            distance = off;
            nearest = rate;
        }
    }
    return nearest;
}
