/*
 * Checks with tables of cases how a country is found for a phone number: from a name or code, from
 * the leading digits, and from a stored value that is split into country and national digits. A
 * last test covers the flags and the start of the country list.
 */
#include "presentation/common/phone/phone_countries.h"
#include "presentation/common/phone/phone_initial_value.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace phonecountriestest {

struct NameCase {
    const char *name;
    std::optional<QString> text;
    std::optional<QString> code;
};

class IsoCountryCodeTest : public testing::TestWithParam<NameCase> { };

TEST_P(IsoCountryCodeTest, FindsTheCountry)
{
    EXPECT_EQ(isoCountryCode(GetParam().text), GetParam().code);
}

// Case and outer spaces do not matter, so " br " gives BR, and blank text counts as absent. The
// index is added to each test name because "english" occurs twice and gtest needs unique names:
// they become english1 and english5.
INSTANTIATE_TEST_SUITE_P(Names, IsoCountryCodeTest,
    testing::Values(NameCase { "code", u" br "_s, u"BR"_s },
        NameCase { "english", u"Germany"_s, u"DE"_s },
        NameCase { "portuguese", u"brasil"_s, u"BR"_s },
        NameCase { "spanish", u"Alemania"_s, u"DE"_s },
        NameCase { "french", u"Allemagne"_s, u"DE"_s },
        NameCase { "english", u"united states"_s, u"US"_s },
        NameCase { "unknown", u"Atlantis"_s, std::nullopt },
        NameCase { "empty", u"  "_s, std::nullopt },
        NameCase { "absent", std::nullopt, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name) + std::to_string(info.index); });

struct DialCase {
    const char *name;
    QString digits;
    // The country and the number of leading digits its dial code takes. For 351912345678 that is
    // PT and 3, which leaves 912345678 as the national number.
    std::optional<std::pair<QString, int>> match;
};

class DialDigitsTest : public testing::TestWithParam<DialCase> { };

TEST_P(DialDigitsTest, MatchesTheLongestKnownPrefix)
{
    EXPECT_EQ(countryForDialDigits(GetParam().digits), GetParam().match);
}

// A match must leave at least one digit over, so "1" alone finds nothing while "15551234567" finds
// US with one digit.
INSTANTIATE_TEST_SUITE_P(Prefixes, DialDigitsTest,
    testing::Values(DialCase { "threeDigits", u"351912345678"_s, std::pair { u"PT"_s, 3 } },
        DialCase { "preferredOverList", u"447911123456"_s, std::pair { u"GB"_s, 2 } },
        DialCase { "listOrder", u"4712345678"_s, std::pair { u"NO"_s, 2 } },
        DialCase { "northAmerica", u"15551234567"_s, std::pair { u"US"_s, 1 } },
        // Four-digit codes are never matched: the number falls to its first digit.
        DialCase { "fourDigitCode", u"12685551234"_s, std::pair { u"US"_s, 1 } },
        DialCase { "prefixMustBeShorter", u"1"_s, std::nullopt },
        DialCase { "unassigned", u"0123"_s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

struct StartCase {
    const char *name;
    QString initial;
    std::optional<QString> company;
    PhoneStart start;
};

class PhoneStartTest : public testing::TestWithParam<StartCase> { };

TEST_P(PhoneStartTest, TakesCountryAndNationalDigits)
{
    const StartCase &c = GetParam();
    // The last argument is the locale's country, ES in all cases. It serves only an empty value
    // without a company; "912345678" without a company starts at US instead.
    EXPECT_EQ(parsePhoneInitialValue(c.initial, c.company, u"ES"_s), c.start);
}

// A recognized dial code wins over the company: "+1 (555) 123-4567" gives US and 5551234567
// despite BR. Without a plus, eleven digits starting with 1 are read the same way, but "(11)
// 3333-4444" has only ten and stays a national number of the company's country. An unknown prefix
// such as "+0123" keeps all its digits.
INSTANTIATE_TEST_SUITE_P(Values, PhoneStartTest,
    testing::Values(StartCase { "emptyUsesCompany", u""_s, u"BR"_s, { u"BR"_s, u""_s } },
        StartCase { "emptyUsesLocale", u""_s, std::nullopt, { u"ES"_s, u""_s } },
        StartCase { "plusOne", u"+1 (555) 123-4567"_s, u"BR"_s, { u"US"_s, u"5551234567"_s } },
        StartCase {
            "elevenDigitsWithOne", u"15551234567"_s, u"BR"_s, { u"US"_s, u"5551234567"_s } },
        StartCase { "brazil", u"+55 11 98765-4321"_s, std::nullopt, { u"BR"_s, u"11987654321"_s } },
        StartCase {
            "dialPrefix", u"+351 912 345 678"_s, std::nullopt, { u"PT"_s, u"912345678"_s } },
        StartCase { "unknownPrefixUsesCompany", u"+0123"_s, u"MX"_s, { u"MX"_s, u"0123"_s } },
        StartCase {
            "nationalUsesCompany", u"(11) 3333-4444"_s, u"BR"_s, { u"BR"_s, u"1133334444"_s } },
        StartCase {
            "nationalWithoutCompany", u"912345678"_s, std::nullopt, { u"US"_s, u"912345678"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PhoneCountries, FlagsAreRegionalIndicatorPairs)
{
    const PhoneCountry *brazil = phoneCountry(u"BR"_s);
    ASSERT_NE(brazil, nullptr);
    // Each letter of the code becomes the indicator at U+1F1E6 plus its place after A: B is 1
    // further, giving U+1F1E7, and R is 17 further, giving U+1F1F7.
    EXPECT_EQ(brazil->flag(), u"\U0001F1E7\U0001F1F7"_s);
    EXPECT_EQ(phoneCountries().front().code, u"AF"_s);
}

} // namespace phonecountriestest
