#include "presentation/features/quotes/quote_form/quote_editor_loading.h"
#include "presentation/features/quotes/quote_form/quote_editor_saving.h"
#include "presentation/features/quotes/quote_form/quote_editor_state.h"
#include "support/quote_figure_cases.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;
using quotefigurecases::FigureCase;

namespace quoteeditorfigurestest {

const QDateTime kNow(QDate(2026, 11, 1), QTime(1, 30));

std::int64_t cents(double amount)
{
    return std::llround(amount * 100);
}

// A stored quote opened in the editor, of a company that taxes by line.
QuoteEditorState opened(const FigureCase &c)
{
    QuoteEditorState state = quoteEditorStateFor(
        Quote::fromJson(quotefigurecases::storedRow(c)), std::nullopt, u"USD"_s, false, kNow);
    Company company;
    company.taxesEnabled = true;
    state.company = company;
    return state;
}

class QuoteEditorFigures : public testing::TestWithParam<FigureCase> { };

TEST_P(QuoteEditorFigures, OpenAStoredQuoteWithItsStoredFigures)
{
    const FigureCase &c = GetParam();
    const QuoteEditorState state = opened(c);
    const QuoteEditorTotals totals = state.totals();
    EXPECT_EQ(cents(totals.generalDiscount), c.discount);
    EXPECT_EQ(cents(totals.subtotalAfterAllDiscounts), c.subtotal);
    EXPECT_EQ(cents(totals.tax), c.tax);
    EXPECT_EQ(cents(totals.total), c.total);
    EXPECT_EQ(cents(totals.deposit), c.deposit);
    EXPECT_EQ(cents(totals.balance), c.total - c.deposit);
    std::vector<std::pair<std::string, std::int64_t>> byCategory;
    for (const auto &[category, tax] : state.taxCategoriesInQuote())
        byCategory.emplace_back(taxCategoryName(category).toStdString(), cents(tax));
    EXPECT_EQ(byCategory, c.categoryTax);
    // Saved again untouched, it sends what it was opened with.
    const QuoteChanges changes = quoteChangesOf(state);
    EXPECT_EQ(cents(changes.total.value_or(0)), c.total);
    EXPECT_EQ(cents(changes.depositAmount.value_or(0)), c.deposit);
}

INSTANTIATE_TEST_SUITE_P(QuoteFigures, QuoteEditorFigures,
    testing::ValuesIn(quotefigurecases::figureCases()),
    [](const auto &info) { return std::string(info.param.name); });

// The editor's deposit percentage is of the total, tax included, as everywhere a percentage is
// taken; a deposit typed elsewhere stays until the user changes the deposit here, and a paid one
// stays for good.
TEST(QuoteEditorDeposit, IsTheEditorsPercentageOnceChangedHereUnlessPaid)
{
    const FigureCase &typed = quotefigurecases::figureCases().at(2); // half of the total, 490
    QuoteEditorState state = opened(typed);
    ASSERT_EQ(cents(state.totals().deposit), 49000);
    state.depositPercentageText = u"40"_s;
    state.changeDeposit();
    EXPECT_EQ(cents(state.totals().deposit), 39200) << "40 % of 980";

    QuoteEditorState paid = opened(quotefigurecases::figureCases().at(3));
    paid.depositPercentageText = u"40"_s;
    paid.changeDeposit();
    EXPECT_EQ(cents(paid.totals().deposit), 30000);
}

} // namespace quoteeditorfigurestest
