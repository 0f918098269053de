/*
 * Translates between the permissions a member holds and the smaller map stored for a member with a
 * custom role. `keptPermissions` reduces a full map to its differences from the role, and
 * `heldPermissions` lays those differences over the role as it is now. A later change to the role
 * therefore reaches its members except where their own map differs. Without a role key both pass
 * the map through unchanged.
 */
#include "backend/team/held_roles.h"

#include "backend/server/json_text.h"
#include "backend/team/membership_changes.h"
#include "backend/team/permission_catalogue.h"

namespace backend {

namespace {

// A custom role's map as it stands: what the role names over its base role's defaults; the base
// role's defaults alone once the role is gone.
Json roleMapOf(const std::string &role, const std::optional<Json> &custom)
{
    return permissionsFor(role, custom ? custom->value("permissions_map", Json()) : Json(), Json());
}

} // namespace

std::optional<Json> customRoleOf(Database &db, std::int64_t companyId, const std::string &key)
{
    // The company is bound once and used as owner and parent. A role without `is_system` counts as
    // custom, and of several with the same key the lowest id wins.
    auto read = db.prepare(
        "SELECT data FROM records WHERE company_id = ?1 AND collection = 'companies/roles' "
        "AND parent_id = ?1 AND deleted_at IS NULL AND json_extract(data, '$.key') = ?2 "
        "AND COALESCE(json_extract(data, '$.is_system'), 0) = 0 ORDER BY id LIMIT 1");
    read.bind(1, companyId).bind(2, key);
    if (!read.step())
        return std::nullopt;
    Json role = parseStored(read.bytes(0));
    read.run();
    return role;
}

std::optional<std::string> heldRoleKey(Database &db, std::int64_t companyId, std::int64_t userId)
{
    auto read = db.prepare("SELECT json_extract(details, '$.role_key') FROM memberships "
                           "WHERE company_id = ? AND user_id = ?");
    read.bind(1, companyId).bind(2, userId);
    if (!read.step() || read.isNull(0))
        return std::nullopt;
    std::string key = read.text(0).toStdString();
    read.run();
    return key;
}

Json customRoleLabel(const Json &role)
{
    const Json metadata = role.value("metadata", Json::object());
    // Metadata that is not an object, or a label that is empty or not text, falls back to the
    // role's name.
    const Json label = metadata.is_object() ? metadata.value("label", Json()) : Json();
    if (label.is_string() && !label.get<std::string>().empty())
        return label;
    return role.value("name", Json());
}

Json heldPermissions(Database &db, std::int64_t companyId, const std::string &role,
    const Json &kept, const std::optional<std::string> &roleKey)
{
    if (!roleKey)
        return kept;
    Json held = roleMapOf(role, customRoleOf(db, companyId, *roleKey));
    if (!kept.is_object())
        return held;
    for (const auto &[key, value] : kept.items()) {
        // A stored value counts only if it is a boolean, its key is in the role's map and the
        // permission is not locked; a locked one always follows the role.
        if (value.is_boolean() && held.contains(key) && !isLockedPermission(key))
            held[key] = value;
    }
    return held;
}

Json keptPermissions(Database &db, std::int64_t companyId, const std::string &role,
    const Json &held, const std::optional<std::string> &roleKey)
{
    const std::optional<Json> custom
        = roleKey ? customRoleOf(db, companyId, *roleKey) : std::nullopt;
    // With the role gone there is nothing to take differences from, so the whole map is stored.
    if (!custom)
        return held;
    const Json roleMap = roleMapOf(role, custom);
    Json own = Json::object();
    for (const auto &[key, value] : held.items()) {
        // If the role has `reports.view` true and `crm.view_clients` false, and the member holds
        // both, only `crm.view_clients` is stored. A key the role lacks counts as false.
        if (value.is_boolean() && roleMap.value(key, false) != value.get<bool>())
            own[key] = value;
    }
    return own;
}

} // namespace backend
