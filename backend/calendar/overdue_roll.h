#pragma once

#include "backend/server/database.h"
#include "backend/server/records.h"

#include <cstdint>

namespace backend {

/// Moves the company's unfinished activities of the types its calendar settings roll
/// (`roll_overdue_types`) that are dated before today, in the company's zone and by the
/// stand-in's clock, to today. `rolled_from_date` keeps the day each first fell behind.
void rollOverdueActivities(Database &db, Records &records, std::int64_t companyId);

} // namespace backend
