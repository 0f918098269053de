/*
 * Converts departments, with their members and roles, between JSON and typed records, and gives
 * each record a text form and a hash. A Department owns its members and roles as lists of records,
 * so converting one department carries its nested records along. Readers without a fallback serve
 * the identifying texts, while optional readers keep an unset value apart from a real one. Each
 * field is named separately in fromJson, toJson, toText and qHash, and a field missed in one of
 * them is silently lost there.
 */
#include "data/models/department.h"

#include "core/utils/record_hash.h"
#include "core/utils/text_form.h"

#include "core/utils/json_io.h"

using namespace Qt::StringLiterals;
using jsonio::Json;
using jsonio::write;

DepartmentMember DepartmentMember::fromJson(const Json &json)
{
    jsonio::requireObject(json, "member");
    using namespace jsonio;
    // Only avatar is read as optional; id goes through readIdText, unlike the plain texts beside
    // it, so that it is held as text.
    return {
        .id = readIdText(json, "id"),
        .name = readString(json, "name"),
        .email = readString(json, "email"),
        .avatar = readOptionalString(json, "avatar"),
    };
}

Json DepartmentMember::toJson() const
{
    // nlohmann::json takes this braced list as an object because every element is a pair that
    // starts with a string. An element of another shape would turn the whole result into an array.
    return { { "id", write(id) }, { "name", write(name) }, { "email", write(email) },
        { "avatar", write(avatar) } };
}

DepartmentRole DepartmentRole::fromJson(const Json &json)
{
    jsonio::requireObject(json, "role");
    using namespace jsonio;
    // permissionsCount is taken from the JSON as given, with 0 when it is missing, and metadata is
    // kept as an optional object without its content being interpreted here.
    return {
        .id = readIdText(json, "id"),
        .name = readString(json, "name"),
        .description = readOptionalString(json, "description"),
        .isCustom = readBoolOr(json, "is_custom", false),
        .permissionsCount = readIntOr(json, "permissions_count", 0),
        .metadata = readOptionalObject(json, "metadata"),
    };
}

Json DepartmentRole::toJson() const
{
    // Strings, optionals and the metadata go through write to become JSON values, while bool and
    // integer members convert directly. The keys of unset optionals are still part of the object.
    return {
        { "id", write(id) },
        { "name", write(name) },
        { "description", write(description) },
        { "is_custom", isCustom },
        { "permissions_count", permissionsCount },
        { "metadata", write(metadata) },
    };
}

Department Department::fromJson(const Json &json)
{
    jsonio::requireObject(json, "department");
    using namespace jsonio;
    // The fallbacks differ on purpose of meaning: a department without is_active or
    // show_in_filters counts as active and shown, so true must stay the default for both. The two
    // clock requirements are optional bools instead, which keeps "not set" distinct from an
    // explicit false. The initializers must keep the declaration order of the struct.
    return {
        .id = readIdText(json, "id"),
        .name = readString(json, "name"),
        .description = readOptionalString(json, "description"),
        .color = readStringOr(json, "color", u"#2196F3"_s),
        .activityTypes = readStringList(json, "activity_types"),
        .isActive = readBoolOr(json, "is_active", true),
        .showInFilters = readBoolOr(json, "show_in_filters", true),
        .requireClockPhoto = readOptionalBool(json, "require_clock_photo"),
        .requireClockJustification = readOptionalBool(json, "require_clock_justification"),
        .membersCount = readIntOr(json, "members_count", 0),
        .members = readRecordList<DepartmentMember>(json, "members"),
        .roles = readRecordList<DepartmentRole>(json, "roles"),
        .inheritedPermissions = readStringList(json, "inherited_permissions"),
        .createdAt = readOptionalDateTime(json, "created_at"),
        .updatedAt = readOptionalDateTime(json, "updated_at"),
    };
}

Json Department::toJson() const
{
    // Defaults filled in while reading are written out as ordinary values. A department read
    // without a color, for example, is written with "#2196F3", and the output no longer shows that
    // the backend left it out.
    return {
        { "id", write(id) },
        { "name", write(name) },
        { "description", write(description) },
        { "color", write(color) },
        { "activity_types", write(activityTypes) },
        { "is_active", isActive },
        { "show_in_filters", showInFilters },
        { "require_clock_photo", write(requireClockPhoto) },
        { "require_clock_justification", write(requireClockJustification) },
        { "members_count", membersCount },
        { "members", write(members) },
        { "roles", write(roles) },
        { "inherited_permissions", write(inheritedPermissions) },
        { "created_at", write(createdAt) },
        { "updated_at", write(updatedAt) },
    };
}

QString DepartmentMember::toText() const
{
    return TextForm("DepartmentMember")
        .field("id", id)
        .field("name", name)
        .field("email", email)
        .field("avatar", avatar)
        .toString();
}

QString DepartmentRole::toText() const
{
    return TextForm("DepartmentRole")
        .field("id", id)
        .field("name", name)
        .field("description", description)
        .field("isCustom", isCustom)
        .field("permissionsCount", permissionsCount)
        .field("metadata", metadata)
        .toString();
}

QString Department::toText() const
{
    // Members and roles are passed as whole lists, so the length of the text grows with the
    // department; membersCount is printed beside them because the two can differ.
    return TextForm("Department")
        .field("id", id)
        .field("name", name)
        .field("description", description)
        .field("color", color)
        .field("activityTypes", activityTypes)
        .field("isActive", isActive)
        .field("showInFilters", showInFilters)
        .field("requireClockPhoto", requireClockPhoto)
        .field("requireClockJustification", requireClockJustification)
        .field("membersCount", membersCount)
        .field("members", members)
        .field("roles", roles)
        .field("inheritedPermissions", inheritedPermissions)
        .field("createdAt", createdAt)
        .field("updatedAt", updatedAt)
        .toString();
}

std::size_t qHash(const DepartmentMember &value, std::size_t seed)
{
    return RecordHash("DepartmentMember", seed)
        .field(value.id)
        .field(value.name)
        .field(value.email)
        .field(value.avatar)
        .value();
}

std::size_t qHash(const DepartmentRole &value, std::size_t seed)
{
    return RecordHash("DepartmentRole", seed)
        .field(value.id)
        .field(value.name)
        .field(value.description)
        .field(value.isCustom)
        .field(value.permissionsCount)
        .field(value.metadata)
        .value();
}

std::size_t qHash(const Department &value, std::size_t seed)
{
    // The nested lists are part of the hash, so its cost grows with their size. A Department used
    // as a key in a hash container must not change while stored there, or lookups will miss it.
    return RecordHash("Department", seed)
        .field(value.id)
        .field(value.name)
        .field(value.description)
        .field(value.color)
        .field(value.activityTypes)
        .field(value.isActive)
        .field(value.showInFilters)
        .field(value.requireClockPhoto)
        .field(value.requireClockJustification)
        .field(value.membersCount)
        .field(value.members)
        .field(value.roles)
        .field(value.inheritedPermissions)
        .field(value.createdAt)
        .field(value.updatedAt)
        .value();
}
