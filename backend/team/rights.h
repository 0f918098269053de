#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <cstdint>

#include <string>

namespace backend {

struct Session;

/// The session acting in `companyId` (a path's company, which may differ from the current
/// one), with its role and permissions there; throws 404 when the user is no member of it.
Session memberSession(Database &db, const Session &session, std::int64_t companyId);

/// Throws 403 `permission_denied`, naming `key` as `required_permission`, when the session's
/// membership in its current company lacks the permission.
void requirePermission(const Session &session, const std::string &key);

/// The permissions that guard plain record paths, which the generic collections would
/// otherwise serve to every member: deleting a project, and the price and cost reads of the
/// catalogue. Throws as `requirePermission` does; `path` holds the segments after /api/v1.
void checkRecordRights(const Session &session, const Request &request, const QStringList &path);

} // namespace backend
