#pragma once

#include "backend/server/json_text.h"

#include <vector>

namespace backend {

/// The `linked_activities` of a new activity: a list of at most ten objects, each with a `type`
/// and a valid `scheduled_date`; a bad entry is refused with errors keyed
/// `linked_activities.N.field`.
std::vector<Json> readLinkedActivities(const Json &value);

} // namespace backend
