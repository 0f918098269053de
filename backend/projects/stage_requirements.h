#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// The requirements of a project's kanban stage and whether each is met. A stage lists its
/// requirements as objects with `key`, `type`, `label` and `action` (and `activity_type` for
/// an activity): "activity" is met by an activity of that type on the project that is not
/// cancelled, "quote_accepted" by an accepted quote, "deposit_paid" by an accepted quote whose
/// deposit is paid; any other type is met only by an override. Overrides are kept on the
/// project under `stage_requirement_skips` (requirement key to mode).
Json stageWarningsOf(Records &records, std::int64_t companyId, const Json &project);

/// Answers PUT /projects/{id}/stage-requirements/skip and GET /projects/pending-warnings.
class StageRequirements {
public:
    explicit StageRequirements(Records &records)
        : _records(records)
    { }

    /// PUT /projects/{id}/stage-requirements/skip and GET /projects/pending-warnings.
    Response skip(std::int64_t companyId, std::int64_t projectId, const Request &request);
    Response pendingWarnings(std::int64_t companyId, const Request &request);

private:
    Json pendingEntry(std::int64_t companyId, const Json &project, Json openWarnings);

    Records &_records;
};

} // namespace backend
