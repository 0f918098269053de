/*
 * Checks, row by row, the messages a password change gives under its three fields and the date
 * shown for an account deletion. The password rules are plain functions of the typed texts and a
 * language, so no window or backend is involved. The deletion date is worked out from a parsed UTC
 * timestamp.
 */
#include "presentation/features/settings/profile/password_rules.h"

#include "core/utils/time/date_time.h"
#include "l10n/app_localizations.h"
#include "presentation/features/settings/profile/deletion_date.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace passwordrulestest {

const AppLocalizations kEnglish(u"en"_s);

// An empty message means that the field is accepted.
struct PasswordCase {
    const char *name;
    const char *current;
    const char *password;
    const char *confirmation;
    const char *currentMessage;
    const char *passwordMessage;
    const char *confirmationMessage;
};

class PasswordRules : public testing::TestWithParam<PasswordCase> { };

TEST_P(PasswordRules, GiveEachFieldsMessage)
{
    const PasswordCase &c = GetParam();
    const QString password = QString::fromUtf8(c.password);
    EXPECT_EQ(currentPasswordProblem(QString::fromUtf8(c.current), kEnglish),
        QString::fromUtf8(c.currentMessage));
    EXPECT_EQ(newPasswordProblem(password, kEnglish), QString::fromUtf8(c.passwordMessage));
    EXPECT_EQ(confirmationProblem(QString::fromUtf8(c.confirmation), password, kEnglish),
        QString::fromUtf8(c.confirmationMessage));
}

// The fields are judged separately: seven characters typed twice give a length message but no
// mismatch. Eight is the shortest length accepted. Confirmation is compared exactly, including
// case and trailing spaces, and a new password equal to the current one is not refused here.
INSTANTIATE_TEST_SUITE_P(Fields, PasswordRules,
    testing::Values(PasswordCase { "allEmpty", "", "", "", "Please enter your current password",
                        "Please enter a new password", "Please confirm your password" },
        PasswordCase { "eightCharactersPass", "old", "12345678", "12345678", "", "", "" },
        PasswordCase { "sevenCharactersRefused", "old", "1234567", "1234567", "",
            "Password must be at least 8 characters", "" },
        PasswordCase {
            "caseMatters", "old", "Password1", "password1", "", "", "Passwords do not match" },
        PasswordCase { "trailingSpaceMatters", "old", "Password1", "Password1 ", "", "",
            "Passwords do not match" },
        PasswordCase { "sameAsCurrentIsSent", "Password1", "Password1", "Password1", "", "", "" }),
    [](const auto &info) { return std::string(info.param.name); });

struct DeletionCase {
    const char *name;
    const char *requestedAt;
    const char *shown;
};

class DeletionBannerDate : public testing::TestWithParam<DeletionCase> { };

TEST_P(DeletionBannerDate, IsThirtyDaysAfterTheRequest)
{
    const DeletionCase &c = GetParam();
    const std::optional<DateTime> requested = DateTime::parse(QString::fromUtf8(c.requestedAt));
    // Stops the test before an unparsed date is dereferenced below.
    ASSERT_TRUE(requested);
    EXPECT_EQ(deletionDateText(*requested), QString::fromUtf8(c.shown));
}

// Thirty days after 31 January is 1 March in 2024, which has a 29 February, and 2 March in 2023.
// The 23:30 row counts from the UTC day, 1 May, giving 31 May; a zone ahead of UTC would already
// be on 2 May and show 1 June. Dates read day, month, year.
INSTANTIATE_TEST_SUITE_P(Dates, DeletionBannerDate,
    testing::Values(DeletionCase { "leapYear", "2024-01-31T10:00:00Z", "01/03/2024" },
        DeletionCase { "commonYear", "2023-01-31T10:00:00Z", "02/03/2023" },
        DeletionCase { "utcKeptLateInTheDay", "2024-05-01T23:30:00Z", "31/05/2024" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace passwordrulestest
