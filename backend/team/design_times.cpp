/*
 * Collects measured time windows as records and adds them up on request. `record` checks a window,
 * returns the stored one if it was sent before, and otherwise inserts it. `report` reads the
 * windows the member may see, filters them by day and builds three sums in one pass: by designer,
 * by project and in total. Names are looked up only at the end, once per row, so they are the
 * current ones and not those at the time of recording.
 */
#include "backend/team/design_times.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr std::int64_t kAllWindows = 1000000;
// In seconds, and itself allowed: 86400 is accepted, 86401 refused.
constexpr std::int64_t kLongestWindow = 24 * 3600;

RecordScope windowsOf(std::int64_t companyId)
{
    return { companyId, "design-time", std::nullopt };
}

// The first ten characters of an ISO time are its calendar day in UTC.
bool within(const std::string &startedAt, const QString &from, const QString &to)
{
    // Both days are inclusive and an empty one is open: a window started at 2025-03-10T23:59:00Z
    // counts when `to` is 2025-03-10. The whole window belongs to the day it started on, even if
    // it runs past midnight.
    const QString day = QString::fromStdString(startedAt.substr(0, 10));
    return (from.isEmpty() || day >= from) && (to.isEmpty() || day <= to);
}

// Seconds add up, while sessions are kept as a set of ids because one session sends many windows:
// two windows of 300 and 120 seconds from the same session make 420 seconds and 1 session.
struct Sum {
    std::int64_t seconds = 0;
    std::set<std::string> sessions;
};

} // namespace

Json DesignTimes::userName(std::int64_t userId)
{
    auto read = _db.prepare("SELECT json_extract(profile, '$.name') FROM users WHERE id = ?");
    read.bind(1, userId);
    // Without a user or a name the report shows null and keeps the row with its time.
    if (!read.step() || read.isNull(0))
        return nullptr;
    return read.text(0).toStdString();
}

Json DesignTimes::projectName(std::int64_t companyId, std::int64_t projectId)
{
    const std::optional<Json> project = _records.find(scopeOf(companyId, "projects"), projectId);
    if (!project)
        return nullptr;
    // The title is preferred; `name` is used only when the title is missing or not a string.
    for (const char *key : { "title", "name" }) {
        if (project->contains(key) && project->at(key).is_string())
            return project->at(key);
    }
    return nullptr;
}

Response DesignTimes::record(
    const Session &session, const QString &projectId, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const auto project = parseId(projectId);
    if (!project)
        throw ApiError::notFound();
    requireRecord(_records, scopeOf(companyId, "projects"), *project);
    const Json body = parseObjectBody(request.body);
    // The body may leave `user_id` out, but another person's id is refused outright and not
    // silently replaced.
    if (body.contains("user_id") && idText(body.at("user_id")) != std::to_string(session.userId))
        throw refusal("user_id", "A window counts only for the signed-in user.");
    // Missing seconds become null and fail the integer test below, as do 1.5 and "60". The
    // reference keeps the conditional's temporary alive.
    const Json &seconds = body.contains("seconds") ? body.at("seconds") : Json();
    if (!seconds.is_number_integer() || seconds.get<std::int64_t>() < 1
        || seconds.get<std::int64_t>() > kLongestWindow)
        throw refusal("seconds", "Give the whole seconds of the window, at least 1.");
    const std::string sessionId = idText(body.value("client_session_id", Json()));
    const std::string startedAt = idText(body.value("started_at", Json()));
    if (sessionId.empty())
        throw refusal("client_session_id", "Name the session the window belongs to.");
    // The report takes the day from the first ten characters, so a shorter text could not be
    // placed in a period.
    if (startedAt.size() < 10)
        throw refusal("started_at", "Give the start of the window.");
    ListQuery same;
    same.limit = 1;
    // The user is part of the key, so equal session ids from two users do not collide. A repeat
    // gets the stored window with 200 in place of 201, and a different project or `seconds` in it
    // is ignored.
    same.equals = { { "client_session_id", sessionId }, { "started_at", startedAt },
        { "user_id", std::to_string(session.userId) } };
    const auto found = _records.list(windowsOf(companyId), same).items;
    if (!found.empty())
        return Response::ok(found.front());
    const Json window { { "project_id", std::to_string(*project) },
        { "user_id", std::to_string(session.userId) }, { "client_session_id", sessionId },
        { "started_at", startedAt }, { "seconds", seconds } };
    return Response::ok(_records.insert(windowsOf(companyId), window), 201);
}

Response DesignTimes::report(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const bool company
        = session.role == u"owner"_s || grants(session.role, session.permissions, "reports.view");
    const QString from = request.queryValue(u"from"_s);
    const QString to = request.queryValue(u"to"_s);
    const QString projectFilter = request.queryValue(u"project_id"_s);
    ListQuery all;
    all.limit = kAllWindows;
    // The restriction goes into the query itself, so other members' windows never enter the sums.
    if (!company)
        all.equals.push_back({ "user_id", std::to_string(session.userId) });
    if (!projectFilter.isEmpty())
        all.equals.push_back({ "project_id", projectFilter.toStdString() });
    std::map<std::string, Sum> byDesigner;
    std::map<std::string, Sum> byProject;
    Sum total;
    for (const Json &window : _records.list(windowsOf(companyId), all).items) {
        if (!within(idText(window.value("started_at", Json())), from, to))
            continue;
        const std::int64_t seconds = window.value("seconds", std::int64_t { 0 });
        const std::string sessionId = idText(window.value("client_session_id", Json()));
        // Each window is added once to its designer and once to its project, so the seconds of
        // either list add up to the total. The session counts need not: a session spread over two
        // projects counts in both rows but once in the total.
        for (auto [sums, key] :
            { std::pair { &byDesigner, idText(window.value("user_id", Json())) },
                std::pair { &byProject, idText(window.value("project_id", Json())) } }) {
            Sum &sum = (*sums)[key];
            sum.seconds += seconds;
            sum.sessions.insert(sessionId);
        }
        total.seconds += seconds;
        total.sessions.insert(sessionId);
    }
    // Rows follow the map's order, which is by id as text: "10" comes before "2".
    auto rows = [](const std::map<std::string, Sum> &sums, const auto &nameOf) {
        Json list = Json::array();
        for (const auto &[id, sum] : sums)
            list.push_back({ { "id", id }, { "name", nameOf(id) }, { "seconds", sum.seconds },
                { "sessions", std::int64_t(sum.sessions.size()) } });
        return list;
    };
    // An id that does not parse is looked up as 0, so a malformed one does not stop the report.
    const auto idOf
        = [](const std::string &id) { return parseId(QString::fromStdString(id)).value_or(0); };
    return Response::ok(Json { { "scope", company ? "company" : "own" },
        { "total_seconds", total.seconds }, { "sessions", std::int64_t(total.sessions.size()) },
        { "by_designer",
            rows(byDesigner, [&](const std::string &id) { return userName(idOf(id)); }) },
        { "by_project", rows(byProject, [&](const std::string &id) {
             return projectName(companyId, idOf(id));
         }) } });
}

} // namespace backend
