/*
 * Checks how ShopUnits writes numbers and lengths for imperial and metric shops, and how
 * parseMetric reads typed metric text back into inches. Formatting depends on the metric and
 * decimalComma flags of the object, whereas parseMetric is static and takes no account of them.
 * Both halves are table driven, with one row per text.
 */
#include "features/layout/domain/shop_units.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace shopunitstest {

using layout::ShopUnits;

const ShopUnits kImperial {};
const ShopUnits kMetric { .metric = true };
const ShopUnits kMetricComma { .metric = true, .decimalComma = true };

struct UnitTextCase {
    const char *name;
    // Held as a call, so the formatting runs inside the test body and not while the table is
    // built.
    testsupport::CaseCall<QString()> text;
    QString expected;
};

class ShopUnitTexts : public testing::TestWithParam<UnitTextCase> { };

TEST_P(ShopUnitTexts, FollowTheShopsUnitsAndSeparator)
{
    EXPECT_EQ(GetParam().text(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, ShopUnitTexts,
    testing::Values(
        UnitTextCase { "trailingZeroDropped", [] { return kImperial.number(2.50, 2); }, u"2.5"_s },
        UnitTextCase { "commaShop", [] { return kMetricComma.number(2.50, 2); }, u"2,5"_s },
        UnitTextCase { "pointDroppedWithZeros", [] { return kImperial.number(3.0, 1); }, u"3"_s },
        UnitTextCase { "wholeNumberUntouched", [] { return kImperial.number(100, 0); }, u"100"_s },
        UnitTextCase {
            "centimetres", [] { return kMetric.metricLength(36, false); }, u"91.4 cm"_s },
        UnitTextCase { "metresLong", [] { return kMetric.metricLength(36, true); }, u"0.91 m"_s },
        UnitTextCase {
            "linearFeetKeepTheirZero", [] { return kImperial.linear(10); }, u"10.0 lf"_s },
        UnitTextCase { "linearFeetAlwaysPoint",
            [] { return ShopUnits { .decimalComma = true }.linear(2.26); }, u"2.3 lf"_s },
        UnitTextCase { "linearMetres", [] { return kMetric.linear(10); }, u"3 m"_s },
        UnitTextCase { "linearMetresComma", [] { return kMetricComma.linear(12); }, u"3,7 m"_s }),
    [](const auto &info) { return std::string(info.param.name); });

struct ParseCase {
    const char *name;
    QString text;
    // No value means the text must be refused.
    std::optional<double> centimetres;
};

class ShopUnitsParseMetric : public testing::TestWithParam<ParseCase> { };

TEST_P(ShopUnitsParseMetric, ReadsCentimetresMetresAndMillimetres)
{
    const ParseCase &c = GetParam();
    const std::optional<double> inches = ShopUnits::parseMetric(c.text);
    // Stops here on a mismatch, so neither optional is read below unless both hold a value.
    ASSERT_EQ(inches.has_value(), c.centimetres.has_value());
    if (inches) {
        EXPECT_NEAR(*inches, *c.centimetres / 2.54, 1e-9);
    }
}

// A number without a unit counts as centimetres, and case and outer blanks do not matter. Zero and
// negative lengths are refused, as are a number that starts with its point and a unit that is not
// metric.
INSTANTIATE_TEST_SUITE_P(Texts, ShopUnitsParseMetric,
    testing::Values(ParseCase { "bareNumber", u"366"_s, 366 },
        ParseCase { "metresWithComma", u"3,66 m"_s, 366 },
        ParseCase { "millimetres", u"3660 mm"_s, 366 },
        ParseCase { "upperCaseAndBlanks", u"  1.5 M "_s, 150 },
        ParseCase { "zero", u"0"_s, std::nullopt }, ParseCase { "negative", u"-5"_s, std::nullopt },
        ParseCase { "leadingPoint", u".5"_s, std::nullopt },
        ParseCase { "inches", u"12 in"_s, std::nullopt },
        ParseCase { "empty", u""_s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ShopUnitsParseMetricValue, ThreeSixtySixCentimetresInInches)
{
    // Pins the conversion to a literal, 366 / 2.54 = 144.0945, independent of the division used in
    // the table test.
    EXPECT_NEAR(ShopUnits::parseMetric(u"366"_s).value(), 144.0945, 5e-5);
}

} // namespace shopunitstest
