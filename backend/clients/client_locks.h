#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <optional>

namespace backend {

struct Session;

/// Keeps new projects, quotes and orders away from a locked client: 422 `client_locked`.
class ClientLocks {
public:
    explicit ClientLocks(Records &records)
        : _records(records)
    { }

    /// Refuses a new record (the body of a POST that makes one) for a locked client; does
    /// nothing otherwise, so that the path's own handler answers.
    void checkNewRecord(const Session &session, const Request &request);

private:
    Records &_records;
};

} // namespace backend
