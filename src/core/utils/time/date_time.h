#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

// A point in time with microseconds and the flag that says whether it is held in UTC or in local
// time. Two values are equal only when both the instant and the flag agree.
class DateTime {
public:
    DateTime() = default;
    static DateTime fromMicrosecondsSinceEpoch(qint64 microseconds, bool utc);
    // ISO 8601: a date, or a date and a time with an optional fraction and zone. A zone or an
    // offset gives a UTC value, none a local one. Anything else gives nothing.
    static std::optional<DateTime> parse(QStringView text);
    static DateTime currentLocal();
    static DateTime currentUtc();
    /// The moment in UTC, to the millisecond (an app clock's now, say).
    static DateTime fromQDateTime(const QDateTime &moment);

    [[nodiscard]] qint64 microsecondsSinceEpoch() const { return _microseconds; }
    [[nodiscard]] bool isUtc() const { return _utc; }
    [[nodiscard]] DateTime toUtc() const { return fromMicrosecondsSinceEpoch(_microseconds, true); }
    [[nodiscard]] DateTime toLocal() const
    {
        return fromMicrosecondsSinceEpoch(_microseconds, false);
    }
    [[nodiscard]] QDateTime toQDateTime() const;

    // 2024-03-01T10:00:00.000Z; microseconds only when they are not zero.
    [[nodiscard]] QString toIso8601() const;
    // 2024-03-01: the calendar date the value holds, in its own zone (the ISO text before "T").
    [[nodiscard]] QString toIsoDate() const;
    // 2024-03-01 10:00:00.000Z, the form records print in their text form.
    [[nodiscard]] QString toText() const;

    [[nodiscard]] bool isBefore(const DateTime &other) const
    {
        return _microseconds < other._microseconds;
    }
    bool operator==(const DateTime &) const = default;

private:
    [[nodiscard]] QString format(QChar separator) const;

    qint64 _microseconds = 0;
    bool _utc = true;
};
