/*
 * Drives the tax breakdown widget together with a real editor state. The fixture fills the state,
 * refreshes the widget from it and shows it; a click on a category's switch calls back into the
 * fixture, which changes the state and refreshes the widget again. The tests then compare both
 * sides, the labels and the state's own tax, and check when the widget hides itself.
 */
#include "presentation/features/quotes/quote_form/quote_tax_breakdown.h"

#include "presentation/features/quotes/quote_form/quote_editor_state.h"

#include "support/wait.h"

#include "ui/buttons/switch.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quotetaxbreakdowntest {

// The quantity is left at the line's default, which counts as 1: a price of 1000 at 10 % gives a
// tax of 100 below.
QuoteEditorLine taxedLine(TaxCategory category, const QString &price, double rate)
{
    QuoteEditorLine line;
    line.unitPriceText = price;
    line.taxCategory = category;
    line.taxRate = rate;
    line.isTaxable = true;
    return line;
}

// A quote of a 1,000 top taxed at 10 % and a 200 installation taxed at 5 %, for a company that
// taxes by category; the breakdown's switches act on the state as the editor does.
class QuoteTaxBreakdownTest : public testing::Test {
protected:
    QuoteTaxBreakdownTest()
    {
        Company company;
        company.taxesEnabled = true;
        state.company = company;
        state.lineItems = { taxedLine(TaxCategory::material, u"1000.00"_s, 10),
            taxedLine(TaxCategory::installation, u"200.00"_s, 5) };
        // Comes before the resize, because the height is taken from a size hint that depends on
        // the rows the refresh has made.
        breakdown.refresh(state, money, u"Tax"_s);
        breakdown.resize(400, breakdown.sizeHint().height());
        breakdown.show();
        testsupport::runQueuedWork();
    }

    QString amountOf(const char *category) const
    {
        const auto *row = breakdown.findChild<QWidget *>(u"quoteTaxCategory_"_s + category);
        // Without a row for the category the text is empty, which differs from the "0.00" of a row
        // that is there but untaxed.
        return row ? row->findChild<QLabel *>(u"quoteTaxCategoryAmount"_s)->text() : QString();
    }

    ui::Switch *switchOf(const char *category) const
    {
        const auto *row = breakdown.findChild<QWidget *>(u"quoteTaxCategory_"_s + category);
        return row ? row->findChild<ui::Switch *>(u"quoteTaxCategorySwitch"_s) : nullptr;
    }

    // The state and the money format stand before the breakdown because its callback uses both,
    // and members are made in this order and destroyed in reverse.
    QuoteEditorState state;
    QuoteTaxBreakdown::Money money = [](double amount) { return QString::number(amount, 'f', 2); };
    // The state changes first and the refresh follows; the other way round the labels would still
    // show the tax from before the click.
    QuoteTaxBreakdown breakdown { AppLocalizations(u"en"_s), [this](TaxCategory category, bool on) {
                                     state.setCategoryTaxable(category, on);
                                     breakdown.refresh(state, money, u"Tax"_s);
                                 } };
};

TEST_F(QuoteTaxBreakdownTest, EachCategoryShowsItsTaxAndItsSwitchFreesItsLines)
{
    // 1000 at 10 % is 100 and 200 at 5 % is 10, together 110; with installation switched off, 100
    // is left.
    EXPECT_EQ(amountOf("material"), u"100.00"_s);
    EXPECT_EQ(amountOf("installation"), u"10.00"_s);
    ASSERT_NE(switchOf("installation"), nullptr);
    EXPECT_TRUE(switchOf("installation")->isChecked());
    EXPECT_DOUBLE_EQ(state.tax(), 110);
    const auto total
        = [&] { return breakdown.findChild<QLabel *>(u"quoteTaxBreakdownTotal"_s)->text(); };
    EXPECT_EQ(total(), u"110.00"_s);

    // The switch's own row is drawn anew from its toggle.
    QTest::mouseClick(switchOf("installation"), Qt::LeftButton);
    // The switch is looked up on each try and tested for null first, since the redraw may replace
    // it and a pointer kept from before the click could be stale.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return switchOf("installation") && !switchOf("installation")->isChecked(); }));
    EXPECT_FALSE(state.lineItems.at(1).isTaxable);
    EXPECT_TRUE(state.lineItems.at(0).isTaxable);
    EXPECT_DOUBLE_EQ(state.tax(), 100);
    EXPECT_EQ(amountOf("installation"), u"0.00"_s);
    EXPECT_EQ(total(), u"100.00"_s);

    QTest::mouseClick(switchOf("installation"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return switchOf("installation") && switchOf("installation")->isChecked(); }));
    EXPECT_DOUBLE_EQ(state.tax(), 110);
}

TEST_F(QuoteTaxBreakdownTest, HiddenWhenTheCompanyDoesNotTaxByCategoryOrNothingIsPriced)
{
    // Shows that the widget starts out visible, so the hiding below comes from the change and not
    // from the setup.
    EXPECT_TRUE(breakdown.isVisible());
    state.company->taxesEnabled = false;
    breakdown.refresh(state, money, u"Tax"_s);
    EXPECT_FALSE(breakdown.isVisible());
    // Taxes are turned on again so that the price of 0 is the only reason left to hide, even with
    // a rate of 10 on the line.
    state.company->taxesEnabled = true;
    state.lineItems = { taxedLine(TaxCategory::material, u"0"_s, 10) };
    breakdown.refresh(state, money, u"Tax"_s);
    EXPECT_FALSE(breakdown.isVisible());
}

} // namespace quotetaxbreakdowntest
