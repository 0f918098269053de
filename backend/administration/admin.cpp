/*
 * Answers the back office's requests by querying users, companies, memberships and records
 * directly, and decides who counts as an operator. The handlers here don't check the caller
 * themselves, so requireOperator has to run before them. Lists run a count and a page query over
 * the same conditions, then build their rows through userRow or companyRow, which run queries of
 * their own; the ids or data are therefore collected first. The operator sets filled by
 * setOperators are the state kept between calls, and impersonate is the one handler here that
 * writes: a session, an event and, where there is a company, a trail entry.
 */
#include "backend/administration/admin.h"

#include "backend/administration/company_reviews.h"
#include "backend/administration/query_checks.h"
#include "backend/administration/search_pattern.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/people.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Shared by the LIMIT, the OFFSET and the reply's `last_page`, which must agree for paging to
// work.
constexpr std::int64_t kPageSize = 15;
// An impersonation ends on its own after an hour.
constexpr std::int64_t kImpersonationSeconds = 3600;
constexpr std::int64_t kRecentUsers = 5;
// The pages a list can be asked for; further ones would be empty.

// A company counts as verified once the operators approved it, or when it was never held for
// review; it is pending while it waits for them.
constexpr const char *kVerifiedCompany
    = "companies.id NOT IN (SELECT company_id FROM company_reviews WHERE status <> 'approved')";
// A review whose status is neither 'approved' nor 'pending' puts its company in neither group, so
// the two need not add up to the total.
constexpr const char *kPendingCompany
    = "companies.id IN (SELECT company_id FROM company_reviews WHERE status = 'pending')";

// Rounds the page count up: 30 rows give (30 + 14) / 15 = 2 pages, 31 give 45 / 15 = 3. An empty
// list still reports one page, so `current_page` 1 is not beyond the last.
Json paged(Json rows, std::int64_t page, std::int64_t total)
{
    return Json { { "success", true }, { "data", std::move(rows) },
        { "meta",
            { { "current_page", page },
                { "last_page", std::max<std::int64_t>(1, (total + kPageSize - 1) / kPageSize) },
                { "per_page", kPageSize }, { "total", total } } } };
}

// A text member of the company's stored fields; null when it holds none.
Json storedText(const Json &data, const char *key)
{
    // A member of another type, such as a number, reads as null as well, while an empty string is
    // text and is returned as it is.
    const auto found = data.find(key);
    return found != data.end() && found->is_string() ? *found : Json();
}

// The company's logo: an uploaded picture, else the address its form gave.
Json logoOf(const Json &data)
{
    const Json uploaded = storedText(data, "logo_url");
    return uploaded.is_null() ? storedText(data, "logo") : uploaded;
}

} // namespace

// Replaces the earlier operators instead of adding to them. An entry that parses as an id, such as
// "42", names that account; anything else is taken as an address and stored in lower case, the
// form isOperator looks up.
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

// Returns quietly for an operator and throws for anyone else, so a caller needs no result to
// check.
void Admin::requireOperator(const Session &session)
{
    if (!isOperator(session.userId)) {
        // The right refused, as the description names it.
        ApiError refused(403, "forbidden", "Only an operator of the service may open this.");
        refused.extra["required_right"] = "operator";
        throw refused;
    }
}

