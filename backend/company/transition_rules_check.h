#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>

namespace backend {

/// Refuses (422) automatic transitions that name an event the company has none of (the built-in
/// events, and `<key>_scheduled` and `<key>_completed` of its activity types), or a stage it has
/// none of: a rule's `from_slug` is null, empty or one of its stages' slugs, its `to_slug` too,
/// or "next_scheduled". A body without `automatic_transitions` passes.
void checkTransitionRules(Records &records, std::int64_t companyId, const Json &body);

} // namespace backend
