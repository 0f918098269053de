/*
 * Works out the editor's amounts from texts as a user types them and checks them in cents: line
 * totals, discounts, tax, deposit and balance. Small builders make lines and companies, and the
 * tables of cases feed them through the same checks. The later tests change a state step by step,
 * covering which tax rate a line takes and when, and how lines are removed, set aside and brought
 * back. In those the order of the calls matters, because each step starts from what the one before
 * left in the state.
 */
#include "presentation/features/quotes/quote_form/quote_editor_state.h"

#include "data/models/quotes/quote.h"
#include "presentation/features/quotes/quote_form/quote_editor_loading.h"

#include "presentation/common/widgets/fields/currency_input_formatter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quoteeditorstatetest {

// Passed when a stored quote is opened, so that the result does not depend on today's date.
const QDateTime kNow(QDate(2026, 11, 1), QTime(1, 30));

// Prices are typed as written ("100" is one hundred) in these tests.
class QuoteEditorAmounts : public testing::Test {
protected:
    // How a typed price is read hangs on this static switch. It is set before and after each test,
    // so a test neither inherits another reading nor leaves one behind.
    void SetUp() override { CurrencyInputFormatter::wholeUnitMode = true; }
    void TearDown() override { CurrencyInputFormatter::wholeUnitMode = true; }
};

// Builds a line from raw texts, without checking them, so that unreadable input such as "x" gets
// as far as the calculation. Fields that are not given keep the defaults of a new line, which may
// be discounted.
QuoteEditorLine line(const QString &qty, const QString &price,
    const QString &discountType = u"none"_s, const QString &discount = u"0"_s)
{
    QuoteEditorLine l;
    l.qtyText = qty;
    l.unitPriceText = price;
    l.discountType = discountType;
    l.discountValueText = discount;
    return l;
}

// Sets no rate for any category, so a test that needs one adds it, and the others show what
// happens when a rate is missing.
Company companyWithTaxes(bool enabled)
{
    Company company;
    company.taxesEnabled = enabled;
    return company;
}

// Quantity, price and discount are texts as typed; total is the expected number. The name ends up
// in the test's name, so it must be unique and made of letters and digits.
struct LineCase {
    const char *name;
    QString qty;
    QString price;
    QString discountType;
    QString discount;
    double total;
};

// Joins the price switch with the table of cases, so that each case runs under the same reading of
// prices.
class QuoteEditorLineTotal : public QuoteEditorAmounts,
                             public testing::WithParamInterface<LineCase> { };

TEST_P(QuoteEditorLineTotal, AppliesTheLineDiscount)
{
    const LineCase &c = GetParam();
    EXPECT_DOUBLE_EQ(line(c.qty, c.price, c.discountType, c.discount).lineTotal(), c.total);
}

INSTANTIATE_TEST_SUITE_P(Lines, QuoteEditorLineTotal,
    testing::Values(LineCase { "plain", u"2"_s, u"100"_s, u"none"_s, u"0"_s, 200 },
        LineCase { "fixedAboveBaseIsZero", u"2"_s, u"100"_s, u"fixed"_s, u"250"_s, 0 },
        LineCase { "fixed", u"2"_s, u"100"_s, u"fixed"_s, u"50"_s, 150 },
        LineCase { "percentage", u"2"_s, u"100"_s, u"percentage"_s, u"10"_s, 180 },
        // Held to 100 %: a line never totals below zero.
        LineCase { "percentageAbove100IsZero", u"2"_s, u"100"_s, u"percentage"_s, u"150"_s, 0 },
        LineCase { "negativePercentageIsNone", u"2"_s, u"100"_s, u"percentage"_s, u"-20"_s, 200 },
        LineCase { "unreadableQtyIsZero", u"x"_s, u"100"_s, u"none"_s, u"0"_s, 0 },
        LineCase { "unreadableDiscountIsNone", u"1"_s, u"100"_s, u"fixed"_s, u"ten"_s, 100 }),
    [](const auto &info) { return std::string(info.param.name); });

// An absent company differs from one with its taxes off, so it is optional here. The last three
// numbers are expected results: the discount on the whole quote, the tax and the total.
struct QuoteCase {
    const char *name;
    QList<QuoteEditorLine> lines;
    QString discountType;
    QString discount;
    std::optional<Company> company;
    QString legacyRate;
    double discountAmount;
    double tax;
    double total;
};

