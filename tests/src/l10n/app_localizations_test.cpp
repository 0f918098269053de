/*
 * Checks how AppLocalizations turns a language code, with or without a country, or a QLocale into
 * English, Portuguese or Spanish, and what follows from that choice. Tables of cases drive the
 * tests of a sample message, of project type names and of short dates, and plain tests cover the
 * language queries and the code helpers. English is the fallback throughout, so a language without
 * texts of its own behaves as English does.
 */
#include "l10n/app_localizations.h"

#include "l10n/texts/common_actions.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct LanguageCase {
    const char *name;
    const char *languageCode;
    const char *countryCode;
    // UTF-8, as the other texts of the case are; the test converts them with fromUtf8 so that
    // accents compare correctly.
    const char *errorOccurred; // the answer shows which language the catalogue picked
};

class CatalogueLanguage : public testing::TestWithParam<LanguageCase> { };

// The country is passed on but must not sway the choice: "en" with "ES" still answers in English,
// and "pt" gives the same text for BR, PT and no country.
TEST_P(CatalogueLanguage, PicksByCanonicalLanguageCodeAlone)
{
    const LanguageCase &c = GetParam();
    const AppLocalizations l10n(
        QString::fromUtf8(c.languageCode), QString::fromUtf8(c.countryCode));
    EXPECT_EQ(texts::errorOccurred(l10n), QString::fromUtf8(c.errorOccurred));
}

