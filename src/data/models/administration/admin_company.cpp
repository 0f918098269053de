#include "data/models/administration/admin_company.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

// Any value as its text form; the row cannot exist without it.
QString requiredIdText(const Json &object, std::string_view key)
{
    if (!jsonio::find(object, key))
        jsonio::failMissing(key);
    return jsonio::readIdText(object, key);
}

const auto &adminCompanyFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = AdminCompany;
    static const auto fields = describe("AdminCompany", field("id", &R::id, requiredIdText),
        field("name", &R::name, readStringOr, QString()),
        field("email", &R::email, readOptionalString), field("city", &R::city, readOptionalString),
        field("state", &R::state, readOptionalString),
        field("country", &R::country, readOptionalString),
        field("logo", &R::logo, readOptionalString),
        field("team_members_count", &R::teamMembersCount, readIntOr, 0),
        field("created_at", &R::createdAt, readOptionalString));
    return fields;
}

} // namespace

AdminCompany AdminCompany::fromJson(const Json &json)
{
    jsonio::requireObject(json, "admin company");
    return recordfields::readFields(json, adminCompanyFields());
}
