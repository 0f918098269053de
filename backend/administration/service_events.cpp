/*
 * Stores service events and answers the operators' feed from them and from the tracked sessions. A
 * feed request is checked first, then one reading of the clock serves both the list of people
 * online and the counters, so the two agree. Moments are compared as text, in SQL and in C++
 * alike, which works only while stored moments have the form that `momentText` writes.
 */
#include "backend/administration/service_events.h"

#include "backend/administration/query_checks.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/team/people.h"

#include <QTimeZone>

#include <set>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The feed is cut to the newest events; the client keeps as many itself.
constexpr std::int64_t kFeedSize = 100;
// Online: a heartbeat within five minutes; recently active: within the hour.
constexpr std::int64_t kOnlineSeconds = 5 * 60;
constexpr std::int64_t kRecentSeconds = 60 * 60;

std::string momentText(const QDateTime &moment)
{
    // Always UTC with three digits of milliseconds, so that the order of the texts is the order of
    // the moments.
    return moment.toUTC().toString(Qt::ISODateWithMs).toStdString();
}

// The moment `after` names in the stored form; a text that is none is refused. Events of that
// very moment are given again: two may share a millisecond, and the client drops those it holds.
std::string afterOf(const Request &request)
{
    const QString given = request.queryValue(u"after"_s).trimmed();
    if (given.isEmpty())
        return {};
    // An offset is honoured, so 14:00+02:00 becomes 12:00Z; a text without one is read as the
    // server's local time.
    QDateTime moment = QDateTime::fromString(given, Qt::ISODateWithMs);
    if (!moment.isValid())
        moment = QDateTime::fromString(given, Qt::ISODate);
    if (!moment.isValid())
        throw ApiError::validation({ { "after", "Give a moment in ISO 8601." } });
    return momentText(moment);
}

// `sql` must take `since` as its only parameter and select a count, which yields one row even when
// nothing matches; hence the unchecked step.
std::int64_t countSince(Database &db, const char *sql, const std::string &since)
{
    auto count = db.prepare(sql);
    count.bind(1, since);
    count.step();
    const auto value = count.integer(0);
    count.run();
    return value;
}

// The user's current company: its id and name; none without one.
struct CurrentCompany {
    std::int64_t id = 0;
    Json name;
};
std::optional<CurrentCompany> currentCompanyOf(Database &db, std::int64_t userId)
{
    // The inner join gives no row when the user has no current company or its row is gone. A
    // company without a name is still returned, with a null name.
    auto read = db.prepare("SELECT companies.id, json_extract(companies.data, '$.name') FROM users "
                           "JOIN companies ON companies.id = users.current_company_id "
                           "WHERE users.id = ?");
    read.bind(1, userId);
    std::optional<CurrentCompany> company;
    if (read.step())
        company = CurrentCompany { read.integer(0),
            read.isNull(1) ? Json() : Json(read.text(1).toStdString()) };
    read.run();
    return company;
}

} // namespace

// The moment is taken here and not from the caller. `type` is matched by exact text in `stats`,
// where `admin_new_quote` feeds the `quotes_today` counter.
void ServiceEvents::record(const std::string &type, const std::string &typeLabel,
    const std::string &message, std::optional<std::int64_t> userId,
    std::optional<std::int64_t> companyId)
{
    auto insert = _db.prepare("INSERT INTO service_events (type, type_label, message, user_id, "
                              "company_id, created_at) VALUES (?, ?, ?, ?, ?, ?)");
    insert.bind(1, type).bind(2, typeLabel).bind(3, message);
    if (userId)
        insert.bind(4, *userId);
    else
        insert.bindNull(4);
    if (companyId)
        insert.bind(5, *companyId);
    else
        insert.bindNull(5);
    insert.bind(6, nowText()).run();
}

