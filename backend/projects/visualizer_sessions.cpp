/*
 * Keeps a company's photo sessions as records and hands out a secret link for each. Every path
 * reads and writes inside the company's scope, and answers that carry a session pass through
 * withRenders, so `renders` is added on the way out and not stored here. A session and its link
 * secret are stored apart: create writes the record first, because the secret is filed under the
 * record's id, and remove takes away both.
 */
#include "backend/projects/visualizer_sessions.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/link_secrets.h"
#include "backend/server/references.h"
#include "backend/server/session.h"

#include <QDateTime>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr std::int64_t kLinkSeconds = 7 * 24 * 3600;
// Written with each secret and matched again in remove; secrets stored under a former value would
// outlive their session.
const char *const kSecretKind = "visualizer-photo-session";

RecordScope sessionsOf(std::int64_t companyId)
{
    return scopeOf(companyId, "visualizer-photo-sessions");
}

Json withRenders(Json session)
{
    session["renders"] = Json::array();
    return session;
}

} // namespace

Response VisualizerSessions::show(std::int64_t companyId, std::int64_t id)
{
    return Response::ok(withRenders(requireRecord(_records, sessionsOf(companyId), id)));
}

Response VisualizerSessions::list(std::int64_t companyId, const Request &request)
{
    const auto projectId = parseId(request.queryValue(u"project_id"_s));
    if (!projectId)
        throw ApiError::validation(
            { { "project_id", "Name the project whose sessions to list." } });
    // Checked first, so that a project outside the company's scope fails the request instead of
    // reading as an empty list.
    requireRecord(_records, scopeOf(companyId, "projects"), *projectId);
    Json sessions = Json::array();
    for (Json &found :
        recordsWhere(_records, sessionsOf(companyId), "project_id", std::to_string(*projectId)))
        sessions.push_back(withRenders(std::move(found)));
    return Response::ok(Json { { "sessions", std::move(sessions) } });
}

Response VisualizerSessions::create(std::int64_t companyId, const Request &request)
{
    Json body = parseObjectBody(request.body);
    // A project without a client sends its empty client id.
    requireReferences(_db, _records, companyId, body);
    const Json projectId = referenceOf(body, "project_id");
    if (projectId.is_null())
        throw ApiError::validation({ { "project_id", "The project_id field is required." } });
    const Json clientId = referenceOf(body, "client_id");
    const Json quoteId = referenceOf(body, "quote_id");
    // One instant serves both the record's UTC text and the secret's seconds, so the two expiries
    // agree: 604800 seconds from now.
    const qint64 expiresAt = QDateTime::currentSecsSinceEpoch() + kLinkSeconds;
    const std::string expiresText
        = toStd(QDateTime::fromSecsSinceEpoch(expiresAt, QTimeZone::utc()).toString(Qt::ISODate));
    Json stored = _records.insert(sessionsOf(companyId),
        Json { { "project_id", projectId }, { "client_id", clientId }, { "quote_id", quoteId },
            { "status", "open" }, { "expires_at", expiresText } });

    // The link is shown once; only its hash is kept.
    const QByteArray token = newToken();
    // Has to come before `stored` is moved into the answer, as it reads the new record's id.
    storeLinkSecret(_db, kSecretKind, companyId, recordId(stored), token, expiresAt);
    Json answer = withRenders(std::move(stored));
    answer["url"] = "/visualizer/photo/" + token.toStdString();
    return Response::ok(std::move(answer), 201);
}

Response VisualizerSessions::remove(const Session &session, std::int64_t id)
{
    const std::int64_t companyId = requireCompany(session);
    // The scoped removal goes first: the DELETE below matches kind and record id without the
    // company, so an id not found in this company must end here.
    if (!_records.remove(sessionsOf(companyId), id, session.userId))
        throw ApiError::notFound();
    auto revoke = _db.prepare("DELETE FROM secrets WHERE kind = ? AND record_id = ?");
    revoke.bind(1, std::string(kSecretKind)).bind(2, id).run();
    return Response::ok(Json { { "success", true } });
}

} // namespace backend
