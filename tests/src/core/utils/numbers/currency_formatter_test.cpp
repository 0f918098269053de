#include "core/utils/numbers/currency_formatter.h"

#include "core/utils/numbers/money_region.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace currencyformattertest {

struct MoneyCase {
    const char *name;
    testsupport::CaseCall<QString()> format;
    QString expected;
};

class MoneyTexts : public testing::TestWithParam<MoneyCase> { };

TEST_P(MoneyTexts, FollowTheLanguageAndTheCurrency)
{
    EXPECT_EQ(GetParam().format(), GetParam().expected);
}

LocaleCode locale(const char *tag)
{
    return LocaleCode::parse(QString::fromLatin1(tag));
}

std::function<QString()> money(
    AppCurrency currency, const char *tag, double amount, std::optional<int> decimals = {})
{
    return [=] { return CurrencyFormatter::format(currency, locale(tag), amount, decimals); };
}

std::function<QString()> withCode(const char *code, const char *tag, double amount)
{
    return [=] {
        return CurrencyFormatter::formatWithCode(QString::fromLatin1(code), locale(tag), amount);
    };
}

std::function<QString()> compact(AppCurrency currency, const char *tag, double amount)
{
    return [=] { return CurrencyFormatter::formatCompact(currency, locale(tag), amount); };
}

INSTANTIATE_TEST_SUITE_P(Amounts, MoneyTexts,
    testing::Values(
        MoneyCase { "dollarsInEnglish", money(AppCurrency::usd, "en-US", 1234.5), u"$1,234.50"_s },
        MoneyCase {
            "realsInPortuguese", money(AppCurrency::brl, "pt-BR", 1234.5), u"R$\u00a01.234,50"_s },
        MoneyCase { "eurosInSpanish", money(AppCurrency::eur, "es-ES", 1234567.891),
            u"1.234.567,89\u00a0€"_s },
        MoneyCase {
            "eurosInPortuguese", money(AppCurrency::eur, "pt-BR", 99.9), u"€\u00a099,90"_s },
        MoneyCase { "chileanPesosHaveNoDecimals", money(AppCurrency::clp, "es-ES", 1234.6),
            u"1.235\u00a0CLP"_s },
        MoneyCase { "fourDigitsGroupedAsFiveInSpanish", money(AppCurrency::usd, "es-ES", 9360),
            u"9.360,00\u00a0US$"_s },
        MoneyCase { "fiveDigitsInSpanish", money(AppCurrency::usd, "es-ES", 10400),
            u"10.400,00\u00a0US$"_s },
        MoneyCase { "decimalsGiven", money(AppCurrency::usd, "en-US", 1234.567, 0), u"$1,235"_s },
        MoneyCase { "negativeAmount", money(AppCurrency::gbp, "en-US", -5), u"-£5.00"_s },
        MoneyCase { "codeOutsideTheList", withCode("CHF", "en-US", 10), u"CHF\u00a010.00"_s },
        MoneyCase { "compactThousands", compact(AppCurrency::usd, "en-US", 1234), u"$1.2K"_s },
        MoneyCase { "compactMillionsPortuguese", compact(AppCurrency::brl, "pt-BR", 2500000),
            u"R$\u00a02,5\u00a0mi"_s },
        MoneyCase {
            "compactSpanish", compact(AppCurrency::eur, "es-ES", 15000), u"15\u00a0mil\u00a0€"_s },
        MoneyCase { "compactSmallAmountUnabbreviated", compact(AppCurrency::usd, "en-US", 950),
            u"$950"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// Money is written as the signed-in company's country writes it, in the reader's language: a
// Portuguese shop working in pt-BR wrote "€ 6.517,29" as Brazil does, a Mexican one in Spanish
// "56.235,60 MXN" as Spain does.
struct CountryCase {
    const char *name;
    const char *country; // the company's, "" for none
    const char *code;
    const char *tag;
    double amount;
    QString expected;
};

void PrintTo(const CountryCase &c, std::ostream *out)
{
    *out << c.name;
}

class MoneyOfTheCompanysCountry : public testing::TestWithParam<CountryCase> {
protected:
    void TearDown() override { moneyregion::setCountry({}); }
};

TEST_P(MoneyOfTheCompanysCountry, IsWrittenAsThatCountryWritesItInTheReadersLanguage)
{
    const CountryCase &c = GetParam();
    moneyregion::setCountry(QString::fromLatin1(c.country));
    EXPECT_EQ(
        CurrencyFormatter::formatWithCode(QString::fromLatin1(c.code), locale(c.tag), c.amount),
        c.expected);
}

INSTANTIATE_TEST_SUITE_P(Countries, MoneyOfTheCompanysCountry,
    testing::Values(CountryCase { "portugueseShopInBrazilianPortuguese", "PT", "EUR", "pt-BR",
                        6517.29, u"6\u00a0517,29\u00a0€"_s },
        CountryCase { "mexicanShopInSpanish", "MX", "MXN", "es-ES", 56235.6, u"$56,235.60"_s },
        CountryCase { "mexicanShopInEnglish", "MX", "MXN", "en-US", 56235.6, u"MX$56,235.60"_s },
        CountryCase {
            "brazilianShopInPortuguese", "BR", "BRL", "pt-BR", 18430.5, u"R$\u00a018.430,50"_s },
        CountryCase {
            "brazilianShopsEurosInPortuguese", "BR", "EUR", "pt-BR", 1.08, u"€\u00a01,08"_s },
        CountryCase { "noCountry", "", "EUR", "pt-BR", 6517.29, u"€\u00a06.517,29"_s }),
    [](const auto &info) { return std::string(info.param.name); });

struct FakeSettings {
    QString currency;
    QString locale;
};

TEST(CurrencyResolve, MoneyFollowsTheChosenLanguageNotTheDevices)
{
    const LocaleCode device = locale("en-US");
    const CurrencyFormatContext chosen
        = CurrencyFormatter::resolve(device, std::optional(FakeSettings { u"EUR"_s, u"pt-BR"_s }));
    EXPECT_EQ(chosen.currency, AppCurrency::eur);
    EXPECT_EQ(chosen.format(99.9), u"€\u00a099,90"_s);

    const CurrencyFormatContext none
        = CurrencyFormatter::resolve(locale("es-ES"), std::optional<FakeSettings> {});
    EXPECT_EQ(none.format(3), u"3,00\u00a0US$"_s);
    EXPECT_EQ(CurrencyFormatter::resolve(device).format(3), u"$3.00"_s);
    EXPECT_EQ(CurrencyFormatter::formatFromSettings(
                  device, std::optional(FakeSettings { u"nope"_s, u"en-US"_s }), 3),
        u"$3.00"_s);
}

} // namespace currencyformattertest
