/*
 * Checks how a locale tag is put together from a language and a country, and how an amount is
 * written for such a tag.
 */
#include "money_text/money_text.h"

#include <gtest/gtest.h>

namespace moneytexttest {

struct TagCase {
    const char *name;
    const char *language;
    const char *country;
    const char *expected;
};

class MoneyLocaleTag : public testing::TestWithParam<TagCase> { };

TEST_P(MoneyLocaleTag, IsTheReadersLanguageInTheCompanysCountry)
{
    const TagCase &c = GetParam();
    EXPECT_EQ(moneytext::moneyLocaleTag(c.language, c.country), c.expected);
}

// A two-letter country replaces the region of the language; a longer name is ignored and the tag
// stays as it was. Without a language, "en" takes its place.
INSTANTIATE_TEST_SUITE_P(Tags, MoneyLocaleTag,
    testing::Values(TagCase { "languageAndRegion", "pt-BR", "PT", "pt-PT" },
        TagCase { "languageAlone", "es", "MX", "es-MX" },
        TagCase { "writtenWithAnUnderscore", "pt_BR", "pt", "pt-PT" },
        TagCase { "noCountry", "pt-BR", "", "pt-BR" },
        TagCase { "aNameIsNoCountry", "en-US", "Brasil", "en-US" },
        TagCase { "noLanguage", "", "BR", "en-BR" }),
    [](const auto &info) { return std::string(info.param.name); });

// "R$" is no three-letter code, so it is put before a plain number with a point, even for pt-BR;
// "MXN" gets the locale's symbol and grouping.
TEST(FormatMoney, ACurrencyOfNoCodeIsWrittenWithItsLettersAndTwoDecimals)
{
    EXPECT_EQ(moneytext::formatMoney("pt-BR", "R$", 12.5), "R$ 12.50");
    EXPECT_EQ(moneytext::formatMoney("es-MX", "MXN", 56235.6), "$56,235.60");
}

} // namespace moneytexttest
