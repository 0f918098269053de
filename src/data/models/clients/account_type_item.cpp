/*
 * Reads one account type: slug and name have no fallback, the id may be missing, and a type sent
 * with just {"slug": "shop", "name": "Shop"} counts as active and not built in.
 */
#include "data/models/clients/account_type_item.h"

#include "core/utils/json/json_io.h"
#include "data/models/clients/client_read.h"

using jsonio::Json;

AccountTypeItem AccountTypeItem::fromJson(const Json &json)
{
    jsonio::requireObject(json, "account type");
    return clientread::readNamed("AccountTypeItem", json, [&json] {
        (void)jsonio::readOptionalDouble(json, "sort_order"); // not kept, but must be a number
        return AccountTypeItem {
            .id = jsonio::readOptionalString(json, "id"),
            .slug = jsonio::readString(json, "slug"),
            .name = jsonio::readString(json, "name"),
            .isBuiltin = jsonio::readBoolOr(json, "is_builtin", false),
            .isActive = jsonio::readBoolOr(json, "is_active", true),
        };
    });
}
