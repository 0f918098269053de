#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

namespace backend {

struct Session;

/// The company's price multipliers, one per scope: the company default (no manufacturer and no
/// line), a manufacturer of the catalogue or a line of it. Listing and deleting them stay with
/// the plain collection `catalog/multipliers`.
class CatalogMultipliers {
public:
    explicit CatalogMultipliers(Records &records)
        : _records(records)
    { }

    /// PUT /catalog/multipliers (`manufacturer_id`, `line_id`, `cost_multiplier` above zero,
    /// `sell_markup` above zero or null): saving a scope that already has a multiplier replaces
    /// it. Each multiplier carries its `manufacturer` and `line` (`id`, `name`) for its label.
    Response save(const Session &session, const Request &request);

private:
    Records &_records;
};

} // namespace backend
