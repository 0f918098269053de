/*
 * Builds the catalogue of permissions and roles that the client reads, and answers which keys are
 * locked or limiting. `permissionCatalogue` joins two sources: the static tables here and in the
 * seeds, which give groups, labels and dependencies, and the company's stored roles, which
 * `roleJson` reshapes one at a time. The key predicates and `withLockedAtDefaults` work from the
 * same short key lists, so a key added to a list takes effect in each of them. Nothing here keeps
 * state between calls.
 */
#include "backend/team/permission_catalogue.h"

#include "backend/team/membership_changes.h"
#include "backend/team/seeds.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

namespace backend {

namespace {

// Adding a key here marks it `is_locked` in the groups, lists it in the catalogue and makes
// `withLockedAtDefaults` reset it. The spelling must match the key in the permission table
// exactly.
constexpr std::string_view kLockedKeys[] = { "company.delete" };
constexpr std::string_view kLimitingKeys[] = { "visibility.assigned_only" };

struct GroupLabel {
    const char *key;
    const char *label;
};

// Gives labels only: which groups exist, and in what order, follows from the keys of the
// permission map. A group without a row still appears, with its key capitalised; "crm" needs its
// row because it would otherwise read "Crm".
const GroupLabel kGroupLabels[] = {
    { "pieces", "Pieces" },
    { "crm", "CRM" },
    { "projects", "Projects" },
    { "orders", "Orders" },
    { "invoices", "Invoices" },
    { "payments", "Payments" },
    { "financial", "Financial" },
    { "accounting", "Accounting" },
    { "suppliers", "Suppliers" },
    { "reports", "Reports" },
    { "calendar", "Calendar" },
    { "drawings", "Drawings" },
    { "facilities", "Facilities" },
    { "messages", "Messages" },
    { "labels", "Labels" },
    { "marketplace", "Marketplace" },
    { "pricing", "Pricing" },
    { "integrations", "Integrations" },
    { "imports", "Imports" },
    { "commissions", "Commissions" },
    { "company", "Company" },
    { "team", "Team" },
    { "dashboard", "Dashboard" },
    { "tasks", "Tasks" },
    { "visibility", "Visibility" },
};

// One base key and the keys that need it. Chains are spelled out in full: "pricing.view" lists
// "crm.create_quotes" itself, although "pricing.view_prices", which it also lists, has that
// dependant too. The table is only published to the client here; nothing in this file switches a
// key on or off because of it.
struct Dependency {
    const char *base;
    // Only refers to its elements, which live as long as the braced table they are written in.
    // Filling this from a list passed in from elsewhere would leave it dangling.
    std::initializer_list<const char *> dependants;
};

// Holding a dependant is of no use without its base: editing a quote needs seeing quotes.
const Dependency kDependencies[] = {
    { "crm.view_clients",
        { "crm.create_clients", "crm.edit_clients", "crm.delete_clients", "projects.create",
            "projects.edit", "crm.create_quotes", "crm.edit_quotes", "crm.send_quotes",
            "orders.create", "orders.edit", "invoices.create", "invoices.edit", "calendar.create",
            "calendar.edit" } },
    { "crm.view_quotes",
        { "crm.create_quotes", "crm.edit_quotes", "crm.delete_quotes", "crm.send_quotes",
            "crm.approve_quotes", "orders.create", "orders.edit" } },
    { "projects.view",
        { "projects.create", "projects.edit", "projects.delete", "projects.manage_stages",
            "crm.create_quotes", "crm.edit_quotes", "orders.create", "orders.edit",
            "invoices.create", "invoices.edit", "calendar.create", "calendar.edit",
            "drawings.create", "drawings.edit" } },
    { "orders.view",
        { "orders.create", "orders.edit", "orders.delete", "orders.cancel", "invoices.create",
            "invoices.edit" } },
    { "invoices.view",
        { "invoices.create", "invoices.edit", "invoices.delete", "invoices.send", "payments.create",
            "payments.manage_plans" } },
    { "payments.view", { "payments.create", "payments.refund", "payments.manage_plans" } },
    { "team.view",
        { "team.invite", "team.edit", "team.remove", "team.block", "team.edit_roles",
            "team.edit_permissions", "projects.create", "projects.edit", "calendar.create",
            "calendar.edit", "calendar.assign" } },
    { "facilities.view",
        { "facilities.manage", "projects.create", "projects.edit", "calendar.create",
            "calendar.edit" } },
    { "calendar.view",
        { "calendar.create", "calendar.edit", "calendar.delete", "calendar.assign",
            "calendar.manage" } },
    { "pricing.view",
        { "pricing.view_prices", "crm.create_quotes", "crm.edit_quotes", "drawings.create",
            "drawings.edit" } },
    { "pricing.view_prices",
        { "crm.create_quotes", "crm.edit_quotes", "drawings.create", "drawings.edit" } },
    { "drawings.view",
        { "drawings.create", "drawings.edit", "drawings.delete", "crm.create_quotes",
            "crm.edit_quotes" } },
    { "suppliers.view",
        { "suppliers.create", "suppliers.edit", "suppliers.delete", "pieces.create",
            "pieces.edit" } },
    { "messages.view", { "messages.send" } },
    { "reports.view", { "reports.export" } },
    { "commissions.view", { "commissions.manage" } },
    { "accounting.view", { "accounting.manage", "accounting.close" } },
};

std::string groupLabel(const std::string &group)
{
    for (const GroupLabel &known : kGroupLabels) {
        if (group == known.key)
            return known.label;
    }
    std::string label = group;
    // The cast matters because `toupper` is undefined for negative `char` values, which bytes
    // outside ASCII can be.
    if (!label.empty())
        label[0] = char(std::toupper(static_cast<unsigned char>(label[0])));
    return label;
}

// "crm.edit_quotes" reads "Edit quotes".
std::string permissionLabel(const std::string &key)
{
    // Without a dot, `find` gives `npos`, and adding 1 wraps to 0, so the whole key becomes the
    // label.
    std::string label = key.substr(key.find('.') + 1);
    for (char &c : label) {
        if (c == '_')
            c = ' ';
    }
    if (!label.empty())
        label[0] = char(std::toupper(static_cast<unsigned char>(label[0])));
    return label;
}

Json groupsJson()
{
    Json groups = Json::array();
    // Maps a group's key to its position in `groups`, so keys of one group land together even if
    // they do not follow each other.
    std::map<std::string, std::size_t> index;
    // The owner's map serves as the list of all known keys; whether each is granted is ignored. It
    // is a named variable because `items()` refers to it throughout the loop.
    const Json everything = defaultPermissions("owner");
    for (const auto &[key, granted] : everything.items()) {
        const std::string group = key.substr(0, key.find('.'));
        if (!index.contains(group)) {
            // Taken before the push, the size is the position the new group is about to get: 0 for
            // the first, 1 for the second.
            index[group] = groups.size();
            groups.push_back(Json { { "key", group }, { "label", groupLabel(group) },
                { "permissions", Json::array() } });
        }
        groups[index[group]]["permissions"].push_back(Json { { "key", key },
            { "label", permissionLabel(key) }, { "is_locked", isLockedPermission(key) } });
    }
    return groups;
}

Json dependenciesJson()
{
    Json dependencies = Json::object();
    for (const Dependency &dependency : kDependencies) {
        Json dependants = Json::array();
        for (const char *dependant : dependency.dependants)
            dependants.push_back(dependant);
        // Assigns rather than appends, so each base needs a single row in the table: a second row
        // with the same base would replace the first one's dependants.
        dependencies[dependency.base] = std::move(dependants);
    }
    return dependencies;
}

// What a member of the role holds: a custom role's own keys over its base role's defaults.
Json heldMapOf(const Json &role)
{
    const Json map = role.value("permissions_map", Json::object());
    const Json base = role.value("base_role", Json());
    // A built-in role's stored map is already complete and is shown as stored. So is that of a
    // custom role without a base role, as there are no defaults to fill it from.
    if (role.value("is_system", false) == true || !base.is_string())
        return map;
    // The null `given` asks for no further changes, so the result is the role's own map completed
    // from the base role's defaults, with locked keys at those defaults.
    return permissionsFor(base.get<std::string>(), map, Json());
}

Json roleJson(const Json &role)
{
    const Json metadata = role.value("metadata", Json::object());
    // `metadata` can be stored as null or another type, and `value` throws on anything but an
    // object.
    const Json label = metadata.is_object() ? metadata.value("label", Json()) : Json();
    const Json color = metadata.is_object() ? metadata.value("color", Json()) : Json();
    const std::string name = role.value("name", std::string());
    // `id` must be present, as it is read without a fallback. A role without a key is keyed by its
    // name, and one without a text label is labelled by its name.
    Json def = Json { { "id", role["id"] }, { "key", role.value("key", name) },
        { "label", label.is_string() ? label : Json(name) },
        { "description", role.value("description", Json()) },
        { "default_permissions", heldMapOf(role) } };
    if (color.is_string())
        def["color"] = color;
    if (const Json base = role.value("base_role", Json()); base.is_string())
        def["base_role"] = base;
    // Like color and base role, a missing description is left out rather than sent as null.
    if (def["description"].is_null())
        def.erase("description");
    return def;
}

} // namespace

bool isLockedPermission(const std::string &key)
{
    return std::ranges::find(kLockedKeys, key) != std::end(kLockedKeys);
}

bool isLimitingPermission(const std::string &key)
{
    return std::ranges::find(kLimitingKeys, key) != std::end(kLimitingKeys);
}

Json withLockedAtDefaults(Json map, const Json &defaults)
{
    // A map that is not an object, such as null, has no keys to reset and goes back unchanged.
    if (!map.is_object())
        return map;
    for (std::string_view locked : kLockedKeys) {
        const std::string key(locked);
        const auto found = defaults.is_object() ? defaults.find(key) : defaults.end();
        // Only a JSON `true` counts as granted; an absent key, or defaults that are not an object,
        // count as false.
        const bool value = defaults.is_object() && found != defaults.end() && *found == true;
        // A false default overwrites a key but does not add one. With "company.delete" false by
        // default, `{"company.delete": true}` becomes false while `{}` stays empty; with it true
        // by default, `{}` gains the key as true.
        if (map.contains(key) || value)
            map[key] = value;
    }
    return map;
}

Json permissionCatalogue(const Json &roles)
{
    Json builtIn = Json::array();
    Json custom = Json::array();
    for (const Json &role : roles)
        (role.value("is_system", false) == true ? builtIn : custom).push_back(roleJson(role));
    Json locked = Json::array();
    for (std::string_view key : kLockedKeys)
        locked.push_back(std::string(key));
    return Json { { "dependencies", dependenciesJson() }, { "locked_permissions", locked },
        { "groups", groupsJson() }, { "built_in_roles", builtIn }, { "custom_roles", custom } };
}

} // namespace backend
