#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

/// The company's custom role known by `key`, as stored; none when the company has no such
/// role (a built-in role's key included).
std::optional<Json> customRoleOf(Database &db, std::int64_t companyId, const std::string &key);

/// The key of the custom role the member `userId` holds in the company, if any.
std::optional<std::string> heldRoleKey(Database &db, std::int64_t companyId, std::int64_t userId);

/// The name a custom role is shown by: its label, else its name.
Json customRoleLabel(const Json &role);

/// The permission map a member of `role` holds, from what his membership keeps (`kept`). A
/// member of a custom role (`roleKey`) holds the role's map as it stands now with what was
/// changed for him alone over it, and once the role is deleted, those changes over `role`'s
/// defaults; a member of none holds `kept` as it is.
Json heldPermissions(Database &db, std::int64_t companyId, const std::string &role,
    const Json &kept, const std::optional<std::string> &roleKey);

/// What a membership stores of the map `held`: for a member of a custom role, only where it
/// differs from the role's map, so that a change of the role reaches him; else all of it.
Json keptPermissions(Database &db, std::int64_t companyId, const std::string &role,
    const Json &held, const std::optional<std::string> &roleKey);

} // namespace backend
