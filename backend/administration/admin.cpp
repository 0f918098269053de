#include "backend/administration/admin.h"

#include "backend/administration/company_reviews.h"

#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/people.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr std::int64_t kPageSize = 15;

std::int64_t pageOf(const Request &request)
{
    bool ok = false;
    const auto page = request.queryValue(u"page"_s).toLongLong(&ok);
    return ok && page > 0 ? page : 1;
}

std::string likePattern(const QString &search)
{
    std::string pattern = "%";
    for (const char c : toStd(search.trimmed().left(200))) {
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

Json paged(Json rows, std::int64_t page, std::int64_t total)
{
    return Json { { "success", true }, { "data", std::move(rows) },
        { "meta",
            { { "current_page", page },
                { "last_page", std::max<std::int64_t>(1, (total + kPageSize - 1) / kPageSize) },
                { "per_page", kPageSize }, { "total", total } } } };
}

std::int64_t countOf(Database &db, const char *sql)
{
    auto count = db.prepare(sql);
    count.step();
    const auto value = count.integer(0);
    count.run();
    return value;
}

} // namespace

void Admin::setOperators(const QStringList &accounts)
{
    _operatorIds.clear();
    _operatorEmails.clear();
    for (const QString &account : accounts) {
        if (const auto id = parseId(account.trimmed()))
            _operatorIds.insert(*id);
        else
            _operatorEmails.insert(toStd(account.trimmed().toLower()));
    }
}

void Admin::requireOperator(const Session &session)
{
    if (!isOperator(session.userId))
        throw ApiError(403, "forbidden", "Only an operator of the service may open this.");
}

Response Admin::liveFeed()
{
    return Response::ok(Json {
        { "events", Json::array() }, { "online", Json::array() }, { "stats", Json::object() } });
}

bool Admin::isOperator(std::int64_t userId)
{
    if (_operatorIds.contains(userId))
        return true;
    auto found = _db.prepare("SELECT email, profile FROM users WHERE id = ?");
    found.bind(1, userId);
    if (!found.step())
        return false;
    const std::string email = toStd(found.text(0).toLower());
    const bool verified = !parseStored(found.bytes(1)).value("email_verified_at", Json()).is_null();
    found.run();
    return verified && _operatorEmails.contains(email);
}

Response Admin::dashboard()
{
    return Response::ok(
        Json { { "companies_count", countOf(_db, "SELECT COUNT(*) FROM companies") },
            { "users_count", countOf(_db, "SELECT COUNT(*) FROM users") },
            { "projects_count",
                countOf(_db,
                    "SELECT COUNT(*) FROM records WHERE collection = 'projects' "
                    "AND deleted_at IS NULL") },
            { "quotes_count",
                countOf(_db,
                    "SELECT COUNT(*) FROM records WHERE collection = 'quotes' "
                    "AND deleted_at IS NULL") } });
}

Json Admin::companyRow(std::int64_t companyId, const Json &data, const std::string &createdAt)
{
    auto members = _db.prepare("SELECT COUNT(*) FROM memberships WHERE company_id = ?");
    members.bind(1, companyId);
    members.step();
    const auto count = members.integer(0);
    members.run();
    auto text = [&](const char *key) {
        const auto found = data.find(key);
        return found != data.end() && found->is_string() ? *found : Json();
    };
    return Json { { "id", std::to_string(companyId) },
        { "name", data.value("name", std::string()) }, { "email", text("email") },
        { "city", text("city") }, { "state", text("state") }, { "country", text("country") },
        { "logo", text("logo_url") }, { "team_members_count", count },
        { "created_at", createdAt } };
}

Response Admin::companies(const Request &request)
{
    const std::int64_t page = pageOf(request);
    const std::string pattern = likePattern(request.queryValue(u"search"_s));
    auto count = _db.prepare("SELECT COUNT(*) FROM companies WHERE "
                             "COALESCE(json_extract(data, '$.name'), '') LIKE ? ESCAPE '\\'");
    count.bind(1, pattern);
    count.step();
    const auto total = count.integer(0);
    count.run();
    auto read = _db.prepare("SELECT id, data, created_at FROM companies WHERE "
                            "COALESCE(json_extract(data, '$.name'), '') LIKE ? ESCAPE '\\' "
                            "ORDER BY id LIMIT ? OFFSET ?");
    read.bind(1, pattern).bind(2, kPageSize).bind(3, (page - 1) * kPageSize);
    Json rows = Json::array();
    std::vector<std::tuple<std::int64_t, Json, std::string>> found;
    while (read.step())
        found.emplace_back(read.integer(0), parseStored(read.bytes(1)), read.text(2).toStdString());
    for (const auto &[id, data, createdAt] : found)
        rows.push_back(companyRow(id, data, createdAt));
    Response response;
    response.body = paged(std::move(rows), page, total);
    return response;
}

Response Admin::company(std::int64_t companyId)
{
    auto read = _db.prepare("SELECT data, created_at FROM companies WHERE id = ?");
    read.bind(1, companyId);
    if (!read.step())
        throw ApiError::notFound();
    const Json data = parseStored(read.bytes(0));
    const std::string createdAt = read.text(1).toStdString();
    read.run();
    return Response::ok(companyRow(companyId, data, createdAt));
}

Response Admin::users(const Request &request)
{
    const std::int64_t page = pageOf(request);
    const std::string pattern = likePattern(request.queryValue(u"search"_s));
    auto count
        = _db.prepare("SELECT COUNT(*) FROM users WHERE email LIKE ?1 ESCAPE '\\' "
                      "OR COALESCE(json_extract(profile, '$.name'), '') LIKE ?1 ESCAPE '\\'");
    count.bind(1, pattern);
    count.step();
    const auto total = count.integer(0);
    count.run();
    auto read = _db.prepare("SELECT id FROM users WHERE email LIKE ?1 ESCAPE '\\' "
                            "OR COALESCE(json_extract(profile, '$.name'), '') LIKE ?1 ESCAPE '\\' "
                            "ORDER BY id LIMIT ?2 OFFSET ?3");
    read.bind(1, pattern).bind(2, kPageSize).bind(3, (page - 1) * kPageSize);
    std::vector<std::int64_t> ids;
    while (read.step())
        ids.push_back(read.integer(0));
    Json rows = Json::array();
    for (const auto id : ids) {
        if (const auto person = findPerson(_db, id))
            rows.push_back(person->toJson());
    }
    Response response;
    response.body = paged(std::move(rows), page, total);
    return response;
}

} // namespace backend
