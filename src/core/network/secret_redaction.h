#pragma once

#include <nlohmann/json_fwd.hpp>

/// `json` with the value of every key that may name a secret or personal data (passwords, tokens,
/// keys, card and tax numbers, DSNs) replaced, at any depth, so that bodies can go into tickets
/// and reports. Keys match on any fragment, in any letter case.
[[nodiscard]] nlohmann::ordered_json withoutSecrets(nlohmann::ordered_json json);
