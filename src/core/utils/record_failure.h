#pragma once

#include "core/utils/json/json_failures.h"

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <string_view>

namespace jsonio {

// A read failure thrown again, of the same kind, with the record's name in front and, when it
// names a key of `json`, what that key holds after it: a plain value as JSON text (cut when long),
// "absent", or only the kind of a list, an object or a value under one of `hiddenKeys` (keys that
// may hold card data or credentials).
[[noreturn]] void rethrowNamingRecord(const JsonReadError &failure, const char *record,
    const nlohmann::ordered_json &json, std::initializer_list<std::string_view> hiddenKeys = {});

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
