#pragma once

#include "backend/server/http_types.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

struct Session;

/// A membership as it stands, or as a change would leave it: its role, the permissions it
/// holds, and the custom role it holds them through, if any (its key).
struct Membership {
    std::string role;
    Json permissions;
    std::optional<std::string> roleKey;
};

/// The permission map a change asks for: the booleans `given` names over `base`, known keys
/// only, each other key at the role's default; the locked keys always at the role's default.
Json permissionsFor(const std::string &role, const Json &base, const Json &given);

/// Whether the membership of `userId`, of `role`, is out of the caller's reach: the owner's
/// is, for everyone, and an admin's, for everyone but the owner; one's own never is.
bool isProtectedFrom(const Session &caller, std::int64_t userId, const std::string &role);
/// Refuses (403 `protected_member`) what `isProtectedFrom` keeps out.
void refuseProtected(const Session &caller, std::int64_t userId, const std::string &role);

/// Why the caller may not take the membership of `userId` from `before` to `after`: it is
/// protected from them, the role is above their own (403 `permission_denied` naming `role`),
/// a permission comes on that they do not hold or a limit comes off that they are under (403
/// `permission_denied` naming `required_permission`), or a locked permission leaves the
/// role's default (403 `locked_permission` naming `permission`). Nothing when they may.
std::optional<ApiError> changeRefusal(
    const Session &caller, std::int64_t userId, const Membership &before, const Membership &after);
/// Throws `changeRefusal`'s refusal.
void refuseChange(
    const Session &caller, std::int64_t userId, const Membership &before, const Membership &after);
/// Refuses, as `changeRefusal` does, someone joining the team with `joining`: all of it is
/// given, and they start under every limit.
void refuseJoining(const Session &caller, const Membership &joining);
/// Refuses, as `changeRefusal` does, a change of a custom role from `before` to `after` (its
/// base role and the map its members hold): it reaches every member who holds the role.
void refuseRoleChange(const Session &caller, const Membership &before, const Membership &after);

} // namespace backend
