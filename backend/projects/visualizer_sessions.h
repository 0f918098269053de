#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// Photo sessions of the visualizer: a random link, valid 7 days and kept only as a hash, that
/// a project's client opens to send a picture of the room. The renders come from the picture
/// rendering service, which this stand-in does not reach, so a session's `renders` stay empty.
class VisualizerSessions {
public:
    VisualizerSessions(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// GET and POST /visualizer/photo-sessions, and GET and DELETE
    /// /visualizer/photo-sessions/{id}.
    Response list(std::int64_t companyId, const Request &request);
    Response create(std::int64_t companyId, const Request &request);
    Response show(std::int64_t companyId, std::int64_t id);
    Response remove(const Session &session, std::int64_t id);

private:
    Database &_db;
    Records &_records;
};

} // namespace backend
