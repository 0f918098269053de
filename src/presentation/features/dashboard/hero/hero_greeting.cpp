/*
 * Turns an instant into a greeting by first finding the hour on the user's wall clock, and cuts a
 * full name down to its first word.
 */
#include "presentation/features/dashboard/hero/hero_greeting.h"

#include "core/services/timezone_service.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/dashboard_tasks_import_report.h"

#include <QDateTime>
#include <QRegularExpression>

QString heroGreeting(int hour, const AppLocalizations &l10n)
{
    if (hour < 12)
        return texts::goodMorning(l10n);
    if (hour < 18)
        return texts::goodAfternoon(l10n);
    return texts::goodEvening(l10n);
}

QString heroGreetingAt(
    const QDateTime &instant, const std::optional<QString> &zone, const AppLocalizations &l10n)
{
    // The zone can change the greeting: 23:30 UTC reads 01:30 two hours further east, so it gives
    // morning instead of evening.
    const QDateTime wall
        = zone ? TimezoneService::convertToTimezone(instant, *zone) : instant.toLocalTime();
    return heroGreeting(wall.time().hour(), l10n);
}

QString firstNameOf(const QString &name)
{
    static const QRegularExpression kSpaces(QStringLiteral("\\s+"));
    // Trimmed first, since a leading blank would make the first section empty.
    return name.trimmed().section(kSpaces, 0, 0);
}
