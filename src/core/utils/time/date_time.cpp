#include "core/utils/time/date_time.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kMicrosPerMilli = 1000;
constexpr qint64 kMicrosPerSecond = 1000 * kMicrosPerMilli;

// Floor division keeps instants before 1970 on the right millisecond.
qint64 floorDiv(qint64 value, qint64 divisor)
{
    const qint64 quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

constexpr qint64 kMillisPerDay = 86'400'000;
constexpr qint64 kUnixEpochJulianDay = 2'440'588;

// The calendar's ends: the years a four-digit ISO 8601 text holds. A text whose value would be
// written outside them is no date-time, and a value made outside them is written at the nearer
// end, so that every value written reads back.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

bool withinCalendar(QDate date)
{
    return date.year() >= kFirstYear && date.year() <= kLastYear;
}

// The fields a value is written with.
struct WrittenFields {
    QDate date;
    QTime time;
    qint64 microsInSecond = 0;
};

WrittenFields atTheNearerEnd(const WrittenFields &fields)
{
    if (withinCalendar(fields.date))
        return fields;
    if (fields.date.year() > kLastYear)
        return { QDate(kLastYear, 12, 31), QTime(23, 59, 59, 999), kMicrosPerSecond - 1 };
    return { QDate(kFirstYear, 1, 1), QTime(0, 0), 0 };
}

/// The fields of an ISO 8601 date-time as written: extended or basic form, "T" or a blank
/// before the time, minutes and seconds optional, any number of fraction digits, and a zone of
/// "Z" or an offset only after a time.
struct IsoFields {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int micros = 0;
    bool hasZone = false;
    int offsetSign = 1;
    int offsetHours = 0;
    int offsetMinutes = 0;
};

/// Reads the text from left to right; every step either consumes what it expects or leaves the
/// position where it was.
class IsoScanner {
public:
    explicit IsoScanner(QStringView text)
        : _text(text)
    { }

    std::optional<IsoFields> scan()
    {
        IsoFields f;
        if (!number(4, f.year) || !separated(u'-', f.month) || !separated(u'-', f.day))
            return std::nullopt;
        if (!atEnd() && !time(f))
            return std::nullopt;
        return atEnd() ? std::optional(f) : std::nullopt;
    }

private:
    [[nodiscard]] bool atEnd() const { return _at == _text.size(); }
    [[nodiscard]] bool isDigitAt(qsizetype at) const
    {
        return at < _text.size() && _text[at] >= u'0' && _text[at] <= u'9';
    }
    [[nodiscard]] bool isAt(qsizetype at, char16_t c) const
    {
        return at < _text.size() && _text[at] == c;
    }

    bool number(int digits, int &value)
    {
        for (int i = 0; i < digits; ++i) {
            if (!isDigitAt(_at + i))
                return false;
        }
        value = 0;
        for (int i = 0; i < digits; ++i)
            value = value * 10 + (_text[_at++].unicode() - u'0');
        return true;
    }
    /// Two digits after an optional separator; nothing is consumed when they are not there.
    bool separated(char16_t separator, int &value)
    {
        const qsizetype from = _at;
        if (isAt(_at, separator))
            ++_at;
        if (number(2, value))
            return true;
        _at = from;
        return false;
    }
    bool time(IsoFields &f)
    {
        if (!isAt(_at, u'T') && !isAt(_at, u' '))
            return false;
        ++_at;
        if (!number(2, f.hour))
            return false;
        if (separated(u':', f.minute) && separated(u':', f.second))
            fraction(f);
        zone(f);
        return true;
    }
    void fraction(IsoFields &f)
    {
        if (!(isAt(_at, u'.') || isAt(_at, u',')) || !isDigitAt(_at + 1))
            return;
        ++_at;
        int digits = 0;
        for (; isDigitAt(_at); ++_at, ++digits) {
            if (digits < 6)
                f.micros = f.micros * 10 + (_text[_at].unicode() - u'0');
        }
        for (; digits < 6; ++digits)
            f.micros *= 10;
    }
    void zone(IsoFields &f)
    {
        const qsizetype from = _at;
        if (isAt(_at, u' '))
            ++_at;
        if (isAt(_at, u'Z') || isAt(_at, u'z')) {
            ++_at;
            f.hasZone = true;
            return;
        }
        if ((isAt(_at, u'+') || isAt(_at, u'-')) && isDigitAt(_at + 1)) {
            f.offsetSign = isAt(_at, u'-') ? -1 : 1;
            ++_at;
            f.hasZone = number(2, f.offsetHours);
            separated(u':', f.offsetMinutes);
            return;
        }
        _at = from;
    }

    QStringView _text;
    qsizetype _at = 0;
};

/// Local wall-clock times turned into instants. The C library looks at the system's zone file for
/// every one, and a reply of a few thousand records carries hundreds of different days: the
/// answers are kept, by day and time, for the TZ setting they were given under and for a second
/// at most, so that a change of the setting is seen at once and a change of the system's zone
/// within a second.
class LocalTimeMemo {
public:
    std::optional<qint64> millis(QDate date, QTime time)
    {
        refresh();
        const qint64 key = date.toJulianDay() * kMillisPerDay + time.msecsSinceStartOfDay();
        const auto kept = _answers.constFind(key);
        if (kept != _answers.cend())
            return *kept;
        const QDateTime local(date, time);
        const auto millis
            = local.isValid() ? std::optional(local.toMSecsSinceEpoch()) : std::nullopt;
        if (_answers.size() >= kMostKept)
            _answers.clear();
        _answers.insert(key, millis);
        return millis;
    }

private:
    // About ten years of days at midnight, a few hundred kilobytes.
    static constexpr qsizetype kMostKept = 4096;

    void refresh()
    {
        const auto now = std::chrono::steady_clock::now();
        const bool zoneSet = qEnvironmentVariableIsSet("TZ");
        const QByteArray zone = qgetenv("TZ");
        if (zoneSet == _zoneSet && zone == _zone && now - _since < std::chrono::seconds(1))
            return;
        _zoneSet = zoneSet;
        _zone = zone;
        _since = now;
        _answers.clear();
    }

    bool _zoneSet = false;
    QByteArray _zone;
    std::chrono::steady_clock::time_point _since;
    QHash<qint64, std::optional<qint64>> _answers;
};

std::optional<qint64> localMillis(QDate date, QTime time)
{
    thread_local LocalTimeMemo memo;
    return memo.millis(date, time);
}

} // namespace

