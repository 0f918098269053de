#include "core/utils/numbers/app_currency.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct CodeCase {
    const char *name;
    std::optional<QString> code;
    AppCurrency expected;
};

class AppCurrencyFromCode : public testing::TestWithParam<CodeCase> { };

TEST_P(AppCurrencyFromCode, FindsTheExactCodeOrFallsBackToDollars)
{
    EXPECT_EQ(AppCurrency::fromCode(GetParam().code), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Codes, AppCurrencyFromCode,
    testing::Values(CodeCase { "real", u"BRL"_s, AppCurrency::brl },
        CodeCase { "lastOfTheList", u"SEK"_s, AppCurrency::sek },
        CodeCase { "lowerCase", u"brl"_s, AppCurrency::usd },
        CodeCase { "unknown", u"XYZ"_s, AppCurrency::usd },
        CodeCase { "empty", u""_s, AppCurrency::usd },
        CodeCase { "absent", std::nullopt, AppCurrency::usd }),
    [](const auto &info) { return std::string(info.param.name); });

struct DecimalCase {
    const char *name;
    AppCurrency currency;
    double amount;
    const char *expected;
};

class AppCurrencyDecimal : public testing::TestWithParam<DecimalCase> { };

TEST_P(AppCurrencyDecimal, UsesTheCurrencySeparators)
{
    const DecimalCase &c = GetParam();
    EXPECT_EQ(c.currency.formatDecimal(c.amount), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Amounts, AppCurrencyDecimal,
    testing::Values(DecimalCase { "commaDecimal", AppCurrency::brl, 1234567.891, "1.234.567,89" },
        DecimalCase { "pointDecimal", AppCurrency::usd, 1234567.891, "1,234,567.89" },
        DecimalCase { "wholeAmount", AppCurrency::usd, 5, "5.00" },
        DecimalCase { "negative", AppCurrency::eur, -1234.5, "-1.234,50" },
        DecimalCase { "roundingOpensAGroup", AppCurrency::usd, 999.999, "1,000.00" },
        DecimalCase { "negativeRoundedToZero", AppCurrency::usd, -0.001, "-0.00" },
        DecimalCase { "threeDigitsNoGroup", AppCurrency::gbp, 100, "100.00" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AppCurrency, ListsTheTwentyCurrenciesInPickerOrder)
{
    const QList<AppCurrency> &all = AppCurrency::values();
    ASSERT_EQ(all.size(), 20);
    EXPECT_EQ(all.front().code(), u"BRL"_s);
    EXPECT_EQ(all.back().code(), u"SEK"_s);
    EXPECT_EQ(AppCurrency(AppCurrency::pln).symbol(), u"zł"_s);
    EXPECT_EQ(AppCurrency(AppCurrency::nzd).label(), u"New Zealand Dollar"_s);
    EXPECT_EQ(AppCurrency(AppCurrency::brl).toString(), u"AppCurrency.brl"_s);
}

} // namespace
