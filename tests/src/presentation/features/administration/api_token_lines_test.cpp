/*
 * Checks how an API token is put into words and drawn as a card, seen from noon on 9 March 2026 in
 * New York. The moment, card and usage tests first hold a zone guard for New York and then build
 * their "now" from local time, so the guard must come before any call of the noon helper. The
 * cases write their instants in UTC, where that noon is 16:00. The lifetime test stands apart: it
 * needs no clock and checks the error for a typed number of days.
 */
#include "presentation/features/administration/api/api_token_card.h"
#include "presentation/features/administration/api/api_token_lines.h"

#include "l10n/app_localizations.h"

#include "../../../core/utils/local_zone_guard.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace apitokenlinestest {

// The text must be a valid ISO moment, because the parse result is dereferenced without a check.
DateTime at(const char *iso)
{
    return *DateTime::parse(QString::fromLatin1(iso));
}

// Noon in New York on the Monday after the clocks went forward.
QDateTime noonAfterDstStart()
{
    // Built without a zone, so Qt reads it as local time: it is 16:00 UTC while the New York guard
    // is in force and another instant elsewhere.
    return QDateTime(QDate(2026, 3, 9), QTime(12, 0));
}

struct MomentCase {
    const char *name;
    const char *moment;
    const char *language;
    const char *expected;
};

class ApiTokenMoment : public testing::TestWithParam<MomentCase> { };

// Units are cut, not rounded: 14:30 to 16:00 UTC is 90 minutes and reads 1h. The change to a date
// is exact to the second: 7 February 16:00:00 is 30 days back and gives 2/7/2026, while one second
// later still gives 29 days.
TEST_P(ApiTokenMoment, CutsTheElapsedTimeToWholeUnitsAndDatesFromThirtyDays)
{
    const testsupport::LocalZoneGuard zone("America/New_York");
    const MomentCase &c = GetParam();
    // The std::string makes this a comparison of text; two char pointers would compare addresses.
    const AppLocalizations l10n = c.language == std::string("pt")
        ? AppLocalizations(u"pt"_s, u"BR"_s)
        : AppLocalizations(QString::fromLatin1(c.language));
    EXPECT_EQ(
        apiTokenMoment(l10n, at(c.moment), noonAfterDstStart()), QString::fromUtf8(c.expected));
}

// 16:00 UTC is noon in New York on that day (EDT, UTC-4).
INSTANTIATE_TEST_SUITE_P(Cases, ApiTokenMoment,
    testing::Values(MomentCase { "underAMinute", "2026-03-09T15:59:30Z", "en", "0m ago" },
        MomentCase { "minutes", "2026-03-09T15:01:00Z", "en", "59m ago" },
        MomentCase { "ninetyMinutesIsOneHour", "2026-03-09T14:30:00Z", "en", "1h ago" },
        MomentCase { "ninetyMinutesInPortuguese", "2026-03-09T14:30:00Z", "pt", "há 1 h" },
        MomentCase { "justUnderADay", "2026-03-08T16:00:01Z", "en", "23h ago" },
        // Across the night the clocks went forward a day is still 24 hours.
        MomentCase { "oneDayAcrossTheDstChange", "2026-03-08T16:00:00Z", "en", "1d ago" },
        MomentCase { "justUnderThirtyDays", "2026-02-07T16:00:01Z", "es", "hace 29 d" },
        MomentCase { "exactlyThirtyDaysIsADate", "2026-02-07T16:00:00Z", "en", "2/7/2026" },
        MomentCase { "fortyFiveDays", "2026-01-23T16:00:00Z", "en", "1/23/2026" },
        // The local calendar day: 02:00 UTC on New Year's Day is still New Year's Eve there.
        MomentCase { "dateOfTheLocalDay", "2026-01-01T02:00:00Z", "en", "12/31/2025" },
        MomentCase { "dateInPortuguese", "2026-01-01T02:00:00Z", "pt", "31/12/2025" },
        MomentCase { "aComingExpiryIsItsDate", "2026-06-07T16:00:00Z", "en", "6/7/2026" }),
    [](const auto &info) { return std::string(info.param.name); });

struct StateCase {
    const char *name;
    bool isActive;
    std::optional<const char *> expiresAt;
    // No list and an empty list mean the same on the card, full access, and both have a case.
    std::optional<QStringList> permissions;
    ApiTokenState state;
    QStringList menu;
    const char *badge;
    bool fullAccess;
};

class ApiTokenCardShows : public testing::TestWithParam<StateCase> { };

