#pragma once

#include <nlohmann/json.hpp>

namespace backend {

struct Session;

/// Whether the member sees only the activities assigned to them or that they take part in.
bool seesOnlyAssignedActivities(const Session &session);
/// Whether `activity` is the member's own: assigned to them or with them among its participants.
bool isOwnActivity(const Session &session, const nlohmann::ordered_json &activity);
/// Whether the daily `route` is the member's own: assigned to them or with them in its crew.
bool isOwnRoute(const Session &session, const nlohmann::ordered_json &route);
/// Throws 403 when the member sees only their own activities and `route` is another person's:
/// neither reading it nor driving, ordering or changing it is theirs.
void requireRouteAccess(const Session &session, const nlohmann::ordered_json &route);
/// Throws 403 `permission_denied` (naming `calendar.edit`) unless the member may change the job
/// itself (cancel, reopen, confirm or complete it): with the right to edit activities, or being
/// on it.
void requireJobChange(const Session &session, const nlohmann::ordered_json &activity);

} // namespace backend
