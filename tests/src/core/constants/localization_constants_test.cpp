/*
 * Covers the path from a locale text to the settings that depend on it. LocaleCode splits and
 * normalises the text, AppLocale reduces any code to one of the application's languages, and
 * LocalizationConstants derives a default country and then a currency. Parameterised tables cover
 * the parsing, the language choice and the country; plain tests cover the rest.
 */
#include "core/constants/localization_constants.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct SplitCase {
    const char *name;
    QString text;
    LocaleCode expected;
};

class LocaleCodeParse : public testing::TestWithParam<SplitCase> { };

TEST_P(LocaleCodeParse, ReadsLanguageAndCountry)
{
    const LocaleCode read = LocaleCode::parse(GetParam().text);
    EXPECT_EQ(read.languageCode, GetParam().expected.languageCode);
    EXPECT_EQ(read.countryCode, GetParam().expected.countryCode);
}

// Either separator is accepted. With three parts the country stays empty even though "zh_Hant_TW"
// ends in one, so the middle part is not mistaken for a country.
INSTANTIATE_TEST_SUITE_P(Texts, LocaleCodeParse,
    testing::Values(SplitCase { "underscore", u"pt_BR"_s, { u"pt"_s, u"BR"_s } },
        SplitCase { "hyphen", u"es-ES"_s, { u"es"_s, u"ES"_s } },
        SplitCase { "languageAlone", u"en"_s, { u"en"_s, {} } },
        SplitCase { "threePartsKeepTheLanguageOnly", u"zh_Hant_TW"_s, { u"zh"_s, {} } }),
    [](const auto &info) { return std::string(info.param.name); });

// Language and country are replaced independently: "iw" becomes "he" while IL stays, and "ZR"
// becomes "CD" while pt stays. Without a country the separator is left out too.
TEST(LocaleCodeText, UsesCanonicalCodesAndLeavesOutAMissingCountry)
{
    EXPECT_EQ((LocaleCode { u"iw"_s, u"IL"_s }).canonicalText(), u"he_IL"_s);
    EXPECT_EQ((LocaleCode { u"pt"_s, u"ZR"_s }).canonicalText(), u"pt_CD"_s);
    EXPECT_EQ((LocaleCode { u"en"_s, {} }).canonicalText(), u"en"_s);
}

struct FromCodeCase {
    const char *name;
    QString code;
    AppLocale expected;
};

class AppLocaleFromCode : public testing::TestWithParam<FromCodeCase> { };

TEST_P(AppLocaleFromCode, AlwaysGivesAnApplicationLanguage)
{
    EXPECT_EQ(AppLocale::fromCode(GetParam().code).code(), GetParam().expected.code());
}

// The language decides when the country does not match, so "pt_PT" gives ptBR, and its letter case
// does not matter. A language the application lacks, or an empty code, gives enUS.
INSTANTIATE_TEST_SUITE_P(Codes, AppLocaleFromCode,
    testing::Values(FromCodeCase { "exact", u"en-US"_s, AppLocale::enUS },
        FromCodeCase { "sameLanguageOtherCountry", u"pt_PT"_s, AppLocale::ptBR },
        FromCodeCase { "upperCaseLanguage", u"ES"_s, AppLocale::esES },
        FromCodeCase { "otherLanguage", u"fr-FR"_s, AppLocale::enUS },
        FromCodeCase { "empty", u""_s, AppLocale::enUS }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AppLocaleValues, PickersOfferPortugueseEnglishSpanishInThisOrder)
{
    QStringList codes;
    for (const AppLocale locale : AppLocale::values())
        codes.append(locale.code());
    // Comparing whole lists pins the order as well as the content, so adding or moving a language
    // has to be reflected here.
    EXPECT_EQ(codes, (QStringList { u"pt-BR"_s, u"en-US"_s, u"es-ES"_s }));
    const LocaleCode brazil = LocalizationConstants::getLocaleFromAppLocale(AppLocale::ptBR);
    EXPECT_EQ(brazil, (LocaleCode { u"pt"_s, u"BR"_s }));
}

struct CountryCase {
    const char *name;
    LocaleCode locale;
    QString expected;
};

class DefaultCountry : public testing::TestWithParam<CountryCase> { };

TEST_P(DefaultCountry, FollowsTheLocaleThenTheLanguage)
{
    EXPECT_EQ(LocalizationConstants::getDefaultCountryCode(GetParam().locale), GetParam().expected);
}

// A usable country wins and is upper-cased: de with "at" gives AT. An unassigned one such as ZZ is
// ignored and the language decides, so es gives ES. A language without a default of its own, here
// nl, ends at US.
INSTANTIATE_TEST_SUITE_P(Locales, DefaultCountry,
    testing::Values(CountryCase { "ownCountry", { u"en"_s, u"GB"_s }, u"GB"_s },
        CountryCase { "lowerCaseCountry", { u"de"_s, u"at"_s }, u"AT"_s },
        CountryCase { "portugueseWithoutRegion", { u"pt"_s, {} }, u"BR"_s },
        CountryCase { "unassignedRegionFallsToLanguage", { u"es"_s, u"ZZ"_s }, u"ES"_s },
        CountryCase { "otherLanguageWithoutRegion", { u"nl"_s, {} }, u"US"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// BR, BG and SE have entries of their own; JP shows the fallback, which is US dollars and not the
// local currency.
TEST(DefaultCurrency, KnownCountriesHaveTheirsAndOthersPayInDollars)
{
    EXPECT_EQ(LocalizationConstants::getDefaultCurrency(u"BR"_s), u"BRL"_s);
    EXPECT_EQ(LocalizationConstants::getDefaultCurrency(u"BG"_s), u"EUR"_s);
    EXPECT_EQ(LocalizationConstants::getDefaultCurrency(u"SE"_s), u"SEK"_s);
    EXPECT_EQ(LocalizationConstants::getDefaultCurrency(u"JP"_s), u"USD"_s);
}

} // namespace
