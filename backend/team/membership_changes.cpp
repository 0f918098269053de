/*
 * Decides what one member may do to another's membership and builds the permission map a
 * membership ends up with. Two questions are kept apart: whether the member is protected from the
 * caller, and whether the caller may give the role and permissions asked for. `changeRefusal` puts
 * both and returns the refusal, and the `refuse` functions throw theirs. Nothing is stored here.
 */
#include "backend/team/membership_changes.h"

#include "backend/server/session.h"
#include "backend/team/permission_catalogue.h"
#include "backend/team/rights.h"
#include "backend/team/seeds.h"
#include "backend/team/team_bodies.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

int rankOf(const std::string &role)
{
    // Every role except owner and admin ranks 0, custom ones included, so rank never stands
    // between those.
    return role == "owner" ? 2 : role == "admin" ? 1 : 0;
}

bool isOn(const Json &map, const std::string &key)
{
    if (!map.is_object())
        return false;
    const auto found = map.find(key);
    // A missing key, or a value other than true, counts as off.
    return found != map.end() && *found == true;
}

// Under a limit the owner never is, whatever its map says.
bool isUnder(const Session &caller, const std::string &limit)
{
    return caller.role != u"owner" && holds(caller, limit);
}

ApiError protectedMember()
{
    return ApiError(403, "protected_member", "This member can only be changed by the owner.");
}

ApiError refusedPermission(const std::string &key)
{
    ApiError error(403, "permission_denied", "You cannot give a permission you do not have.");
    error.extra["required_permission"] = key;
    return error;
}

// `before` is absent for someone joining, who holds nothing and is under every limit.
std::optional<ApiError> giftRefusal(
    const Session &caller, const Membership *before, const Membership &after)
{
    // Rank matters only when the role is new to the member. An equal rank may be given: an admin
    // (1) can make an admin (1) but not an owner (2).
    if ((!before || before->role != after.role)
        && rankOf(after.role) > rankOf(caller.role.toStdString())) {
        ApiError error(403, "permission_denied", "You cannot give a role above your own.");
        error.extra["role"] = after.role;
        return error;
    }
    const Json defaults = defaultPermissions(after.role);
    for (const auto &[key, value] : after.permissions.items()) {
        const bool now = value == true;
        if (isLockedPermission(key)) {
            // Refused in both directions: such a permission can be neither added to nor taken from
            // what the role has by default.
            if (now != isOn(defaults, key)) {
                ApiError error(
                    403, "locked_permission", "This permission comes with the role alone.");
                error.extra["permission"] = key;
                return error;
            }
            continue;
        }
        if (isLimitingPermission(key)) {
            // A limit works the other way round: lifting it is the gift. Someone joining counts as
            // limited, so a caller under a limit cannot bring in a member who is free of it.
            const bool was = before ? isOn(before->permissions, key) : true;
            if (was && !now && isUnder(caller, key))
                return refusedPermission(key);
            continue;
        }
        const bool was = before && isOn(before->permissions, key);
        // What the member already had may stay even when the caller lacks it, and switching a
        // permission off is not refused here.
        if (now && !was && !holds(caller, key))
            return refusedPermission(key);
    }
    return std::nullopt;
}

} // namespace

Json permissionsFor(const std::string &role, const Json &base, const Json &given)
{
    checkPermissionMap(given, "permissions");
    // The role's defaults decide which keys exist, so other keys in `given` or `base` are dropped.
    Json map = defaultPermissions(role);
    for (auto &[key, value] : map.items()) {
        if (isLockedPermission(key))
            continue;
        // The first boolean found wins, `given` before `base`, then the default. With a default of
        // false and true in `base`, the result is true, unless `given` says false.
        for (const Json *source : { &given, &base }) {
            if (!source->is_object())
                continue;
            const auto found = source->find(key);
            if (found != source->end() && found->is_boolean()) {
                value = *found;
                break;
            }
        }
    }
    return map;
}

bool isProtectedFrom(const Session &caller, std::int64_t userId, const std::string &role)
{
    if (caller.userId == userId)
        return false;
    // An owner is protected from everyone else, another owner included; an admin from everyone but
    // an owner.
    return role == "owner" || (role == "admin" && caller.role != u"owner");
}

void refuseProtected(const Session &caller, std::int64_t userId, const std::string &role)
{
    if (isProtectedFrom(caller, userId, role))
        throw protectedMember();
}

std::optional<ApiError> changeRefusal(
    const Session &caller, std::int64_t userId, const Membership &before, const Membership &after)
{
    if (isProtectedFrom(caller, userId, before.role))
        return protectedMember();
    return giftRefusal(caller, &before, after);
}

void refuseChange(
    const Session &caller, std::int64_t userId, const Membership &before, const Membership &after)
{
    if (auto refusal = changeRefusal(caller, userId, before, after))
        throw *refusal;
}

void refuseJoining(const Session &caller, const Membership &joining)
{
    // No earlier membership is passed, so the role's rank is always checked and each permission
    // that is on counts as new.
    if (auto refusal = giftRefusal(caller, nullptr, joining))
        throw *refusal;
}

// Takes no user id and leaves out the protection check: only the role and permissions given are
// judged.
void refuseRoleChange(const Session &caller, const Membership &before, const Membership &after)
{
    if (auto refusal = giftRefusal(caller, &before, after))
        throw *refusal;
}

} // namespace backend
