/*
 * Formats calendar dates and moments by handing ICU a language tag built from the catalogue; the
 * date form goes through the moment form.
 */
#include "presentation/common/calendar/calendar_date_text.h"

#include "core/utils/icu_text.h"
#include "l10n/app_localizations.h"

#include <QDateTime>
#include <QTime>

QString calendarDateTimeText(
    const AppLocalizations &l10n, const QDateTime &moment, const QString &skeleton)
{
    // The country is joined only when there is one: "de" stays "de", and with "AT" it becomes
    // "de-AT".
    const QString tag = l10n.countryCode().isEmpty()
        ? l10n.languageCode()
        : l10n.languageCode() + QLatin1Char('-') + l10n.countryCode();
    return icutext::formatSkeleton(tag, skeleton, moment);
}

QString calendarDateText(const AppLocalizations &l10n, QDate date, const QString &skeleton)
{
    // Noon keeps the date whatever the clocks do that day.
    return calendarDateTimeText(l10n, QDateTime(date, QTime(12, 0)), skeleton);
}
