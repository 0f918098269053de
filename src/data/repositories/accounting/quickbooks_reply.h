#pragma once

#include <nlohmann/json.hpp>

// The lenient reading of counts in QuickBooks replies.
namespace quickbooksreply {

using Json = nlohmann::ordered_json;

// A whole number from a count the backend may send as a number of any kind or as text:
// fractions are cut toward zero, texts read as decimal or "0x" hexadecimal integers with an
// optional sign and blanks around; anything else is 0.
qint64 asInt(const Json &value);

} // namespace quickbooksreply
