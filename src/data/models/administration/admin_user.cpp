#include "data/models/administration/admin_user.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

// Any value as its text form; a user cannot be acted on without it.
QString requiredUserIdText(const Json &object, std::string_view key)
{
    if (!jsonio::find(object, key))
        jsonio::failMissing(key);
    return jsonio::readIdText(object, key);
}

const auto &adminUserFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = AdminUser;
    static const auto fields = describe("AdminUser", field("id", &R::id, requiredUserIdText),
        field("name", &R::name, readStringOr, QString()),
        field("email", &R::email, readStringOr, QString()),
        field("avatar", &R::avatar, readOptionalString),
        field("company_name", &R::companyName, readOptionalString),
        field("last_login_at", &R::lastLoginAt, readOptionalString),
        field("created_at", &R::createdAt, readOptionalString));
    return fields;
}

} // namespace

AdminUser AdminUser::fromJson(const Json &json)
{
    jsonio::requireObject(json, "admin user");
    return recordfields::readFields(json, adminUserFields());
}
