#pragma once

#include "core/utils/json_failures.h"
#include "core/utils/record_fields.h"

// A calendar record's read failure names the record before the key and the value, so that a
// failed list of activities says which kind of record broke it. For .cpp files only.
namespace calendarrecords {

[[noreturn]] void rethrowNamingRecord(const char *record, const JsonReadError &error);

template <typename Read> auto readNamingRecord(const char *record, Read &&read)
{
    try {
        return read();
    } catch (const JsonReadError &error) {
        rethrowNamingRecord(record, error);
    }
}

// Reads one object by its field table.
template <typename Table> auto readRecord(const jsonio::Json &json, const Table &table)
{
    return readNamingRecord(table.recordName, [&] {
        jsonio::requireObject(json, table.recordName);
        return recordfields::readFields(json, table);
    });
}

} // namespace calendarrecords
