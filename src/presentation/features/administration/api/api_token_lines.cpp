/*
 * Holds the rules behind the token cards and the creation dialog, free of widgets and of a clock:
 * callers pass `now`, so the same input gives the same answer. The state, the relative times and
 * the lifetime check are each worked out here once, and the usage lines build on the moment text.
 */
#include "presentation/features/administration/api/api_token_lines.h"

#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/activity_types_back_office.h"
#include "l10n/texts/admin_token_settings_screen_texts.h"
#include "l10n/texts/api_tokens_webhooks.h"
#include "l10n/texts/contact_import_accounts_client_page.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kMinuteMs = 60 * 1000;
constexpr qint64 kHourMs = 60 * kMinuteMs;
constexpr qint64 kDayMs = 24 * kHourMs;
constexpr int kDaysShownAsDate = 30;
constexpr qint64 kLongestLifetimeDays = 3650;

} // namespace

ApiTokenState apiTokenState(const ApiToken &token, const QDateTime &now)
{
    // Revocation is tested first, so a token both revoked and past its expiry reads as revoked.
    if (!token.isActive)
        return ApiTokenState::revoked;
    return token.isExpired(DateTime::fromQDateTime(now)) ? ApiTokenState::expired
                                                         : ApiTokenState::live;
}

QString apiTokenMoment(const AppLocalizations &l10n, const DateTime &moment, const QDateTime &now)
{
    const QDateTime local = moment.toLocal().toQDateTime();
    // Both sides are milliseconds since the epoch, so the time zone does not affect the
    // difference; the local time matters only for the date printed below.
    const qint64 elapsed = now.toMSecsSinceEpoch() - local.toMSecsSinceEpoch();
    const qint64 days = elapsed / kDayMs;
    // The sign needs its own test because division cuts toward zero: a moment one hour ahead gives
    // 0 days and would otherwise come out as -60 minutes. 29 days and 23 hours still counts as 29
    // days; 30 days turns into a date.
    if (elapsed < 0 || days >= kDaysShownAsDate)
        return DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() })
            .formatDate(local);
    if (days >= 1)
        return texts::apiTokenDaysAgo(l10n, int(days));
    const qint64 hours = elapsed / kHourMs;
    if (hours >= 1)
        return texts::apiTokenHoursAgo(l10n, int(hours));
    // Under a minute this is 0: 45 seconds is told as 0 minutes ago.
    return texts::apiTokenMinutesAgo(l10n, int(elapsed / kMinuteMs));
}

QStringList apiTokenUsageLines(
    const AppLocalizations &l10n, const ApiToken &token, const QDateTime &now)
{
    QStringList lines;
    lines.append(token.lastUsedAt
            ? texts::lastUsed(l10n, apiTokenMoment(l10n, *token.lastUsedAt, now))
            : texts::neverUsed(l10n));
    if (token.expiresAt)
        lines.append(texts::expiresOnDate(l10n, apiTokenMoment(l10n, *token.expiresAt, now)));
    lines.append(texts::createdOn(l10n, apiTokenMoment(l10n, token.createdAt, now)));
    return lines;
}

QStringList apiTokenMenuValues(const ApiToken &token)
{
    if (token.isActive)
        return { u"revoke"_s, u"delete"_s };
    return { u"delete"_s };
}

QString apiTokenLifetimeError(const AppLocalizations &l10n, const QString &days)
{
    const QString typed = days.trimmed();
    if (typed.isEmpty())
        return texts::fieldRequired(l10n);
    bool whole = false;
    const qint64 count = typed.toLongLong(&whole);
    // "1.5" is not a whole number and "0" is below one, so both get the message about at least one
    // day.
    if (!whole || count < 1)
        return texts::minOneDayValidation(l10n);
    if (count > kLongestLifetimeDays)
        return texts::maxTenYearsValidation(l10n);
    return {};
}
