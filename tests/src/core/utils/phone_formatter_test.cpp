/*
 * Checks how PhoneFormatter::format turns stored phone numbers into a national form, using two
 * tables. The first passes no country, so a number without a code is judged by its digits alone;
 * the second also passes the company's country, which then decides. In both, a code written with
 * the number is followed first.
 */
#include "core/utils/phone_formatter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace phoneformattertest {

struct PhoneCase {
    const char *name;
    // std::nullopt stands for no phone at all and shows as empty text, the same as an empty string
    // does.
    std::optional<QString> phone;
    QString expected;
};

class PhoneDisplay : public testing::TestWithParam<PhoneCase> { };

TEST_P(PhoneDisplay, ShowsTheNationalForm)
{
    const PhoneCase &c = GetParam();
    EXPECT_EQ(PhoneFormatter::format(c.phone), c.expected);
}

// Without a code, ten digits are read as North American, and so are eleven starting with 1:
// "11987654321" loses its 1 and becomes "(198) 765-4321". "21987654321" starts with 2 and is read
// as Brazilian. Countries without a grouping of their own are cut into threes from the left, with
// the rest at the end: "+49 30123456" gives "301 234 56". "+55 123" is too short to group, so it
// keeps its code and loses only the blank. Texts such as "12345", "ext 12" and "call me" come back
// as they were.
INSTANTIATE_TEST_SUITE_P(Numbers, PhoneDisplay,
    testing::Values(PhoneCase { "brazilMobile", u"+55 21 98765-4321"_s, u"(21) 98765-4321"_s },
        PhoneCase { "brazilMobileWithoutCode", u"21987654321"_s, u"(21) 98765-4321"_s },
        PhoneCase { "brazilLandline", u"+55 (21) 3456-7890"_s, u"(21) 3456-7890"_s },
        PhoneCase { "brazilEightDigits", u"+5534567890"_s, u"34567890"_s },
        PhoneCase { "brazilTooShortKeepsCode", u"+55 123"_s, u"+55123"_s },
        PhoneCase { "brazilNineDigits", u"+55219876543"_s, u"(21) 9876543"_s },
        PhoneCase {
            "elevenStartingWithOneIsNorthAmerican", u"1 415 555 2671"_s, u"(415) 555-2671"_s },
        PhoneCase {
            "saoPauloMobileWithoutCodeLooksNorthAmerican", u"11987654321"_s, u"(198) 765-4321"_s },
        PhoneCase { "tenDigitsAlwaysNorthAmerican", u"2134567890"_s, u"(213) 456-7890"_s },
        PhoneCase { "northAmericanWithCode", u"+1 415 555 2671"_s, u"(415) 555-2671"_s },
        PhoneCase { "northAmericanHyphens", u"415-555-2671"_s, u"(415) 555-2671"_s },
        PhoneCase { "northAmericanSeven", u"+1 555 2671"_s, u"555-2671"_s },
        PhoneCase { "northAmericanOtherLength", u"+1 41555"_s, u"415 55"_s },
        PhoneCase { "plusOneAlone", u"+1"_s, u"+1"_s },
        PhoneCase { "unitedKingdom", u"+44 20 7946 0958"_s, u"2079 460 958"_s },
        PhoneCase { "italyTen", u"+39 3123456789"_s, u"312 345 6789"_s },
        PhoneCase { "italyNine", u"+39 061234567"_s, u"06 1234 567"_s },
        PhoneCase { "spain", u"+34 612 345 678"_s, u"612 345 678"_s },
        PhoneCase { "portugal", u"+351 912 345 678"_s, u"912 345 678"_s },
        PhoneCase { "mexico", u"+52 5512345678"_s, u"55 1234 5678"_s },
        PhoneCase { "australia", u"+61 412345678"_s, u"4 1234 5678"_s },
        PhoneCase { "germanyEightByThree", u"+49 30123456"_s, u"301 234 56"_s },
        PhoneCase { "irelandThreeDigitCode", u"+353 871234567"_s, u"871 234 567"_s },
        PhoneCase { "russiaOneDigitCode", u"+7 9123456789"_s, u"912 345 678 9"_s },
        PhoneCase { "codeWithoutNumber", u"+49"_s, u"+49"_s },
        PhoneCase { "elevenStartingWithZero", u"01234567890"_s, u"01234567890"_s },
        PhoneCase { "fiveDigits", u"12345"_s, u"12345"_s },
        PhoneCase { "onlyTwoDigits", u"ext 12"_s, u"ext 12"_s },
        PhoneCase { "noDigits", u"call me"_s, u"call me"_s }, PhoneCase { "empty", u""_s, u""_s },
        PhoneCase { "absent", std::nullopt, u""_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace phoneformattertest

namespace phoneformattertest {

// A number kept without its country code is the company's country's: a São Paulo mobile is
// never a North American number for a Brazilian shop, a Guadalajara one is grouped as Mexico
// groups it, and a number that is no number of that country stays as it was typed.
struct CountryPhoneCase {
    const char *name;
    QString phone;
    // A two-letter country code, turned into a QString for the call.
    const char *country;
    QString expected;
};

class PhoneDisplayInCountry : public testing::TestWithParam<CountryPhoneCase> { };

TEST_P(PhoneDisplayInCountry, ReadsANumberWithoutItsCodeInTheCompanysCountry)
{
    const CountryPhoneCase &c = GetParam();
    EXPECT_EQ(PhoneFormatter::format(c.phone, QString::fromLatin1(c.country)), c.expected);
}

// With "BR", "11987654321" reads as area code 11 and gives "(11) 98765-4321", where the table
// without a country gives "(198) 765-4321". "3312345678" is grouped 2-4-4 for "MX". A number that
// doesn't fit keeps its own spacing: "21 3456 7890" has ten digits, one more than the Lisbon
// number that "PT" groups. "DE" also leaves the text alone, although a number written with +49 is
// grouped.
INSTANTIATE_TEST_SUITE_P(Numbers, PhoneDisplayInCountry,
    testing::Values(
        CountryPhoneCase { "saoPauloMobile", u"11987654321"_s, "BR", u"(11) 98765-4321"_s },
        CountryPhoneCase { "saoPauloLandline", u"1134567890"_s, "BR", u"(11) 3456-7890"_s },
        CountryPhoneCase { "brazilWithoutAreaCode", u"987654321"_s, "BR", u"987654321"_s },
        CountryPhoneCase { "guadalajara", u"33 1234 5678"_s, "MX", u"33 1234 5678"_s },
        CountryPhoneCase { "guadalajaraRunTogether", u"3312345678"_s, "MX", u"33 1234 5678"_s },
        CountryPhoneCase { "lisbon", u"213456789"_s, "PT", u"213 456 789"_s },
        CountryPhoneCase { "boston", u"6175550100"_s, "US", u"(617) 555-0100"_s },
        CountryPhoneCase { "notALisbonNumber", u"21 3456 7890"_s, "PT", u"21 3456 7890"_s },
        CountryPhoneCase { "countryWithoutGrouping", u"030 1234567"_s, "DE", u"030 1234567"_s },
        // The code a number carries wins over the company's country.
        CountryPhoneCase { "codeGiven", u"+1 415 555 2671"_s, "BR", u"(415) 555-2671"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace phoneformattertest
