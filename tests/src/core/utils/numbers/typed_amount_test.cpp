/*
 * Runs a table of typed texts through parseTypedAmount and compares each result with an expected
 * optional number. The rows settle how commas and points are told apart when one or both occur,
 * and which texts give no amount at all.
 */
#include "core/utils/numbers/typed_amount.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TypedAmountCase {
    const char *name;
    const char *typed;
    // std::nullopt means the text must give no amount, which is different from reading it as 0.
    std::optional<double> read;
};

class TypedAmounts : public testing::TestWithParam<TypedAmountCase> { };

TEST_P(TypedAmounts, ReadAsTheShopTypesThem)
{
    EXPECT_EQ(parseTypedAmount(QString::fromUtf8(GetParam().typed)), GetParam().read);
}

// When both marks occur, the last one is the decimal mark, so "1,250.50" and "1.250,50" both give
// 1250.5. A lone comma is decimal even before three digits: "1,250" is 1.25, not 1250.
INSTANTIATE_TEST_SUITE_P(Amounts, TypedAmounts,
    testing::Values(TypedAmountCase { "commaAloneIsTheDecimalMark", "1,5", 1.5 },
        TypedAmountCase { "commaDecimalOfAPrice", "12,5", 12.5 },
        TypedAmountCase { "commaAloneBeforeThreeDigitsIsStillDecimal", "1,250", 1.25 },
        TypedAmountCase { "commasGroupBeforeAPoint", "1,250.50", 1250.5 },
        TypedAmountCase { "pointsGroupBeforeAComma", "1.250,50", 1250.5 },
        TypedAmountCase { "severalGroupsBeforeTheDecimalMark", "1,234,567.5", 1234567.5 },
        TypedAmountCase { "dollarSignAndGroups", "$1,250.00", 1250.0 },
        TypedAmountCase { "dollarSignAndBlank", "$ 12", 12.0 },
        TypedAmountCase { "blanksAround", " 45.5 ", 45.5 },
        TypedAmountCase { "negative", "-20", -20.0 }, TypedAmountCase { "empty", "", std::nullopt },
        TypedAmountCase { "dollarSignOnly", "$", std::nullopt },
        TypedAmountCase { "words", "twelve", std::nullopt },
        TypedAmountCase { "twoPoints", "1.2.3", std::nullopt },
        TypedAmountCase { "twoCommasWithoutAPoint", "1,2,3", std::nullopt },
        TypedAmountCase { "infinityIsNoAmount", "inf", std::nullopt },
        TypedAmountCase { "tooLargeForANumber", "1e400", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