Json ServiceEvents::events(const std::string &after)
{
    // The id settles the order of events that share a moment. When more than the limit match, the
    // oldest of them are left out.
    auto read = _db.prepare("SELECT id, type, type_label, message, created_at FROM service_events "
                            "WHERE created_at >= ? ORDER BY created_at DESC, id DESC LIMIT ?");
    read.bind(1, after).bind(2, kFeedSize);
    Json events = Json::array();
    while (read.step()) {
        events.push_back(Json { { "id", std::to_string(read.integer(0)) },
            { "type", read.text(1).toStdString() }, { "type_label", read.text(2).toStdString() },
            { "message", read.text(3).toStdString() },
            { "created_at", read.text(4).toStdString() } });
    }
    return events;
}

// `now` must be in UTC, because its date is taken as it stands for the start of the UTC day.
Json ServiceEvents::online(const QDateTime &now)
{
    const QDateTime dayStart(now.date(), QTime(0, 0), QTimeZone::utc());
    // Grouping gives one row per user, with the latest heartbeat of all their sessions.
    auto read = _db.prepare("SELECT user_id, MAX(last_seen_at) AS seen FROM tracked_sessions "
                            "WHERE last_seen_at >= ? GROUP BY user_id ORDER BY seen DESC");
    read.bind(1, momentText(dayStart));
    std::vector<std::pair<std::int64_t, std::string>> seen;
    while (read.step())
        seen.emplace_back(read.integer(0), read.text(1).toStdString());
    const std::string onlineSince = momentText(now.addSecs(-kOnlineSeconds));
    const std::string recentSince = momentText(now.addSecs(-kRecentSeconds));
    Json onlineNow = Json::array();
    Json recentlyActive = Json::array();
    Json activeToday = Json::array();
    std::set<std::int64_t> onlineCompanies;
    for (const auto &[userId, lastSeen] : seen) {
        const auto person = findPerson(_db, userId);
        if (!person)
            continue;
        const std::optional<CurrentCompany> company = currentCompanyOf(_db, userId);
        Json user = person->toJson();
        user["company_name"] = company ? company->name : Json();
        user["last_active_at"] = lastSeen;
        // At 14:00 a heartbeat from 13:57 is online, one from 13:20 recently active, and one from
        // 09:00 only active today.
        if (lastSeen >= onlineSince && lastSeen <= momentText(now)) {
            if (company)
                onlineCompanies.insert(company->id);
            onlineNow.push_back(user);
        } else if (lastSeen >= recentSince)
            recentlyActive.push_back(user);
        // The first two lists got copies; this last use may move the object away.
        activeToday.push_back(std::move(user));
    }
    // Braced values are evaluated left to right, so the size of `activeToday` is read before the
    // list is moved.
    return Json { { "online_now", std::move(onlineNow) },
        { "recently_active", std::move(recentlyActive) },
        { "online_companies", std::int64_t(onlineCompanies.size()) },
        { "active_today", std::int64_t(activeToday.size()) },
        { "active_today_users", std::move(activeToday) } };
}

Json ServiceEvents::stats(const QDateTime &now, std::int64_t onlineNow)
{
    // Today's counters restart at midnight UTC but the last hour does not: at 00:20 it reaches
    // back to 23:20, so it can exceed `today`.
    const std::string dayStart = momentText(QDateTime(now.date(), QTime(0, 0), QTimeZone::utc()));
    return Json {
        { "today",
            countSince(
                _db, "SELECT COUNT(*) FROM service_events WHERE created_at >= ?", dayStart) },
        { "last_hour",
            countSince(_db, "SELECT COUNT(*) FROM service_events WHERE created_at >= ?",
                momentText(now.addSecs(-3600))) },
        { "quotes_today",
            countSince(_db,
                "SELECT COUNT(*) FROM service_events WHERE created_at >= ? "
                "AND type = 'admin_new_quote'",
                dayStart) },
        { "online_now", onlineNow },
    };
}

Response ServiceEvents::feed(const Request &request)
{
    requireQueryKeys(request, { u"after"_s });
    const std::string after = afterOf(request);
    const QDateTime now = clockNow();
    Json who = online(now);
    // Counted before `who` is moved into the answer.
    const auto onlineNow = std::int64_t(who["online_now"].size());
    return Response::ok(Json { { "events", events(after) }, { "stats", stats(now, onlineNow) },
        { "online", std::move(who) } });
}

} // namespace backend
