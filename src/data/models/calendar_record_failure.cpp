/*
 * Rethrows a JSON read failure with the record's name before its message, keeping the exception
 * type that belongs to its kind so that callers can still tell failures apart.
 */
#include "data/models/calendar_record_failure.h"

#include <string>

namespace calendarrecords {

void rethrowNamingRecord(const char *record, const JsonReadError &error)
{
    const std::string message = std::string(record) + ": " + error.what();
    switch (error.kind()) {
    case JsonFailureKind::Type:
        throw JsonTypeError(message);
    case JsonFailureKind::Missing:
        throw JsonMissingError(message);
    case JsonFailureKind::Format:
        throw JsonFormatError(message);
    case JsonFailureKind::Argument:
        throw JsonArgumentError(message);
    }
    // Reached only for a kind outside the four; a `[[noreturn]]` function must throw here too.
    throw JsonTypeError(message);
}

} // namespace calendarrecords
