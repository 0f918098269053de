#include "backend/reports/report_query.h"

#include "backend/server/json_text.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

ApiError refusedQueryKey(const std::string &key, const std::string &message)
{
    return ApiError::validation({ { key, message } });
}

QDate firstDayOfMonth(QDate day)
{
    return QDate(day.year(), day.month(), 1);
}

QDate lastDayOfMonth(QDate day)
{
    return QDate(day.year(), day.month(), day.daysInMonth());
}

ReportDays presetDays(const std::string &preset, QDate today)
{
    if (preset == "today")
        return { today, today };
    if (preset == "yesterday")
        return { today.addDays(-1), today.addDays(-1) };
    if (preset == "week") {
        const QDate monday = today.addDays(1 - today.dayOfWeek());
        return { monday, monday.addDays(6) };
    }
    if (preset == "month")
        return { firstDayOfMonth(today), lastDayOfMonth(today) };
    if (preset == "quarter") {
        const QDate first(today.year(), (today.month() - 1) / 3 * 3 + 1, 1);
        return { first, lastDayOfMonth(first.addMonths(2)) };
    }
    if (preset == "year")
        return { QDate(today.year(), 1, 1), QDate(today.year(), 12, 31) };
    const int months = preset == "6months" ? 6 : 12;
    return { firstDayOfMonth(today).addMonths(1 - months), lastDayOfMonth(today) };
}

} // namespace

void requireQueryShape(const Request &request, const BodyShape &shape)
{
    Json given = Json::object();
    for (const auto &[key, value] : request.query.queryItems(QUrl::FullyDecoded)) {
        const std::string name = toStd(key);
        if (given.contains(name))
            throw refusedQueryKey(name, "The " + name + " field is given more than once.");
        given[name] = toStd(value);
    }
    shape.checkFields(given);
}

const BodyShape &reportPeriodQuery()
{
    static const BodyShape shape {
        required("period",
            FieldShape::choice({ "today", "yesterday", "week", "month", "quarter", "year",
                "6months", "12months", "all", "custom" })),
        optional("start_date", FieldShape::moment()),
        optional("end_date", FieldShape::moment()),
    };
    return shape;
}

ReportPeriod requestedPeriod(const Request &request, QDate today, const QTimeZone &zone)
{
    const std::string preset = toStd(request.queryValue(u"period"_s));
    const bool datesGiven
        = request.query.hasQueryItem(u"start_date"_s) || request.query.hasQueryItem(u"end_date"_s);
    if (preset != "custom") {
        if (datesGiven)
            throw refusedQueryKey("start_date", "Dates are taken with the custom period only.");
        return preset == "all" ? ReportPeriod {} : ReportPeriod { presetDays(preset, today) };
    }
    FieldErrors missing;
    for (const char *key : { "start_date", "end_date" }) {
        if (!request.query.hasQueryItem(QString::fromLatin1(key)))
            missing.emplace_back(key, std::string("A custom period needs its ") + key + ".");
    }
    if (!missing.empty())
        throw ApiError::validation(std::move(missing));
    const ReportDays days { dayIn(request.queryValue(u"start_date"_s), zone),
        dayIn(request.queryValue(u"end_date"_s), zone) };
    if (days.last < days.first)
        throw refusedQueryKey("end_date", "The end of the period comes before its start.");
    return ReportPeriod { days };
}

} // namespace backend
