/*
 * Reads the answer to a subdomain check from JSON and sorts its error code by exact text match.
 */
#include "data/models/company/subdomain_check_result.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;

using jsonio::Json;

namespace {

const auto &subdomainCheckResultFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = SubdomainCheckResult;
    // A reply without the available key reads as not available.
    static const auto fields
        = describe("SubdomainCheckResult", field("available", &R::available, readBoolOr, false),
            field("subdomain", &R::subdomain, readOptionalString),
            field("suggestions", &R::suggestions, readStringList),
            field("error", &R::error, readOptionalString));
    return fields;
}

} // namespace

SubdomainCheckResult SubdomainCheckResult::fromJson(const Json &json)
{
    jsonio::requireObject(json, "subdomain check");
    return recordfields::readFields(json, subdomainCheckResultFields());
}

// With no error the optional is empty, and an empty optional never equals a text, so both this and
// isInvalidFormat give false.
bool SubdomainCheckResult::isReserved() const
{
    return error == u"reserved"_s;
}

bool SubdomainCheckResult::isInvalidFormat() const
{
    return error == u"invalid_format"_s;
}
