#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

namespace backend {

/// An iCalendar (RFC 5545) document written line by line: each content line ends with CRLF and
/// is folded so that no line is longer than 75 octets, never inside a UTF-8 character.
class ICalText {
public:
    /// `name:value`, the value written as it stands (dates, codes, already escaped text).
    void line(const QString &name, const QString &value);
    /// `name:value` with the value escaped as TEXT: backslashes, semicolons, commas and line
    /// breaks.
    void text(const QString &name, const QString &value);
    /// The definition of `zone` for the times from `first` to `last`: each change of its offset
    /// in that span, and the one before it, as STANDARD or DAYLIGHT.
    void timeZone(const QTimeZone &zone, const QDateTime &first, const QDateTime &last);

    [[nodiscard]] const QByteArray &bytes() const { return _bytes; }

    /// `name;TZID=...:20270404T013000`, the time in `zone`; in UTC, `name:20261101T053000Z`,
    /// when that local time comes twice there (the hour a change back of the clocks repeats),
    /// which a reader could not tell from the other.
    void zonedTime(const QString &name, const QDateTime &time, const QTimeZone &zone);

    /// The instants that the wall time `time` of `day` names in `zone`, earliest first: one, two
    /// in the hour that a change back of the clocks repeats, none in the hour one forward skips.
    static QList<QDateTime> instantsOf(QDate day, QTime time, const QTimeZone &zone);
    /// A local time as written after `;TZID=...:`: "20270404T013000".
    static QString localTime(const QDateTime &time);
    /// A moment in UTC: "20270103T011500Z".
    static QString utcTime(const QDateTime &time);

private:
    QByteArray _bytes;
};

} // namespace backend
