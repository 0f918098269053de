/*
 * Picks the largest whole unit that is not zero, from days down to minutes, and gives the plain
 * local date once a count of days would say little.
 */
#include "presentation/common/company/review_age.h"

#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"

namespace {

constexpr qint64 kDaysShownAsCount = 30;

} // namespace

QString reviewAge(const QDateTime &createdAt, const QDateTime &now, const AppLocalizations &l10n)
{
    const QDateTime created = createdAt.toLocalTime();
    const qint64 seconds = created.secsTo(now);
    // Integer division drops the remainder: 90000 seconds make 1 day, while 86399 make 0 and fall
    // through to the hours below.
    if (const qint64 days = seconds / 86400; days != 0) {
        if (days < kDaysShownAsCount)
            return QString::number(days) + u' ' + texts::daysAgo(l10n);
        return DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() })
            .formatDate(created);
    }
    if (const qint64 hours = seconds / 3600; hours != 0)
        return QString::number(hours) + u' ' + texts::hoursAgo(l10n);
    return QString::number(seconds / 60) + u' ' + texts::minutesAgo(l10n);
}
