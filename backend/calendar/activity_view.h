#pragma once

#include "backend/server/http_types.h"

#include <cstdint>

namespace backend {

class Database;
class Records;

/// The activity as every view of the calendar shows it: the people it names (`assigned_user`
/// for `assigned_to`, `participants` for `participant_ids`) and its project, with the project's
/// client, latest countertop drawing and the number of boxes its kitchen drawing holds.
Json shownActivity(Database &db, Records &records, std::int64_t companyId, Json activity);

} // namespace backend
