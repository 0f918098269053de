#pragma once

// One table of quotes and the money each must come to, to the cent: the quote editor, the quote
// page, the PDF and the stand-in all run it and must agree. Each row is the quote as the user
// set it, in the form the backend stores (lines, discount, deposit, terms); the figures are in
// cents.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quotefigurecases {

struct FigureCase {
    const char *name;
    /// The quote as set, JSON text, without the figures the rule works out.
    std::string row;
    std::int64_t discount;
    std::int64_t subtotal;
    std::int64_t tax;
    std::int64_t total;
    std::int64_t deposit;
    std::int64_t paid;
    std::int64_t balance;
    std::vector<std::int64_t> installments;
    /// Tax by category, in the order of each category's first line.
    std::vector<std::pair<std::string, std::int64_t>> categoryTax;
};

inline const std::vector<FigureCase> &figureCases()
{
    // One cabinet line of 1,000 taxed at 8 % as material.
    const std::string cabinets
        = R"({"name":"Cabinets","qty":1,"unit_price":1000,"tax_rate":8,"tax_category":"material"})";
    static const std::vector<FigureCase> cases {
        { "discountOnTax", R"({"line_items":[)" + cabinets + R"(],"discount_type":"percentage",
                "discount_value":10,"discount_applies_to_tax":true})",
            10000, 90000, 7200, 97200, 0, 0, 97200, {}, { { "material", 7200 } } },
        { "discountNotOnTax", R"({"line_items":[)" + cabinets + R"(],"discount_type":"percentage",
                "discount_value":10,"discount_applies_to_tax":false})",
            10000, 90000, 8000, 98000, 0, 0, 98000, {}, { { "material", 8000 } } },
        // A percentage chosen on the quote page is of the total, tax included.
        { "halfDepositOfTheTotal",
            R"({"line_items":[)" + cabinets + R"(],"discount_type":"percentage",
                "discount_value":10,"discount_applies_to_tax":false,"payment_terms":"custom",
                "deposit_required":true,"deposit_percentage":50})",
            10000, 90000, 8000, 98000, 49000, 0, 98000, {}, { { "material", 8000 } } },
        // A typed amount stays as typed, and once paid it is what was paid.
        { "typedPaidDeposit", R"({"line_items":[)" + cabinets + R"(],"discount_type":"percentage",
                "discount_value":10,"discount_applies_to_tax":false,"payment_terms":"custom",
                "deposit_required":true,"deposit_percentage":30.61,"deposit_amount":300,
                "deposit_paid":true})",
            10000, 90000, 8000, 98000, 30000, 30000, 68000, {}, { { "material", 8000 } } },
        // The balance after the deposit in three: the rounding's cent lands in the last.
        { "installmentsAfterDeposit",
            R"({"line_items":[)" + cabinets + R"(],"payment_terms":"installments",
                "installments_count":3,"deposit_required":true,"deposit_percentage":50})",
            0, 100000, 8000, 108000, 54000, 0, 108000, { 18000, 18000, 18000 },
            { { "material", 8000 } } },
        { "installmentsWithARemainder",
            R"({"line_items":[{"name":"Vanity","qty":1,"unit_price":100,"tax_rate":0,
                "is_taxable":false}],"payment_terms":"installments","installments_count":3})",
            0, 10000, 0, 10000, 0, 0, 10000, { 3333, 3333, 3334 }, { { "other", 0 } } },
        // Two categories at their own rates; a fixed discount on tax lowers both by its share.
        { "categoryTaxWithDiscountOnTax",
            R"({"line_items":[)" + cabinets + R"(,{"name":"Installation","qty":1,
                "unit_price":500,"tax_rate":5,"tax_category":"installation"}],
                "discount_type":"fixed","discount_value":150,"discount_applies_to_tax":true})",
            15000, 135000, 9450, 144450, 0, 0, 144450, {},
            { { "material", 7200 }, { "installation", 2250 } } },
        // A line's own discount comes first; the general one skips a line that refuses it, and
        // the tax is taken on what is charged: 810 of the taxed line.
        { "lineDiscountAndAnUndiscountableLine",
            R"({"line_items":[{"name":"Cabinets","qty":1,"unit_price":1000,"tax_rate":8,
                "tax_category":"material","discount_type":"percentage","discount_value":10},
                {"name":"Delivery","qty":1,"unit_price":200,"is_taxable":false,
                "allow_discount":false,"tax_category":"delivery"}],"discount_type":"percentage",
                "discount_value":10,"discount_applies_to_tax":true})",
            9000, 101000, 6480, 107480, 0, 0, 107480, {},
            { { "material", 6480 }, { "delivery", 0 } } },
    };
    return cases;
}

/// The case's quote as the stand-in stores it: the row with the figures of the case.
inline nlohmann::ordered_json storedRow(const FigureCase &c)
{
    nlohmann::ordered_json row = nlohmann::ordered_json::parse(c.row);
    row["id"] = std::string("quote-") + c.name;
    row["company_id"] = "1";
    row["project_id"] = "p1";
    row["number"] = "Q-1001";
    row["currency"] = "USD";
    row["discount_amount"] = double(c.discount) / 100;
    row["subtotal"] = double(c.subtotal) / 100;
    row["tax"] = double(c.tax) / 100;
    row["total"] = double(c.total) / 100;
    if (row.value("deposit_required", false))
        row["deposit_amount"] = double(c.deposit) / 100;
    return row;
}

} // namespace quotefigurecases
