#include "backend/billing/invoice_totals.h"

#include "backend/quotes/sales_support.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace backend {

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
    double magnitude = std::strtod(text.substr(0, point + 3).c_str(), nullptr);
    if (text.at(point + 3) >= '5')
        magnitude = std::strtod(
            (std::to_string(std::llround(magnitude * 100) + 1) + "e-2").c_str(), nullptr);
    return std::signbit(amount) ? -magnitude : magnitude;
}

Json withAmountsFromLines(Json invoice)
{
    const auto lines = invoice.find("line_items");
    if (lines == invoice.end() || !lines->is_array() || lines->empty())
        return invoice;
    double subtotal = 0.0;
    for (Json &line : *lines) {
        const double total
            = numberOf(line, "quantity").value_or(1.0) * numberOf(line, "unit_price").value_or(0.0);
        line["total"] = total;
        subtotal += total;
    }
    const double tax = invoiceCents(numberOf(invoice, "tax").value_or(0.0));
    const double discount = invoiceCents(numberOf(invoice, "discount_amount").value_or(0.0));
    invoice["subtotal"] = invoiceCents(subtotal);
    invoice["tax"] = tax;
    invoice["discount_amount"] = discount;
    invoice["total"] = invoiceCents(invoiceCents(subtotal) + tax - discount);
    return invoice;
}

} // namespace backend
