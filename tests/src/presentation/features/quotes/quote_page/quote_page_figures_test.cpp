/*
 * Checks one shared table of figure cases against two calculations: the figures read from a stored
 * quote, and the changes the discount dialog's calculation yields for that quote. Both tests build
 * the quote from the case's stored row, so they start from the same input. Amounts are compared as
 * whole cents, which keeps the equality checks exact.
 */
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_figures_of.h"
#include "presentation/features/quotes/quote_page/discount/quote_discount.h"
#include "support/quote_figure_cases.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;
using quotefigurecases::FigureCase;

namespace quotepagefigurestest {

// Rounds instead of truncating, because 1.15 * 100 lands just under 115 in a double. An empty
// amount counts as 0, so it passes wherever the case expects 0.
std::int64_t cents(std::optional<double> amount)
{
    return std::llround(amount.value_or(0) * 100);
}

class QuotePageFigures : public testing::TestWithParam<FigureCase> { };

TEST_P(QuotePageFigures, ShowTheStoredQuotesMoney)
{
    const FigureCase &c = GetParam();
    const documentfigures::Figures figures
        = quoteFiguresOf(Quote::fromJson(quotefigurecases::storedRow(c)));
    EXPECT_EQ(figures.discount, c.discount);
    EXPECT_EQ(figures.subtotal, c.subtotal);
    EXPECT_EQ(figures.tax, c.tax);
    EXPECT_EQ(figures.total, c.total);
    EXPECT_EQ(figures.deposit, c.deposit);
    EXPECT_EQ(figures.paid, c.paid);
    EXPECT_EQ(figures.balance, c.balance);
    EXPECT_EQ(figures.installments, c.installments);
    std::vector<std::pair<std::string, std::int64_t>> byCategory;
    for (const documentfigures::CategoryTax &entry : figures.taxByCategory)
        byCategory.emplace_back(entry.category, entry.tax);
    // Vector equality also compares order, so the categories must come in the case's order.
    EXPECT_EQ(byCategory, c.categoryTax);
}

// The discount dialog saved again with the discount the quote has sends the figures it has.
TEST_P(QuotePageFigures, TheSameDiscountSavedAgainSendsTheSameFigures)
{
    const FigureCase &c = GetParam();
    const Quote quote = Quote::fromJson(quotefigurecases::storedRow(c));
    if (quote.discountAmount <= 0)
        GTEST_SKIP() << "no discount to save again";
    // A quote that does not say whether its discount reaches the tax is taken as saying yes.
    const QuoteChanges changes = quoteDiscountChanges(quote,
        { quote.discountType, quote.discountValue, quote.discountAppliesToTax.value_or(true) },
        std::nullopt);
    EXPECT_EQ(cents(changes.discountAmount), c.discount);
    EXPECT_EQ(cents(changes.subtotal), c.subtotal);
    EXPECT_EQ(cents(changes.tax), c.tax);
    EXPECT_EQ(cents(changes.total), c.total);
    // The deposit is compared only when the changes carry one.
    if (changes.depositAmount)
        EXPECT_EQ(cents(changes.depositAmount), c.deposit);
}

// GoogleTest needs these names unique and free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(QuoteFigures, QuotePageFigures,
    testing::ValuesIn(quotefigurecases::figureCases()),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quotepagefigurestest
