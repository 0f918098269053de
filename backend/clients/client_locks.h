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
    /// Refuses moving the stored record `id` of `collection` onto another client that is
    /// locked; a body that keeps its client, or names none, passes.
    void checkMove(
        const Session &session, const Request &request, const char *collection, std::int64_t id);

private:
    void refuseLocked(std::int64_t companyId, std::int64_t clientId);

    Records &_records;
};

} // namespace backend
