#pragma once

#include <nlohmann/json.hpp>

// A JSON value that a record holds unchanged and only hands out for reading (business hours,
// settings maps, file objects). Equal by content: objects whatever the order of their keys.
class OpaqueJson {
public:
    OpaqueJson() = default;
    explicit OpaqueJson(nlohmann::ordered_json value)
        : _value(std::move(value))
    { }

    [[nodiscard]] const nlohmann::ordered_json &json() const { return _value; }
    // The entry under a key of an object, or null.
    [[nodiscard]] const nlohmann::ordered_json &at(std::string_view key) const;
    [[nodiscard]] bool isObject() const { return _value.is_object(); }

    bool operator==(const OpaqueJson &other) const;

private:
    nlohmann::ordered_json _value;
};

namespace jsonio {
// Deep equality of two JSON values; object entries match in any order.
bool sameContent(const nlohmann::ordered_json &a, const nlohmann::ordered_json &b);
} // namespace jsonio
