#include "data/models/quotes/quote_figures_of.h"

#include "data/models/quotes/quote_line_item.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quotefiguresoftest {

struct LineTotalCase {
    const char *name;
    double qty;
    double unitPrice;
    const char *discountType;
    double discountValue;
    double storedTotal;
    double total;
};

class QuoteLineTotal : public testing::TestWithParam<LineTotalCase> { };

// What a line adds to its quote, as its page and its document show it: a discount that takes
// the whole line leaves nothing, where the page showed quantity times price.
TEST_P(QuoteLineTotal, IsTheStoredTotalElseTheRulesAfterItsDiscount)
{
    const LineTotalCase &c = GetParam();
    QuoteLineItem line;
    line.qty = c.qty;
    line.unitPrice = c.unitPrice;
    line.discountType = QString::fromLatin1(c.discountType);
    line.discountValue = c.discountValue;
    line.total = c.storedTotal;
    EXPECT_DOUBLE_EQ(quoteLineTotalOf(line), c.total);
}

INSTANTIATE_TEST_SUITE_P(Lines, QuoteLineTotal,
    testing::Values(LineTotalCase { "noStoredTotal", 2.5, 10.01, "none", 0, 0, 25.03 },
        LineTotalCase { "storedTotalStands", 2, 10, "none", 0, 35, 35 },
        LineTotalCase { "storedCredit", 10.5, -0.97, "none", 0, -10.19, -10.19 },
        LineTotalCase { "percentageOff", 26.75, 874.16, "percentage", 33.625, 0, 15520.98 },
        LineTotalCase { "fixedTakingTheWholeLine", 0.25, 12, "fixed", 20, 0, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quotefiguresoftest
