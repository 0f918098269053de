#pragma once

#include "core/utils/json/json_failures.h"
#include "core/utils/record_fields.h"

// Reading the client and account records: a failure names the record, the key and the value.
// Include this header from .cpp files only.
namespace clientread {

using Json = nlohmann::ordered_json;

// Throws the failure again, of the same kind, naming the record and the value under the key the
// failure names.
[[noreturn]] void failNamed(const char *recordName, const Json &json, const JsonReadError &failure);

template <typename Read> auto readNamed(const char *recordName, const Json &json, Read &&read)
{
    try {
        return read();
    } catch (const JsonReadError &failure) {
        failNamed(recordName, json, failure);
    }
}

template <typename... Fields>
auto readNamed(const Json &json, const recordfields::Table<Fields...> &table)
{
    return readNamed(table.recordName, json, [&] { return recordfields::readFields(json, table); });
}

} // namespace clientread
