#pragma once

#include <nlohmann/json.hpp>

/// `json` with the value of every key that names a secret (passwords, tokens, keys, DSNs)
/// replaced, at any depth, so that bodies can go into tickets and reports.
[[nodiscard]] nlohmann::ordered_json withoutSecrets(nlohmann::ordered_json json);
