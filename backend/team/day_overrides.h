#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>

namespace backend {

struct Session;

/// A member's different working day, or day off, on one date: at most one per member and date.
class DayOverrides {
public:
    explicit DayOverrides(Records &records)
        : _records(records)
    { }

    /// GET /companies/{id}/team/day-overrides: the overrides of a date range, of every member.
    Response list(std::int64_t companyId, const Request &request);
    /// The paths below are under /companies/{id}/team/{member}/day-overrides.
    /// POST: the override of the body's `date`.
    Response add(std::int64_t companyId, std::int64_t memberId, const Request &request);
    /// POST .../bulk: the same override on every day from `start_date` to `end_date`.
    Response addRange(std::int64_t companyId, std::int64_t memberId, const Request &request);
    /// DELETE .../{date}.
    Response remove(std::int64_t companyId, std::int64_t memberId, const QString &date);

private:
    Json upsert(
        std::int64_t companyId, std::int64_t memberId, const std::string &date, const Json &fields);
    std::optional<Json> find(
        std::int64_t companyId, std::int64_t memberId, const std::string &date);

    Records &_records;
};

} // namespace backend
