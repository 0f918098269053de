#include "sales_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

SalesShop &invoiceFiguresShop()
{
    static SalesShop *shared = &salestest::keptForTheRun(std::make_unique<SalesShop>());
    return *shared;
}

std::int64_t centsOf(const Json &value)
{
    return value.is_number() ? std::llround(value.get<double>() * 100) : -1;
}

Json lines(int count, double quantity, double price)
{
    Json made = Json::array();
    for (int i = 0; i < count; ++i)
        made.push_back(Json { { "description", "Drawer front" }, { "quantity", quantity },
            { "unit_price", price }, { "is_taxable", true } });
    return made;
}

struct InvoiceFigureWriteCase {
    const char *name;
    Json body;
    const char *refused; // the field named by the refusal, or nothing when stored
};

class InvoiceFigureWrites : public testing::TestWithParam<InvoiceFigureWriteCase> { };

// The stored lines add up to the subtotal, and a figure that does not follow from them is
// refused by name rather than stored beside lines that say otherwise.
TEST_P(InvoiceFigureWrites, StoreWhatTheLinesGiveAndRefuseWhatDoesNot)
{
    const InvoiceFigureWriteCase &c = GetParam();
    SalesShop &s = invoiceFiguresShop();
    const Reply reply = s.backend.json("POST", u"/invoices"_s, c.body, s.ann);
    if (*c.refused) {
        ASSERT_EQ(reply.status, 422) << reply.bytes.toStdString();
        EXPECT_TRUE(reply.json["errors"].contains(c.refused)) << reply.bytes.toStdString();
        return;
    }
    ASSERT_EQ(reply.status, 201) << reply.bytes.toStdString();
    const Json stored = s.invoiceRecord(idOf(reply));
    std::int64_t sum = 0;
    for (const Json &line : stored["line_items"])
        sum += centsOf(line["total"]);
    EXPECT_EQ(sum, centsOf(stored["subtotal"]));
    EXPECT_EQ(centsOf(stored["total"]),
        centsOf(stored["subtotal"]) + centsOf(stored["tax"]) - centsOf(stored["discount_amount"]));
}

INSTANTIATE_TEST_SUITE_P(Backend, InvoiceFigureWrites,
    testing::Values(InvoiceFigureWriteCase { "fiftyFractionalLines",
                        Json { { "line_items", lines(50, 0.33, 10.01) }, { "tax", 13.61 },
                            { "subtotal", 165.00 }, { "total", 178.61 } },
                        "" },
        InvoiceFigureWriteCase { "discountedAfterTax",
            Json { { "line_items", lines(2, 4, 125.005) }, { "tax", 80 },
                { "discount_amount", 100 }, { "subtotal", 1000.04 }, { "total", 980.04 } },
            "" },
        InvoiceFigureWriteCase { "subtotalOfTheUnroundedLines",
            Json { { "line_items", lines(50, 0.33, 10.01) }, { "subtotal", 165.17 } }, "subtotal" },
        InvoiceFigureWriteCase { "totalThatForgetsTheDiscount",
            Json { { "line_items", lines(1, 10, 100) }, { "discount_amount", 100 },
                { "total", 1000 } },
            "total" },
        InvoiceFigureWriteCase { "lineTotalOfAnotherPrice",
            Json { { "line_items",
                Json::array({ Json { { "description", "Hinge" }, { "quantity", 3 },
                    { "unit_price", 2.5 }, { "total", 9 } } }) } },
            "line_items.0.total" }),
    [](const auto &info) { return std::string(info.param.name); });

struct NoLineInvoiceCase {
    const char *name;
    Json created;
    Json change; // a PUT after it, or nothing
    std::int64_t subtotal; // stored at the end, in cents
    std::int64_t tax;
    std::int64_t total;
};

class NoLineInvoiceFigures : public testing::TestWithParam<NoLineInvoiceCase> { };

// An invoice of a total and no lines (an import, a lump sum) is taken, and stored with figures
// that add up: its total stands, and its subtotal is what the total holds before tax and
// discount; a subtotal changed alone moves the total.
TEST_P(NoLineInvoiceFigures, AddUpAroundTheAmountGiven)
{
    const NoLineInvoiceCase &c = GetParam();
    SalesShop &s = invoiceFiguresShop();
    const Reply made = s.backend.json("POST", u"/invoices"_s, c.created, s.ann);
    ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
    const QString id = idOf(made);
    if (!c.change.is_null()) {
        const Reply changed = s.backend.json("PUT", u"/invoices/"_s + id, c.change, s.ann);
        ASSERT_EQ(changed.status, 200) << changed.bytes.toStdString();
    }
    const Json stored = s.invoiceRecord(id);
    EXPECT_TRUE(stored["line_items"].empty()) << stored.dump();
    EXPECT_EQ(centsOf(stored["subtotal"]), c.subtotal) << stored.dump();
    EXPECT_EQ(centsOf(stored["tax"]), c.tax) << stored.dump();
    EXPECT_EQ(centsOf(stored["total"]), c.total) << stored.dump();
    EXPECT_EQ(centsOf(stored["balance_due"]), c.total) << stored.dump();
}

