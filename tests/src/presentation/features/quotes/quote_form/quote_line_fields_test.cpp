/*
 * Checks the conversions between what a quote line stores and what its fields show. Stored
 * square-foot and linear-foot values become metres for a metric user, and typed metric values are
 * turned back before they are stored; the two directions are tested with the same numbers.
 * Quantity and price convert in opposite senses, so that their product stays the same but for
 * rounding. The remaining tests cover the editor's plain quantity text and the label of each unit.
 */
#include "presentation/features/quotes/quote_form/quote_line_fields.h"

#include "l10n/app_localizations.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quotelinefieldstest {

// The flag is static and outlives a single test, so it is set both before and after each one.
class WholeUnitPrices : public testing::Test {
protected:
    void SetUp() override { CurrencyInputFormatter::wholeUnitMode = true; }
    void TearDown() override { CurrencyInputFormatter::wholeUnitMode = true; }
};

struct FieldCase {
    const char *name;
    QString unit;
    bool metric;
    double qty;
    double price;
    QString currency;
    QString qtyText;
    QString priceText;
};

class QuoteLineFieldTexts : public testing::TestWithParam<FieldCase> { };

TEST_P(QuoteLineFieldTexts, ShowsStoredValuesInTheUsersUnits)
{
    const FieldCase &c = GetParam();
    const auto [qtyText, priceText]
        = quoteLineFieldTexts(c.unit, c.currency, c.metric, c.qty, c.price);
    EXPECT_EQ(qtyText, c.qtyText);
    EXPECT_EQ(priceText, c.priceText);
}

// A square metre is 10.7639 square feet, so 107.639 shows as 10 and a price of 9.2903 a square
// foot as 9.2903 x 10.7639 = 100.00. A converted whole quantity drops its decimals, while an
// unconverted one keeps two, as in 4.00.
INSTANTIATE_TEST_SUITE_P(Units, QuoteLineFieldTexts,
    testing::Values(FieldCase { "metricSqft", u"sqft"_s, true, 107.639, 9.2903, u"USD"_s, u"10"_s,
                        u"100.00"_s },
        // The separators are the user's language's, English here, whatever the currency.
        FieldCase { "metricSqftReaisInEnglish", u"sqft"_s, true, 107.639, 9.2903, u"BRL"_s, u"10"_s,
            u"100.00"_s },
        FieldCase {
            "metricLinearFt", u"linearFt"_s, true, 16.4042, 15.24, u"USD"_s, u"5"_s, u"50.00"_s },
        FieldCase {
            "imperialTwoDecimals", u"sqft"_s, false, 2.5, 12, u"USD"_s, u"2.50"_s, u"12.00"_s },
        FieldCase {
            "metricSqmUnconverted", u"sqm"_s, true, 4, 30, u"USD"_s, u"4.00"_s, u"30.00"_s },
        FieldCase { "metricLinearMUnconverted", u"linearM"_s, true, 3, 10, u"USD"_s, u"3.00"_s,
            u"10.00"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WholeUnitPrices, StoredValuesConvertMetricToShopUnitsInFourDecimals)
{
    // The reverse of the texts above: 10 x 10.7639 = 107.639 and 100 / 10.7639 = 9.2903. The pairs
    // are compared exactly, so the rounding to four decimals matters.
    EXPECT_EQ(
        quoteLineStoredValues(u"10"_s, u"100"_s, u"sqft"_s, true), std::make_pair(107.639, 9.2903));
    EXPECT_EQ(quoteLineStoredValues(u"5"_s, u"50"_s, u"linear_ft"_s, true),
        std::make_pair(16.4042, 15.24));
    // Without a conversion there is no rounding either: all six decimals stay.
    EXPECT_EQ(quoteLineStoredValues(u"2.123456"_s, u"7"_s, u"sqft"_s, false),
        std::make_pair(2.123456, 7.0));
    // A quantity that can't be read counts as 1, not 0, and "each" has no metric form to convert.
    EXPECT_EQ(quoteLineStoredValues(u"abc"_s, u"7"_s, u"each"_s, true), std::make_pair(1.0, 7.0));
}

TEST(QuoteLineFields, EditorQuantityText)
{
    // Rounding comes first, then trailing zeros go: 0.004 becomes 0.00 and then 0, while 2.50
    // becomes 2.5. Large values get no thousands separator.
    const std::vector<std::tuple<double, int, QString>> cases { { 2.0, 2, u"2"_s },
        { 0.004, 2, u"0"_s }, { 3.0004, 3, u"3"_s }, { 2.5, 2, u"2.5"_s },
        { 1.2346, 3, u"1.235"_s }, { 1234567.25, 2, u"1234567.25"_s } };
    for (const auto &[value, decimals, text] : cases)
        EXPECT_EQ(formatEditorQty(value, decimals), text) << value;
}

TEST(QuoteLineFields, UnitLabelsFollowTheMeasurementSystem)
{
    const AppLocalizations en(u"en"_s);
    EXPECT_EQ(quoteLineUnitLabel(u"sqft"_s, en, false), u"Per Square Foot"_s);
    EXPECT_EQ(quoteLineUnitLabel(u"sqft"_s, en, true), u"Per Square Meter"_s);
    EXPECT_EQ(quoteLineUnitLabel(u"linear_ft"_s, en, true), u"Per Linear Meter"_s);
    EXPECT_EQ(quoteLineUnitLabel(u"each"_s, en, true), u"Each"_s);
    EXPECT_EQ(quoteLineUnitLabel(u"hour"_s, en, false), u"Per Hour"_s);
    EXPECT_EQ(quoteLineUnitLabel(u"flat"_s, en, false), u"Flat Rate"_s);
    // The labels tell linear_ft from linearFt: the second spelling gets the same text as a flat
    // rate.
    EXPECT_EQ(quoteLineUnitLabel(u"linearFt"_s, en, false), u"Flat Rate"_s);
}

} // namespace quotelinefieldstest