// Both refusals come before the session is started, so a refused request leaves no session, event
// or trail entry behind.
Response Admin::impersonate(const Session &session, std::int64_t userId)
{
    const auto person = findPerson(_db, userId);
    if (!person)
        throw ApiError::notFound();
    // Asks about the target, not the caller, so operators can't impersonate themselves either.
    if (isOperator(userId))
        throw ApiError(403, "forbidden", "An operator's account cannot be impersonated.");
    // The session belongs to the target user and also carries the operator's id. Its lifetime and
    // `expires_at` below use the same constant and must be changed together.
    const QByteArray token
        = startImpersonationSession(_db, userId, session.userId, kImpersonationSeconds);
    const auto operatorPerson = findPerson(_db, session.userId);
    const std::string operatorName = operatorPerson ? operatorPerson->name : std::string();
    // Recorded under the operator's id, as the operator is the one who acted. If that account has
    // no person to read, the text merely lacks the name.
    _events.record("admin_impersonation", "Impersonation",
        operatorName + " signed in as " + person->name, session.userId);
    auto company = _db.prepare("SELECT current_company_id FROM users WHERE id = ?");
    company.bind(1, userId);
    // The column is read only if step() found a row; a null in it means the user has no current
    // company.
    const bool hasCompany = company.step() && !company.isNull(0);
    const std::int64_t companyId = hasCompany ? company.integer(0) : 0;
    company.run();
    // A trail entry is filed under a company, so for a user without one the event above is the
    // record that remains.
    if (hasCompany) {
        _trail.note(companyId, session.userId, "User", std::to_string(userId), person->name,
            "impersonated", Json::object());
    }
    return Response::ok(Json { { "token", token.toStdString() }, { "user", userRow(userId) },
        { "expires_at",
            clockNow()
                .addSecs(kImpersonationSeconds)
                .toString(Qt::ISODateWithMs)
                .toStdString() } });
}

// Accounts named by id pass at once, with no look at the database or at verification. For the
// others the row is read on each call, so a changed address or a new verification counts from the
// next request on.
bool Admin::isOperator(std::int64_t userId)
{
    if (_operatorIds.contains(userId))
        return true;
    auto found = _db.prepare("SELECT email, profile FROM users WHERE id = ?");
    found.bind(1, userId);
    // An id without a user is simply no operator.
    if (!found.step())
        return false;
    const std::string email = toStd(found.text(0).toLower());
    // A profile without the member and one that holds null are treated alike: not verified.
    const bool verified = !parseStored(found.bytes(1)).value("email_verified_at", Json()).is_null();
    found.run();
    return verified && _operatorEmails.contains(email);
}

