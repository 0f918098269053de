/*
 * Checks the two directions of length notation: parseInches() turns typed text into inches or
 * nothing, and formatInches() writes inches the way the shop reads them. Tables of cases cover
 * imperial and metric notation, and a last test feeds the written text back into the parser to
 * show that the two agree.
 */
#include "features/layout/domain/inch_notation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

struct InchCase {
    const char *name;
    const char *text;
    // Empty when the text has to be refused.
    std::optional<double> inches;
    bool metric = false;
};

class ParseInches : public testing::TestWithParam<InchCase> { };

TEST_P(ParseInches, ReadsTheTypedLength)
{
    const auto result = parseInches(
        QString::fromUtf8(GetParam().text), ShopUnits { .metric = GetParam().metric });
    if (!GetParam().inches) {
        // The value is streamed only when the expectation fails, and then there is one to
        // dereference.
        EXPECT_FALSE(result) << *result;
        return;
    }
    ASSERT_TRUE(result);
    // The metric cases divide by 2.54, so they are compared with a tolerance.
    EXPECT_NEAR(*result, *GetParam().inches, 1e-9);
}

// 3′ 6 1/2″ is 36 + 6 + 0.5 = 42.5. A dash merely separates, as in 36-1/2, so -5 reads as 5, while
// zero is refused. In a metric shop a bare number is centimetres, but a foot mark still means
// feet: 4′ 0″ gives 48.
INSTANTIATE_TEST_SUITE_P(Notation, ParseInches,
    testing::Values(InchCase { "wholeInches", "36", 36 }, InchCase { "decimalPoint", "36.5", 36.5 },
        InchCase { "decimalComma", "36,5", 36.5 }, InchCase { "spacedFraction", "36 1/2", 36.5 },
        InchCase { "dashedFraction", "36-1/2", 36.5 }, InchCase { "glyph", "36½", 36.5 },
        InchCase { "glyphAndMark", "36½″", 36.5 }, InchCase { "feetApostrophe", "3'", 36 },
        InchCase { "feetPrime", "3′", 36 }, InchCase { "feetAndInches", "3′ 6", 42 },
        InchCase { "feetAndInchMark", "3′6″", 42 }, InchCase { "typographicQuotes", "3’ 6”", 42 },
        InchCase { "feetInchesFraction", "3′ 6 1/2″", 42.5 },
        InchCase { "bareFraction", "1/2", 0.5 }, InchCase { "zero", "0", std::nullopt },
        InchCase { "empty", "", std::nullopt }, InchCase { "word", "abc", std::nullopt },
        InchCase { "feetWord", "3 ft", std::nullopt },
        InchCase { "divisionByZero", "1/0", std::nullopt },
        InchCase { "doubleSlash", "2 1/2/3", std::nullopt },
        InchCase { "footMarkAlone", "′6", std::nullopt },
        InchCase { "twoFootMarks", "3' 4' 2", std::nullopt },
        InchCase { "minusIsASeparator", "-5", 5 },
        InchCase { "metricBare", "120", 120 / 2.54, true },
        InchCase { "metricCentimetres", "120 cm", 120 / 2.54, true },
        InchCase { "metricMetresComma", "1,2 m", 120 / 2.54, true },
        InchCase { "metricMillimetres", "1200mm", 120 / 2.54, true },
        InchCase { "metricWithFootMark", "4′ 0″", 48, true }),
    [](const auto &info) { return std::string(info.param.name); });

struct FormatCase {
    const char *name;
    double inches;
    // Asks for feet and inches, or in a metric shop for metres in place of centimetres.
    bool feet;
    const char *text;
    ShopUnits units = {};
};

class FormatInches : public testing::TestWithParam<FormatCase> { };

TEST_P(FormatInches, WritesTheLength)
{
    EXPECT_EQ(formatInches(GetParam().inches, GetParam().feet, GetParam().units),
        QString::fromUtf8(GetParam().text));
}

// Imperial lengths round to the nearest eighth: 0.1 × 8 = 0.8 becomes 1, so 0⅛″. Below one inch
// the 0 is written before the glyph, and below one foot the feet are dropped. For metric, 36 in is
// 91.44 cm, and 120 in is 3.048 m, written 3.05.
INSTANTIATE_TEST_SUITE_P(Notation, FormatInches,
    testing::Values(FormatCase { "half", 34.5, false, "34½″" },
        FormatCase { "whole", 24, false, "24″" },
        FormatCase { "smallestEighth", 0.1, false, "0⅛″" },
        FormatCase { "roundsToEighths", 23.99, false, "24″" },
        FormatCase { "feetAndInches", 150, true, "12′ 6″" },
        FormatCase { "evenFeet", 120, true, "10′" },
        FormatCase { "feetAndHalfInch", 120.5, true, "10′ 0½″" },
        FormatCase { "underAFoot", 11.5, true, "11½″" },
        FormatCase { "metricCentimetres", 36, false, "91.4 cm", { .metric = true } },
        FormatCase { "metricMetres", 120, true, "3.05 m", { .metric = true } },
        FormatCase {
            "metricComma", 36, false, "91,4 cm", { .metric = true, .decimalComma = true } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FormatInchesRoundTrip, EveryEighthReadsBackExactly)
{
    // Starts at one eighth because the parser refuses zero, and ends at 199⅞ in.
    for (int eighths = 1; eighths < 8 * 200; ++eighths) {
        // Eighths are exact in binary, which is why the comparison below needs no tolerance.
        const double inches = eighths / 8.0;
        for (bool feet : { false, true })
            EXPECT_EQ(parseInches(formatInches(inches, feet, {}), {}), inches) << inches << feet;
    }
}

} // namespace
} // namespace layout
