#pragma once

#include "backend/server/database.h"
#include "backend/server/records.h"

#include <cstdint>

namespace backend {

/// Refuses (422 on `auto_actions`) a stage's automatic actions whose settings do not hold for
/// their type: templates and contract templates must be the company's, day counts 0 or more,
/// times HH:MM, people members of the company, roles and channels known ones. The type itself
/// is checked by the caller.
void checkActionSettings(
    Database &db, Records &records, std::int64_t companyId, const Json &actions);

} // namespace backend