Response Admin::dashboard(const Request &request)
{
    requireQueryKeys(request, {});
    // The clock is read once, so that both month boundaries come from the same moment even if the
    // month turns during the request.
    const QDateTime now = clockNow();
    const QDate today = now.date();
    // A bare date such as 2024-05-01 sorts before a longer text that begins with it, so in a text
    // comparison the month's first moments are included.
    const std::string monthStart
        = QDate(today.year(), today.month(), 1).toString(Qt::ISODate).toStdString();
    // Counting back from the first day keeps the step exact: in January 2024 it gives 2023-12-01,
    // and a day like the 31st never has to be fitted into a shorter month.
    const QDate previous = QDate(today.year(), today.month(), 1).addMonths(-1);
    const std::string lastMonthStart = previous.toString(Qt::ISODate).toStdString();
    // Leaving out `since` means that the statement has no placeholder. One that has a placeholder
    // must be given a date, or it runs with nothing bound.
    const auto counted = [&](const char *sql, const std::string &since = std::string()) {
        auto count = _db.prepare(sql);
        if (!since.empty())
            count.bind(1, since);
        count.step();
        const auto value = count.integer(0);
        count.run();
        return value;
    };
    // The start is included and the end is not in the query passed here, so a user created right
    // at the month's start counts for this month and not for the last one too.
    const auto between = [&](const char *sql, const std::string &from, const std::string &to) {
        auto count = _db.prepare(sql);
        count.bind(1, from).bind(2, to);
        count.step();
        const auto value = count.integer(0);
        count.run();
        return value;
    };
    // Takes two statements, as the first has no placeholder and the second has one for the month's
    // start. Their other conditions must stay the same, or `this_month` could exceed `total`.
    const auto records = [&](const char *collectionSql, const char *sinceSql) {
        return Json { { "total", counted(collectionSql) },
            { "this_month", counted(sinceSql, monthStart) } };
    };
    // The clients, projects and quotes counted are top-level ones that are not deleted, over all
    // companies. `verified` uses the same condition as the company list's filter, so the number
    // and the filtered list agree.
    Json metrics {
        { "users",
            { { "total", counted("SELECT COUNT(*) FROM users") },
                { "this_month",
                    counted("SELECT COUNT(*) FROM users WHERE created_at >= ?", monthStart) },
                { "last_month",
                    between("SELECT COUNT(*) FROM users WHERE created_at >= ? AND created_at < ?",
                        lastMonthStart, monthStart) } } },
        { "companies",
            { { "total", counted("SELECT COUNT(*) FROM companies") },
                { "this_month",
                    counted("SELECT COUNT(*) FROM companies WHERE created_at >= ?", monthStart) },
                { "pending_approval",
                    counted("SELECT COUNT(*) FROM company_reviews WHERE status = 'pending'") },
                { "verified",
                    counted(
                        (std::string("SELECT COUNT(*) FROM companies WHERE ") + kVerifiedCompany)
                            .c_str()) } } },
        { "clients",
            records(
                "SELECT COUNT(*) FROM records WHERE collection = 'clients' AND parent_id IS NULL "
                "AND deleted_at IS NULL",
                "SELECT COUNT(*) FROM records WHERE collection = 'clients' AND parent_id IS NULL "
                "AND deleted_at IS NULL AND created_at >= ?") },
        { "projects",
            records(
                "SELECT COUNT(*) FROM records WHERE collection = 'projects' AND parent_id IS NULL "
                "AND deleted_at IS NULL",
                "SELECT COUNT(*) FROM records WHERE collection = 'projects' AND parent_id IS NULL "
                "AND deleted_at IS NULL AND created_at >= ?") },
        { "quotes",
            records(
                "SELECT COUNT(*) FROM records WHERE collection = 'quotes' AND parent_id IS NULL "
                "AND deleted_at IS NULL",
                "SELECT COUNT(*) FROM records WHERE collection = 'quotes' AND parent_id IS NULL "
                "AND deleted_at IS NULL AND created_at >= ?") },
    };
    Json pending = Json::array();
    auto waiting
        = _db.prepare("SELECT companies.data FROM company_reviews JOIN companies ON companies.id = "
                      "company_reviews.company_id WHERE company_reviews.status = 'pending' ORDER "
                      "BY companies.id");
    // The waiting rows are read to the end before findPerson uses the same database for their
    // owners.
    std::vector<Json> waitingData;
    while (waiting.step())
        waitingData.push_back(parseStored(waiting.bytes(0)));
    for (const Json &data : waitingData) {
        // A company may lack a usable `user_id`, or name a user who is gone; it is still listed,
        // with an empty `user_name`.
        const auto owner = parseId(fromStd(idText(data.value("user_id", Json()))));
        const auto person = owner ? findPerson(_db, *owner) : std::nullopt;
        pending.push_back(Json { { "name", data.value("name", std::string()) },
            { "user_name", person ? person->name : std::string() } });
    }
    // Newest goes by id, not by `created_at`, the same order as the user list.
    auto newest = _db.prepare("SELECT id FROM users ORDER BY id DESC LIMIT ?");
    newest.bind(1, kRecentUsers);
    std::vector<std::int64_t> ids;
    while (newest.step())
        ids.push_back(newest.integer(0));
    Json recent = Json::array();
    for (const auto id : ids)
        recent.push_back(userRow(id));
    return Response::ok(Json { { "metrics", std::move(metrics) },
        { "pending_companies", std::move(pending) }, { "recent_users", std::move(recent) } });
}

