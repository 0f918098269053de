/*
 * Runs typed card text through the number and expiry formatters, the validators and the character
 * filter, and compares each result with a literal expectation. Each suite is a table of named
 * cases, and the name becomes the suffix of the generated test. The expiry suites pass a fixed
 * day, 15 June 2026, in place of today, so their results do not change with the clock. No state is
 * shared between cases.
 */
#include "presentation/common/payments/cards/card_entry_formatters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// `expiry` picks the formatter. `typed` pairs the text with the caret position, and `shown` is
// compared as a whole value rather than by its text alone.
struct FormatCase {
    const char *name;
    bool expiry;
    TextEditValue typed;
    TextEditValue shown;
};

class CardEntryFormatting : public testing::TestWithParam<FormatCase> { };

TEST_P(CardEntryFormatting, ShapesWhatIsTyped)
{
    // The previous value is empty in every case, so the result follows from `typed` alone.
    const FormatCase &c = GetParam();
    const TextEditValue shown = c.expiry ? ExpiryDateFormatter().formatEditUpdate({}, c.typed)
                                         : CardNumberFormatter().formatEditUpdate({}, c.typed);
    EXPECT_EQ(shown, c.shown);
}

// Separators are dropped before grouping: "42 424" becomes 42424 and then "4242 4". Nineteen
// digits give four groups of four and a last one of three. GoogleTest builds test names from these
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Formatters, CardEntryFormatting,
    testing::Values(FormatCase { "sixteenDigitsInFourGroups", false, { u"4242424242424242"_s, 16 },
                        TextEditValue::atEnd(u"4242 4242 4242 4242"_s) },
        FormatCase { "fiveDigits", false, { u"42424"_s, 5 }, TextEditValue::atEnd(u"4242 4"_s) },
        FormatCase { "typingInTheMiddleMovesTheCaretToTheEnd", false, { u"42 424"_s, 2 },
            TextEditValue::atEnd(u"4242 4"_s) },
        FormatCase { "pastedWithHyphensAndBlanks", false, { u"4111-1111 1111 1111"_s, 19 },
            TextEditValue::atEnd(u"4111 1111 1111 1111"_s) },
        FormatCase { "nineteenDigitsEndInThree", false, { u"6011111111111111110"_s, 19 },
            TextEditValue::atEnd(u"6011 1111 1111 1111 110"_s) },
        FormatCase { "oneExpiryDigitStays", true, { u"1"_s, 1 }, { u"1"_s, 1 } },
        FormatCase { "twoDigitsGetTheSlash", true, { u"12"_s, 2 }, TextEditValue::atEnd(u"12/"_s) },
        FormatCase { "fourDigits", true, { u"1225"_s, 4 }, TextEditValue::atEnd(u"12/25"_s) },
        FormatCase {
            "ownSlashIsRebuilt", true, { u"12/2"_s, 4 }, TextEditValue::atEnd(u"12/2"_s) }),
    [](const auto &info) { return std::string(info.param.name); });

// A paste of twenty digits is refused whole, not cut to nineteen.
TEST(CardNumberFormatting, RefusesAnEditOfMoreThanNineteenDigits)
{
    // Starting from a value with text in it tells a refusal from a clearing: the formatter must
    // hand back exactly this value.
    const TextEditValue before = TextEditValue::atEnd(u"4111 1111"_s);
    EXPECT_EQ(
        CardNumberFormatter().formatEditUpdate(before, { u"42424242424242424242"_s, 20 }), before);
}

// Used for both card numbers and expiry dates; `text` is what the validator is given.
struct CheckCase {
    const char *name;
    QString text;
    bool valid;
};

class CardNumberCheck : public testing::TestWithParam<CheckCase> { };

TEST_P(CardNumberCheck, NeedsTwelveToNineteenDigitsPassingLuhn)
{
    EXPECT_EQ(isCardNumber(GetParam().text), GetParam().valid);
}

