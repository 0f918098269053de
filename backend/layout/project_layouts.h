#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

class Database;
struct Session;

/// The kitchen drawing of a project, one document per project. A save names the version it was
/// drawn from: an older one than the stored is refused with 409 and the stored document, any
/// other is stored one version above the stored. The catalog line and the colours of the
/// stored document stay unless the save gives its own.
class ProjectLayouts {
public:
    ProjectLayouts(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// `data` is null for a project without a drawing.
    Response show(const Session &session, const QString &projectId);
    Response save(const Session &session, const QString &projectId, const Request &request);
    /// Copies the drawing of `from_project_id`, a project of the same company, over this one's.
    Response copy(const Session &session, const QString &projectId, const Request &request);

private:
    std::int64_t projectOf(std::int64_t companyId, const QString &projectId);
    std::optional<Json> stored(std::int64_t companyId, std::int64_t projectId);
    Json store(std::int64_t companyId, std::int64_t projectId, Json document);
    /// Marks in the company's onboarding settings that a kitchen was drawn, and on which project.
    void markKitchenDrawn(std::int64_t companyId, std::int64_t projectId);

    Database &_db;
    Records &_records;
};

} // namespace backend
