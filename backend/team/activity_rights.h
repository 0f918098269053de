#pragma once

#include "backend/server/http_types.h"

#include <QStringList>

#include <nlohmann/json.hpp>

namespace backend {

struct Session;

/// Creating, moving, resizing and deleting activities needs `calendar.manage` or the matching
/// `calendar.create`, `calendar.edit` or `calendar.delete`; throws 403 `permission_denied`
/// otherwise. The field actions of a visit stay open. `path` holds the segments after /api/v1.
void checkActivityRights(const Session &session, const Request &request, const QStringList &path);

/// Whether the member sees only the activities assigned to them or that they take part in.
bool seesOnlyAssignedActivities(const Session &session);
/// Whether `activity` is the member's own: assigned to them or with them among its participants.
bool isOwnActivity(const Session &session, const nlohmann::ordered_json &activity);

} // namespace backend
