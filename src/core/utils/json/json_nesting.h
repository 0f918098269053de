#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace jsonio {

// No record nests its values deeper than this.
inline constexpr int kMaxJsonNesting = 100;

// A format failure (JsonFormatError) when arrays and objects nest deeper than kMaxJsonNesting in
// the value. Copying, comparing, hashing and printing a JSON value recurse once per level, so a
// record refuses hostile nesting before it keeps any of it.
void requireNestingWithin(const nlohmann::ordered_json &value, std::string_view what);

} // namespace jsonio
