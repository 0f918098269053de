/*
 * Looks up entries of a held JSON value and compares such values by content. ordered_json compares
 * objects entry by entry in stored order, so equality goes through sameContent, which calls itself
 * at each nested level.
 */
#include "core/utils/opaque_json.h"

const nlohmann::ordered_json &OpaqueJson::at(std::string_view key) const
{
    // The result is a reference, so the null it may point to has to outlive the call.
    static const nlohmann::ordered_json kNull;
    if (!_value.is_object())
        return kNull;
    const auto found = _value.find(key);
    return found == _value.end() ? kNull : *found;
}

bool OpaqueJson::operator==(const OpaqueJson &other) const
{
    return jsonio::sameContent(_value, other._value);
}

namespace jsonio {

bool sameContent(const nlohmann::ordered_json &a, const nlohmann::ordered_json &b)
{
    if (a.is_object() && b.is_object()) {
        // With equal sizes and unique keys, finding each key of one object in the other proves
        // that the key sets match.
        if (a.size() != b.size())
            return false;
        for (const auto &[key, value] : a.items()) {
            const auto found = b.find(key);
            if (found == b.end() || !sameContent(value, *found))
                return false;
        }
        return true;
    }
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size())
            return false;
        // Order matters in arrays, unlike in objects.
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!sameContent(a[i], b[i]))
                return false;
        }
        return true;
    }
    return a == b;
}

} // namespace jsonio