// Inside this namespace the fixture's name hides the type that state.totals() returns, so tests
// here use that result without naming its type.
class QuoteEditorTotals : public QuoteEditorAmounts,
                          public testing::WithParamInterface<QuoteCase> { };

// Takes its line by value and returns the changed copy, so that calls can be nested inside a table
// of cases.
QuoteEditorLine notDiscountable(QuoteEditorLine l)
{
    l.allowDiscount = false;
    return l;
}

// The rate and the taxed flag are separate: a line may carry 10 % and still be untaxed, which
// several cases rely on.
QuoteEditorLine taxedAt(QuoteEditorLine l, double rate, bool taxable = true)
{
    l.taxRate = rate;
    l.isTaxable = taxable;
    return l;
}

TEST_P(QuoteEditorTotals, WorksOutDiscountTaxAndTotal)
{
    const QuoteCase &c = GetParam();
    QuoteEditorState state;
    state.lineItems = c.lines;
    state.discountType = c.discountType;
    state.discountValueText = c.discount;
    state.company = c.company;
    state.legacyTaxRateText = c.legacyRate;
    // Discount and tax are compared with a small tolerance, the total almost to the last bit, as
    // it must come out in whole cents.
    EXPECT_NEAR(state.generalDiscountAmount(), c.discountAmount, 1e-9);
    EXPECT_NEAR(state.tax(), c.tax, 1e-9);
    EXPECT_DOUBLE_EQ(state.total(), c.total);
}

