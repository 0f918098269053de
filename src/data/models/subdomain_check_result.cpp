/*
 * Reads the answer to a subdomain check and recognises two of its error codes. A missing
 * availability flag reads as not available.
 */
#include "data/models/subdomain_check_result.h"

#include "core/utils/json_io.h"

using namespace Qt::StringLiterals;

SubdomainCheckResult SubdomainCheckResult::fromJson(const nlohmann::ordered_json &json)
{
    jsonio::requireObject(json, "subdomain check");
    using namespace jsonio;
    return {
        .available = readBoolOr(json, "available", false),
        .subdomain = readOptionalString(json, "subdomain"),
        .suggestions = readStringList(json, "suggestions"),
        .error = readOptionalString(json, "error"),
    };
}

bool SubdomainCheckResult::isReserved() const
{
    // Needs no check for presence first: an absent error equals no text, so the result is false.
    return error == u"reserved"_s;
}

bool SubdomainCheckResult::isInvalidFormat() const
{
    return error == u"invalid_format"_s;
}