// For 4242 4242 4242 4242 the Luhn sum is eight doubled fours (64) plus eight twos (16), so 80, a
// multiple of ten; ending in 1 gives 79. The eleven-digit and twenty-digit numbers also pass Luhn
// (sums 70 and 100), so only their length can refuse them.
INSTANTIATE_TEST_SUITE_P(Numbers, CardNumberCheck,
    testing::Values(CheckCase { "visaTestNumber", u"4242 4242 4242 4242"_s, true },
        CheckCase { "oneDigitOff", u"4242 4242 4242 4241"_s, false },
        CheckCase { "nineteenDigits", u"6011111111111111110"_s, true },
        CheckCase { "twentyDigits", u"42424242424242424242"_s, false },
        CheckCase { "elevenDigits", u"79927398713"_s, false },
        CheckCase { "letters", u"4242 4242 4242 424a"_s, false }),
    [](const auto &info) { return std::string(info.param.name); });

class CardExpiryCheck : public testing::TestWithParam<CheckCase> { };

TEST_P(CardExpiryCheck, RefusesAPastMonth)
{
    EXPECT_EQ(isCardExpiry(GetParam().text, QDate(2026, 6, 15)), GetParam().valid);
}

// A card is good through the whole of its month: on 15 June 2026, 06/26 still passes and 05/26
// does not. "0627" fails for want of the slash.
INSTANTIATE_TEST_SUITE_P(Expiries, CardExpiryCheck,
    testing::Values(CheckCase { "thisMonth", u"06/26"_s, true },
        CheckCase { "lastMonth", u"05/26"_s, false }, CheckCase { "nextYear", u"01/27"_s, true },
        CheckCase { "monthThirteen", u"13/27"_s, false },
        CheckCase { "notAnExpiry", u"0627"_s, false }),
    [](const auto &info) { return std::string(info.param.name); });

struct ProblemCase {
    const char *name;
    QString text;
    CardExpiryProblem problem;
};

class CardExpiryProblems : public testing::TestWithParam<ProblemCase> { };

TEST_P(CardExpiryProblems, NameWhatIsWrong)
{
    EXPECT_EQ(cardExpiryProblem(GetParam().text, QDate(2026, 6, 15)), GetParam().problem);
}

// Blanks around the text are ignored, as " 12/27 " shows, but a one-digit year is not read as a
// date at all.
INSTANTIATE_TEST_SUITE_P(Expiries, CardExpiryProblems,
    testing::Values(ProblemCase { "good", u" 12/27 "_s, CardExpiryProblem::none },
        ProblemCase { "oneDigitYear", u"12/7"_s, CardExpiryProblem::notMonthYear },
        ProblemCase { "monthZero", u"00/27"_s, CardExpiryProblem::badMonth },
        ProblemCase { "monthThirteen", u"13/27"_s, CardExpiryProblem::badMonth },
        ProblemCase { "past", u"12/25"_s, CardExpiryProblem::past }),
    [](const auto &info) { return std::string(info.param.name); });

// `allowed` is a pattern for one character, and `maximum` limits the characters kept, not those
// typed.
struct CardFilterCase {
    const char *name;
    QString allowed;
    qsizetype maximum;
    QString typed;
    QString kept;
};

class CardCharacters : public testing::TestWithParam<CardFilterCase> { };

TEST_P(CardCharacters, KeepOnlyWhatIsAllowedUpToTheMost)
{
    const CardFilterCase &c = GetParam();
    const CardCharactersFilter filter(c.allowed, c.maximum);
    EXPECT_EQ(filter.formatEditUpdate({}, TextEditValue::atEnd(c.typed)).text, c.kept);
}

// Unwanted characters go before the length is cut: "12/2x5" with a limit of 5 gives "12/25", while
// cutting first would leave "12/2". Unlike the number formatter, this filter shortens an overlong
// paste: of twenty digits, nineteen stay.
INSTANTIATE_TEST_SUITE_P(Filters, CardCharacters,
    testing::Values(
        CardFilterCase { "lettersAndBlanksDropped", u"[0-9]"_s, 19, u"42a4 2"_s, u"4242"_s },
        CardFilterCase { "twentiethDigitRefused", u"[0-9]"_s, 19, u"42424242424242424242"_s,
            u"4242424242424242424"_s },
        CardFilterCase { "expiryKeepsItsSlash", u"[0-9/]"_s, 5, u"12/2x5"_s, u"12/25"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
