#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>

namespace http {

/// The deepest nesting of arrays and objects `readJson` accepts.
inline constexpr int kJsonMaxDepth = 512;

/// Reads a JSON text into the value `nlohmann::ordered_json::parse` gives for it (same key
/// order, number types and duplicate-key handling), only faster; nullopt when the text is not
/// valid JSON or nests deeper than `kJsonMaxDepth`.
std::optional<nlohmann::ordered_json> readJson(std::string_view text);

} // namespace http
