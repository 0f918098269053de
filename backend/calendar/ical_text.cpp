/*
 * Writes an iCalendar document by appending folded lines to one byte buffer. The text, time zone
 * and zoned time writers all end in `line`, so folding happens in one place, while escaping is
 * done only for values passed through `text`. Times are turned into wall time or UTC before they
 * are formatted, and a wall time that occurs twice is written in UTC.
 */
#include "backend/calendar/ical_text.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Counted in UTF-8 bytes, without the closing CRLF.
constexpr qsizetype kLongestLine = 75;

// Line breaks of all three kinds become the two characters \n, and other control characters, tabs
// included, are dropped.
QString escapedText(const QString &value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (qsizetype at = 0; at < value.size(); ++at) {
        const QChar c = value.at(at);
        if (c == u'\\' || c == u';' || c == u',') {
            escaped += u'\\';
            escaped += c;
        } else if (c == u'\r') {
            // The CR of a CRLF pair is skipped and its LF writes the break, so the pair gives one
            // \n and not two.
            if (at + 1 < value.size() && value.at(at + 1) == u'\n')
                continue;
            escaped += u"\\n"_s;
        } else if (c == u'\n') {
            escaped += u"\\n"_s;
        } else if (c.category() != QChar::Other_Control) {
            escaped += c;
        }
    }
    return escaped;
}

// The offset as iCalendar writes it: "+1300", "-0330".
QString offsetText(int seconds)
{
    // Works on the absolute value so that the sign is written once: -12600 seconds is 210 minutes,
    // which gives "-0330". Seconds short of a whole minute are dropped.
    const int minutes = std::abs(seconds) / 60;
    return (seconds < 0 ? u"-"_s : u"+"_s)
        + u"%1%2"_s.arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
}

} // namespace

void ICalText::line(const QString &name, const QString &value)
{
    // Folding counts octets, so the line is converted to UTF-8 before it is cut.
    const QByteArray whole = (name + u':' + value).toUtf8();
    qsizetype start = 0;
    qsizetype room = kLongestLine;
    while (whole.size() - start > room) {
        // The loop condition keeps `end` inside the buffer. A line of 80 ASCII bytes is cut into
        // 75 and, after the leading space, 5; one of exactly 75 is not cut.
        qsizetype end = start + room;
        // Never between the bytes of one character: continuation bytes are 10xxxxxx.
        while ((static_cast<unsigned char>(whole.at(end)) & 0xC0) == 0x80)
            --end;
        _bytes += whole.mid(start, end - start) + "\r\n ";
        start = end;
        room = kLongestLine - 1; // the leading space counts
    }
    _bytes += whole.mid(start) + "\r\n";
}

void ICalText::text(const QString &name, const QString &value)
{
    line(name, escapedText(value));
}

void ICalText::timeZone(const QTimeZone &zone, const QDateTime &first, const QDateTime &last)
{
    line(u"BEGIN"_s, u"VTIMEZONE"_s);
    line(u"TZID"_s, QString::fromUtf8(zone.id()));
    QTimeZone::OffsetDataList changes;
    // The change before `first` gives the offset in force when the span begins; without it, times
    // ahead of the first listed change would have no rule.
    const QTimeZone::OffsetData before = zone.previousTransition(first);
    if (before.atUtc.isValid())
        changes.append(before);
    changes.append(zone.transitions(first, last));
    if (changes.isEmpty()) {
        // A zone that never changes: one offset since ever.
        const int offset = zone.offsetFromUtc(first);
        line(u"BEGIN"_s, u"STANDARD"_s);
        line(u"DTSTART"_s, u"19700101T000000"_s);
        line(u"TZOFFSETFROM"_s, offsetText(offset));
        line(u"TZOFFSETTO"_s, offsetText(offset));
        line(u"END"_s, u"STANDARD"_s);
    }
    for (const QTimeZone::OffsetData &change : changes) {
        const QString kind = change.daylightTimeOffset != 0 ? u"DAYLIGHT"_s : u"STANDARD"_s;
        // One second before the change the old offset still holds. For New York on 2026-11-01 the
        // change at 06:00 UTC has -4 hours before it, so the onset is written as 20261101T020000.
        const int from = zone.offsetFromUtc(change.atUtc.addSecs(-1));
        line(u"BEGIN"_s, kind);
        // The onset in the local time that was in force until then.
        line(u"DTSTART"_s, localTime(change.atUtc.toOffsetFromUtc(from)));
        line(u"TZOFFSETFROM"_s, offsetText(from));
        line(u"TZOFFSETTO"_s, offsetText(change.offsetFromUtc));
        if (!change.abbreviation.isEmpty())
            text(u"TZNAME"_s, change.abbreviation);
        line(u"END"_s, kind);
    }
    line(u"END"_s, u"VTIMEZONE"_s);
}

void ICalText::zonedTime(const QString &name, const QDateTime &time, const QTimeZone &zone)
{
    const QDateTime local = time.toTimeZone(zone);
    if (instantsOf(local.date(), local.time(), zone).size() > 1)
        line(name, utcTime(time));
    else
        line(name + u";TZID="_s + QString::fromUtf8(zone.id()), localTime(local));
}

// Tries both nearby offsets and keeps an instant only if its offset is really in force then. In
// New York, 01:30 on 2026-11-01 gives 05:30 UTC with -4 hours and 06:30 UTC with -5, and both
// hold. For 02:30 on 2027-03-14 neither candidate holds, so the list is empty.
QList<QDateTime> ICalText::instantsOf(QDate day, QTime time, const QTimeZone &zone)
{
    // The offsets in force a day either side: the clocks change at most once in between.
    const QDateTime wall(day, time, QTimeZone::utc());
    QList<QDateTime> instants;
    for (const qint64 around : { -24 * 3600, 24 * 3600 }) {
        const int offset = zone.offsetFromUtc(wall.addSecs(around));
        const QDateTime instant = wall.addSecs(-offset);
        if (zone.offsetFromUtc(instant) == offset && !instants.contains(instant))
            instants.append(instant);
    }
    std::sort(instants.begin(), instants.end());
    return instants;
}

// Prints the fields of `time` as they stand, so the caller must convert to the wanted zone first.
QString ICalText::localTime(const QDateTime &time)
{
    return time.toString(u"yyyyMMdd'T'HHmmss"_s);
}

QString ICalText::utcTime(const QDateTime &time)
{
    return time.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
}

} // namespace backend
