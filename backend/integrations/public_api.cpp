/*
 * Serves a company's clients to outside applications that identify themselves with an API token.
 * `clients` first turns the token into a company id through `tokenCompany`, which throws an
 * `ApiError` when the token does not qualify, and then lists that company's records a page at a
 * time. The company id comes from the token's stored row and never from the request, which keeps
 * one company's token away from another's clients.
 */
#include "backend/integrations/public_api.h"

#include "backend/server/clock.h"
#include "backend/server/session.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr std::int64_t kClientsPerPage = 15;
constexpr std::int64_t kMostClientsPerPage = 100;

ApiError unauthorised(const char *code, const char *message)
{
    return ApiError(401, code, message);
}

// A missing or unreadable number gives the fallback. The range is left to the caller, so
// `per_page=-5` comes back as -5 and is clamped there.
std::int64_t numberInQuery(const Request &request, const QString &key, std::int64_t fallback)
{
    bool ok = false;
    const std::int64_t value = request.queryValue(key).toLongLong(&ok);
    return ok ? value : fallback;
}

} // namespace

std::int64_t PublicApi::tokenCompany(const Request &request, std::string_view scope)
{
    const QByteArray header = request.header("Authorization");
    const QByteArray prefix = "Bearer ";
    // The comparison is exact, including the capital and the single space. `Bearer ` with nothing
    // after it counts as no token.
    if (!header.startsWith(prefix) || header.size() == prefix.size())
        throw unauthorised("missing_token", "Send an API token as Authorization: Bearer <token>.");
    auto find = _db.prepare(
        "SELECT company_id, record_id, expires_at FROM secrets WHERE kind = ? AND hash = ?");
    // The table is searched by the token's hash, bound as a blob, so the hashing here must stay
    // the same as where tokens are made.
    find.bind(1, std::string("api-token")).bindBlob(2, tokenHash(header.mid(prefix.size())));
    // A revoked or deleted token has no secret any more.
    if (!find.step())
        throw unauthorised("invalid_token", "This API token is not valid.");
    const std::int64_t companyId = find.integer(0);
    const std::int64_t tokenId = find.integer(1);
    // A null expiry means the token does not run out. The stated second itself is already too
    // late: with `expires_at` 1000 the token works at 999 and is refused at 1000.
    const bool expired = !find.isNull(2) && find.integer(2) <= clockNow().toSecsSinceEpoch();
    if (expired)
        throw unauthorised("token_expired", "This API token has expired.");
    const RecordScope tokens { companyId, "api-tokens", std::nullopt };
    const auto token = _records.find(tokens, tokenId);
    // The secret alone is not enough: its record must still exist and not be switched off. A
    // record without `is_active` counts as active.
    if (!token || token->value("is_active", true) != true)
        throw unauthorised("invalid_token", "This API token is not valid.");
    // A token made without scopes may do everything.
    const Json scopes = token->value("permissions", Json::array());
    if (!scopes.empty() && std::none_of(scopes.begin(), scopes.end(), [&](const Json &given) {
            return given == std::string(scope);
        })) {
        throw ApiError(403, "insufficient_scope",
            "This API token does not have the " + std::string(scope) + " scope.");
    }
    // Stamped after every check has passed, so a refused call leaves `last_used_at` as it was.
    _records.update(tokens, tokenId, Json { { "last_used_at", nowText() } });
    return companyId;
}

Response PublicApi::clients(const Request &request)
{
    const std::int64_t companyId = tokenCompany(request, "clients:read");
    const std::int64_t page = std::max<std::int64_t>(1, numberInQuery(request, u"page"_s, 1));
    const std::int64_t perPage = std::clamp<std::int64_t>(
        numberInQuery(request, u"per_page"_s, kClientsPerPage), 1, kMostClientsPerPage);
    ListQuery query;
    query.limit = perPage;
    // Page 3 with 15 per page skips (3 - 1) * 15 = 30 clients.
    query.offset = (page - 1) * perPage;
    const Records::Page found = _records.list({ companyId, "clients", std::nullopt }, query);
    Response response = Response::ok(Json(found.items));
    // The division rounds up: 31 clients at 15 per page give (31 + 14) / 15 = 3 pages. An empty
    // list still reports page 1 as its last.
    response.body["meta"] = Json { { "current_page", page },
        { "last_page", std::max<std::int64_t>(1, (found.total + perPage - 1) / perPage) },
        { "per_page", perPage }, { "total", found.total } };
    return response;
}

} // namespace backend
