/*
 * Reads JSON maps into OpaqueJson and turns them back into JSON or text. The readers pass their
 * result through heldMap, which drops empty maps, and MapForm restores the braces on the way out.
 */
#include "data/models/record_maps.h"

#include "core/utils/numbers/number_text.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace recordmaps {

namespace {

// Gives {} the same form as an absent map, which keeps the two equal.
OpaqueJson heldMap(Json entries)
{
    return entries.empty() ? OpaqueJson() : OpaqueJson(std::move(entries));
}

} // namespace

jsonio::Lenient<OpaqueJson> readTextMap(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    if (!value)
        return { OpaqueJson() };
    if (!value->is_object())
        return { OpaqueJson(), false };
    Json entries = Json::object();
    for (const auto &[entryKey, entry] : value->items())
        entries[entryKey] = jsonio::textForm(entry);
    return { heldMap(std::move(entries)) };
}

jsonio::Lenient<OpaqueJson> readRealMap(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    if (!value)
        return { OpaqueJson() };
    if (!value->is_object())
        return { OpaqueJson(), false };
    Json entries = Json::object();
    bool everyEntry = true;
    for (const auto &[entryKey, entry] : value->items()) {
        if (const auto real = numbertext::lenientReal(entry))
            entries[entryKey] = *real;
        else
            everyEntry = false;
    }
    // One unreadable entry clears the flag but keeps the rest: {"a": 1, "b": "x"} gives {"a": 1.0}
    // and false.
    return { heldMap(std::move(entries)), everyEntry };
}

// Unlike the two readers above, this returns no flag, so a caller cannot tell a wrong type from an
// absent map.
OpaqueJson readObjectOrEmpty(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    return value && value->is_object() ? heldMap(*value) : OpaqueJson();
}

Json MapForm::write(const OpaqueJson &map) const
{
    return map.isObject() ? map.json() : Json::object();
}

QString MapForm::text(const OpaqueJson &map) const
{
    return map.isObject() ? TextForm::text(map) : u"{}"_s;
}

} // namespace recordmaps
