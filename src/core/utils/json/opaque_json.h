#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>

// A JSON value that a record holds unchanged and only hands out for reading (business hours,
// settings maps, file objects). Equal by content: objects whatever the order of their keys.
// Copies share the one value, which no one changes.
class OpaqueJson {
public:
    OpaqueJson() = default;
    // A value nested deeper than any record nests fails with a format failure before any of it
    // is copied: copying, comparing, hashing and printing follow the nesting by recursion.
    explicit OpaqueJson(const nlohmann::ordered_json &value);
    explicit OpaqueJson(nlohmann::ordered_json &&value);

    // Null when nothing was given.
    [[nodiscard]] const nlohmann::ordered_json &json() const;
    // The entry under a key of an object, or null.
    [[nodiscard]] const nlohmann::ordered_json &at(std::string_view key) const;
    [[nodiscard]] bool isObject() const;

    bool operator==(const OpaqueJson &other) const;

private:
    std::shared_ptr<const nlohmann::ordered_json> _value;
};

namespace jsonio {
// Deep equality of two JSON values; object entries match in any order.
bool sameContent(const nlohmann::ordered_json &a, const nlohmann::ordered_json &b);
} // namespace jsonio
