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

// How closely two JSON values must agree to be the same.
enum class JsonSameness {
    // The same content: object members in any order, numbers by value (1 is 1.0). What a record
    // holding a value compares, and what RecordHash::of(OpaqueJson) hashes alike.
    Content,
    // The same JSON: the same kind at every place, the same members in the same order, reals of
    // the same bits (1 is not 1.0, 0.0 is not -0.0). What two objects must be for one record read
    // from either to write back both as they came.
    Exact,
};

// Whether `a` and `b` are the same JSON in the sense of `sameness`. An object member that is null
// differs from one that is missing in either sense.
bool sameJson(
    const nlohmann::ordered_json &a, const nlohmann::ordered_json &b, JsonSameness sameness);

} // namespace jsonio
