#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// A project's production checklist: none until it is created; the fixed items toggle and can be
/// ignored, custom items are added, toggled, ignored, given an option and removed, and every
/// toggle is written to the history. A PUT changes only the members it names.
class ProjectChecklists {
public:
    ProjectChecklists(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// Answers the paths under /projects/{id}/checklist; nothing for any other path.
    std::optional<Response> handle(
        const Session &session, const Request &request, const QStringList &path);

private:
    Response change(const Session &session, std::int64_t projectId, const Request &request,
        const QStringList &rest);
    std::optional<Json> stored(std::int64_t companyId, std::int64_t projectId);
    Response answer(Json checklist);
    Json save(std::int64_t companyId, std::int64_t projectId, const Json &checklist);

    Database &_db;
    Records &_records;
};

} // namespace backend
