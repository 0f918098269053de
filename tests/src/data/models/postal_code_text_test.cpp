/*
 * Checks how a postal code is found in free address text, and how that search serves as the
 * fallback when an address has no code of its own. Both suites are tables whose name member
 * becomes the test's suffix, so GoogleTest needs the names to be unique within a suite and made of
 * letters, digits or underscores.
 */
#include "data/models/postal_code_text.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct PostalTextCase {
    const char *name;
    std::optional<QString> text;
    std::optional<QString> code;
};

class PostalCodeInText : public testing::TestWithParam<PostalTextCase> { };

TEST_P(PostalCodeInText, FindsTheFirstCodeOfTheFirstFormThatMatches)
{
    EXPECT_EQ(extractPostalCodeFromText(GetParam().text), GetParam().code);
}

// The hyphenated form is looked for in the whole text before plain five digits, so "12345 Rua Y,
// 01310-100" gives 01310-100 although 12345 stands first. Among five-digit groups the first wins,
// even a house number. Longer runs such as 01310100 give nothing, and 90210-1234 is cut to 90210.
INSTANTIATE_TEST_SUITE_P(Texts, PostalCodeInText,
    testing::Values(PostalTextCase { "none", std::nullopt, std::nullopt },
        PostalTextCase { "blank", u" \t "_s, std::nullopt },
        PostalTextCase {
            "brazilian", u"Av. Paulista, 1000 - São Paulo, 01310-100, Brasil"_s, u"01310-100"_s },
        PostalTextCase { "zipPlusFour", u"1 Main St, Beverly Hills, CA 90210-1234"_s, u"90210"_s },
        PostalTextCase { "zip", u"1 Main St, Beverly Hills, CA 90210, USA"_s, u"90210"_s },
        PostalTextCase { "eightDigitsWithoutHyphen", u"Rua X, 10, 01310100"_s, std::nullopt },
        PostalTextCase {
            "houseNumberBeforeZipWins", u"12345 Ranch Rd, Austin, TX 78701"_s, u"12345"_s },
        PostalTextCase {
            "brazilianAnywhereWinsOverFiveDigits", u"12345 Rua Y, 01310-100"_s, u"01310-100"_s },
        PostalTextCase { "partOfALongerNumber", u"Lot 1234567"_s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// The has member concerns the address's own code alone, so it can be false while resolved still
// holds a code taken from the text.
struct ResolvedCase {
    const char *name;
    std::optional<QString> postalCode;
    std::optional<QString> formatted;
    bool has;
    std::optional<QString> resolved;
};

class ResolvedPostalCode : public testing::TestWithParam<ResolvedCase> { };

TEST_P(ResolvedPostalCode, PrefersTheAddresssOwnCode)
{
    EXPECT_EQ(hasPostalCode(GetParam().postalCode), GetParam().has);
    EXPECT_EQ(resolvedPostalCode(GetParam().postalCode, GetParam().formatted), GetParam().resolved);
}

// The own code " 75001 " is trimmed and beats 75024 in the text. Two spaces count as no code, so
// there 75024 is used.
INSTANTIATE_TEST_SUITE_P(Addresses, ResolvedPostalCode,
    testing::Values(
        ResolvedCase { "ownTrimmed", u" 75001 "_s, u"Plano, TX 75024"_s, true, u"75001"_s },
        ResolvedCase { "blankFallsBackToText", u"  "_s, u"Plano, TX 75024"_s, false, u"75024"_s },
        ResolvedCase { "noneAnywhere", std::nullopt, std::nullopt, false, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
