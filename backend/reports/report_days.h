#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <QDate>
#include <QTimeZone>

#include <cstdint>
#include <optional>

namespace backend {

/// The days a report covers, in the company's time zone, the first and the last included.
struct ReportDays {
    QDate first;
    QDate last;

    [[nodiscard]] bool holds(QDate day) const
    {
        return day.isValid() && day >= first && day <= last;
    }
};

/// What a report counts: the records of its days, or all of them (all time).
struct ReportPeriod {
    std::optional<ReportDays> days;

    [[nodiscard]] bool holds(QDate day) const { return days ? days->holds(day) : day.isValid(); }
};

/// The days all time covers: from the earliest of the company's first day and the days its
/// records hold, to the latest of today and those days, so that imported history and work
/// planned ahead both lie inside it.
class DaySpan {
public:
    void add(QDate day);
    [[nodiscard]] ReportDays span(QDate since, QDate today) const;

private:
    QDate _first;
    QDate _last;
};

/// The company's time zone (its `timezone`, else UTC): the one its days are counted in.
QTimeZone companyZone(Database &db, std::int64_t companyId);
/// Today in `zone` by the stand-in's clock.
QDate todayIn(const QTimeZone &zone);
/// The company's day of its creation, in its zone.
QDate companyFirstDay(Database &db, std::int64_t companyId, const QTimeZone &zone);

/// The day in `zone` of a stored value: a day written alone ("2027-03-01") is that day, a moment
/// with an offset or in UTC (as records are stamped) the day it falls on there, a moment without
/// one its own day. An invalid date when the value is none of these.
QDate dayIn(const Json &value, const QTimeZone &zone);
/// `dayIn` of the text.
QDate dayIn(const QString &text, const QTimeZone &zone);

/// The period as a reply carries it: the first day's start and the last day's end, in the
/// company's local time without an offset ("2027-03-01T00:00:00.000", "2027-03-31T23:59:59.999"),
/// so that the date part of each is the company's day wherever the reader is: what a summary
/// bounded by the same days (`date_from`, `date_to`) takes.
Json periodJson(const ReportDays &days);

} // namespace backend
