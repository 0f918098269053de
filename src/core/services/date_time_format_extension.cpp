/*
 * Formats dates for display, either on a named zone's clock or relative to now. The zone methods
 * convert first and leave the layout to the context. formatRelative() counts local calendar days,
 * lets baseText() choose words or a date, and adds a time of day when one is given and readable.
 * Words come from a fixed table by language, while dates and times are formatted by the context.
 */
#include "core/services/date_time_format_extension.h"

#include "core/services/timezone_service.h"

#include <QStringList>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Number phrases need both a prefix and a suffix because languages place the words differently:
// Portuguese "Há 3 dias" puts one before the number, Italian "3 giorni fa" only after it.
struct RelativeWords {
    QString today;
    QString yesterday;
    QString tomorrow;
    QString futurePrefix;
    QString futureSuffix;
    QString pastPrefix;
    QString pastSuffix;
    QString at;
};

// The program's own words, chosen by the language alone.
const RelativeWords &relativeWords(const QString &language)
{
    static const RelativeWords portuguese { u"Hoje"_s, u"Ontem"_s, u"Amanhã"_s, u"Em "_s,
        u" dias"_s, u"Há "_s, u" dias"_s, u"às"_s };
    static const RelativeWords spanish { u"Hoy"_s, u"Ayer"_s, u"Mañana"_s, u"En "_s, u" días"_s,
        u"Hace "_s, u" días"_s, u"a las"_s };
    static const RelativeWords italian { u"Oggi"_s, u"Ieri"_s, u"Domani"_s, u"Tra "_s, u" giorni"_s,
        QString(), u" giorni fa"_s, u"alle"_s };
    static const RelativeWords english { u"Today"_s, u"Yesterday"_s, u"Tomorrow"_s, u"In "_s,
        u" days"_s, QString(), u" days ago"_s, u"at"_s };
    if (language == u"pt"_s)
        return portuguese;
    if (language == u"es"_s)
        return spanish;
    if (language == u"it"_s)
        return italian;
    // Any other language code reads as English.
    return english;
}

// Chooses the words for a day offset, positive for the future. With nearDays 14, an offset of 14
// gives "In 14 days" and 15 gives a date. Today, tomorrow and yesterday are tested first, so they
// hold even when nearDays is 0.
QString baseText(const QDateTime &local, qint64 diff, const DateFormatContext &context,
    const QDateTime &now, int nearDays)
{
    const RelativeWords &words = relativeWords(context.locale().languageCode);
    if (diff == 0)
        return words.today;
    if (diff == 1)
        return words.tomorrow;
    if (diff == -1)
        return words.yesterday;
    if (diff >= 2 && diff <= nearDays)
        return words.futurePrefix + QString::number(diff) + words.futureSuffix;
    if (diff <= -2 && diff >= -nearDays)
        return words.pastPrefix + QString::number(-diff) + words.pastSuffix;
    // The short form serves only dates in the current local year; other years use formatDate().
    return local.date().year() == now.toLocalTime().date().year() ? context.formatShortDate(local)
                                                                  : context.formatDate(local);
}

// The wall-clock time on `day`, composed as a local date and time so that a day of 23 or 25
// hours still reads the time as written. Hours and minutes beyond their range carry over into
// the neighbouring days.
std::optional<QDateTime> timeOfDay(const QDate &day, const QString &timeString)
{
    const QStringList parts = timeString.split(u':');
    // Parts after the second are ignored, so "09:05:30" reads as 09:05.
    if (parts.size() < 2)
        return std::nullopt;
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts.at(0).toInt(&hourOk);
    const int minute = parts.at(1).toInt(&minuteOk);
    if (!hourOk || !minuteOk)
        return std::nullopt;
    constexpr qint64 minutesPerDay = 24 * 60;
    const qint64 minutes = qint64(hour) * 60 + minute;
    // Rounds down, where plain division would round towards zero. For -30 minutes: (-30 + 1) /
    // 1440 - 1 = -1 day, leaving minute 1410, which is 23:30 the day before. "25:10" is 1510
    // minutes: one day on, at 01:10.
    const qint64 days = minutes >= 0 ? minutes / minutesPerDay : (minutes + 1) / minutesPerDay - 1;
    const qint64 minuteOfDay = minutes - days * minutesPerDay;
    return QDateTime(day.addDays(days), QTime(int(minuteOfDay / 60), int(minuteOfDay % 60)));
}

} // namespace

QString DateTimeFormatExtension::formatShortDateInTz(
    const QDateTime &dateTime, const DateFormatContext &context, const QString &zone)
{
    return context.formatShortDate(TimezoneService::convertToTimezone(dateTime, zone));
}

QString DateTimeFormatExtension::formatShortDateTimeInTz(
    const QDateTime &dateTime, const DateFormatContext &context, const QString &zone)
{
    return context.formatShortDateWithTime(TimezoneService::convertToTimezone(dateTime, zone));
}

QString DateTimeFormatExtension::formatRelative(const QDateTime &dateTime,
    const DateFormatContext &context, const QDateTime &now, int nearDays, const QString &timeString)
{
    const QDateTime local = dateTime.toLocalTime();
    const QDate day = local.date();
    // Calendar days, not spans of 24 hours: from 23:50 to 00:10 the next morning counts as 1,
    // "Tomorrow".
    const qint64 diff = now.toLocalTime().date().daysTo(day);
    const QString base = baseText(local, diff, context, now, nearDays);
    if (timeString.isEmpty())
        return base;
    const std::optional<QDateTime> time = timeOfDay(day, timeString);
    // An unreadable time is left out silently and the day's text stands alone.
    if (!time)
        return base;
    return base + u' ' + relativeWords(context.locale().languageCode).at + u' '
        + context.formatTime(*time);
}