// A fixed 500 is held to the 300 that may be discounted, leaving 200 of 500; 10 % is likewise
// taken of the 300 only, so 470 remain. Without a company, or with its taxes off, the quote-wide
// rate replaces the lines' rates: 5 % of 1,000 is 50, although the line says 10. With taxes on, a
// discount of 100 leaves 900 to be taxed, giving 90. In the last case 100.126 becomes 100.13 and
// the tax 8.25, together 108.38.
INSTANTIATE_TEST_SUITE_P(Quotes, QuoteEditorTotals,
    testing::Values(QuoteCase { "fixedHeldToDiscountable",
                        { line(u"1"_s, u"300"_s), notDiscountable(line(u"1"_s, u"200"_s)) },
                        u"fixed"_s, u"500"_s, {}, u"0"_s, 300, 0, 200 },
        QuoteCase { "percentageOfDiscountableOffWhole",
            { line(u"1"_s, u"300"_s), notDiscountable(line(u"1"_s, u"200"_s)) }, u"percentage"_s,
            u"10"_s, {}, u"0"_s, 30, 0, 470 },
        QuoteCase { "percentageHeldTo100", { line(u"1"_s, u"300"_s) }, u"percentage"_s, u"140"_s,
            {}, u"0"_s, 300, 0, 0 },
        QuoteCase { "negativeSubtotalNoFixedDiscount", { line(u"1"_s, u"-50"_s) }, u"fixed"_s,
            u"20"_s, {}, u"0"_s, 0, 0, -50 },
        QuoteCase { "legacyRateWhenTaxesOff", { line(u"1"_s, u"1000"_s) }, u"none"_s, u"0"_s,
            companyWithTaxes(false), u"8.25"_s, 0, 82.5, 1082.5 },
        QuoteCase { "legacyRateWithoutCompany", { taxedAt(line(u"1"_s, u"1000"_s), 10) }, u"none"_s,
            u"0"_s, {}, u"5"_s, 0, 50, 1050 },
        // Tax is taken on what the client pays: the general discount lowers the taxed line.
        QuoteCase { "lineTaxOnWhatIsPaid", { taxedAt(line(u"1"_s, u"1000"_s), 10) }, u"fixed"_s,
            u"100"_s, companyWithTaxes(true), u"8"_s, 100, 90, 990 },
        QuoteCase { "untaxedLinePaysNothing",
            { taxedAt(line(u"1"_s, u"1000"_s), 10, false), taxedAt(line(u"1"_s, u"100"_s), 10) },
            u"none"_s, u"0"_s, companyWithTaxes(true), u"0"_s, 0, 10, 1110 },
        QuoteCase { "roundsSubtotalAndTaxApart", { line(u"1.00126"_s, u"100"_s) }, u"none"_s,
            u"0"_s, companyWithTaxes(false), u"8.2436"_s, 0, 8.25, 108.38 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(QuoteEditorAmounts, DepositIsOnTheDiscountedSubtotalInCents)
{
    QuoteEditorState state;
    state.lineItems = { line(u"1"_s, u"1000"_s) };
    // As long as no deposit is asked for, it is 0 and the balance is the whole total.
    EXPECT_EQ(state.depositAmount(), 0);
    EXPECT_EQ(state.balanceAmount(), state.total());

    state.depositRequired = true;
    // A percentage that cannot be read falls back to half: 500 of 1,000.
    state.depositPercentageText = u"not a number"_s;
    EXPECT_DOUBLE_EQ(state.depositAmount(), 500);
    state.depositPercentageText = u"33.333"_s;
    state.discountType = u"fixed"_s;
    state.discountValueText = u"0.01"_s;
    // One cent off leaves 999.99, and 33.333 % of that is 333.3267, rounded to 333.33. The balance
    // is what is left of the rounded amount, 666.66, so the two always add up to the total.
    EXPECT_DOUBLE_EQ(state.depositAmount(), 333.33);
    EXPECT_DOUBLE_EQ(state.balanceAmount(), 999.99 - 333.33);
}

TEST_F(QuoteEditorAmounts, TaxByCategoryInOrderOfFirstPricedLine)
{
    QuoteEditorState state;
    // The labor line comes first but totals 0, so its category is not listed at all. Material
    // gathers 10 % of 100 and 5 % of 200, making 20, and delivery is listed with 0 because its
    // line has a price but is untaxed.
    QuoteEditorLine free = taxedAt(line(u"1"_s, u"0"_s), 10);
    free.taxCategory = TaxCategory::labor;
    QuoteEditorLine material = taxedAt(line(u"1"_s, u"100"_s), 10);
    material.taxCategory = TaxCategory::material;
    QuoteEditorLine untaxed = taxedAt(line(u"1"_s, u"100"_s), 10, false);
    untaxed.taxCategory = TaxCategory::delivery;
    QuoteEditorLine material2 = taxedAt(line(u"2"_s, u"100"_s), 5);
    material2.taxCategory = TaxCategory::material;
    state.lineItems = { free, material, untaxed, material2 };
    const std::vector<std::pair<TaxCategory, double>> expected { { TaxCategory::material, 20 },
        { TaxCategory::delivery, 0 } };
    EXPECT_EQ(state.taxCategoriesInQuote(), expected);
    EXPECT_TRUE(state.isCategoryTaxed(TaxCategory::material));
    EXPECT_FALSE(state.isCategoryTaxed(TaxCategory::delivery));
    // Only lines that total nothing: not taxed, yet the switch still reaches them.
    EXPECT_FALSE(state.isCategoryTaxed(TaxCategory::labor));
    state.setCategoryTaxable(TaxCategory::labor, false);
    EXPECT_FALSE(state.lineItems.at(0).isTaxable);
}

// Both the company and the default rate may be absent, which is not the same as taxes off or a
// rate of 0. The last number is the rate expected for the category "other".
struct RateCase {
    const char *name;
    std::optional<Company> company;
    bool drawingDriven;
    std::optional<double> defaultRate;
    double otherRate;
};

TEST(QuoteEditorTaxRates, CategoryRateElseDefaultUnlessTaxesAreOff)
{
    Company withOther = companyWithTaxes(true);
    withOther.otherTaxRate = 6;
    // A company's own rate of 6 beats the default of 9. The default steps in when the category has
    // no rate, and also while no company is known, but not for a drawing-driven quote or with
    // taxes off.
    const std::vector<RateCase> cases {
        { "companyRate", withOther, false, 9, 6 },
        { "defaultWhenNoCategoryRate", companyWithTaxes(true), false, 9, 9 },
        { "noDefaultIsZero", companyWithTaxes(true), false, {}, 0 },
        { "drawingDrivenNoDefault", companyWithTaxes(true), true, 9, 0 },
        { "taxesOffNoDefault", companyWithTaxes(false), false, 9, 0 },
        { "companyMissingTakesDefault", {}, false, 9, 9 },
    };
    for (const RateCase &c : cases) {
        QuoteEditorState state;
        state.company = c.company;
        state.drawingDriven = c.drawingDriven;
        state.defaultTaxRate = c.defaultRate;
        EXPECT_EQ(state.taxRateForCategory(TaxCategory::other), c.otherRate) << c.name;
    }
}

TEST(QuoteEditorTaxRates, TaxedByDefault)
{
    QuoteEditorState state;
    EXPECT_FALSE(state.taxedByDefault(TaxCategory::material)) << "no company: taxes are off";
    state.company = companyWithTaxes(true);
    EXPECT_TRUE(state.taxedByDefault(TaxCategory::material));
    EXPECT_FALSE(state.taxedByDefault(TaxCategory::labor));
    // Labor is not taxed by default until the company has a rate for it; naming one is enough, no
    // switch is needed.
    state.company->laborTaxRate = 3;
    EXPECT_TRUE(state.taxedByDefault(TaxCategory::labor));
    state.taxMaterialLineItems = false;
    // Taxing all lines does not override the switch for material: with that one off, material
    // stays untaxed while delivery becomes taxed.
    state.taxAllLineItems = true;
    EXPECT_FALSE(state.taxedByDefault(TaxCategory::material));
    EXPECT_TRUE(state.taxedByDefault(TaxCategory::delivery));
}

TEST_F(QuoteEditorAmounts, FillMissingTaxRatesTakesTheHighestRateInUse)
{
    QuoteEditorState state;
    state.lineItems = { taxedAt(line(u"1"_s, u"1"_s), 0), taxedAt(line(u"1"_s, u"1"_s), 0, false),
        taxedAt(line(u"1"_s, u"1"_s), 7), taxedAt(line(u"1"_s, u"1"_s), 0) };
    state.fillMissingTaxRates();
    EXPECT_EQ(state.lineItems.at(0).taxRate, 0) << "taxes off without a company";

    state.company = companyWithTaxes(true);
    state.fillMissingTaxRates();
    EXPECT_EQ(state.lineItems.at(0).taxRate, 7);
    EXPECT_EQ(state.lineItems.at(1).taxRate, 0) << "untaxed lines keep no rate";
    EXPECT_EQ(state.lineItems.at(3).taxRate, 7);

    state.lineItems[0].taxRate = 0;
    // Just one line is without a rate again, and the category now has its own. That 4 is taken,
    // although a higher 7 is in use on other lines.
    state.company->otherTaxRate = 4;
    state.fillMissingTaxRates();
    EXPECT_EQ(state.lineItems.at(0).taxRate, 4) << "the category's rate comes first";
}

// A stored quote opens with the rates its lines were stored with, a taxable line at 0 % among
// them: given the highest rate in use as the company's rates came, it put 16 on a quote of 80
// tax by merely opening it. Once the user changes the line's tax, a missing rate is filled.
TEST(QuoteEditorTaxRates, AStoredLineKeepsItsRateUntilTheUserChangesItsTax)
{
    // The first line is taxed 8 % of 1,000, which is 80; the second is taxable at 0 %. That 0 is a
    // stored rate and not a missing one.
    const Quote quote = Quote::fromJson(nlohmann::ordered_json::parse(R"({"id":"q1",
        "company_id":"1","number":"Q-1003","currency":"USD","line_items":[
        {"name":"Cabinets","qty":2,"unit_price":500,"tax_rate":8,"tax_category":"material",
         "is_taxable":true,"total":1000,"tax_amount":80},
        {"name":"Permit","qty":1,"unit_price":200,"tax_rate":0,"tax_category":"labor",
         "is_taxable":true,"total":200,"tax_amount":0}],
        "subtotal":1200,"tax":80,"total":1280,"discount_amount":0})"));
    QuoteEditorState state = quoteEditorStateFor(quote, std::nullopt, u"USD"_s, false, kNow);
    state.company = companyWithTaxes(true);
    // The last argument marks an edited quote. A line built by hand with a rate of 0 would be
    // filled by such a call, so opening a stored quote must leave its lines recognisable as
    // stored.
    applyDefaultTaxRate(state, 6, true, true, false);
    state.fillMissingTaxRates();
    EXPECT_EQ(state.lineItems.at(1).taxRate, 0);
    EXPECT_DOUBLE_EQ(state.totals().total, 1280);

    // The flag was already true; setting it still counts as the user's change of tax. From then on
    // the 0 may be filled, with the 6 given above, as the company has no rate for labor.
    state.setCategoryTaxable(TaxCategory::labor, true);
    EXPECT_EQ(state.lineItems.at(1).taxRate, 6) << "the company's rate";
}

TEST(QuoteEditorLines, ChangingCategoryTakesItsRateAndKeepsTheTaxedFlag)
{
    QuoteEditorState state;
    state.company = companyWithTaxes(true);
    state.company->deliveryTaxRate = 2.5;
    state.addLineItem();
    state.lineItems[0].isTaxable = false;
    // The line takes the 2.5 of its new category, yet stays untaxed: changing the category must
    // not start to tax a line that was switched off.
    state.changeTaxCategory(0, TaxCategory::delivery);
    EXPECT_EQ(state.lineItems.at(0).taxCategory, TaxCategory::delivery);
    EXPECT_EQ(state.lineItems.at(0).taxRate, 2.5);
    EXPECT_FALSE(state.lineItems.at(0).isTaxable);
}

TEST(QuoteEditorLines, TheLastLineCannotBeRemoved)
{
    QuoteEditorState state;
    state.addLineItem();
    // Removing the sole line does nothing, so the editor keeps a line to type in. With two lines
    // the same call removes the first, and the second moves up to index 0.
    state.removeLineItem(0);
    EXPECT_EQ(state.lineItems.size(), 1);
    state.addLineItem();
    state.lineItems[1].nameText = u"second"_s;
    state.removeLineItem(0);
    ASSERT_EQ(state.lineItems.size(), 1);
    EXPECT_EQ(state.lineItems.at(0).nameText, u"second"_s);
}

QuoteEditorLine named(const QString &name, const QString &type = {})
{
    QuoteEditorLine l;
    l.nameText = name;
    l.typeText = type;
    return l;
}

// Reduces the lines to their names in order, so that one comparison shows both which lines are
// left and where they stand.
QStringList names(const QuoteEditorState &state)
{
    QStringList result;
    for (const QuoteEditorLine &l : state.lineItems)
        result.append(l.nameText);
    return result;
}

TEST(QuoteEditorInstallation, SwitchingOffAndOnRestoresTheLinesAtTheirPlaces)
{
    QuoteEditorState state;
    // The last type has a leading space and is not taken for an installation: the line stays when
    // the others are set aside.
    state.lineItems = { named(u"a"_s), named(u"i1"_s, u"installation"_s), named(u"b"_s),
        named(u"i2"_s, u"installation"_s), named(u"x"_s, u" installation"_s) };
    EXPECT_TRUE(state.quoteHasInstallation());
    state.setIncludeInstallation(false);
    EXPECT_FALSE(state.includeInstallation());
    // Lines set aside still count as the quote's installation; otherwise there would be nothing to
    // tell that they can be switched on again.
    EXPECT_TRUE(state.quoteHasInstallation());
    EXPECT_EQ(names(state), (QStringList { u"a"_s, u"b"_s, u"x"_s }));
    state.setIncludeInstallation(true);
    EXPECT_EQ(names(state), (QStringList { u"a"_s, u"i1"_s, u"b"_s, u"i2"_s, u"x"_s }));

    state.setIncludeInstallation(false);
    // With the installation off, a, b and x are left, and removing two leaves only a. The second
    // installation line stood at index 3, which no longer exists, so it goes to the end instead of
    // being lost.
    state.lineItems.removeLast();
    state.lineItems.removeLast();
    state.setIncludeInstallation(true);
    EXPECT_EQ(names(state), (QStringList { u"a"_s, u"i1"_s, u"i2"_s }));
}

TEST_F(QuoteEditorAmounts, LinesTakenOutCountInNoAmount)
{
    QuoteEditorState state;
    QuoteEditorLine install = line(u"1"_s, u"500"_s);
    install.typeText = u"installation"_s;
    state.lineItems = { line(u"1"_s, u"100"_s), install };
    // The line of 500 is set aside, not deleted, and must not count while it is out: the total is
    // 100 and not 600.
    state.setIncludeInstallation(false);
    EXPECT_EQ(state.total(), 100);
}

} // namespace quoteeditorstatetest
