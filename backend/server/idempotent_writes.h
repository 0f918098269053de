#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <cstdint>
#include <optional>

namespace backend {

/// Writes sent with an `Idempotency-Key` header: the first is carried out and its answer kept
/// for a day under the user and the key; the same write sent again with the same key (a double
/// click, a retry after a lost answer) gets that answer and changes nothing. The key sent with
/// another write is refused with 422 `idempotency_key_reused`. Refused writes keep nothing, so
/// they may be sent again.
class IdempotentWrites {
public:
    explicit IdempotentWrites(Database &db)
        : _db(db)
    { }

    /// The kept answer to this write, if it was carried out before under `key`.
    std::optional<Response> earlier(
        std::int64_t userId, const QByteArray &key, const Request &request);
    /// Keeps `response` when it tells of a write carried out (2xx).
    void remember(std::int64_t userId, const QByteArray &key, const std::string &route,
        const Response &response);

    /// What a kept answer is matched with: the method and the path.
    static std::string routeOf(const Request &request);

private:
    Database &_db;
};

} // namespace backend