DateTime DateTime::fromMicrosecondsSinceEpoch(qint64 microseconds, bool utc)
{
    DateTime value;
    value._microseconds = microseconds;
    value._utc = utc;
    return value;
}

std::optional<DateTime> DateTime::parse(QStringView text)
{
    const std::optional<IsoFields> f = IsoScanner(text).scan();
    if (!f)
        return std::nullopt;
    const QDate date(f->year, f->month, f->day);
    if (!date.isValid() || f->hour > 23 || f->minute > 59 || f->second > 59)
        return std::nullopt;
    const QTime time(f->hour, f->minute, f->second, f->micros / 1000);
    qint64 millis = 0;
    if (f->hasZone) {
        if (f->offsetHours > 23 || f->offsetMinutes > 59)
            return std::nullopt;
        // Counted by hand: the calendar alone places an instant with a zone, and asking the
        // local zone's rules for it would cost a look at the system's zone files.
        millis = (date.toJulianDay() - kUnixEpochJulianDay) * kMillisPerDay
            + time.msecsSinceStartOfDay()
            - f->offsetSign * (f->offsetHours * 3600 + f->offsetMinutes * 60) * qint64(1000);
        // The offset may carry the instant past either end; a local value keeps the date written.
        if (!withinCalendar(
                QDate::fromJulianDay(floorDiv(millis, kMillisPerDay) + kUnixEpochJulianDay)))
            return std::nullopt;
    } else {
        const std::optional<qint64> local = localMillis(date, time);
        if (!local)
            return std::nullopt;
        millis = *local;
    }
    return fromMicrosecondsSinceEpoch(millis * kMicrosPerMilli + f->micros % 1000, f->hasZone);
}

DateTime DateTime::currentLocal()
{
    return fromMicrosecondsSinceEpoch(QDateTime::currentMSecsSinceEpoch() * kMicrosPerMilli, false);
}

DateTime DateTime::fromQDateTime(const QDateTime &moment)
{
    return fromMicrosecondsSinceEpoch(moment.toMSecsSinceEpoch() * 1000, true);
}

DateTime DateTime::currentUtc()
{
    return fromMicrosecondsSinceEpoch(QDateTime::currentMSecsSinceEpoch() * kMicrosPerMilli, true);
}

QDateTime DateTime::toQDateTime() const
{
    const qint64 millis = floorDiv(_microseconds, kMicrosPerMilli);
    return _utc ? QDateTime::fromMSecsSinceEpoch(millis, Qt::UTC)
                : QDateTime::fromMSecsSinceEpoch(millis);
}

QString DateTime::toIso8601() const
{
    return format(u'T');
}

QString DateTime::toIsoDate() const
{
    return toIso8601().section(u'T', 0, 0);
}

QString DateTime::toText() const
{
    return format(u' ');
}

QString DateTime::format(QChar separator) const
{
    const QDateTime moment = toQDateTime();
    const WrittenFields fields = atTheNearerEnd({ moment.date(), moment.time(),
        _microseconds - floorDiv(_microseconds, kMicrosPerSecond) * kMicrosPerSecond });
    const qint64 micros = fields.microsInSecond;
    QString text = fields.date.toString(u"yyyy-MM-dd"_s) + separator
        + fields.time.toString(u"HH:mm:ss"_s) + u'.'
        + QString::number(micros / 1000).rightJustified(3, u'0');
    if (micros % 1000 != 0)
        text += QString::number(micros % 1000).rightJustified(3, u'0');
    if (_utc)
        text += u'Z';
    return text;
}