// The name of a case becomes part of the test's name, so it must be unique and made of letters and
// digits. Codes are matched by exact case, which is why "PT" falls back to English.
INSTANTIATE_TEST_SUITE_P(Locales, CatalogueLanguage,
    testing::Values(LanguageCase { "portugueseBrazil", "pt", "BR", "Ocorreu um erro" },
        LanguageCase { "portuguesePortugal", "pt", "PT", "Ocorreu um erro" },
        LanguageCase { "portugueseNoCountry", "pt", "", "Ocorreu um erro" },
        LanguageCase { "spanishSpain", "es", "ES", "Ocurrió un error" },
        LanguageCase { "spanishMexico", "es", "MX", "Ocurrió un error" },
        LanguageCase { "englishUs", "en", "US", "An error occurred" },
        LanguageCase { "englishBritain", "en", "GB", "An error occurred" },
        LanguageCase { "french", "fr", "", "An error occurred" },
        LanguageCase { "hebrew", "he", "", "An error occurred" },
        LanguageCase { "deprecatedHebrewCode", "iw", "", "An error occurred" },
        LanguageCase { "capitalisedCodeIsNotPortuguese", "PT", "BR", "An error occurred" },
        LanguageCase { "countryAloneIsNotSpanish", "en", "ES", "An error occurred" },
        LanguageCase { "empty", "", "", "An error occurred" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CatalogueLanguageTests, AnswerTheLanguagePicked)
{
    const AppLocalizations portuguese(u"pt"_s, u"PT"_s);
    const AppLocalizations spanish(u"es"_s, u"AR"_s);
    // The country may be left out.
    const AppLocalizations french(u"fr"_s);
    EXPECT_TRUE(portuguese.isPortuguese());
    EXPECT_TRUE(portuguese.isPortugueseOrSpanish());
    EXPECT_FALSE(portuguese.isSpanish());
    EXPECT_TRUE(spanish.isSpanish());
    EXPECT_TRUE(spanish.isPortugueseOrSpanish());
    EXPECT_FALSE(spanish.isEnglish());
    // isEnglish tells which texts are used, not which language was asked for, so it is true for
    // French; isSupported is the one that tells the two apart.
    EXPECT_TRUE(french.isEnglish());
    EXPECT_FALSE(french.isPortugueseOrSpanish());
}

// Old codes are replaced by their present ones, such as "iw" by "he", and a code that needs no
// replacement comes back as it was.
TEST(CatalogueLanguageTests, DeprecatedSubtagsReadAsTheirPreferredValue)
{
    EXPECT_EQ(AppLocalizations::canonicalLanguageCode(u"iw"_s), u"he"_s);
    EXPECT_EQ(AppLocalizations::canonicalLanguageCode(u"in"_s), u"id"_s);
    EXPECT_EQ(AppLocalizations::canonicalLanguageCode(u"mo"_s), u"ro"_s);
    EXPECT_EQ(AppLocalizations::canonicalLanguageCode(u"drh"_s), u"khk"_s);
    EXPECT_EQ(AppLocalizations::canonicalLanguageCode(u"pt"_s), u"pt"_s);
}

// Takes a language code without a country. There is no fallback here: French is refused although
// its texts would come out in English, and "ES" is refused because of its capitals.
TEST(CatalogueLanguageTests, SupportsEnglishPortugueseAndSpanishOfAnyCountry)
{
    EXPECT_TRUE(AppLocalizations::isSupported(u"en"_s));
    EXPECT_TRUE(AppLocalizations::isSupported(u"pt"_s));
    EXPECT_TRUE(AppLocalizations::isSupported(u"es"_s));
    EXPECT_FALSE(AppLocalizations::isSupported(u"fr"_s));
    EXPECT_FALSE(AppLocalizations::isSupported(u"de"_s));
    EXPECT_FALSE(AppLocalizations::isSupported(u"ES"_s));
}

TEST(CatalogueLanguageTests, ReadsTheLanguageOfAQtLocale)
{
    EXPECT_TRUE(AppLocalizations(QLocale(QLocale::Portuguese, QLocale::Portugal)).isPortuguese());
    EXPECT_TRUE(AppLocalizations(QLocale(QLocale::Spanish, QLocale::Mexico)).isSpanish());
    EXPECT_TRUE(AppLocalizations(QLocale(QLocale::German, QLocale::Germany)).isEnglish());
    // The C locale names no real language, so it too ends up as English.
    EXPECT_TRUE(AppLocalizations(QLocale::c()).isEnglish());
}

// One project type name as stored, the language to show it in and the text expected.
struct ProjectTypeCase {
    const char *name;
    const char *languageCode;
    const char *typeName;
    // False for a type a company named itself, which has to be shown as it was typed even when it
    // equals a system name.
    bool isSystem;
    const char *expected;
};

class ProjectTypeNames : public testing::TestWithParam<ProjectTypeCase> { };

// A name is translated when it is a system type and matches a known key exactly; otherwise it is
// returned unchanged.
TEST_P(ProjectTypeNames, TranslatesOnlySystemTypesItKnows)
{
    const ProjectTypeCase &c = GetParam();
    const AppLocalizations l10n(QString::fromUtf8(c.languageCode));
    EXPECT_EQ(l10n.translateProjectType(QString::fromUtf8(c.typeName), c.isSystem),
        QString::fromUtf8(c.expected));
}

// "kitchen" becomes "Cozinha" as a system type but stays "kitchen" as a company's own. "Kitchen"
// with a capital, the unknown "garage" and the empty name also pass through untouched.
INSTANTIATE_TEST_SUITE_P(Types, ProjectTypeNames,
    testing::Values(ProjectTypeCase { "systemKitchenPortuguese", "pt", "kitchen", true, "Cozinha" },
        ProjectTypeCase { "systemKitchenSpanish", "es", "kitchen", true, "Cocina" },
        ProjectTypeCase {
            "systemOutdoorKitchenEnglish", "en", "outdoor_kitchen", true, "Outdoor Kitchen" },
        ProjectTypeCase { "companyTypeKeepsItsName", "pt", "kitchen", false, "kitchen" },
        ProjectTypeCase { "matchIsCaseSensitive", "pt", "Kitchen", true, "Kitchen" },
        ProjectTypeCase { "otherIsTheGeneralOther", "es", "other", true, "Otro" },
        ProjectTypeCase { "unknownSystemNameUnchanged", "es", "garage", true, "garage" },
        ProjectTypeCase { "emptyName", "pt", "", true, "" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

// One date with the language to write it in and the text expected.
struct ShortDateCase {
    const char *name;
    const char *languageCode;
    QDate date;
    const char *expected;
};

class ShortDates : public testing::TestWithParam<ShortDateCase> { };

// Portuguese and Spanish write day, month, year; other languages take the English order of month,
// day, year.
TEST_P(ShortDates, PutTheDayFirstInPortugueseAndSpanish)
{
    const ShortDateCase &c = GetParam();
    EXPECT_EQ(AppLocalizations(QString::fromUtf8(c.languageCode)).formatShortDate(c.date),
        QString::fromUtf8(c.expected));
}

// 7 March shows the order and the padding at once: 03/07/2024 in English, 07/03/2024 in
// Portuguese. Day and month are padded to two digits but the year is not padded to four, so the
// year 987 keeps three.
INSTANTIATE_TEST_SUITE_P(Dates, ShortDates,
    testing::Values(
        ShortDateCase { "englishMonthFirstPadded", "en", QDate(2024, 3, 7), "03/07/2024" },
        ShortDateCase { "portugueseDayFirst", "pt", QDate(2024, 3, 7), "07/03/2024" },
        ShortDateCase { "spanishDayFirst", "es", QDate(2024, 12, 25), "25/12/2024" },
        ShortDateCase { "otherLanguageAsEnglish", "fr", QDate(2024, 12, 25), "12/25/2024" },
        ShortDateCase { "yearWithoutPadding", "en", QDate(987, 1, 2), "01/02/987" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
