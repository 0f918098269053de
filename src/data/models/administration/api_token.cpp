#include "data/models/administration/api_token.h"

#include "core/utils/record_fields.h"
using jsonio::Json;

namespace {

const auto &apiTokenFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ApiToken;
    static const auto fields
        = describe("ApiToken", field("id", &R::id, readString), field("name", &R::name, readString),
            field("permissions", &R::permissions, readOptionalStringList),
            field("last_used_at", &R::lastUsedAt, readOptionalDateTime),
            field("expires_at", &R::expiresAt, readOptionalDateTime),
            field("is_active", &R::isActive, readBoolOr, true),
            field("is_valid", &R::isValid, readOptionalBool),
            field("created_at", &R::createdAt, readDateTime),
            field("updated_at", &R::updatedAt, readDateTime));
    return fields;
}

} // namespace

ApiToken ApiToken::fromJson(const Json &json)
{
    jsonio::requireObject(json, "token");
    return recordfields::readFields(json, apiTokenFields());
}

bool ApiToken::isExpired(const DateTime &now) const
{
    return expiresAt && expiresAt->isBefore(now);
}
