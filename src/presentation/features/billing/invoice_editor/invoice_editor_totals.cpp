#include "presentation/features/billing/invoice_editor/invoice_editor_totals.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace invoiceeditortotals {
namespace {

// Rates within this many points of the implied one are taken for it.
constexpr double kRateTolerance = 0.1;

} // namespace
} // namespace invoiceeditortotals

double invoiceCents(double amount)
{
    if (!std::isfinite(amount))
        return amount;
    // The exact decimal digits of the binary value decide; the digit after the cents rounds the
    // magnitude up from 5 on, which takes an exact half away from zero as well.
    char digits[512];
    std::snprintf(digits, sizeof digits, "%.80f", std::fabs(amount));
    const std::string text(digits);
    const std::size_t point = text.find('.');
    const long long whole = std::atoll(text.substr(0, point).c_str());
    long long cents = whole * 100 + std::atoll(text.substr(point + 1, 2).c_str());
    if (text.at(point + 3) >= '5')
        ++cents;
    const double magnitude = std::strtod((std::to_string(cents) + "e-2").c_str(), nullptr);
    return std::signbit(amount) ? -magnitude : magnitude;
}

InvoiceEditorTotals invoiceEditorTotals(
    const QList<InvoiceEditorLine> &lines, double tax, double discount)
{
    double subtotal = 0.0;
    double taxable = 0.0;
    for (const InvoiceEditorLine &line : lines) {
        const double total = line.quantity * line.price;
        subtotal += total;
        if (line.taxable)
            taxable += total;
    }
    const double rounded = invoiceCents(subtotal);
    return { rounded, taxable, invoiceCents(rounded + tax - discount) };
}

double recalculatedInvoiceTax(
    bool taxEnabled, const std::optional<TaxRate> &rate, double taxableSubtotal, double shownTax)
{
    if (!taxEnabled)
        return 0;
    if (!rate)
        return shownTax;
    return invoiceCents(taxableSubtotal * rate->taxPercentage / 100);
}

std::optional<TaxRate> impliedInvoiceTaxRate(
    const QList<TaxRate> &rates, double tax, double taxableSubtotal)
{
    if (taxableSubtotal <= 0)
        return std::nullopt;
    const double implied = tax / taxableSubtotal * 100;
    std::optional<TaxRate> nearest;
    double distance = invoiceeditortotals::kRateTolerance;
    for (const TaxRate &rate : rates) {
        const double off = std::fabs(rate.taxPercentage - implied);
        if (off < distance) {
            distance = off;
            nearest = rate;
        }
    }
    return nearest;
}
