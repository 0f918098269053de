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
    /// POST, POST .../bulk and DELETE .../{date} under /companies/{id}/team/{member}/day-overrides;
    /// `rest` holds the segments after "day-overrides".
    Response change(std::int64_t companyId, std::int64_t memberId, const Request &request,
        const QStringList &rest);

private:
    Json upsert(
        std::int64_t companyId, std::int64_t memberId, const std::string &date, const Json &fields);
    std::optional<Json> find(
        std::int64_t companyId, std::int64_t memberId, const std::string &date);

    Records &_records;
};

} // namespace backend
