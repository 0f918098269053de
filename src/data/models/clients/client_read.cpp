/*
 * Holds the rethrow that the header's readNamed template reaches from its catch block.
 */
#include "data/models/clients/client_read.h"

#include "core/utils/record_failure.h"

namespace clientread {

void failNamed(const char *recordName, const Json &json, const JsonReadError &failure)
{
    jsonio::rethrowNamingRecord(failure, recordName, json);
}

} // namespace clientread
