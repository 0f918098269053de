#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace backend {

struct Session;

/// The latest position each signed-in member shares with the company, kept while the stand-in
/// runs: a member updates it, stops sharing (which takes it away), and those allowed to view
/// the team read everyone's.
class TeamLocations {
public:
    explicit TeamLocations(Database &db)
        : _db(db)
    { }

    /// POST /locations/update and /locations/stop-sharing, and GET /locations/team.
    Response update(const Session &session, const Request &request);
    Response stopSharing(const Session &session);
    Response team(const Session &session);

private:
    Database &_db;
    // By company, then user.
    std::map<std::pair<std::int64_t, std::int64_t>, Json> _latest;
};

} // namespace backend
