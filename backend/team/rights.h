#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/route_right.h"
#include "backend/server/route_table.h"

#include <cstdint>

#include <string>

namespace backend {

struct Session;

/// The session acting in `companyId` (a path's company, which may differ from the current
/// one), with its role and permissions there; throws 404 when the user is no member of it, 403
/// `member_blocked` when the member's access is blocked.
Session memberSession(Database &db, const Session &session, std::int64_t companyId);

/// Whether the membership holds `key`: granted in its permission map (an owner holds every
/// key but the price ones), or, for creating, editing and deleting activities, through
/// `calendar.manage`.
bool holds(const Session &session, const std::string &key);

/// Throws 403 `permission_denied`, naming `key` as `required_permission`, when the session's
/// membership in its current company does not hold the permission.
void requirePermission(const Session &session, const std::string &key);

/// Refuses a request that a route row's `right` does not let through: 403 `no_company` or
/// `permission_denied`, or 404 when the path names a company the user is no member of.
void requireRouteRight(Database &db, const Session &session, const QByteArray &method,
    const RouteRight &right, const PathMatch &path);

} // namespace backend
