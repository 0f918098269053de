#pragma once

#include "core/utils/json/lenient_json.h"

#include <QString>

#include <optional>
#include <string_view>

// Ids that the backend sends as texts or as numbers and that records hold as text. Any other kind
// (true, a list, an object) still gives its text form, but counts as not understood: the record
// keeps it as it arrived and a save sends it back instead of that text.
// Include this header from .cpp files only.
namespace lenientids {

bool isIdKind(const jsonio::Json &value);
// Absent or null give nothing.
jsonio::Lenient<std::optional<QString>> readOptionalId(
    const jsonio::Json &object, std::string_view key);
// Absent or null give the fallback.
jsonio::Lenient<QString> readIdOr(
    const jsonio::Json &object, std::string_view key, const QString &fallback);

} // namespace lenientids
