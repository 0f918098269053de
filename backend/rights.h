#pragma once

#include "backend/http_types.h"

#include <string>

namespace backend {

struct Session;

/// Throws 403 `permission_denied`, naming `key` as `required_permission`, when the session's
/// membership in its current company lacks the permission.
void requirePermission(const Session &session, const std::string &key);

/// The permissions that guard plain record paths, which the generic collections would
/// otherwise serve to every member: deleting a project, and the price and cost reads of the
/// catalogue. Throws as `requirePermission` does; `path` holds the segments after /api/v1.
void checkRecordRights(const Session &session, const Request &request, const QStringList &path);

} // namespace backend
