/*
 * Keeps permission flags in a list of pairs that is searched from the front, which preserves
 * insertion order. Lookup, counting and comparison rest on each key occurring once, and set
 * upholds this by overwriting before it appends.
 */
#include "data/models/identity/permission_map.h"

#include "core/utils/json/json_io.h"

// Goes through set, so a repeated key keeps its first position and takes its last value.
PermissionMap::PermissionMap(std::initializer_list<std::pair<QString, bool>> entries)
{
    for (const auto &[key, granted] : entries)
        set(key, granted);
}

PermissionMap PermissionMap::fromJson(const nlohmann::ordered_json &json, std::string_view key)
{
    if (!json.is_object())
        jsonio::failType(key, "an object");
    PermissionMap map;
    for (const auto &[permission, granted] : json.items()) {
        if (!granted.is_boolean())
            jsonio::failType(key, "a map of true or false");
        // Appends without a search, because keys in a parsed JSON object are already unique.
        map._entries.append({ QString::fromStdString(permission), granted.get<bool>() });
    }
    return map;
}

nlohmann::ordered_json PermissionMap::toJson() const
{
    // Starting from an explicit object makes an empty map come out as {} and not null.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto &[key, granted] : _entries)
        json[key.toStdString()] = granted;
    return json;
}

std::optional<bool> PermissionMap::value(QStringView key) const
{
    for (const auto &[entryKey, granted] : _entries) {
        if (entryKey == key)
            return granted;
    }
    // Absence stays distinct from a stored false; isGranted merges the two, contains does not.
    return std::nullopt;
}

void PermissionMap::set(const QString &key, bool granted)
{
    for (auto &entry : _entries) {
        if (entry.first == key) {
            entry.second = granted;
            return;
        }
    }
    _entries.append({ key, granted });
}

QStringList PermissionMap::keys() const
{
    QStringList result;
    for (const auto &entry : _entries)
        result.append(entry.first);
    return result;
}

qsizetype PermissionMap::grantedCount() const
{
    return std::count_if(
        _entries.begin(), _entries.end(), [](const auto &entry) { return entry.second; });
}

bool PermissionMap::operator==(const PermissionMap &other) const
{
    if (size() != other.size())
        return false;
    // With equal sizes and unique keys, checking one direction is enough. A key absent from the
    // other map yields nullopt, which differs even from false.
    return std::all_of(_entries.begin(), _entries.end(),
        [&](const auto &entry) { return other.value(entry.first) == entry.second; });
}
