/*
 * Checks which unit a quote line is shown in and how its figures are converted for shops that work
 * in metric. The parameterised test asks for the suffix and the factor of a type, unit and
 * measuring system, then checks that quantity and price are converted with that same factor. Plain
 * tests cover which units count as measured, the unit each type starts with, and how a quantity is
 * written in a document.
 */
#include "presentation/common/quotes/quote_line_units.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace quotelineunitstest {

struct UnitCase {
    const char *name;
    std::optional<QString> type;
    std::optional<QString> unit;
    bool metric;
    QString suffix;
    // Stored units in one shown unit: 10.7639 square feet to a square metre, 3.28084 feet to a
    // metre, and 1 where nothing is converted.
    double factor;
};

class QuoteLineUnitsShown : public testing::TestWithParam<UnitCase> { };

TEST_P(QuoteLineUnitsShown, SuffixAndFactorFollowTheUnitThenTheType)
{
    const UnitCase &c = GetParam();
    EXPECT_EQ(quoteLineUnitSuffix(c.type, c.metric, c.unit), c.suffix);
    EXPECT_DOUBLE_EQ(quoteLineDisplayFactor(c.type, c.metric, c.unit), c.factor);
    // Quantity is divided by the factor and price multiplied by it, so the line's total does not
    // move. With 10.7639, 10 sq ft at 10 becomes about 0.929 m² at 107.639, and both come to 100.
    EXPECT_DOUBLE_EQ(quoteLineQtyInShopUnit(c.type, c.metric, c.unit, 10), 10 / c.factor);
    EXPECT_DOUBLE_EQ(quoteLineUnitPriceInShopUnit(c.type, c.metric, c.unit, 10), 10 * c.factor);
}

// Feet are accepted under three spellings: linear_ft, linearFt and lin ft. A line without a unit
// falls back on its type: material counts as square feet and is converted in metric, while
// mitered_material shows m² with factor 1. The same holds for material with the unit flat, so a
// metric suffix alone does not mean that the figures were converted.
INSTANTIATE_TEST_SUITE_P(Units, QuoteLineUnitsShown,
    testing::Values(UnitCase { "imperialSqft", u"material"_s, u"sqft"_s, false, u"sq ft"_s, 1 },
        UnitCase { "metricSqft", u"material"_s, u"sqft"_s, true, u"m²"_s, 10.7639 },
        UnitCase { "imperialLinear", u"edge_finish"_s, u"linear_ft"_s, false, u"lin ft"_s, 1 },
        UnitCase { "metricLinearFt", u"edge_finish"_s, u"linearFt"_s, true, u"m"_s, 3.28084 },
        UnitCase { "metricLinFt", {}, u"lin ft"_s, true, u"m"_s, 3.28084 },
        UnitCase { "sqmImperialNeverConverted", {}, u"sqm"_s, false, u"m²"_s, 1 },
        UnitCase { "sqmMetricNeverConverted", {}, u"sqm"_s, true, u"m²"_s, 1 },
        // What the editor leaves as typed prints as typed.
        UnitCase { "linearMMetricAsTyped", {}, u"linearM"_s, true, u"m"_s, 1 },
        UnitCase { "linearMImperial", {}, u"linearM"_s, false, u"lin ft"_s, 1 },
        UnitCase { "flatAreaTypeAsTyped", u"material"_s, u"flat"_s, true, u"m²"_s, 1 },
        UnitCase { "noUnitMiteredMaterialAsTyped", u"mitered_material"_s, {}, true, u"m²"_s, 1 },
        UnitCase { "noUnitMaterialTakesSqft", u"material"_s, {}, true, u"m²"_s, 10.7639 },
        UnitCase { "cutoutEach", u"cutout"_s, u"each"_s, false, u""_s, 1 },
        UnitCase { "itemEach", u"item"_s, u"each"_s, false, u"ea"_s, 1 },
        UnitCase { "itemHour", u"item"_s, u"hour"_s, true, u"hr"_s, 1 },
        UnitCase { "noTypeHour", {}, u"hour"_s, false, u"hr"_s, 1 },
        UnitCase { "waterfallLaborByType", u"waterfall_labor"_s, {}, false, u"lin ft"_s, 1 },
        UnitCase { "productNoUnit", u"product"_s, {}, true, u""_s, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QuoteLineUnits, MeasuredUnitsAreAreasAndLengths)
{
    EXPECT_TRUE(isMeasuredQuoteLineUnit(u"material"_s, false, u"sqft"_s));
    // The unit is enough to decide when a line has no type.
    EXPECT_TRUE(isMeasuredQuoteLineUnit({}, true, u"linearM"_s));
    EXPECT_FALSE(isMeasuredQuoteLineUnit(u"item"_s, false, u"each"_s));
    EXPECT_FALSE(isMeasuredQuoteLineUnit(u"item"_s, false, u"hour"_s));
    EXPECT_FALSE(isMeasuredQuoteLineUnit(u"cutout"_s, false, u"each"_s));
}

// A type the function does not know gets "each". Note the near namesakes: mitered is measured in
// linear feet, while mitered_material is counted.
TEST(QuoteLineUnits, DefaultUnitOfEachType)
{
    const std::vector<std::pair<QString, QString>> cases { { u"material"_s, u"sqft"_s },
        { u"waterfall"_s, u"sqft"_s }, { u"mitered"_s, u"linearFt"_s }, { u"bumpout"_s, u"each"_s },
        { u"delivery"_s, u"flat"_s }, { u"other"_s, u"flat"_s }, { u"item"_s, u"each"_s },
        { u"mitered_material"_s, u"each"_s }, { u"anything"_s, u"each"_s } };
    for (const auto &[type, unit] : cases)
        EXPECT_EQ(defaultQuoteLineUnit(type), unit) << type.toStdString();
}

// Trailing zeros go, and the separator goes with them: 3.0004 rounds to 3.000 and prints as 3. The
// last case pins a half in the fourth decimal as rounding up, 10.0005 to 10.001.
TEST(QuoteLineUnits, DocumentQuantityHasAtMostThreeDecimals)
{
    const std::vector<std::tuple<QChar, double, QString>> cases { { u'.', 3.0004, u"3"_s },
        { u'.', 0.0004, u"0"_s }, { u'.', 12, u"12"_s }, { u',', 2.5, u"2,5"_s },
        { u',', 0.1, u"0,1"_s }, { u'.', 1.23456, u"1.235"_s }, { u'.', 1.2, u"1.2"_s },
        { u'.', 10.0005, u"10.001"_s } };
    for (const auto &[separator, quantity, text] : cases)
        EXPECT_EQ(formatDocumentQty(separator, quantity), text) << quantity;
}

} // namespace quotelineunitstest