TEST_P(ApiTokenCardShows, ItsStateScopesAndMenu)
{
    const testsupport::LocalZoneGuard zone("America/New_York");
    const StateCase &c = GetParam();
    ApiToken token { .id = u"12"_s,
        .name = u"Integração ERP"_s,
        .permissions = c.permissions,
        .isActive = c.isActive,
        .createdAt = at("2026-03-01T16:00:00Z") };
    if (c.expiresAt)
        token.expiresAt = at(*c.expiresAt);
    // Revocation outranks expiry: the inactive token that ran out on 1 January is revoked, not
    // expired. The active one whose expiry is 15:00 UTC, an hour before now, is expired.
    EXPECT_EQ(apiTokenState(token, noonAfterDstStart()), c.state);
    // The menu is asked for without a time, so an expired token that is still active keeps revoke
    // beside delete; a revoked one has delete alone.
    EXPECT_EQ(apiTokenMenuValues(token), c.menu);

    const AppLocalizations l10n(u"en"_s);
    const ApiTokenCard card(l10n, token, noonAfterDstStart());
    auto *name = card.findChild<QLabel *>(u"apiTokenName"_s);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->font().strikeOut(), c.state != ApiTokenState::live);
    auto *badge = card.findChild<QWidget *>(u"apiTokenBadge"_s);
    ASSERT_NE(badge, nullptr);
    const auto *label = qobject_cast<QLabel *>(badge);
    // A badge that is no QLabel is taken for the live one and its text is not read; the expired
    // and revoked badges are labels whose text must match.
    EXPECT_EQ(label ? label->text() : u"ACTIVE"_s, QString::fromLatin1(c.badge));
    EXPECT_EQ(card.findChild<QLabel *>(u"apiTokenFullAccess"_s) != nullptr, c.fullAccess);
    EXPECT_EQ(card.findChild<QWidget *>(u"apiTokenScopes"_s) != nullptr, !c.fullAccess);
}

INSTANTIATE_TEST_SUITE_P(Cases, ApiTokenCardShows,
    testing::Values(StateCase { "liveWithoutScopes", true, std::nullopt, std::nullopt,
                        ApiTokenState::live, { u"revoke"_s, u"delete"_s }, "ACTIVE", true },
        StateCase { "emptyScopesAreFullAccess", true, "2026-12-01T00:00:00Z", QStringList {},
            ApiTokenState::live, { u"revoke"_s, u"delete"_s }, "ACTIVE", true },
        StateCase { "activeButExpired", true, "2026-03-09T15:00:00Z",
            QStringList { u"clients:read"_s }, ApiTokenState::expired, { u"revoke"_s, u"delete"_s },
            "EXPIRED", false },
        StateCase { "revoked", false, std::nullopt, QStringList { u"clients:read"_s },
            ApiTokenState::revoked, { u"delete"_s }, "REVOKED", false },
        StateCase { "revokedAndExpired", false, "2026-01-01T00:00:00Z", std::nullopt,
            ApiTokenState::revoked, { u"delete"_s }, "REVOKED", true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ApiTokenUsageLines, TellTheLastUseTheExpiryWhenThereIsOneAndTheCreation)
{
    const testsupport::LocalZoneGuard zone("America/New_York");
    const AppLocalizations l10n(u"en"_s);
    ApiToken token { .createdAt = at("2026-03-04T16:00:00Z") };
    // The inner parentheses keep the commas of the braced list from splitting the macro's
    // arguments. With no expiry the list has two lines, not an empty one in the middle.
    EXPECT_EQ(apiTokenUsageLines(l10n, token, noonAfterDstStart()),
        (QStringList { u"Never used"_s, u"Created: 5d ago"_s }));
    token.lastUsedAt = at("2026-03-09T15:45:00Z");
    token.expiresAt = at("2026-06-07T16:00:00Z");
    EXPECT_EQ(apiTokenUsageLines(l10n, token, noonAfterDstStart()),
        (QStringList { u"Last used: 15m ago"_s, u"Expires: 6/7/2026"_s, u"Created: 5d ago"_s }));
}

struct LifetimeCase {
    const char *name;
    const char *typed;
    const char *error;
};

class ApiTokenLifetime : public testing::TestWithParam<LifetimeCase> { };

TEST_P(ApiTokenLifetime, TakesOneDayToTenYears)
{
    const LifetimeCase &c = GetParam();
    EXPECT_EQ(apiTokenLifetimeError(AppLocalizations(u"en"_s), QString::fromLatin1(c.typed)),
        QString::fromLatin1(c.error));
}

// Both bounds are tested on each side: 0 and 1 for the lower, 3650 (10 times 365, leap days not
// counted) and 3651 for the upper.
INSTANTIATE_TEST_SUITE_P(Cases, ApiTokenLifetime,
    testing::Values(LifetimeCase { "empty", "", "This field is required" },
        LifetimeCase { "zero", "0", "Min 1 day" }, LifetimeCase { "one", "1", "" },
        LifetimeCase { "typedWithSpaces", " 90 ", "" }, LifetimeCase { "tenYears", "3650", "" },
        LifetimeCase { "overTenYears", "3651", "Max 10 years" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace apitokenlinestest
