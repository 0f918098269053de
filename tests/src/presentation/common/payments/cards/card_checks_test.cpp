/*
 * Checks the rules for a card typed by hand, the grouping of its digits, and the looser rules for
 * a card read by the scanner. A typed card yields one problem, the first found, while a scan
 * yields a separate verdict for number, month and year. The two sets of rules differ on purpose in
 * the tables below, so a change to one should not be carried over to the other unchecked.
 */
#include "presentation/common/payments/cards/card_checks.h"
#include "presentation/common/payments/cards/card_scanner.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace cardcheckstest {

struct CheckCase {
    const char *name;
    TypedCard card;
    CardProblem problem;
};

class CardChecks : public testing::TestWithParam<CheckCase> { };

// The rules run number, month, year, code: only the first that fails speaks.
TEST_P(CardChecks, NameTheFirstRuleThatFails)
{
    EXPECT_EQ(firstCardProblem(GetParam().card), GetParam().problem);
}

// Sixteen digits with blanks, as the grouping writes them; both the typed and the scanned checks
// accept it in this form.
const QString kVisa = u"4111 1111 1111 1111"_s;

// Blanks do not count towards the length: "4111 1111 1111" has 14 characters but 12 digits and is
// refused, while 13 digits pass. The last two cases break several rules at once to fix the order:
// with everything wrong the number is named, and with a good number the month.
INSTANTIATE_TEST_SUITE_P(Cards, CardChecks,
    testing::Values(
        CheckCase { "good", { kVisa, u"04"_s, u"2031"_s, u"123"_s }, CardProblem::none },
        CheckCase { "twelveDigits", { u"4111 1111 1111"_s, u"04"_s, u"2031"_s, u"123"_s },
            CardProblem::number },
        CheckCase { "thirteenDigits", { u"4111111111111"_s, u"04"_s, u"2031"_s, u"123"_s },
            CardProblem::none },
        CheckCase { "twentyDigits", { u"41111111111111111111"_s, u"04"_s, u"2031"_s, u"123"_s },
            CardProblem::number },
        CheckCase { "monthThirteen", { kVisa, u"13"_s, u"2031"_s, u"123"_s }, CardProblem::month },
        CheckCase { "monthZero", { kVisa, u"0"_s, u"2031"_s, u"123"_s }, CardProblem::month },
        CheckCase { "oneDigitMonth", { kVisa, u"7"_s, u"2031"_s, u"123"_s }, CardProblem::none },
        CheckCase { "twoDigitYear", { kVisa, u"04"_s, u"27"_s, u"123"_s }, CardProblem::year },
        CheckCase { "pastYearIsTheProcessorsCall", { kVisa, u"04"_s, u"2019"_s, u"123"_s },
            CardProblem::none },
        CheckCase { "twoDigitCode", { kVisa, u"04"_s, u"2031"_s, u"12"_s }, CardProblem::cvv },
        CheckCase {
            "numberBeforeTheRest", { u"4111"_s, u"13"_s, u"27"_s, u"1"_s }, CardProblem::number },
        CheckCase { "monthBeforeYear", { kVisa, u"13"_s, u"27"_s, u"1"_s }, CardProblem::month }),
    [](const auto &info) { return std::string(info.param.name); });

// Blanks stand only between groups, so 16 digits end without one, and 19 digits leave a last group
// of three.
TEST(CardNumberGrouping, PutsABlankBeforeEveryFourthCharacter)
{
    EXPECT_EQ(groupedCardNumber(u"4111111111111111"_s), u"4111 1111 1111 1111"_s);
    EXPECT_EQ(groupedCardNumber(u"6011111111111111110"_s), u"6011 1111 1111 1111 110"_s);
    EXPECT_EQ(groupedCardNumber(QString()), QString());
}

// The three verdicts are independent, so one bad part must not mark the others.
struct ScanCase {
    const char *name;
    QString number;
    QString month;
    QString year;
    bool numberRefused;
    bool monthRefused;
    bool yearRefused;
};

class ScannedCard : public testing::TestWithParam<ScanCase> { };

// The scanner never hands on a number that is no card's; month and year may stay empty.
TEST_P(ScannedCard, IsTakenOnlyWithAPlausibleNumberMonthAndYear)
{
    const ScanCase &c = GetParam();
    const CardScanProblems problems = cardScanProblems(c.number, c.month, c.year);
    EXPECT_EQ(problems.number, c.numberRefused);
    EXPECT_EQ(problems.month, c.monthRefused);
    EXPECT_EQ(problems.year, c.yearRefused);
}

// Twelve digits and a two-digit year pass here, though both are refused when typed. A missing
// number is refused, whereas a missing month or year is not. Years of one or three digits are
// refused, and so are the months 00 and 13.
INSTANTIATE_TEST_SUITE_P(Scans, ScannedCard,
    testing::Values(ScanCase { "twelveDigits", u"411111111111"_s, {}, {}, false, false, false },
        ScanCase { "elevenDigits", u"41111111111"_s, {}, {}, true, false, false },
        ScanCase { "noNumber", {}, {}, {}, true, false, false },
        ScanCase { "monthZeroZero", kVisa, u"00"_s, {}, false, true, false },
        ScanCase { "monthThirteen", kVisa, u"13"_s, {}, false, true, false },
        ScanCase { "twoDigitYear", kVisa, u"04"_s, u"27"_s, false, false, false },
        ScanCase { "threeDigitYear", kVisa, u"04"_s, u"202"_s, false, false, true },
        ScanCase { "oneDigitYear", kVisa, u"04"_s, u"7"_s, false, false, true }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace cardcheckstest
