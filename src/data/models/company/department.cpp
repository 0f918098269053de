/*
 * Converts departments, their members and their roles from and to JSON, and gives them a text form
 * and a hash. Each record has one field table that ties a JSON key to a struct member and its
 * reader; fromJson, toJson, toText and qHash hand that same table to recordfields. A member added
 * to a struct therefore needs an entry in its table too, or operator== compares a value that was
 * never read.
 */
#include "data/models/company/department.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// A local static is built on the first call and returned by reference afterwards, so the table
// does not depend on the initialisation order of other source files.
const auto &departmentMemberFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = DepartmentMember;
    static const auto fields = describe("DepartmentMember", field("id", &R::id, readIdText),
        field("name", &R::name, readString), field("email", &R::email, readString),
        field("avatar", &R::avatar, readOptionalString));
    return fields;
}

const auto &departmentRoleFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = DepartmentRole;
    // The fallbacks for is_custom and permissions_count are the same false and 0 that the struct's
    // own initialisers give.
    static const auto fields = describe("DepartmentRole", field("id", &R::id, readIdText),
        field("name", &R::name, readString),
        field("description", &R::description, readOptionalString),
        field("is_custom", &R::isCustom, readBoolOr, false),
        field("permissions_count", &R::permissionsCount, readIntOr, 0),
        field("metadata", &R::metadata, readOptionalObject));
    return fields;
}

const auto &departmentFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Department;
    // The fallbacks repeat the struct's initialisers, so a new default color has to be set in both
    // places. The count of members is read by itself and not taken from the list: a members_count
    // of 12 beside an empty list stays 12.
    static const auto fields = describe("Department", field("id", &R::id, readIdText),
        field("name", &R::name, readString),
        field("description", &R::description, readOptionalString),
        field("color", &R::color, readStringOr, u"#2196F3"_s),
        field("activity_types", &R::activityTypes, readStringList),
        field("is_active", &R::isActive, readBoolOr, true),
        field("show_in_filters", &R::showInFilters, readBoolOr, true),
        field("require_clock_photo", &R::requireClockPhoto, readOptionalBool),
        field("require_clock_justification", &R::requireClockJustification, readOptionalBool),
        field("members_count", &R::membersCount, readIntOr, 0),
        field("members", &R::members, readRecordList<DepartmentMember>),
        field("roles", &R::roles, readRecordList<DepartmentRole>),
        field("inherited_permissions", &R::inheritedPermissions, readStringList),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime));
    return fields;
}

} // namespace

// The check comes first, so a value that is no object fails as a whole and not at its first field.
DepartmentMember DepartmentMember::fromJson(const Json &json)
{
    jsonio::requireObject(json, "member");
    return recordfields::readFields(json, departmentMemberFields());
}

Json DepartmentMember::toJson() const
{
    return recordfields::writeFields(*this, departmentMemberFields());
}

QString DepartmentMember::toText() const
{
    return recordfields::textFields(*this, departmentMemberFields());
}

// The table names the same members that operator== compares, so equal values get equal hashes, as
// QHash requires.
std::size_t qHash(const DepartmentMember &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, departmentMemberFields());
}

DepartmentRole DepartmentRole::fromJson(const Json &json)
{
    jsonio::requireObject(json, "role");
    return recordfields::readFields(json, departmentRoleFields());
}

Json DepartmentRole::toJson() const
{
    return recordfields::writeFields(*this, departmentRoleFields());
}

QString DepartmentRole::toText() const
{
    return recordfields::textFields(*this, departmentRoleFields());
}

std::size_t qHash(const DepartmentRole &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, departmentRoleFields());
}

Department Department::fromJson(const Json &json)
{
    jsonio::requireObject(json, "department");
    return recordfields::readFields(json, departmentFields());
}

Json Department::toJson() const
{
    return recordfields::writeFields(*this, departmentFields());
}

QString Department::toText() const
{
    return recordfields::textFields(*this, departmentFields());
}

std::size_t qHash(const Department &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, departmentFields());
}
