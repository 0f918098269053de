#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// Each user's reaction (like or dislike) and comment on a version of the changelog, and the
/// counts of all users' reactions and comments per version.
class ChangelogInteractions {
public:
    explicit ChangelogInteractions(Database &db)
        : _db(db)
    { }

    /// Answers /changelog/interactions; nothing for any other path.
    std::optional<Response> handle(
        const Session &session, const Request &request, const QStringList &path);

private:
    Json summary(std::int64_t userId, const std::string &version);
    Response change(std::int64_t userId, const std::string &version, const char *column,
        const Request &request);

    Database &_db;
};

} // namespace backend
