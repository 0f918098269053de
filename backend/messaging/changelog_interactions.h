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

    /// GET /changelog/interactions?versions=...: the summary of each version asked for.
    Response summaries(const Session &session, const Request &request);
    /// PUT /changelog/interactions/{version}/reaction and /comment (`column`); nothing for a
    /// version name too long to be one.
    std::optional<Response> change(
        const Session &session, const QString &version, const char *column, const Request &request);

private:
    Json summary(std::int64_t userId, const std::string &version);
    Response save(std::int64_t userId, const std::string &version, const char *column,
        const Request &request);

    Database &_db;
};

} // namespace backend
