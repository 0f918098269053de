#include "data/models/quotes/quote.h"
#include "presentation/features/quotes/quote_page/discount/quote_discount.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace quotediscounttest {

using Json = nlohmann::ordered_json;

QuoteLineItem discountLine(double price, bool allowDiscount = true, double taxRate = 8)
{
    QuoteLineItem line;
    line.qty = 1;
    line.unitPrice = price;
    line.allowDiscount = allowDiscount;
    line.taxRate = taxRate;
    // As stored: the line's tax before any discount.
    line.taxAmount = price * taxRate / 100;
    return line;
}

/// Subtotal 1000 from one line taxed at 8 %, no discount yet.
Quote undiscounted()
{
    Quote quote;
    quote.projectId = u"p1"_s;
    quote.subtotal = 1000;
    quote.tax = 80;
    quote.total = 1080;
    quote.lineItems = { discountLine(1000) };
    return quote;
}

const QList<Json> kRawLines { Json { { "qty", 1 }, { "unit_price", "1000" }, { "tax_rate", 8 } } };

TEST(QuoteDiscount, RecomputesTheTotalsInTheirOrder)
{
    Quote withLocked = undiscounted();
    withLocked.lineItems = { discountLine(800), discountLine(200, false) };
    Quote inclusive = undiscounted();
    inclusive.taxInclusive = true;
    Quote discounted = undiscounted();
    discounted.subtotal = 900;
    discounted.tax = 72;
    discounted.discountType = u"percentage"_s;
    discounted.discountValue = 10;
    discounted.discountAmount = 100;
    discounted.lineItems[0].taxAmount = 72;
    Quote small;
    small.subtotal = 10.01;
    small.lineItems = { discountLine(10.01, true, 0) };
    const struct {
        const char *name;
        Quote quote;
        QuoteDiscountChoice choice;
        double amount, subtotal, tax, total;
        std::optional<double> lineTax;
    } cases[] {
        { "ten percent on tax", undiscounted(), { u"percentage"_s, 10, true }, 100, 900, 72, 972,
            72 },
        { "ten percent before tax", undiscounted(), { u"percentage"_s, 10, false }, 100, 900, 80,
            980, std::nullopt },
        { "a line without discount", withLocked, { u"percentage"_s, 10, false }, 80, 920, 80, 1000,
            std::nullopt },
        { "tax inclusive", inclusive, { u"percentage"_s, 10, true }, 100, 900, 72, 900, 72 },
        { "removed", discounted, { std::nullopt, 0, false }, 0, 1000, 80, 1080, 80 },
        { "all of it", undiscounted(), { u"percentage"_s, 100, true }, 1000, 0, 0, 0, 0 },
        { "half a cent rounds up", small, { u"percentage"_s, 50, true }, 5.01, 5, 0, 5,
            std::nullopt },
    };
    for (const auto &each : cases) {
        const QuoteChanges changes = quoteDiscountChanges(each.quote, each.choice, kRawLines);
        EXPECT_EQ(changes.discountAmount.value_or(0), each.amount) << each.name;
        EXPECT_EQ(changes.subtotal, each.subtotal) << each.name;
        EXPECT_EQ(changes.tax, each.tax) << each.name;
        EXPECT_EQ(changes.total, each.total) << each.name;
        EXPECT_EQ(changes.clearDiscount, !each.choice.type) << each.name;
        EXPECT_EQ(changes.lineItems.has_value(), each.lineTax.has_value()) << each.name;
        if (changes.lineItems && each.lineTax)
            EXPECT_EQ((*changes.lineItems)[0]["tax_amount"], *each.lineTax) << each.name;
    }
}

TEST(QuoteDiscount, StoresTheValueItApplied)
{
    Quote quote = undiscounted();
    quote.lineItems = { discountLine(800), discountLine(200, false) };
    const QuoteChanges fixed
        = quoteDiscountChanges(quote, { u"fixed"_s, 900, false }, std::nullopt);
    EXPECT_EQ(fixed.discountAmount, 800);
    EXPECT_EQ(fixed.discountValue, 800);
    EXPECT_EQ(fixed.subtotal, 200);
}

TEST(QuoteDiscount, MaterialOptionsFollowEveryDiscountEvenAfterAllOfIt)
{
    QuoteMaterialOption option;
    option.name = u"Walnut"_s;
    option.subtotal = 0;
    QuoteMaterialOptionLine line;
    line.label = u"Walnut doors"_s;
    line.total = 1200;
    option.lines = { line };
    Quote quote = undiscounted();
    quote.subtotal = 0;
    quote.tax = 0;
    quote.discountType = u"percentage"_s;
    quote.discountValue = 100;
    quote.discountAmount = 1000;
    quote.materialOptions = { option };
    const QuoteChanges changes
        = quoteDiscountChanges(quote, { u"percentage"_s, 10, false }, std::nullopt);
    ASSERT_TRUE(changes.materialOptions);
    EXPECT_EQ((*changes.materialOptions)[0]["subtotal"], 1080.0);
    EXPECT_EQ((*changes.materialOptions)[0]["name"], "Walnut");
}

TEST(QuoteDiscount, AnUnpaidDepositFollowsTheTotalAndAPaidOneKeepsItsAmount)
{
    for (const bool paid : { false, true }) {
        Quote quote = undiscounted();
        quote.depositRequired = true;
        quote.depositPercentage = 33.5;
        quote.depositPaid = paid;
        const QuoteChanges changes
            = quoteDiscountChanges(quote, { u"percentage"_s, 10, true }, std::nullopt);
        EXPECT_EQ(changes.depositAmount, paid ? std::nullopt : std::optional(325.62)) << paid;
    }
}

} // namespace quotediscounttest
