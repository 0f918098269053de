/*
 * Declares the shapes of the request bodies that the team's routes take, and checks permission
 * maps. Small helpers build fields and groups of fields that several bodies share: the member
 * settings are joined onto the invitation, new member and member change bodies, the hours of a day
 * onto both day override bodies and into each day of a week. A body function builds its shape on
 * the first call, in a local static, and returns the same object afterwards, so callers may keep
 * the reference. The permission map is declared only as a document, so its keys and values need
 * the separate check at the end.
 */
#include "backend/team/team_bodies.h"

#include "backend/team/seeds.h"

namespace backend {

namespace {

using Shape = FieldShape;

// Leaves out "owner", so a body built on it cannot ask for a second owner.
FieldShape invitableRole()
{
    return Shape::choice(invitableRoles());
}

FieldShape memberRole()
{
    // Starts a new list, so that adding the owner leaves the shared static list as it is: eight
    // choices here, seven for an invitation.
    std::vector<std::string> roles { "owner" };
    // Both calls return the same static vector; if the function returned a copy, begin and end
    // would belong to different vectors.
    roles.insert(roles.end(), invitableRoles().begin(), invitableRoles().end());
    return Shape::choice(std::move(roles));
}

// Shared by account creation, member changes and registration, so a new length limit here reaches
// them together.
FieldShape memberPassword()
{
    return Shape::text(1024).atLeast(8);
}

// Eight characters leave room for "09:00" as well as "09:00:00"; null is taken too.
FieldShape clockTime()
{
    return Shape::text(8).orNull();
}

// The hours of a day: of a day override, beside the day or the days it is for, and of each day
// of a member's week.
std::vector<BodyField> dayHours()
{
    return {
        optional("enabled", Shape::boolean()),
        optional("start", clockTime()),
        optional("end", clockTime()),
        optional("lunch_start", clockTime()),
        optional("lunch_end", clockTime()),
    };
}

FieldShape workWeek()
{
    // One day shape serves all seven days, each of them optional, so a week may name only the days
    // it sets.
    const FieldShape day = Shape::object(BodyShape(dayHours()));
    return Shape::object({ optional("monday", day), optional("tuesday", day),
        optional("wednesday", day), optional("thursday", day), optional("friday", day),
        optional("saturday", day), optional("sunday", day) });
}

// The settings a member keeps beside the role and the permissions.
std::vector<BodyField> memberSettings()
{
    // Everything is optional because the same list serves creation and change. Fields with orNull
    // also take an explicit null; permissions, facility_ids and time_clock_only do not.
    return {
        optional("role_key",
            Shape::text(64).orNull().naming("a custom role of the company made on the role")),
        optional("permissions",
            Shape::document().needing(
                "team.edit_permissions for a member changed, and every right it grants")),
        optional("phone", Shape::text(64).orNull()),
        optional("facility_id", Shape::reference().orNull()),
        optional("facility_ids", Shape::arrayOf(Shape::reference())),
        optional("department_id", Shape::reference().orNull()),
        optional("work_hours", workWeek().orNull()),
        optional("clock_reviewer_id", Shape::reference().orNull()),
        optional("require_clock_photo", Shape::boolean().orNull()),
        optional("require_clock_justification", Shape::boolean().orNull()),
        optional("time_clock_only", Shape::boolean()),
    };
}

} // namespace

const BodyShape &invitationBody()
{
    static const BodyShape shape = joined(
        {
            required("email", Shape::email().naming("a person who is no member yet")),
            required("role", invitableRole().needing("every right the role grants")),
        },
        memberSettings());
    return shape;
}

const BodyShape &newMemberBody()
{
    static const BodyShape shape = joined(
        {
            required("name", Shape::text()),
            required("email", Shape::email().naming("an address no account has yet")),
            required("password", memberPassword()),
            required("role", invitableRole().needing("every right the role grants")),
        },
        memberSettings());
    return shape;
}

const BodyShape &memberChangesBody()
{
    // No field is required, so PUT and PATCH can share this shape and either may send a single
    // field.
    static const BodyShape shape = joined(
        {
            optional("role",
                memberRole()
                    .ruledBy("owner only by handing the company over")
                    .needing("team.edit_roles, and every right the role grants")),
            optional("name", Shape::text().orNull()),
            optional("email", Shape::text().orNull()),
            optional("password", memberPassword().orNull()),
            optional("avatar", Shape::text(2000).orNull()),
            optional("adopt_existing_user", Shape::boolean()),
        },
        memberSettings());
    return shape;
}

const BodyShape &dayOverrideBody()
{
    static const BodyShape shape = joined({ required("date", Shape::day()) }, dayHours());
    return shape;
}

const BodyShape &dayOverrideRangeBody()
{
    static const BodyShape shape
        = joined({ required("start_date",
                       Shape::day().ruledBy("on or before end_date, at most a year before it")),
                     required("end_date", Shape::day().ruledBy("on or after start_date")) },
            dayHours());
    return shape;
}

const BodyShape &roleBody()
{
    // The name is optional for the sake of role changes; the route that creates a role adds the
    // requirement itself.
    static const BodyShape shape {
        optional("name", Shape::text().naming("a name no other role of the company has")),
        optional("description", Shape::text(2000).orNull()),
        optional("base_role", invitableRole()),
        optional("permissions_map", Shape::document()),
        optional("metadata", Shape::document()),
    };
    return shape;
}

const BodyShape &inviteeAccountBody()
{
    static const BodyShape shape {
        required("name", Shape::text()),
        required("password", memberPassword()),
        required("password_confirmation", memberPassword()),
    };
    return shape;
}

const BodyShape &locationBody()
{
    static const BodyShape shape {
        required("latitude", Shape::coordinate(90)),
        required("longitude", Shape::coordinate(180)),
        optional("accuracy", Shape::number(-1, 1e7).orNull()),
        optional("speed", Shape::number(-1, 1e4).orNull()),
        optional("heading", Shape::coordinate(360).orNull()),
    };
    return shape;
}

const std::vector<std::string> &invitableRoles()
{
    static const std::vector<std::string> roles
        = { "admin", "member", "fabricator", "sales", "finance", "facility_manager", "accountant" };
    return roles;
}

// Gathers the errors of the whole map before throwing, so one reply names each bad key; an empty
// map passes.
void checkPermissionMap(const Json &map, const std::string &member)
{
    if (!map.is_object())
        return;
    // The keys of the owner's defaults serve as the list of known permissions; their values are
    // not looked at.
    static const Json known = defaultPermissions("owner");
    FieldErrors errors;
    for (const auto &[key, value] : map.items()) {
        // With member "permissions" and key "x" the error is filed under "permissions.x".
        const std::string where = member + "." + key;
        if (!known.contains(key))
            errors.emplace_back(where, "The " + where + " permission is not a known one.");
        else if (!value.is_boolean())
            errors.emplace_back(where, "The " + where + " field must be true or false.");
    }
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

} // namespace backend
