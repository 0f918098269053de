/*
 * Keeps the process-wide 12- or 24-hour flag and formats hours and minutes by it. The formatters
 * read the flag at each call, so a change affects later texts only; strings already built stay as
 * they were.
 */
#include "core/utils/time/clock_preference.h"

#include <QLocale>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

bool twelveHourClock = false;

QString paddedTwoDigits(int value)
{
    return u"%1"_s.arg(value, 2, 10, QChar(u'0'));
}

int twelveHourValue(int hour)
{
    // Midnight and noon both leave 0 and show as 12, while 13 becomes 1.
    const int value = hour % 12;
    return value == 0 ? 12 : value;
}

QString dayPeriod(int hour)
{
    return hour < 12 ? u"AM"_s : u"PM"_s;
}

} // namespace

bool ClockPreference::use12HourClock()
{
    return twelveHourClock;
}

void ClockPreference::setUse12HourClock(bool value)
{
    twelveHourClock = value;
}

void ClockPreference::syncFromTimeFormat(const QString &timeFormat)
{
    twelveHourClock = timeFormat == u"12h"_s;
}

QString ClockPreference::timeFormatOfLanguage(const QString &localeCode)
{
    // The replacement edits the string in place, hence the copy; it turns "en-US" into "en_US".
    QString name = localeCode;
    const QString pattern = QLocale(name.replace(u'-', u'_')).timeFormat(QLocale::ShortFormat);
    // Qt marks AM/PM in a time pattern with "AP" or "ap", so the letter stands for a 12-hour
    // clock.
    return pattern.contains(u'a', Qt::CaseInsensitive) ? u"12h"_s : u"24h"_s;
}

QString ClockPreference::fromParts(int hour, int minute)
{
    if (!twelveHourClock)
        return paddedTwoDigits(hour) + u':' + paddedTwoDigits(minute);
    // The hour is not padded here, unlike the 24-hour form: 0 and 5 give "12:05 AM", 13 and 5 give
    // "1:05 PM".
    return QString::number(twelveHourValue(hour)) + u':' + paddedTwoDigits(minute) + u' '
        + dayPeriod(hour);
}

QString ClockPreference::hm(const QString &text)
{
    const QStringList parts = text.split(u':');
    if (parts.size() < 2)
        return text;
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts.at(0).toInt(&hourOk);
    const int minute = parts.at(1).toInt(&minuteOk);
    return hourOk && minuteOk ? fromParts(hour, minute) : text;
}

QString ClockPreference::hourLabel(int hour)
{
    if (!twelveHourClock)
        return paddedTwoDigits(hour) + u":00"_s;
    return QString::number(twelveHourValue(hour)) + u' ' + dayPeriod(hour);
}
