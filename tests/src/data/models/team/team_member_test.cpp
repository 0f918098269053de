/*
 * Covers team members, invitations, companies of a user, and the rules that give each role its
 * permissions. The first half reads and writes JSON, where an unknown role fails a member but not
 * an invitation. The second half checks the built-in permission tables and how a catalogue may
 * replace them, matching roles by an identifier that differs from the key used in JSON. Labels,
 * descriptions and locked permissions are checked along the way.
 */
#include "data/models/team/team_member.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

class TeamMemberRead : public testing::TestWithParam<ReadCase<TeamMember>> { };

TEST_P(TeamMemberRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// A role or rate type outside the known set fails as an argument, as does a null role, so no
// default role is assumed. Ids differ in strictness: a numeric "facility_id" is a type failure,
// while a numeric "clock_reviewer_id" becomes text.
INSTANTIATE_TEST_SUITE_P(Json, TeamMemberRead,
    testing::Values(ReadCase<TeamMember> { "facilityManager",
                        R"({"id":1,"role":"facility_manager"})", Outcome::Value,
                        [](const TeamMember &m) {
                            EXPECT_EQ(m.role, TeamRole::FacilityManager);
                            EXPECT_EQ(m.toJson()["role"], Json("facility_manager"));
                            EXPECT_TRUE(m.facilityIds.isEmpty());
                            EXPECT_FALSE(m.requireClockPhoto);
                            // Not set is distinct from false: an absent setting is written as
                            // null, whereas the full record below carries an explicit false.
                            EXPECT_TRUE(m.toJson()["require_clock_photo"].is_null());
                            EXPECT_TRUE(m.toJson()["commission_rate_type"].is_null());
                        } },
        ReadCase<TeamMember> { "roleNull", R"({"id":1,"role":null})", Outcome::Argument },
        ReadCase<TeamMember> { "customRole", R"({"id":1,"role":"estimator"})", Outcome::Argument },
        ReadCase<TeamMember> {
            "facilityIdNumber", R"({"id":1,"role":"admin","facility_id":3})", Outcome::Type },
        ReadCase<TeamMember> { "reviewerNumber", R"({"id":1,"role":"admin",
                             "clock_reviewer_id":42})",
            Outcome::Value, [](const TeamMember &m) { EXPECT_EQ(m.clockReviewerId, u"42"_s); } },
        ReadCase<TeamMember> { "rateTypeOutside", R"({"id":1,"role":"admin",
                             "commission_rate_type":"hourly"})",
            Outcome::Argument },
        ReadCase<TeamMember> { "userWithoutEmail", R"({"id":1,"role":"admin",
                             "user":{"id":2,"name":"A"}})",
            Outcome::Missing }),
    CaseName());

TEST(TeamMember, WritesEveryKeyAndReadsBackEqual)
{
    // Every kind of value appears here, including nulls, nested lists under "work_hours" and an
    // explicit false. The last login time ends in a single microsecond, which would be lost if
    // times were kept in milliseconds.
    expectRoundTrip<TeamMember>(R"({"id":1,"user_id":2,"company_id":3,"role":"sales",
        "role_label":"Sales","is_active":true,"time_clock_only":false,"is_blocked":true,
        "blocked_at":"2024-01-01T00:00:00Z","invited_at":null,"accepted_at":null,
        "facility_id":"f","facility_name":"Main","facility_ids":["f","g"],"department_id":null,
        "department_name":null,"department_color":"#fff","is_pending":false,
        "permissions":{"crm.view_clients":true},"work_hours":{"mon":[8,17]},
        "user":{"id":2,"name":"A","email":"a@b.c","phone":null,"avatar":null,
        "last_login_at":"2024-02-01T10:00:00.000001Z"},"created_at":null,"updated_at":null,
        "commission_enabled":true,"commission_rate_type":"both","commission_percentage":2.5,
        "commission_fixed_amount":10.0,"commission_notes":null,"clock_reviewer_id":"9",
        "clock_reviewer_name":"B","require_clock_photo":false,
        "require_clock_justification":null})");
}

