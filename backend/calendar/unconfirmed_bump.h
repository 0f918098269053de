#pragma once

#include "backend/server/database.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

/// The automatic bump a stage gave an activity it booked unconfirmed: at `checkTime` (minutes
/// after midnight, in the company's zone) on the activity's day, an activity still unconfirmed
/// moves `days` days ahead. Kept on the activity as its `auto_action_config`.
struct UnconfirmedBump {
    int checkTime = 3 * 60;
    int days = 1;
};

/// The bump of a stage's activity entry (`bump_enabled`, `bump_check_time`, `bump_days`), as the
/// designer stores it: none unless switched on; an unreadable time checks at 03:00, the days
/// are held to 1 to 30.
std::optional<UnconfirmedBump> unconfirmedBumpOf(const Json &entry);
/// The `auto_action_config` an activity keeps for its bump.
Json autoActionConfigOf(const UnconfirmedBump &bump);

/// Moves each of the company's activities that kept a bump and is still unconfirmed (scheduled,
/// not confirmed) past every check its day came to by the stand-in's clock: `bump_days` ahead
/// per check, `bump_count` counting them and `last_bump_at` the last one's moment. A check that
/// fell before the activity was booked moves nothing.
void bumpUnconfirmedActivities(Database &db, Records &records, std::int64_t companyId);

} // namespace backend
