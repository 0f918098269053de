/*
 * Reads an API token's record from JSON and tells whether its expiry time has passed.
 */
#include "data/models/api_token.h"

#include "core/utils/json_io.h"

ApiToken ApiToken::fromJson(const nlohmann::ordered_json &json)
{
    jsonio::requireObject(json, "token");
    using namespace jsonio;
    // A missing is_active counts as active, while a missing is_valid stays unset, so callers can
    // tell unknown from false.
    return {
        .id = readString(json, "id"),
        .name = readString(json, "name"),
        .permissions = readOptionalStringList(json, "permissions"),
        .lastUsedAt = readOptionalDateTime(json, "last_used_at"),
        .expiresAt = readOptionalDateTime(json, "expires_at"),
        .isActive = readBoolOr(json, "is_active", true),
        .isValid = readOptionalBool(json, "is_valid"),
        .createdAt = readDateTime(json, "created_at"),
        .updatedAt = readDateTime(json, "updated_at"),
    };
}

// A token without an expiry time never expires. The caller supplies the current time, so one
// instant can be used for a whole list.
bool ApiToken::isExpired(const DateTime &now) const
{
    return expiresAt && expiresAt->isBefore(now);
}
