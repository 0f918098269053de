#include "backend/quotes/quote_figures.h"

#include "backend/quotes/sales_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace backend {

namespace {

// Rounded as the amount reads when printed with two decimals, the rounding the client uses.
double asPrinted(double amount)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return std::strtod(text, nullptr);
}

std::string textAt(const Json &object, const char *key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool flagAt(const Json &object, const char *key, bool fallback)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

double discounted(double base, const std::string &type, double value)
{
    if (type == "percentage")
        return base * (1 - std::clamp(value, 0.0, 100.0) / 100);
    if (type == "fixed")
        return std::max(base - value, 0.0);
    return base;
}

} // namespace

Json withQuoteFigures(Json quote)
{
    const auto lines = quote.find("line_items");
    if (lines == quote.end() || !lines->is_array() || lines->empty())
        return quote;
    double afterLineDiscounts = 0;
    double discountable = 0;
    double lineTaxes = 0;
    bool taxesByLine = false;
    for (Json &line : *lines) {
        if (!line.is_object())
            continue;
        const double base = amountOf(line, "qty") * amountOf(line, "unit_price");
        const double total
            = discounted(base, textAt(line, "discount_type"), amountOf(line, "discount_value"));
        const double tax
            = flagAt(line, "is_taxable", true) ? total * amountOf(line, "tax_rate") / 100 : 0;
        taxesByLine = taxesByLine || amountOf(line, "tax_rate") > 0;
        line["total"] = asPrinted(total);
        line["tax_amount"] = asPrinted(tax);
        afterLineDiscounts += total;
        lineTaxes += tax;
        if (flagAt(line, "allow_discount", true))
            discountable += total;
    }
    const std::string type = textAt(quote, "discount_type");
    const double value = amountOf(quote, "discount_value");
    double discount = 0;
    if (type == "percentage")
        discount = discountable * std::clamp(value, 0.0, 100.0) / 100;
    else if (type == "fixed")
        discount = discountable > 0 ? std::clamp(value, 0.0, discountable) : 0;
    const double subtotal = afterLineDiscounts - discount;
    const double tax = taxesByLine ? lineTaxes : amountOf(quote, "tax");
    quote["discount_amount"] = asPrinted(discount);
    quote["subtotal"] = asPrinted(subtotal);
    quote["tax"] = asPrinted(tax);
    quote["total"] = asPrinted(asPrinted(subtotal) + asPrinted(tax));
    if (flagAt(quote, "deposit_required", false)) {
        const double percentage = numberOf(quote, "deposit_percentage").value_or(50);
        quote["deposit_amount"] = asPrinted(subtotal * percentage / 100);
    }
    return quote;
}

} // namespace backend
