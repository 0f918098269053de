/*
 * Reads a list of texts leniently and maintains the object of raw values that a record could not
 * understand. Changes to that object are made on a copy, which is then wrapped in a new
 * OpaqueJson, because the held value is shared and const.
 */
#include "core/utils/json/lenient_json.h"

#include "core/utils/json/json_nesting.h"

namespace jsonio {

Lenient<QStringList> readLenientTextList(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return { {} };
    if (!value->is_array())
        return { {}, false };
    requireNestingWithin(*value, key);
    QStringList texts;
    texts.reserve(qsizetype(value->size()));
    for (const Json &element : *value)
        texts.append(textForm(element));
    return { texts };
}

const Json *findUnread(const OpaqueJson &unread, std::string_view key)
{
    if (!unread.isObject())
        return nullptr;
    const Json &kept = unread.json();
    const auto found = kept.find(key);
    return found == kept.end() ? nullptr : &*found;
}

void keepUnread(OpaqueJson &unread, std::string_view key, const Json &raw)
{
    // Checked before raw is copied into kept, since copying recurses once per level.
    requireNestingWithin(raw, key);
    Json kept = unread.isObject() ? unread.json() : Json::object();
    kept[std::string(key)] = raw;
    unread = OpaqueJson(std::move(kept));
}

void forgetUnread(OpaqueJson &unread, std::string_view key)
{
    if (!findUnread(unread, key))
        return;
    Json kept = unread.json();
    kept.erase(std::string(key));
    // Removing the last entry goes back to the default OpaqueJson, which reads as null, rather
    // than leaving an empty object.
    unread = kept.empty() ? OpaqueJson() : OpaqueJson(std::move(kept));
}

} // namespace jsonio