INSTANTIATE_TEST_SUITE_P(Backend, NoLineInvoiceFigures,
    testing::Values(
        NoLineInvoiceCase { "importedTotal",
            Json { { "source", "quickbooks" }, { "status", "sent" }, { "total", 640.25 } }, nullptr,
            64025, 0, 64025 },
        NoLineInvoiceCase { "totalWithTaxAndDiscount",
            Json { { "status", "sent" }, { "total", 640.25 }, { "tax", 47.43 },
                { "discount_amount", 25 } },
            nullptr, 61782, 4743, 64025 },
        NoLineInvoiceCase { "subtotalAndTaxWithoutATotal",
            Json { { "status", "draft" }, { "subtotal", 592.82 }, { "tax", 47.43 } }, nullptr,
            59282, 4743, 64025 },
        NoLineInvoiceCase { "taxChangedUnderTheTotal",
            Json { { "status", "sent" }, { "total", 640.25 } }, Json { { "tax", 47.43 } }, 59282,
            4743, 64025 },
        NoLineInvoiceCase { "subtotalChangedAlone",
            Json { { "status", "sent" }, { "total", 640.25 }, { "tax", 47.43 } },
            Json { { "subtotal", 700 } }, 70000, 4743, 74743 },
        NoLineInvoiceCase { "totalChanged",
            Json { { "status", "sent" }, { "total", 640.25 }, { "tax", 47.43 } },
            Json { { "total", 700 } }, 65257, 4743, 70000 }),
    [](const auto &info) { return std::string(info.param.name); });

// An order whose line carries its own discount, 2 x 500 less 10 % taxed at 8 %, beside a line
// that takes no general discount and no tax; the general discount of 0.50 falls on the first.
Json lineDiscountedQuote(bool taxInclusive)
{
    return Json { { "line_items",
                      Json::array({ { { "name", "Base cabinet" }, { "qty", 2 },
                                        { "unit_price", 500 }, { "discount_type", "percentage" },
                                        { "discount_value", 10 }, { "tax_rate", 8 } },
                          { { "name", "Base cabinet" }, { "qty", 1 }, { "unit_price", 0.5 },
                              { "allow_discount", false }, { "is_taxable", false } } }) },
        { "discount_type", "fixed" }, { "discount_value", 0.5 },
        { "tax_inclusive", taxInclusive } };
}

// The invoice made from the order charges what the order does, its tax of 71.96 added to the
// prices or held in them, and keeps it when the tax is changed.
TEST(InvoiceFromALineDiscountedOrder, KeepsTheOrdersTotalThroughAChangeOfTax)
{
    SalesShop &s = invoiceFiguresShop();
    const struct {
        const char *name;
        bool taxInclusive;
        std::int64_t total;
    } cases[] = { { "taxAdded", false, 97196 }, { "taxInclusive", true, 90000 } };
    for (const auto &c : cases) {
        const QString order = s.order(lineDiscountedQuote(c.taxInclusive));
        const Json orderRecord = s.backend.get(u"/orders/"_s + order, s.ann).data();
        const Json invoices = s.backend.get(u"/invoices?order_id="_s + order, s.ann).data();
        ASSERT_EQ(invoices.size(), 1u) << c.name;
        const QString id = QString::fromStdString(invoices[0]["id"].get<std::string>());
        const Json made = s.invoiceRecord(id);
        EXPECT_EQ(centsOf(made["total"]), centsOf(orderRecord["total"])) << c.name;
        EXPECT_EQ(centsOf(made["total"]), c.total) << c.name;
        EXPECT_EQ(centsOf(made["tax"]), 7196) << c.name;
        std::int64_t sum = 0;
        for (const Json &line : made["line_items"])
            sum += centsOf(line["total"]);
        EXPECT_EQ(sum, centsOf(made["subtotal"])) << c.name << made.dump();
        EXPECT_EQ(centsOf(made["discount_amount"]), 50) << c.name;

        const Reply changed
            = s.backend.json("PUT", u"/invoices/"_s + id, Json { { "tax", 75.5 } }, s.ann);
        ASSERT_EQ(changed.status, 200) << c.name << changed.bytes.toStdString();
        EXPECT_EQ(centsOf(s.invoiceRecord(id)["total"]), c.total + (c.taxInclusive ? 0 : 354))
            << c.name;
    }
}

// A deposit the user typed stays as typed when a discount is saved; one that is its percentage
// of the total follows the new total.
TEST(QuoteDepositThroughADiscount, StaysAsTypedOrFollowsItsPercentage)
{
    SalesShop &s = invoiceFiguresShop();
    const struct {
        const char *name;
        Json deposit;
        std::int64_t after;
    } cases[] = {
        { "typedWithAPercentage", Json { { "deposit_percentage", 30 }, { "deposit_amount", 300 } },
            30000 },
        { "typedWithoutAPercentage", Json { { "deposit_amount", 300 } }, 30000 },
        { "byItsPercentage", Json { { "deposit_percentage", 30 } }, 29160 },
    };
    for (const auto &c : cases) {
        Json fields { { "line_items",
                          Json::array({ { { "name", "Wall cabinet" }, { "qty", 4 },
                              { "unit_price", 250 }, { "tax_rate", 8 } } }) },
            { "deposit_required", true } };
        fields.update(c.deposit);
        const QString quote = s.quote(fields);
        const Reply discounted = s.backend.json("PUT", u"/quotes/"_s + quote,
            Json { { "discount_type", "percentage" }, { "discount_value", 10 },
                { "discount_amount", 100 }, { "subtotal", 900 }, { "tax", 72 }, { "total", 972 } },
            s.ann);
        ASSERT_EQ(discounted.status, 200) << c.name << discounted.bytes.toStdString();
        EXPECT_EQ(centsOf(s.quoteRecord(quote)["deposit_amount"]), c.after) << c.name;
    }
}

} // namespace
