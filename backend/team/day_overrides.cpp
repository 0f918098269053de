/*
 * Stores and looks up working-day overrides as records keyed by member and date. Both ways of
 * adding go through `upsert`, which looks for an existing record first, and that is what keeps one
 * per member and date. Dates are stored as ISO text, so they can be matched and ordered as
 * strings.
 */
#include "backend/team/day_overrides.h"

#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Counts days with both ends included: 2024-01-01 to 2024-12-31 is 365 days apart, 366 overrides,
// and passes; one day more is refused.
constexpr qint64 kLongestBulk = 366;

RecordScope overrideScope(std::int64_t companyId)
{
    return { companyId, "team/day-overrides", std::nullopt };
}

// A missing key, a value that is not a string and text that is no date all give an invalid QDate,
// so callers need only test `isValid`.
QDate dateIn(const Json &body, const char *key)
{
    const auto found = body.find(key);
    return found != body.end() && found->is_string()
        ? QDate::fromString(fromStd(found->get<std::string>()), Qt::ISODate)
        : QDate();
}

} // namespace

std::optional<Json> DayOverrides::find(
    std::int64_t companyId, std::int64_t memberId, const std::string &date)
{
    ListQuery query;
    query.equals = { { "team_member_id", std::to_string(memberId) }, { "date", date } };
    query.limit = 1;
    auto page = _records.list(overrideScope(companyId), query);
    if (page.items.empty())
        return std::nullopt;
    return std::move(page.items.front());
}

Json DayOverrides::upsert(
    std::int64_t companyId, std::int64_t memberId, const std::string &date, const Json &fields)
{
    Json data = Json { { "team_member_id", std::to_string(memberId) }, { "date", date },
        { "enabled", fields.value("enabled", false) == true } };
    // An absent time is written as null, so a second post for the same day replaces the first
    // one's hours and does not inherit them. An absent `enabled` likewise means a day off.
    for (const char *key : { "start", "end", "lunch_start", "lunch_end" })
        data[key] = fields.value(key, Json());
    if (const auto existing = find(companyId, memberId, date))
        return *_records.update(
            overrideScope(companyId), std::stoll((*existing)["id"].get<std::string>()), data);
    return _records.insert(overrideScope(companyId), data);
}

Response DayOverrides::list(std::int64_t companyId, const Request &request)
{
    const QString start = request.queryValue(u"start_date"_s);
    const QString end = request.queryValue(u"end_date"_s);
    ListQuery query;
    query.limit = 100000;
    Json list = Json::array();
    for (Json &entry : _records.list(overrideScope(companyId), query).items) {
        const QString date = fromStd(entry.value("date", std::string()));
        // Both bounds are inclusive and an empty one is open. Comparing text works because ISO
        // dates sort by time: 2025-03-09 comes before 2025-03-10.
        if ((start.isEmpty() || date >= start) && (end.isEmpty() || date <= end))
            list.push_back(std::move(entry));
    }
    return Response::ok(list);
}

Response DayOverrides::add(std::int64_t companyId, std::int64_t memberId, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    const QDate date = dateIn(body, "date");
    if (!date.isValid())
        throw ApiError::validation({ { "date", "The date is not a valid date." } });
    // The parsed date is formatted again, so the stored text has the one form that `find` matches.
    return Response::ok(Json {
        { "override", upsert(companyId, memberId, toStd(date.toString(Qt::ISODate)), body) } });
}

Response DayOverrides::addRange(
    std::int64_t companyId, std::int64_t memberId, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    const QDate start = dateIn(body, "start_date");
    const QDate end = dateIn(body, "end_date");
    if (!start.isValid() || !end.isValid() || end < start || start.daysTo(end) >= kLongestBulk)
        throw ApiError::validation(
            { { "start_date", "Give start_date and end_date, at most a year apart." } });
    Json list = Json::array();
    // Days that already have an override are overwritten; the answer lists one record per day, in
    // date order.
    for (QDate day = start; day <= end; day = day.addDays(1))
        list.push_back(upsert(companyId, memberId, toStd(day.toString(Qt::ISODate)), body));
    return Response::ok(list);
}

Response DayOverrides::remove(std::int64_t companyId, std::int64_t memberId, const QString &date)
{
    // The date is matched as given, without parsing: 2025-3-9 does not find the override stored as
    // 2025-03-09 and gives 404.
    const auto existing = find(companyId, memberId, toStd(date));
    if (!existing)
        throw ApiError::notFound();
    _records.remove(overrideScope(companyId), std::stoll((*existing)["id"].get<std::string>()));
    return Response::message(u"Day override removed"_s);
}

} // namespace backend
