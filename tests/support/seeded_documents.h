/*
 * Makes quotes and invoices as JSON from a seeded random sequence, and works out their amounts by
 * the figures rule. One generator feeds every draw, so a document depends on the seed and on all
 * draws before it; adding or moving a draw changes what follows. A quote is run through the rule
 * while it is still being built, to keep its typed deposit within its total. An invoice goes from
 * invoice() to seededInvoiceFigures, and both results then go to withInvoiceFigures.
 */
#pragma once

#include "document_figures/document_figures.h"

#include <nlohmann/json.hpp>

#include <random>

namespace testsupport {

/// A quote of `SeededDocuments::quote` by the figures rule, with `paid` paid towards it.
inline documentfigures::Figures seededQuoteFigures(
    const nlohmann::ordered_json &quote, double paid = 0)
{
    documentfigures::Inputs in;
    for (const nlohmann::ordered_json &line : quote["line_items"]) {
        documentfigures::Line read;
        // Fields read with [] must be present, as a const JSON object has no fallback for a
        // missing key. Optional ones go through value() with a default.
        read.qty = line["qty"];
        read.unitPrice = line["unit_price"];
        read.discount = { documentfigures::discountKindOf(line.value("discount_type", "")),
            line.value("discount_value", 0.0) };
        read.allowDiscount = line["allow_discount"];
        read.taxable = line["is_taxable"];
        read.taxRate = line["tax_rate"];
        read.category = line["tax_category"];
        in.lines.push_back(read);
    }
    in.discount = { documentfigures::discountKindOf(quote.value("discount_type", "")),
        quote.value("discount_value", 0.0) };
    in.discountAppliesToTax = quote["discount_applies_to_tax"];
    in.deposit.required = quote.value("deposit_required", false);
    in.deposit.percentage = quote.value("deposit_percentage", 50.0);
    // Set only when the quote has a typed amount; otherwise the percentage above is all the rule
    // is given.
    if (quote.contains("deposit_amount"))
        in.deposit.typedAmount = quote["deposit_amount"].get<double>();
    in.installments = quote.value("installments_count", 0);
    in.payments = paid;
    return documentfigures::figuresOf(in);
}

// Documents as a shop writes them: fractional quantities and prices, two lines of one item,
// line and general discounts, lines that refuse the discount, taxes by category, deposits taken
// by a percentage or typed, balances in 2 to 24 instalments.
class SeededDocuments {
public:
    explicit SeededDocuments(unsigned seed)
        : _random(seed)
    { }

