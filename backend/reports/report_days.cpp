#include "backend/reports/report_days.h"

#include "backend/server/clock.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace backend {

void DaySpan::add(QDate day)
{
    if (!day.isValid())
        return;
    if (!_first.isValid() || day < _first)
        _first = day;
    if (!_last.isValid() || day > _last)
        _last = day;
}

ReportDays DaySpan::span(QDate since, QDate today) const
{
    QDate first = since.isValid() ? std::min(since, today) : today;
    QDate last = today;
    if (_first.isValid()) {
        first = std::min(first, _first);
        last = std::max(last, _last);
    }
    return ReportDays { first, last };
}

QTimeZone companyZone(Database &db, std::int64_t companyId)
{
    auto read = db.prepare("SELECT json_extract(data, '$.timezone') FROM companies WHERE id = ?");
    read.bind(1, companyId);
    QByteArray name;
    if (read.step() && !read.isNull(0))
        name = read.bytes(0);
    read.run();
    const QTimeZone zone(name);
    return !name.isEmpty() && zone.isValid() ? zone : QTimeZone::utc();
}

QDate todayIn(const QTimeZone &zone)
{
    return clockNow().toTimeZone(zone).date();
}

QDate companyFirstDay(Database &db, std::int64_t companyId, const QTimeZone &zone)
{
    auto read = db.prepare("SELECT created_at FROM companies WHERE id = ?");
    read.bind(1, companyId);
    QString created;
    if (read.step())
        created = read.text(0);
    read.run();
    return dayIn(created, zone);
}

QDate dayIn(const QString &text, const QTimeZone &zone)
{
    if (text.size() == 10)
        return QDate::fromString(text, Qt::ISODate);
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid())
        return {};
    // Without an offset the moment is written in the company's own time: its day is as written.
    if (moment.timeSpec() == Qt::LocalTime)
        return QDate::fromString(text.left(10), Qt::ISODate);
    return moment.toTimeZone(zone).date();
}

QDate dayIn(const Json &value, const QTimeZone &zone)
{
    return value.is_string() ? dayIn(QString::fromStdString(value.get<std::string>()), zone)
                             : QDate();
}

Json periodJson(const ReportDays &days)
{
    return Json { { "start",
                      (days.first.toString(Qt::ISODate) + u"T00:00:00.000"_s).toStdString() },
        { "end", (days.last.toString(Qt::ISODate) + u"T23:59:59.999"_s).toStdString() } };
}

} // namespace backend
