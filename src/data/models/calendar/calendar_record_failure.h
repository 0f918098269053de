#pragma once

#include "core/utils/record_failure.h"
#include "core/utils/record_fields.h"

// A calendar record's read failure names the record before the key and the value, so that a
// failed list of activities says which kind of record broke it. For .cpp files only.
namespace calendarrecords {

// The result of `read()`, whose failures name the record; `json` is the object it reads, from
// which the failure shows the value under the key it names.
template <typename Read>
auto readNamingRecord(const char *record, Read &&read, const jsonio::Json &json = jsonio::Json())
{
    return jsonio::readNamingRecord(record, json, read);
}

// Reads one object by its field table.
template <typename Table> auto readRecord(const jsonio::Json &json, const Table &table)
{
    return jsonio::readNamingRecord(table.recordName, json, [&] {
        jsonio::requireObject(json, table.recordName);
        return recordfields::readFields(json, table);
    });
}

} // namespace calendarrecords