// Starts from the person's own fields and adds the company's name and two times. Gives null for an
// unknown user, which teamOf relies on to leave such members out.
Json Admin::userRow(std::int64_t userId)
{
    const auto person = findPerson(_db, userId);
    if (!person)
        return Json();
    Json row = person->toJson();
    // The LEFT JOIN keeps users who have no current company, and the inner MAX is null for those
    // without a sign-in event. Both reach the client as null, not as empty text.
    auto read = _db.prepare(
        "SELECT users.created_at, json_extract(companies.data, '$.name'), "
        "(SELECT MAX(created_at) FROM service_events WHERE user_id = users.id "
        "AND type = 'admin_user_login') FROM users LEFT JOIN companies ON companies.id = "
        "users.current_company_id WHERE users.id = ?");
    read.bind(1, userId);
    read.step();
    row["company_name"] = read.isNull(1) ? Json() : Json(read.text(1).toStdString());
    row["created_at"] = read.text(0).toStdString();
    row["last_login_at"] = read.isNull(2) ? Json() : Json(read.text(2).toStdString());
    read.run();
    return row;
}

// Expects the stored fields already parsed, so it adds just the member count, one query for each
// row. A missing name becomes empty text, while the other missing fields become null.
Json Admin::companyRow(std::int64_t companyId, const Json &data, const std::string &createdAt)
{
    auto members = _db.prepare("SELECT COUNT(*) FROM memberships WHERE company_id = ?");
    members.bind(1, companyId);
    members.step();
    const auto count = members.integer(0);
    members.run();
    return Json { { "id", std::to_string(companyId) },
        { "name", data.value("name", std::string()) }, { "email", storedText(data, "email") },
        { "city", storedText(data, "city") }, { "state", storedText(data, "state") },
        { "country", storedText(data, "country") }, { "logo", logoOf(data) },
        { "team_members_count", count }, { "created_at", createdAt } };
}

Response Admin::companies(const Request &request)
{
    requireQueryKeys(request, { u"page"_s, u"search"_s, u"status"_s });
    const std::int64_t page = queryNumber(request, u"page"_s, 1, kLastPage);
    const QString status = queryChoice(request, u"status"_s, { u"verified"_s, u"pending"_s });
    const std::string pattern = likePattern(request.queryValue(u"search"_s));
    // One text serves both the count and the page, so `total` fits the rows listed. The search
    // pattern is bound, and the status merely picks one of the fixed conditions, so no request
    // text enters the SQL. COALESCE lets a company without a name be compared as empty text; a
    // null would drop it from each search.
    const std::string conditions
        = std::string(" FROM companies WHERE COALESCE(json_extract(data, '$.name'), '') LIKE ? "
                      "ESCAPE '\\'")
        + (status == u"verified"_s       ? std::string(" AND ") + kVerifiedCompany
                : status == u"pending"_s ? std::string(" AND ") + kPendingCompany
                                         : std::string());
    auto count = _db.prepare(("SELECT COUNT(*)" + conditions).c_str());
    count.bind(1, pattern);
    count.step();
    const auto total = count.integer(0);
    count.run();
    auto read = _db.prepare(
        ("SELECT id, data, created_at" + conditions + " ORDER BY id LIMIT ? OFFSET ?").c_str());
    // Pages start at 1: page 1 skips 0 rows, page 3 skips 30. Ordering by id keeps a row's place
    // the same from one page request to the next.
    read.bind(1, pattern).bind(2, kPageSize).bind(3, (page - 1) * kPageSize);
    Json rows = Json::array();
    // Holds the page's rows so that companyRow's own queries start after this one has been read
    // through.
    std::vector<std::tuple<std::int64_t, Json, std::string>> found;
    while (read.step())
        found.emplace_back(read.integer(0), parseStored(read.bytes(1)), read.text(2).toStdString());
    for (const auto &[id, data, createdAt] : found)
        rows.push_back(companyRow(id, data, createdAt));
    Response response;
    response.body = paged(std::move(rows), page, total);
    return response;
}

