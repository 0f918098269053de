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

    /// POST /tasks/{id}/photos.
    Response add(std::int64_t companyId, std::int64_t taskId, const Request &request);

private:
    Records &_records;
    Uploads &_uploads;
};

} // namespace backend
