#include "core/utils/json/opaque_json.h"

#include "core/utils/json/json_nesting.h"

#include <nlohmann/json.hpp>

OpaqueJson::OpaqueJson(const nlohmann::ordered_json &value)
{
    jsonio::requireNestingWithin(value, "value");
    _value = std::make_shared<const nlohmann::ordered_json>(value);
}

OpaqueJson::OpaqueJson(nlohmann::ordered_json &&value)
{
    jsonio::requireNestingWithin(value, "value");
    _value = std::make_shared<const nlohmann::ordered_json>(std::move(value));
}

const nlohmann::ordered_json &OpaqueJson::json() const
{
    static const nlohmann::ordered_json kNull;
    return _value ? *_value : kNull;
}

const nlohmann::ordered_json &OpaqueJson::at(std::string_view key) const
{
    static const nlohmann::ordered_json kNull;
    const nlohmann::ordered_json &value = json();
    if (!value.is_object())
        return kNull;
    const auto found = value.find(key);
    return found == value.end() ? kNull : *found;
}

bool OpaqueJson::isObject() const
{
    return json().is_object();
}

bool OpaqueJson::operator==(const OpaqueJson &other) const
{
    return jsonio::sameContent(json(), other.json());
}

namespace jsonio {

bool sameContent(const nlohmann::ordered_json &a, const nlohmann::ordered_json &b)
{
    if (a.is_object() && b.is_object()) {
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
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!sameContent(a[i], b[i]))
                return false;
        }
        return true;
    }
    return a == b;
}

} // namespace jsonio
