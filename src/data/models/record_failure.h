#pragma once

#include "core/utils/json_failures.h"

#include <nlohmann/json_fwd.hpp>

namespace jsonio {

// A read failure thrown again, of the same kind, with the record's name in front and, when it
// names a key of `json` that holds a plain value, that value after it.
[[noreturn]] void rethrowNamingRecord(
    const JsonReadError &failure, const char *record, const nlohmann::ordered_json &json);

// The result of `read()`, whose failures name the record, the key and the value.
template <typename Read>
auto readNamingRecord(const char *record, const nlohmann::ordered_json &json, const Read &read)
    -> decltype(read())
{
    try {
        return read();
    } catch (const JsonReadError &failure) {
        rethrowNamingRecord(failure, record, json);
    }
}

} // namespace jsonio
