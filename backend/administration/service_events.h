#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <QDateTime>

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

/// What happens on the service (sign-ups, sign-ins, new companies, quotes, payments, tickets),
/// kept with the moment it happened for the operators' live feed.
class ServiceEvents {
public:
    explicit ServiceEvents(Database &db)
        : _db(db)
    { }

    void record(const std::string &type, const std::string &typeLabel, const std::string &message,
        std::optional<std::int64_t> userId = {}, std::optional<std::int64_t> companyId = {});

    /// GET /admin/live-feed: the newest hundred events first (only those from `after`, an ISO
    /// 8601 moment, on when given), today's counters (of the UTC day) and who is online by the
    /// heartbeats of their application sessions.
    Response feed(const Request &request);

private:
    Json events(const std::string &after);
    Json online(const QDateTime &now);
    Json stats(const QDateTime &now, std::int64_t onlineNow);

    Database &_db;
};

} // namespace backend
