/*
 * Turns an id member into text and reports beside it whether it arrived as a text or a number;
 * `readIdOr` builds on `readOptionalId`.
 */
#include "data/models/lenient_ids.h"

namespace lenientids {

bool isIdKind(const jsonio::Json &value)
{
    return value.is_string() || value.is_number();
}

jsonio::Lenient<std::optional<QString>> readOptionalId(
    const jsonio::Json &object, std::string_view key)
{
    const jsonio::Json *value = jsonio::find(object, key);
    if (!value)
        return { std::nullopt };
    return { jsonio::textForm(*value), isIdKind(*value) };
}

jsonio::Lenient<QString> readIdOr(
    const jsonio::Json &object, std::string_view key, const QString &fallback)
{
    const auto id = readOptionalId(object, key);
    // Only the value falls back; the flag stays as read.
    return { id.value.value_or(fallback), id.understood };
}

} // namespace lenientids
