#include "data/models/administration/api_token_results.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

const auto &scopeFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ApiTokenScope;
    static const auto fields = describe("ApiTokenScope", field("scope", &R::scope, readString),
        field("description", &R::description, readString));
    return fields;
}

const auto &createResultFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ApiTokenCreateResult;
    static const auto fields
        = describe("ApiTokenCreateResult", field("token", &R::token, readRecord<ApiToken>),
            field("plain_token", &R::plainToken, readString));
    return fields;
}

} // namespace

ApiTokenScope ApiTokenScope::fromJson(const Json &json)
{
    jsonio::requireObject(json, "scope");
    return recordfields::readFields(json, scopeFields());
}

ApiTokenCreateResult ApiTokenCreateResult::fromJson(const Json &json)
{
    jsonio::requireObject(json, "token creation");
    return recordfields::readFields(json, createResultFields());
}