    nlohmann::ordered_json quote()
    {
        static const char *const kCategories[] = { "material", "labor", "installation" };
        static const double kRates[] = { 0, 6.5, 8.25, 13 };
        nlohmann::ordered_json lines = nlohmann::ordered_json::array();
        const int count = pick(1, 8);
        for (int i = 0; i < count; ++i) {
            // Quantities are quarters from 0.25 to 100 and prices 0.01 to 2500.00. One line in
            // five refuses the discount and one in six is untaxed, on average. Names follow the
            // index, so three lines give Wall, Base, Wall: two lines of one item. Braces evaluate
            // from left to right, which fixes the order of the draws.
            nlohmann::ordered_json line { { "name", i % 3 == 1 ? "Base cabinet" : "Wall cabinet" },
                { "qty", double(pick(1, 400)) / 4 },
                { "unit_price", double(pick(1, 250000)) / 100 }, { "tax_rate", kRates[pick(0, 3)] },
                { "tax_category", kCategories[pick(0, 2)] }, { "allow_discount", pick(0, 4) != 0 },
                { "is_taxable", pick(0, 5) != 0 } };
            // About a quarter of the lines get 0.125 to 50 percent in steps of an eighth. A sixth
            // of the others get a fixed 0.01 to 30.00, which can exceed a small line's whole
            // amount.
            if (pick(0, 3) == 0)
                line.update(nlohmann::ordered_json { { "discount_type", "percentage" },
                    { "discount_value", double(pick(1, 400)) / 8 } });
            else if (pick(0, 5) == 0)
                line.update(nlohmann::ordered_json {
                    { "discount_type", "fixed" }, { "discount_value", pick(1, 3000) / 100.0 } });
            lines.push_back(std::move(line));
        }
        nlohmann::ordered_json quote { { "line_items", std::move(lines) },
            { "discount_applies_to_tax", pick(0, 1) == 1 } };
        if (pick(0, 2) == 0)
            quote.update(nlohmann::ordered_json {
                { "discount_type", "percentage" }, { "discount_value", pick(1, 30) } });
        else if (pick(0, 2) == 0)
            quote.update(nlohmann::ordered_json {
                { "discount_type", "fixed" }, { "discount_value", pick(1, 50000) / 100.0 } });
        // Taken once lines and discounts are settled, because the typed deposit below depends on
        // it.
        const documentfigures::Cents total = seededQuoteFigures(quote).total;
        // A typed deposit is at most half the total: 2501 cents allow 0.01 to 12.50. A total of 1
        // cent would ask pick for the empty range 1 to 0, so it must be above 1.
        if (pick(0, 2) == 0)
            quote.update(nlohmann::ordered_json {
                { "deposit_required", true }, { "deposit_percentage", pick(10, 60) } });
        else if (pick(0, 1) == 0 && total > 1)
            quote.update(nlohmann::ordered_json { { "deposit_required", true },
                { "deposit_amount", documentfigures::fromCents(pick(1, int(total / 2))) } });
        // Instalments may come with a deposit or without one. A quote with neither has no
        // payment_terms at all.
        if (pick(0, 2) == 0)
            quote.update(nlohmann::ordered_json {
                { "payment_terms", "installments" }, { "installments_count", pick(2, 24) } });
        else if (quote.contains("deposit_required"))
            quote["payment_terms"] = "custom";
        return quote;
    }

    /// Prices of up to four decimals, credits among them.
    nlohmann::ordered_json invoice()
    {
        nlohmann::ordered_json lines = nlohmann::ordered_json::array();
        const int count = pick(1, 10);
        // Quantities are eighths from 0.125 to 150, and prices run from -2.0000 to 90.0000. Tax is
        // drawn on its own, not worked out from the lines.
        for (int i = 0; i < count; ++i)
            lines.push_back(
                nlohmann::ordered_json { { "description", i % 4 == 2 ? "Hinge" : "Drawer front" },
                    { "quantity", double(pick(1, 1200)) / 8 },
                    { "unit_price", double(pick(-20000, 900000)) / 10000 },
                    { "is_taxable", pick(0, 3) != 0 } });
        // Without a discount the field is 0.0 rather than absent, since seededInvoiceFigures reads
        // it with [].
        return nlohmann::ordered_json { { "line_items", std::move(lines) },
            { "tax", pick(0, 20000) / 100.0 },
            { "discount_amount", pick(0, 2) == 0 ? pick(1, 5000) / 100.0 : 0.0 } };
    }

    // Both ends are included, and low must not exceed high. The standard leaves the distribution's
    // method open, so one seed may give other documents with another standard library.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }

private:
    std::mt19937 _random;
};

/// An invoice of `SeededDocuments::invoice` by the figures rule.
inline documentfigures::InvoiceFigures seededInvoiceFigures(const nlohmann::ordered_json &sent)
{
    documentfigures::InvoiceInputs in;
    for (const nlohmann::ordered_json &line : sent["line_items"])
        in.lines.push_back({ line["quantity"], line["unit_price"], line["is_taxable"] });
    in.tax = sent["tax"];
    in.discount = sent["discount_amount"];
    return documentfigures::invoiceFiguresOf(in);
}

/// The invoice to send: sent, with the subtotal and the total the rule gives.
inline nlohmann::ordered_json withInvoiceFigures(
    nlohmann::ordered_json sent, const documentfigures::InvoiceFigures &figures)
{
    // The figures must come from this same invoice. They are in cents and are turned back into the
    // unit of the prices; the caller's document is left as it was, since sent is a copy.
    sent["subtotal"] = documentfigures::fromCents(figures.subtotal);
    sent["total"] = documentfigures::fromCents(figures.total);
    sent["status"] = "sent";
    return sent;
}

} // namespace testsupport
