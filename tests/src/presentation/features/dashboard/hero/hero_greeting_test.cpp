/*
 * Checks the two pieces of the dashboard's greeting separately: the phrase chosen from the hour,
 * and the first name cut out of a full name.
 */
#include "presentation/features/dashboard/hero/hero_greeting.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace herogreetingtest {

struct GreetingCase {
    int hour;
    const char *expected;
};

class HeroGreetings : public testing::TestWithParam<GreetingCase> { };

TEST_P(HeroGreetings, FollowTheLocalHour)
{
    EXPECT_EQ(heroGreeting(GetParam().hour, AppLocalizations(u"en"_s)),
        QString::fromUtf8(GetParam().expected));
}

// The hours are the first and last of each greeting's span, 0 to 11, 12 to 17 and 18 to 23, so a
// boundary moved by one hour fails a row.
INSTANTIATE_TEST_SUITE_P(Table, HeroGreetings,
    testing::Values(GreetingCase { 0, "Good morning" }, GreetingCase { 11, "Good morning" },
        GreetingCase { 12, "Good afternoon" }, GreetingCase { 17, "Good afternoon" },
        GreetingCase { 18, "Good evening" }, GreetingCase { 23, "Good evening" }));

struct NameCase {
    const char *name;
    const char *expected;
};

class FirstNames : public testing::TestWithParam<NameCase> { };

TEST_P(FirstNames, AreTheFirstWordOfTheName)
{
    EXPECT_EQ(
        firstNameOf(QString::fromUtf8(GetParam().name)), QString::fromUtf8(GetParam().expected));
}

// The second row has leading blanks, a tab and doubled spaces, so splitting at the first space
// alone would not yield "Ana".
INSTANTIATE_TEST_SUITE_P(Table, FirstNames,
    testing::Values(NameCase { "Ana Souza", "Ana" }, NameCase { "  Ana \t  Maria  Souza ", "Ana" },
        NameCase { "Ana", "Ana" }, NameCase { "", "" }, NameCase { "   ", "" }));

} // namespace herogreetingtest