TEST(TeamMember, PermissionOrderDoesNotMatterButFacilityOrderDoes)
{
    const auto read = [](const char *text) { return TeamMember::fromJson(Json::parse(text)); };
    // Permissions are a map, so the order of their keys has no meaning.
    EXPECT_EQ(read(R"({"role":"admin","permissions":{"a":true,"b":false}})"),
        read(R"({"role":"admin","permissions":{"b":false,"a":true}})"));
    // Facility ids are a list, and a different order makes a different member.
    EXPECT_NE(read(R"({"role":"admin","facility_ids":["a","b"]})"),
        read(R"({"role":"admin","facility_ids":["b","a"]})"));
    // An empty permission map says that permissions were given and none are set. It must stay
    // distinct from an absent one.
    EXPECT_NE(read(R"({"role":"admin","permissions":{}})"), read(R"({"role":"admin"})"));
}

TEST(TeamInvitation, NeedsAnExpiryButNoCreationDate)
{
    // Everything but the expiry is present, so the outcome can only come from that key. The role
    // "x" is no obstacle, as the successful read below shows.
    EXPECT_EQ(outcomeOf([] {
        TeamInvitation::fromJson(Json::parse(R"({"id":1,"email":"e","role":"x"})"));
    }),
        Outcome::Missing);
    const auto invitation = TeamInvitation::fromJson(
        Json::parse(R"({"id":1,"email":"e","role":"x","expires_at":"2024-05-01T00:00:00Z"})"));
    EXPECT_FALSE(invitation.createdAt);
    expectRoundTrip<TeamInvitation>(
        R"({"id":1,"email":"e","role":"x","expires_at":"2024-05-01T00:00:00Z"})");
}

TEST(UserCompany, WritesEveryKeyAndReadsBackEqual)
{
    expectRoundTrip<UserCompany>(R"({"id":4,"name":"Oak","role":"member","is_current":true})");
}

TEST(InvitationResult, WritesAllFourKeys)
{
    // A member was added directly, so there is no invitation, yet its key must still be written.
    const InvitationResult added { .type = InvitationType::Added,
        .message = u"Added"_s,
        .member = TeamMember { .role = TeamRole::Member },
        .invitation = std::nullopt };
    const Json json = added.toJson();
    EXPECT_EQ(json["type"], Json("added"));
    // Checked before the lookup below, because indexing a const Json does not create an absent
    // key.
    EXPECT_TRUE(json.contains("invitation"));
    EXPECT_TRUE(json["invitation"].is_null());
    EXPECT_EQ(json["member"]["role"], Json("member"));
}

struct TeamCase {
    const char *name;
    TeamRole role;
    // Number of keys set to true, not the size of the map, which is the same for all roles.
    qsizetype granted;
    const char *label;
};

class TeamRoleDefaults : public testing::TestWithParam<TeamCase> { };

TEST_P(TeamRoleDefaults, GrantTheAgreedNumberOfTheSameHundredKeys)
{
    const TeamCase &c = GetParam();
    const PermissionMap defaults = teamrole::defaultPermissions(c.role);
    // Refused permissions are listed too, with the value false, so the size stays 100 for each
    // role. A new permission must be added for all roles, and this number raised.
    EXPECT_EQ(defaults.size(), 100);
    EXPECT_EQ(defaults.grantedCount(), c.granted);
    // Equal counts alone could hide different keys, so the keys are compared with those of one
    // reference role.
    EXPECT_EQ(defaults.keys(), teamrole::defaultPermissions(TeamRole::Member).keys());
    EXPECT_EQ(teamrole::label(c.role), QString::fromUtf8(c.label));
    // With an empty lookup the localized label falls back to the built-in one.
    EXPECT_EQ(teamrole::localizedLabel(c.role, {}), QString::fromUtf8(c.label));
}

// The Fabricator role carries the label "Installer". The owner has 99 of 100: the key left out is
// "visibility.assigned_only", which the next test shows is not granted to owners.
INSTANTIATE_TEST_SUITE_P(Table, TeamRoleDefaults,
    testing::Values(TeamCase { "owner", TeamRole::Owner, 99, "Owner" },
        TeamCase { "admin", TeamRole::Admin, 87, "Admin" },
        TeamCase { "member", TeamRole::Member, 21, "Member" },
        TeamCase { "installer", TeamRole::Fabricator, 25, "Installer" },
        TeamCase { "sales", TeamRole::Sales, 33, "Sales" },
        TeamCase { "finance", TeamRole::Finance, 52, "Finance" },
        TeamCase { "facilityManager", TeamRole::FacilityManager, 73, "Facility Manager" },
        TeamCase { "accountant", TeamRole::Accountant, 1, "Accountant" }),
    CaseName());

