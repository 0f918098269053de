#pragma once

#include "data/models/text_key_map.h"

#include "core/utils/json/json_io.h"

#include <optional>
#include <string_view>

// Reading and writing of TextKeyMap. Include this header from .cpp files only.

template <typename V> nlohmann::ordered_json TextKeyMap<V>::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const Entry &entry : _entries)
        json[entry.first.toStdString()] = jsonio::write(entry.second);
    return json;
}

namespace jsonio {

// The object under a key, each member read by `readValue(member, key)` in the object's order;
// nothing when absent or null, a type failure when not an object.
template <typename V, typename ReadValue>
std::optional<TextKeyMap<V>> readOptionalTextKeyMap(
    const Json &object, std::string_view key, ReadValue readValue)
{
    const Json *value = find(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_object())
        failType(key, "an object");
    QList<typename TextKeyMap<V>::Entry> entries;
    entries.reserve(qsizetype(value->size()));
    for (const auto &[memberKey, member] : value->items())
        entries.append({ QString::fromStdString(memberKey), readValue(member, key) });
    return TextKeyMap<V>(std::move(entries));
}

template <typename V, typename ReadValue>
TextKeyMap<V> readTextKeyMap(const Json &object, std::string_view key, ReadValue readValue)
{
    return readOptionalTextKeyMap<V>(object, key, readValue).value_or(TextKeyMap<V> {});
}

// Member readers for the maps above.
inline QString textMember(const Json &member, std::string_view key)
{
    if (!member.is_string())
        failType(key, "a map of texts");
    return member.get<QString>();
}

inline QStringList textListMember(const Json &member, std::string_view key)
{
    if (!member.is_array())
        failType(key, "a map of text lists");
    QStringList texts;
    for (const Json &element : member) {
        if (!element.is_string())
            failType(key, "a map of text lists");
        texts.append(element.get<QString>());
    }
    return texts;
}

template <typename Record> Record recordMember(const Json &member, std::string_view key)
{
    if (!member.is_object())
        failType(key, "a map of objects");
    return Record::fromJson(member);
}

} // namespace jsonio
