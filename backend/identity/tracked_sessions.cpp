/*
 * Records when the application is in use: `start` inserts a row, while `heartbeat` and `end` set a
 * time on it through `stamp`. The state is kept in `tracked_sessions`, where an empty `ended_at`
 * marks an open session.
 */
#include "backend/identity/tracked_sessions.h"

#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// A text of the body, or SQL null when it is null or absent.
void bindText(
    Statement &statement, int index, const std::optional<std::optional<std::string>> &text)
{
    // The outer optional is empty for an absent field, the inner one for a null, so both are
    // tested before the text is reached.
    if (text && *text)
        statement.bind(index, **text);
    else
        statement.bindNull(index);
}

} // namespace

Response TrackedSessions::start(const Session &session, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto platform = reader.optionalText("platform", 50);
    const auto device = reader.optionalText("device_name", 255);
    const auto version = reader.optionalText("app_version", 50);
    // The three reads come first so that their errors are reported together, and before anything
    // is stored.
    reader.throwIfFailed();

    // One reading of the clock serves both columns, so a new session starts with equal times.
    const std::string now = nowText();
    auto insert = _db.prepare(
        "INSERT INTO tracked_sessions (user_id, platform, device_name, app_version, started_at, "
        "last_seen_at) VALUES (?, ?, ?, ?, ?, ?)");
    insert.bind(1, session.userId);
    bindText(insert, 2, platform);
    bindText(insert, 3, device);
    bindText(insert, 4, version);
    insert.bind(5, now).bind(6, now).run();
    // The id must be read before another insert on this connection. It is sent as text, the form
    // in which the later paths bring it back.
    return Response::ok(Json { { "session_id", std::to_string(_db.lastInsertId()) } }, 201);
}

Response TrackedSessions::heartbeat(const Session &session, const QString &sessionId)
{
    stamp(session, sessionId,
        "UPDATE tracked_sessions SET last_seen_at = ? "
        "WHERE id = ? AND user_id = ? AND ended_at IS NULL");
    return Response::message(u"Session kept alive"_s);
}

Response TrackedSessions::end(const Session &session, const QString &sessionId)
{
    stamp(session, sessionId,
        "UPDATE tracked_sessions SET ended_at = ? WHERE id = ? AND user_id = ? AND ended_at IS "
        "NULL");
    return Response::message(u"Session ended"_s);
}

// `sql` must have its placeholders in the order time, session id, user id, and must itself limit
// the update to open sessions of that user.
void TrackedSessions::stamp(const Session &session, const QString &sessionId, const char *sql)
{
    const auto id = parseId(sessionId);
    if (!id)
        throw ApiError::notFound();
    auto update = _db.prepare(sql);
    update.bind(1, nowText()).bind(2, *id).bind(3, session.userId).run();
    // No changed row means the session is unknown, another user's or already ended, so ending one
    // twice gives 404 the second time.
    if (_db.changes() == 0)
        throw ApiError::notFound();
}

} // namespace backend
