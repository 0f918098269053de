#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <string>

namespace backend {

/// Refuses (422, naming the rule) automatic transitions that are switched on and name an event
/// the company has none of (the built-in events, and `<key>_scheduled` and `<key>_completed` of
/// its activity types), or a stage it has none of: a rule's `from_slug` is null, empty or one of
/// its stages' slugs, its `to_slug` too, or "next_scheduled". A rule that is off is kept as it
/// is, so that a stage or a type gone never blocks a save. A body without
/// `automatic_transitions` passes.
void checkTransitionRules(Records &records, std::int64_t companyId, const Json &body);

/// Switches off the company's automatic transitions that lead from or to the stage `slug`, which
/// it no longer has: its stored rules, or the default ones stored in their place.
void switchOffRulesOfStage(Database &db, std::int64_t companyId, const std::string &slug);
/// Drops the automatic transitions of the company's activity type `key`, which it no longer has.
void dropRulesOfActivityType(Database &db, std::int64_t companyId, const std::string &key);

} // namespace backend
