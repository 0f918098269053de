#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"
#include "backend/server/uploads.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// The pictures that illustrate a task: image files sent as `photos[]` are stored and listed
/// on the task under `photos`.
class TaskPhotos {
public:
    TaskPhotos(Records &records, Uploads &uploads)
        : _records(records)
        , _uploads(uploads)
    { }

    /// Answers POST /tasks/{id}/photos; nothing for any other path.
    std::optional<Response> handle(
        const Session &session, const Request &request, const QStringList &path);

private:
    Response add(std::int64_t companyId, std::int64_t taskId, const Request &request);

    Records &_records;
    Uploads &_uploads;
};

} // namespace backend