// This key restricts when it is granted, unlike an ordinary permission. Granting it to an owner or
// admin for the sake of completeness would therefore be wrong.
TEST(TeamRoleDefaults, AssignedOnlyVisibilityNarrowsOnlyTheFieldRoles)
{
    const QString key = u"visibility.assigned_only"_s;
    for (TeamRole role : { TeamRole::Member, TeamRole::Fabricator, TeamRole::Sales })
        EXPECT_TRUE(teamrole::defaultPermissions(role).isGranted(key));
    for (TeamRole role : { TeamRole::Owner, TeamRole::Admin, TeamRole::Finance,
             TeamRole::FacilityManager, TeamRole::Accountant })
        EXPECT_FALSE(teamrole::defaultPermissions(role).isGranted(key));
    // The table gives the accountant a single granted key, and this is it.
    EXPECT_TRUE(teamrole::defaultPermissions(TeamRole::Accountant).isGranted(u"accounting.view"_s));
}

// Builds a catalogue with a single built-in role under the given key and leaves the rest at its
// defaults.
PermissionCatalog catalogWithRole(const char *key, PermissionMap defaults)
{
    PermissionCatalog catalog;
    catalog.builtInRoles.append(
        RoleDef { .key = QString::fromUtf8(key), .defaultPermissions = std::move(defaults) });
    return catalog;
}

TEST(TeamRoleDefaults, PreferTheCataloguesNonEmptyMapOfTheSameIdentifier)
{
    const PermissionMap one { { u"crm.view_clients"_s, true } };
    // Without a catalogue the built-in table of 100 keys is used.
    EXPECT_EQ(teamrole::defaultPermissionsFromCatalog(TeamRole::Member, std::nullopt).size(), 100);
    EXPECT_EQ(
        teamrole::defaultPermissionsFromCatalog(TeamRole::Member, catalogWithRole("member", one)),
        one);
    // An empty map for the role counts as no answer. Taken literally, it would leave the role
    // without permissions.
    EXPECT_EQ(
        teamrole::defaultPermissionsFromCatalog(TeamRole::Member, catalogWithRole("member", {}))
            .size(),
        100);
    // The match is on "facilityManager", not on "facility_manager" as written in a member's JSON.
    // With the latter the entry is not found and the built-in 100 keys apply.
    EXPECT_EQ(teamrole::defaultPermissionsFromCatalog(
                  TeamRole::FacilityManager, catalogWithRole("facility_manager", one))
                  .size(),
        100);
    EXPECT_EQ(teamrole::defaultPermissionsFromCatalog(
                  TeamRole::FacilityManager, catalogWithRole("facilityManager", one)),
        one);
}

TEST(TeamRole, LockedPermissionsFallBackToCompanyDelete)
{
    PermissionCatalog catalog;
    // An empty list in the catalogue does not mean that nothing is locked: deleting the company
    // stays locked.
    EXPECT_EQ(teamrole::getLockedPermissions(catalog), QStringList { u"company.delete"_s });
    catalog.lockedPermissions = { u"team.edit"_s };
    // A list that is not empty replaces the fallback and is not joined to it, so "company.delete"
    // is no longer included.
    EXPECT_EQ(teamrole::getLockedPermissions(catalog), QStringList { u"team.edit"_s });
}

TEST(TeamRole, DescriptionsAndTextForm)
{
    EXPECT_EQ(
        teamrole::description(TeamRole::Member), u"Can manage inventory and basic features"_s);
    // Returns the text passed along with the message key, so the check below sees the English
    // wording that localizedDescription supplies itself. That wording differs from description(),
    // and both are fixed here.
    const MessageLookup english
        = [](const char *, const char *text) { return QString::fromUtf8(text); };
    EXPECT_EQ(teamrole::localizedDescription(TeamRole::Member, english),
        u"Can manage clients, projects and basic features"_s);
    EXPECT_EQ(teamrole::textForm(TeamRole::Sales), u"TeamRole.sales"_s);
    // The text form uses the camel-case identifier, the same one the catalogue lookup matches, and
    // not the JSON key "facility_manager".
    EXPECT_EQ(teamrole::textForm(TeamRole::FacilityManager), u"TeamRole.facilityManager"_s);
}

} // namespace
