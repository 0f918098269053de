#pragma once

#include "backend/server/http_types.h"

#include <string>

namespace backend {

/// The permission catalogue as the client reads it: the groups with their labels, which keys
/// imply others (`dependencies`: a base key and the keys that need it), the locked keys and
/// the company's roles (`roles` as stored in the company's roles collection).
Json permissionCatalogue(const Json &roles);

/// Whether only a role's defaults decide `key` (deleting the company).
bool isLockedPermission(const std::string &key);

/// Whether `key` holds a member back instead of letting them do something (seeing only what
/// they are assigned): switching it off is what gives.
bool isLimitingPermission(const std::string &key);

/// `map` with every locked key put back to its value in `defaults` (false when absent).
Json withLockedAtDefaults(Json map, const Json &defaults);

} // namespace backend
