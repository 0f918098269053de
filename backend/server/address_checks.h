#pragma once

#include "backend/server/http_types.h"

#include <string>

namespace backend {

/// Whether `text` reads as one e-mail address: something, an at sign, something, and no white
/// space or angle brackets that would let it name another recipient.
bool looksLikeEmail(const std::string &text);
/// Whether `text` reads as an address a person's mail is delivered to: one at sign between
/// text without blanks, and a domain with a dot inside it ("ana@loja", "ana@@loja.pt" are
/// typing slips).
bool looksLikeMailbox(const std::string &text);
/// Whether `value` is an absolute web address: http or https with a host.
bool isWebAddress(const Json &value);

} // namespace backend
