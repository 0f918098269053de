#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;
class Uploads;

/// What the project form sends once a project is saved, and the areas of its drawings: the
/// project's folders (a parent must be a folder of the same project), its files (one record per
/// uploaded part, into a folder of the project when one is named), its drawings, and new names
/// for the areas of a drawing of a project of the company.
class ProjectUploads {
public:
    ProjectUploads(Records &records, Uploads &uploads)
        : _records(records)
        , _uploads(uploads)
    { }

    /// POST /projects/{id}/files (multipart), POST /projects/{id}/folders, GET
    /// /projects/{id}/drawings and PUT /drawings/{id} with only `areas`.
    Response uploadFiles(std::int64_t companyId, std::int64_t projectId, const Request &request);
    Response createFolder(std::int64_t companyId, std::int64_t projectId, const Request &request);
    Response drawings(std::int64_t companyId, std::int64_t projectId);
    /// Nothing for a body that changes more than the areas, which the drawings collection
    /// serves.
    std::optional<Response> renameAreas(
        std::int64_t companyId, const QString &drawingId, const Request &request);
    /// The project of that id, 404 when it is not the company's.
    std::int64_t requireProject(std::int64_t companyId, const QString &id);

    /// The summary of the project's newest countertop drawing, null when it has none.
    static Json latestCountertopDrawing(
        Records &records, std::int64_t companyId, std::int64_t projectId);

private:
    std::optional<QString> checkedFolder(
        std::int64_t companyId, std::int64_t projectId, const std::optional<std::int64_t> &id);

    Records &_records;
    Uploads &_uploads;
};

} // namespace backend