Response Admin::company(const Request &request, std::int64_t companyId)
{
    requireQueryKeys(request, {});
    auto read = _db.prepare("SELECT data, created_at FROM companies WHERE id = ?");
    read.bind(1, companyId);
    if (!read.step())
        throw ApiError::notFound();
    // The row's values are taken out before the statement is run to its end and the review, team
    // and stats queries follow.
    const Json data = parseStored(read.bytes(0));
    const std::string createdAt = read.text(1).toStdString();
    read.run();
    const Json review = CompanyReviews::reviewFields(_db, companyId);
    // `is_verified` is derived from the `approval_status` in the same reply, so the two can't
    // contradict each other.
    const Json company { { "id", std::to_string(companyId) },
        { "name", data.value("name", std::string()) }, { "email", storedText(data, "email") },
        { "phone", storedText(data, "phone") }, { "city", storedText(data, "city") },
        { "state", storedText(data, "state") }, { "country", storedText(data, "country") },
        { "logo", logoOf(data) }, { "is_verified", review["approval_status"] == "approved" },
        { "approval_status", review["approval_status"] }, { "created_at", createdAt } };
    return Response::ok(Json { { "company", company }, { "team_members", teamOf(companyId) },
        { "stats", statsOf(companyId) } });
}

Json Admin::teamOf(std::int64_t companyId)
{
    // The user id settles the order of members who joined at the same time, so the list comes out
    // the same on each request.
    auto read = _db.prepare("SELECT user_id, role FROM memberships WHERE company_id = ? "
                            "ORDER BY created_at, user_id");
    read.bind(1, companyId);
    std::vector<std::pair<std::int64_t, std::string>> members;
    while (read.step())
        members.emplace_back(read.integer(0), read.text(1).toStdString());
    Json team = Json::array();
    for (const auto &[userId, role] : members) {
        Json user = userRow(userId);
        // A membership whose user can't be read is skipped, so the team can be shorter than the
        // `team_members_count` of the company list, which counts memberships alone.
        if (!user.is_null())
            team.push_back(Json { { "role", role }, { "user", std::move(user) } });
    }
    return team;
}

Json Admin::statsOf(std::int64_t companyId)
{
    // Uses the dashboard's conditions narrowed to one company: children of other records and
    // deleted ones don't count.
    const auto live = [&](const char *collection) {
        auto count = _db.prepare("SELECT COUNT(*) FROM records WHERE company_id = ? AND "
                                 "collection = ? AND parent_id IS NULL AND deleted_at IS NULL");
        count.bind(1, companyId).bind(2, std::string(collection));
        count.step();
        const auto value = count.integer(0);
        count.run();
        return value;
    };
    return Json { { "clients_count", live("clients") }, { "projects_count", live("projects") },
        { "quotes_count", live("quotes") } };
}

Response Admin::users(const Request &request)
{
    requireQueryKeys(request, { u"page"_s, u"search"_s });
    const std::int64_t page = queryNumber(request, u"page"_s, 1, kLastPage);
    const std::string pattern = likePattern(request.queryValue(u"search"_s));
    // `?1` stands in two places but is one parameter, so the pattern is bound once and compared
    // with both the address and the name. The page query below repeats the condition by hand; a
    // change to one has to be made in the other, or `total` and the pages drift apart.
    auto count
        = _db.prepare("SELECT COUNT(*) FROM users WHERE email LIKE ?1 ESCAPE '\\' "
                      "OR COALESCE(json_extract(profile, '$.name'), '') LIKE ?1 ESCAPE '\\'");
    count.bind(1, pattern);
    count.step();
    const auto total = count.integer(0);
    count.run();
    auto read = _db.prepare("SELECT id FROM users WHERE email LIKE ?1 ESCAPE '\\' "
                            "OR COALESCE(json_extract(profile, '$.name'), '') LIKE ?1 ESCAPE '\\' "
                            "ORDER BY id DESC LIMIT ?2 OFFSET ?3");
    read.bind(1, pattern).bind(2, kPageSize).bind(3, (page - 1) * kPageSize);
    // Just the ids are collected here; userRow then reads each user in full, which keeps these
    // rows in the same form as the dashboard's and the team's.
    std::vector<std::int64_t> ids;
    while (read.step())
        ids.push_back(read.integer(0));
    Json rows = Json::array();
    for (const auto id : ids)
        rows.push_back(userRow(id));
    Response response;
    response.body = paged(std::move(rows), page, total);
    return response;
}

} // namespace backend
