#pragma once

#include "backend/server/http_types.h"

#include <string>

namespace backend {

/// Whether `text` reads as one e-mail address: something, an at sign, something, and no white
/// space or angle brackets that would let it name another recipient.
bool looksLikeEmail(const std::string &text);
/// Whether `value` is an absolute web address: http or https with a host.
bool isWebAddress(const Json &value);

} // namespace backend
