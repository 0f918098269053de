/*
 * Formats dates and times for one locale and one clock setting, both fixed at construction. The
 * display methods pass a skeleton to ICU through one private helper, and the combined forms are
 * built from the single ones. The backend form stays apart from the locale.
 */
#include "core/utils/time/date_format_context.h"

#include "core/utils/icu_text.h"
#include "core/utils/time/clock_preference.h"

using namespace Qt::StringLiterals;

DateFormatContext::DateFormatContext(LocaleCode locale, QString timeFormat)
    : _locale(std::move(locale))
    , _timeFormat(std::move(timeFormat))
{ }

DateFormatContext DateFormatContext::fromLocale(const LocaleCode &locale)
{
    // The flag is copied into the context, so a later change of the preference needs a new context
    // to show.
    return { locale, ClockPreference::use12HourClock() ? u"12h"_s : u"24h"_s };
}

LocaleCode DateFormatContext::localeOfSettings(const QString &code)
{
    return LocalizationConstants::getLocaleFromAppLocale(AppLocale::fromCode(code));
}

QString DateFormatContext::formatForApi(const QDateTime &dateTime)
{
    // Takes the calendar day in the date-time's own zone without converting, so the same instant
    // can give different days in different zones.
    return dateTime.date().toString(u"yyyy-MM-dd"_s);
}

QString DateFormatContext::languageTag() const
{
    return icutext::languageTag(_locale);
}

bool DateFormatContext::uses12HourClock() const
{
    // Any other text, the empty one included, means 24 hours.
    return _timeFormat == u"12h"_s;
}

QString DateFormatContext::skeleton(const QString &pattern, const QDateTime &dateTime) const
{
    return icutext::formatSkeleton(languageTag(), pattern, dateTime);
}

QString DateFormatContext::formatDate(const QDateTime &dateTime) const
{
    return skeleton(u"yMd"_s, dateTime);
}

QString DateFormatContext::formatShortDate(const QDateTime &dateTime) const
{
    return skeleton(u"MMMd"_s, dateTime);
}

QString DateFormatContext::formatMediumDate(const QDateTime &dateTime) const
{
    return skeleton(u"yMMMd"_s, dateTime);
}

QString DateFormatContext::formatFullDate(const QDateTime &dateTime) const
{
    // The number of letters sets the width, so MMMM and EEEE ask for full names where MMM and E
    // ask for short ones; the locale decides the order.
    return skeleton(u"yMMMMEEEEd"_s, dateTime);
}

QString DateFormatContext::formatDayOfMonth(const QDateTime &dateTime) const
{
    return skeleton(u"d"_s, dateTime);
}

QString DateFormatContext::formatWeekdayShort(const QDateTime &dateTime) const
{
    return skeleton(u"E"_s, dateTime);
}

QString DateFormatContext::formatTime(const QDateTime &dateTime) const
{
    return skeleton(uses12HourClock() ? u"jm"_s : u"Hm"_s, dateTime);
}

QString DateFormatContext::formatDateTime(const QDateTime &dateTime) const
{
    // Date first, then a space and the time, in every language; only the parts themselves follow
    // the locale.
    return formatDate(dateTime) + u' ' + formatTime(dateTime);
}

QString DateFormatContext::formatShortDateWithTime(const QDateTime &dateTime) const
{
    return formatShortDate(dateTime) + u' ' + formatTime(dateTime);
}

QString DateFormatContext::formatChatStamp(
    const QDateTime &dateTime, const QDateTime &now, const QTimeZone &zone) const
{
    // Both instants move to the same zone before their days are compared. At UTC+2, a stamp of
    // 23:30 UTC on 1 March falls on 2 March at 01:30, so with now at 10:00 UTC on 2 March it shows
    // the time alone.
    const QDateTime local = dateTime.toTimeZone(zone);
    if (local.date() == now.toTimeZone(zone).date())
        return formatTime(local);
    return formatShortDateWithTime(local);
}
