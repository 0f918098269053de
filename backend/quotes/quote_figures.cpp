#include "backend/quotes/quote_figures.h"

#include "backend/quotes/sales_support.h"
#include "document_figures/document_figures.h"

#include <QString>

#include <cmath>
#include <string>

namespace backend {

namespace {

using documentfigures::fromCents;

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

documentfigures::Inputs inputsOf(const Json &quote, const Json &lines, DepositTaking deposit)
{
    documentfigures::Inputs in;
    for (const Json &line : lines) {
        if (line.is_object())
            in.lines.push_back(quoteLineOf(line));
    }
    in.discount = { documentfigures::discountKindOf(textAt(quote, "discount_type")),
        amountOf(quote, "discount_value") };
    // A quote that says nothing of it had its discount taken off the tax as well.
    in.discountAppliesToTax = flagAt(quote, "discount_applies_to_tax", true);
    in.taxInclusive = flagAt(quote, "tax_inclusive", false);
    in.storedTax = numberOf(quote, "tax");
    in.deposit.required = flagAt(quote, "deposit_required", false);
    in.deposit.percentage = numberOf(quote, "deposit_percentage");
    in.deposit.paid = flagAt(quote, "deposit_paid", false);
    const auto stored = numberOf(quote, "deposit_amount");
    if (deposit == DepositTaking::AsStored || in.deposit.paid)
        in.deposit.typedAmount = stored;
    return in;
}

std::string moneyText(double amount)
{
    return QString::number(documentfigures::roundedToCents(amount), 'f', 2).toStdString();
}

bool differs(const Json &sent, const char *key, double figured)
{
    const auto value = numberOf(sent, key);
    return value && documentfigures::toCents(*value) != documentfigures::toCents(figured);
}

} // namespace

documentfigures::Line quoteLineOf(const Json &line)
{
    documentfigures::Line read;
    // A line without a quantity counts one, as the program reads it.
    read.qty = numberOf(line, "qty").value_or(numberOf(line, "quantity").value_or(1.0));
    read.unitPrice = numberOf(line, "unit_price").value_or(amountOf(line, "price"));
    read.discount = { documentfigures::discountKindOf(textAt(line, "discount_type")),
        amountOf(line, "discount_value") };
    read.allowDiscount = flagAt(line, "allow_discount", true);
    read.taxable = flagAt(line, "is_taxable", true);
    read.taxRate = amountOf(line, "tax_rate");
    const std::string category = textAt(line, "tax_category");
    read.category = category.empty() ? "other" : category;
    return read;
}

Json withQuoteFigures(Json quote, DepositTaking deposit)
{
    const auto lines = quote.find("line_items");
    if (lines == quote.end() || !lines->is_array() || lines->empty())
        return quote;
    const documentfigures::Inputs in = inputsOf(quote, *lines, deposit);
    const documentfigures::Figures figures = documentfigures::figuresOf(in);
    std::size_t index = 0;
    for (Json &line : *lines) {
        if (!line.is_object())
            continue;
        line["total"] = fromCents(figures.lineTotals[index]);
        line["tax_amount"] = fromCents(figures.lineTaxes[index]);
        ++index;
    }
    quote["discount_amount"] = fromCents(figures.discount);
    quote["subtotal"] = fromCents(figures.subtotal);
    quote["tax"] = fromCents(figures.tax);
    quote["total"] = fromCents(figures.total);
    if (in.deposit.required) {
        // As asked: a deposit above the total is refused by the write, never cut down silently.
        quote["deposit_amount"] = fromCents(figures.depositAsked);
        // Taken by the default percentage, the deposit is stored with it, so that it goes on
        // following the total; an amount stored without one was typed.
        if (!in.deposit.typedAmount && !in.deposit.percentage)
            quote["deposit_percentage"] = documentfigures::kDefaultDepositPercentage;
    }
    return quote;
}

documentfigures::Figures storedQuoteFigures(const Json &quote)
{
    const auto lines = quote.find("line_items");
    documentfigures::Inputs in
        = inputsOf(quote, lines != quote.end() && lines->is_array() ? *lines : Json::array(),
            DepositTaking::AsStored);
    in.stored = documentfigures::StoredFigures { amountOf(quote, "subtotal"),
        amountOf(quote, "discount_amount"), amountOf(quote, "tax"), amountOf(quote, "total") };
    in.storedWin = true;
    return documentfigures::figuresOf(in);
}

void requireFiguresFollow(const Json &sent, const Json &figured)
{
    FieldErrors errors;
    const auto lines = figured.find("line_items");
    if (lines != figured.end() && lines->is_array() && !lines->empty()) {
        for (const char *key : { "subtotal", "tax", "total", "discount_amount" }) {
            if (differs(sent, key, amountOf(figured, key)))
                errors.emplace_back(key, "The amount does not follow from the quote's lines.");
        }
    }
    // The deposit sent, or the one kept when the lines, the discount or the tax lowered the
    // total under it: a client never owes a deposit above what the quote costs.
    const auto deposit = numberOf(sent, "deposit_amount");
    const auto kept = flagAt(figured, "deposit_required", false)
        ? numberOf(figured, "deposit_amount")
        : std::nullopt;
    if (const auto asked = deposit ? deposit : kept) {
        const auto total = numberOf(figured, "total");
        if (*asked < 0)
            errors.emplace_back("deposit_amount", "The deposit cannot be below 0.");
        else if (total && documentfigures::toCents(*asked) > documentfigures::toCents(*total))
            errors.emplace_back("deposit_amount",
                "The deposit of " + moneyText(*asked) + " is more than the quote's total of "
                    + moneyText(total.value_or(0))
                    + ": lower the deposit in the payment terms first.");
    }
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

bool changesDepositBasis(const Json &changes)
{
    for (const char *key :
        { "line_items", "discount_type", "discount_value", "discount_applies_to_tax",
            "tax_inclusive", "tax", "deposit_required", "deposit_percentage" }) {
        if (changes.contains(key))
            return true;
    }
    return false;
}

bool depositTakenByPercentage(const Json &quote)
{
    if (!flagAt(quote, "deposit_required", false) || flagAt(quote, "deposit_paid", false))
        return false;
    const auto amount = numberOf(quote, "deposit_amount");
    if (!amount)
        return true;
    // An amount with no percentage was typed, whatever share of the total it comes to; one
    // that is not its percentage's share was typed or worked out of another base.
    const auto percentage = numberOf(quote, "deposit_percentage");
    return percentage
        && documentfigures::toCents(*amount)
        == documentfigures::percentOf(
            documentfigures::toCents(amountOf(quote, "total")), *percentage);
}

} // namespace backend
