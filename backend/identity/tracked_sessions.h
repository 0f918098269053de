#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <QString>

namespace backend {

struct Session;

/// The application's usage sessions: one opens at sign-in with the platform, the device's name
/// and the application's version, is kept alive by heartbeats and is ended by the application.
/// Each belongs to the user who opened it; another user's, an unknown or an ended session is
/// not found, which tells the application to forget it.
class TrackedSessions {
public:
    explicit TrackedSessions(Database &db)
        : _db(db)
    { }

    // POST /sessions/start, /sessions/{id}/heartbeat and /sessions/{id}/end.
    Response start(const Session &session, const Request &request);
    Response heartbeat(const Session &session, const QString &sessionId);
    Response end(const Session &session, const QString &sessionId);

private:
    /// Runs `sql` (binding now, the session's id and the user's) on the user's open session
    /// `sessionId`; 404 when there is none.
    void stamp(const Session &session, const QString &sessionId, const char *sql);

    Database &_db;
};

} // namespace backend
