/*
 * Parses, holds and prints instants as microseconds since the epoch with a flag for UTC. QDateTime
 * resolves milliseconds only, so parse() and format() use it for calendar and zone work and carry
 * the last three digits beside it. Text with a zone becomes a UTC value and its offset is not
 * kept; text without one is read as local time.
 */
#include "core/utils/date_time.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kMicrosPerMilli = 1000;
constexpr qint64 kMicrosPerSecond = 1000 * kMicrosPerMilli;

// Floor division keeps instants before 1970 on the right millisecond.
qint64 floorDiv(qint64 value, qint64 divisor)
{
    // Division in C++ truncates toward zero: -1 / 1000 is 0 with remainder -1, which is corrected
    // to -1.
    const qint64 quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

const QRegularExpression &isoPattern()
{
    // parse() reads the groups by number: 1 to 3 date, 4 to 7 time and fraction, 8 the whole zone,
    // 9 to 11 its sign, hours and minutes. Another capturing group would shift them. The zone sits
    // inside the optional time, so a bare date cannot have one.
    static const QRegularExpression pattern(
        uR"(^([0-9]{4})-?([0-9]{2})-?([0-9]{2}))"
        uR"((?:[ T]([0-9]{2})(?::?([0-9]{2})(?::?([0-9]{2})(?:[.,]([0-9]+))?)?)?)"
        uR"(( ?[zZ]| ?([-+])([0-9]{2})(?::?([0-9]{2}))?)?)?$)"_s);
    return pattern;
}

int capturedInt(const QRegularExpressionMatch &match, int group)
{
    return match.capturedView(group).isEmpty() ? 0 : match.capturedView(group).toInt();
}

int fractionMicros(QStringView digits)
{
    // Pads or cuts to six digits: "5" gives 500000, "1234567" gives 123456.
    int result = 0;
    for (int i = 0; i < 6; ++i)
        result = result * 10 + (i < digits.size() ? digits[i].digitValue() : 0);
    return result;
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
    const QRegularExpressionMatch match = isoPattern().match(text.toString());
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(capturedInt(match, 1), capturedInt(match, 2), capturedInt(match, 3));
    const int hour = capturedInt(match, 4);
    const int minute = capturedInt(match, 5);
    const int second = capturedInt(match, 6);
    // The pattern checks only digit counts, so 30 February or hour 24 is refused here.
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const int micros = fractionMicros(match.capturedView(7));
    const QTime time(hour, minute, second, micros / 1000);
    const bool hasZone = !match.capturedView(8).isEmpty();
    qint64 millis = 0;
    if (hasZone) {
        const int offsetHours = capturedInt(match, 10);
        const int offsetMinutes = capturedInt(match, 11);
        if (offsetHours > 23 || offsetMinutes > 59)
            return std::nullopt;
        const int sign = match.capturedView(9) == u"-" ? -1 : 1;
        // Local time is ahead of UTC for a positive offset, so it is subtracted: 12:00+02:00 is
        // 10:00 UTC. For "Z" groups 9 to 11 are empty and the offset is 0.
        millis = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch()
            - sign * (offsetHours * 3600 + offsetMinutes * 60) * qint64(1000);
    } else {
        const QDateTime local(date, time);
        if (!local.isValid())
            return std::nullopt;
        millis = local.toMSecsSinceEpoch();
    }
    // The time already holds the milliseconds; of .123456 only 456 is added.
    return fromMicrosecondsSinceEpoch(millis * kMicrosPerMilli + micros % 1000, hasZone);
}

DateTime DateTime::currentLocal()
{
    return fromMicrosecondsSinceEpoch(QDateTime::currentMSecsSinceEpoch() * kMicrosPerMilli, false);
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
    // Floored like the date and time above: -1 microsecond leaves 999999, matching the printed
    // second 23:59:59 UTC.
    const qint64 micros
        = _microseconds - floorDiv(_microseconds, kMicrosPerSecond) * kMicrosPerSecond;
    QString text = moment.date().toString(u"yyyy-MM-dd"_s) + separator
        + moment.time().toString(u"HH:mm:ss"_s) + u'.'
        + QString::number(micros / 1000).rightJustified(3, u'0');
    // Milliseconds are always printed, the finer digits only when not zero: ".500" but ".500250".
    if (micros % 1000 != 0)
        text += QString::number(micros % 1000).rightJustified(3, u'0');
    if (_utc)
        text += u'Z';
    return text;
}
