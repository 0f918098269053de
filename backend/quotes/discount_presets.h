#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>

namespace backend {

/// The company's discount presets: a fixed amount off, never negative, or a percentage from 0 to
/// 100. The reads and deletions are the stored collection's.
class DiscountPresets {
public:
    explicit DiscountPresets(Records &records)
        : _records(records)
    { }

    /// POST /discount-presets: a name, a type and a value.
    Response create(std::int64_t companyId, const Request &request);
    /// PUT /discount-presets/{id}: the members given; a value is checked against the type the
    /// preset has after the change.
    Response change(std::int64_t companyId, std::int64_t presetId, const Request &request);

private:
    Records &_records;
};

} // namespace backend
