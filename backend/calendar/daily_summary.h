#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// GET /reminders/summary: the day's reminders counted from the stored projects and quotes:
/// open projects past, at or near their deadline, sent quotes about to expire, and sent quotes
/// still waiting for an answer.
class DailySummary {
public:
    explicit DailySummary(Records &records)
        : _records(records)
    { }

    /// GET /reminders/summary.
    Response summary(const Session &session);

private:
    Records &_records;
};

} // namespace backend
