#pragma once

#include <nlohmann/json_fwd.hpp>

namespace datareply {

// The reply body's `data` object: a body that is no object, or a `data` that is absent, null or
// no object, is a type failure.
const nlohmann::ordered_json &dataObject(const nlohmann::ordered_json &body);

} // namespace datareply
