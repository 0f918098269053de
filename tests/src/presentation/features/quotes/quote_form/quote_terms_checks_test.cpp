/*
 * Checks the two validators behind the quote form's payment terms, one for the deposit percentage
 * and one for the number of installments. Both suites run rows of the same case struct, and a row
 * names the kind of outcome it expects, which messageOf turns into text from the same English
 * localizations the validator gets. Rewording a message therefore needs no change here, while
 * returning the wrong one of the two fails.
 */
#include "presentation/features/quotes/quote_form/quote_terms_checks.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/quote_form_list_stage_move.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quotetermscheckstest {

enum class Expected { Passes, Required, Range };

struct CheckCase {
    const char *name;
    QString text;
    bool asked;
    Expected expected;
};

// Empty text stands for no error, so a passing row demands that the validator return an empty
// string. The return after the switch is reached only by a value outside the enumerators.
QString messageOf(Expected expected, const QString &required, const QString &range)
{
    switch (expected) {
    case Expected::Passes:
        return {};
    case Expected::Required:
        return required;
    case Expected::Range:
        return range;
    }
    return {};
}

class DepositPercentageCheck : public testing::TestWithParam<CheckCase> { };

TEST_P(DepositPercentageCheck, RefusesBlankAndOutOfRangeOnlyWhileADepositIsAsked)
{
    const CheckCase &c = GetParam();
    const AppLocalizations l10n(u"en"_s);
    EXPECT_EQ(depositPercentageError(c.text, c.asked, l10n),
        messageOf(c.expected, texts::depositPercentageRequired(l10n),
            texts::depositPercentageRange(l10n)));
}

// Both ends belong to the range: 0 and 100 pass, 100.5 and -1 do not. Spaces count as blank, but a
// word gets the range message, not the required one. With asked false even 150 passes.
INSTANTIATE_TEST_SUITE_P(Cases, DepositPercentageCheck,
    testing::Values(CheckCase { "half", u"50"_s, true, Expected::Passes },
        CheckCase { "nothing", u"0"_s, true, Expected::Passes },
        CheckCase { "all", u"100"_s, true, Expected::Passes },
        CheckCase { "cents", u"33.33"_s, true, Expected::Passes },
        CheckCase { "empty", u""_s, true, Expected::Required },
        CheckCase { "blank", u"  "_s, true, Expected::Required },
        CheckCase { "aboveAll", u"100.5"_s, true, Expected::Range },
        CheckCase { "negative", u"-1"_s, true, Expected::Range },
        CheckCase { "notANumber", u"half"_s, true, Expected::Range },
        CheckCase { "emptyWithoutDeposit", u""_s, false, Expected::Passes },
        CheckCase { "aboveAllWithoutDeposit", u"150"_s, false, Expected::Passes }),
    [](const auto &info) { return std::string(info.param.name); });

class InstallmentsCountCheck : public testing::TestWithParam<CheckCase> { };

TEST_P(InstallmentsCountCheck, RefusesBlankAndOutOfRangeOnlyForInstalmentTerms)
{
    const CheckCase &c = GetParam();
    const AppLocalizations l10n(u"en"_s);
    EXPECT_EQ(installmentsCountError(c.text, c.asked, l10n),
        messageOf(c.expected, texts::installmentsCountRequired(l10n),
            texts::installmentsCountRange(l10n)));
}

// Whole numbers from 1 to 60 pass, while 0, 61 and 2.5 get the range message.
INSTANTIATE_TEST_SUITE_P(Cases, InstallmentsCountCheck,
    testing::Values(CheckCase { "one", u"1"_s, true, Expected::Passes },
        CheckCase { "most", u"60"_s, true, Expected::Passes },
        CheckCase { "empty", u""_s, true, Expected::Required },
        CheckCase { "blank", u" "_s, true, Expected::Required },
        CheckCase { "none", u"0"_s, true, Expected::Range },
        CheckCase { "tooMany", u"61"_s, true, Expected::Range },
        CheckCase { "notWhole", u"2.5"_s, true, Expected::Range },
        CheckCase { "words", u"two"_s, true, Expected::Range },
        CheckCase { "emptyForCash", u""_s, false, Expected::Passes }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quotetermscheckstest
