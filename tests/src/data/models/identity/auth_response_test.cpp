/*
 * Covers the sign-in reply and the user and company inside it: reading them from JSON, writing the
 * reply back, and answering permission questions. Read tables run through runReadCase, while the
 * permission and schedule tables build an AuthCompany by hand from a role and a permission map and
 * compare one answer per row. Permission checks also take a PermissionDependencies, whose default
 * state supplies the built-in implied rules. The closing tests pin the round trip, the text form
 * and what counts as an equal company.
 */
#include "data/models/identity/auth_response.h"

#include "core/utils/json/json_io.h"
#include "data/models/identity/permission_dependencies.h"
#include "src/core/utils/json_read_outcome.h"
#include "support/record_with.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The empty fixture only fixes the parameter type. GoogleTest builds a new one for each row, so
// rows share no state.
class AuthUserRead : public testing::TestWithParam<ReadCase<AuthUser>> { };

TEST_P(AuthUserRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The user type is read leniently: both key spellings work, "client" counts as Homeowner, and a
// value such as 7 gives Fabricator instead of failing. A missing name, in contrast, fails the
// whole read.
INSTANTIATE_TEST_SUITE_P(Json, AuthUserRead,
    testing::Values(
        ReadCase<AuthUser> { "camelCaseUserType",
            R"({"id":1,"name":"A","email":"e","userType":"professional"})", Outcome::Value,
            [](const AuthUser &u) { EXPECT_EQ(u.userType, UserType::Professional); } },
        ReadCase<AuthUser> { "clientIsHomeowner",
            R"({"id":1,"name":"A","email":"e","user_type":"client"})", Outcome::Value,
            [](const AuthUser &u) { EXPECT_EQ(u.userType, UserType::Homeowner); } },
        ReadCase<AuthUser> { "unknownUserTypeIsFabricator",
            R"({"id":1,"name":"A","email":"e","user_type":7})", Outcome::Value,
            [](const AuthUser &u) { EXPECT_EQ(u.userType, UserType::Fabricator); } },
        ReadCase<AuthUser> { "snakeCaseDateWins",
            R"({"id":1,"name":"A","email":"e","created_at":"2024-01-01T00:00:00Z",
                              "createdAt":"2020-01-01T00:00:00Z"})",
            Outcome::Value,
            [](const AuthUser &u) {
                // Both spellings are present with different dates, and the snake_case one is kept:
                // 2024, not 2020.
                EXPECT_EQ(u.createdAt, DateTime::parse(u"2024-01-01T00:00:00Z"));
            } },
        ReadCase<AuthUser> { "nameMissing", R"({"id":1,"email":"e"})", Outcome::Missing },
        ReadCase<AuthUser> { "noCompany", R"({"id":1,"name":"A","email":"e","company":null})",
            Outcome::Value, [](const AuthUser &u) { EXPECT_FALSE(u.company); } }),
    CaseName());

class AuthCompanyRead : public testing::TestWithParam<ReadCase<AuthCompany>> { };

TEST_P(AuthCompanyRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Tolerance differs by field. An empty logo_url counts as absent, so "l.png" stays. The latitude
// "41.5" is parsed from text, but "north" gives no latitude and does not fall back to the 1 inside
// location. Permission values and number starts are strict: null, "true" and "3" are type failures
// there.
INSTANTIATE_TEST_SUITE_P(Json, AuthCompanyRead,
    testing::Values(ReadCase<AuthCompany> { "defaults", R"({"id":1,"name":"Oak"})", Outcome::Value,
                        [](const AuthCompany &c) {
                            // A company without an approval_status is taken as approved here,
                            // whereas Company, read from its own JSON, falls back to Pending.
                            EXPECT_EQ(c.approvalStatus, ApprovalStatus::Approved);
                            EXPECT_TRUE(c.disabledModules.isEmpty());
                            EXPECT_TRUE(c.availableIntegrations.isEmpty());
                            EXPECT_EQ(c.maxClientDiscountPercentage, 100);
                            EXPECT_EQ(c.projectCodePrefix, u"P"_s);
                            EXPECT_FALSE(c.country);
                        } },
        ReadCase<AuthCompany> { "emptyLogoUrlKeepsLogo",
            R"({"id":1,"name":"Oak","logo_url":"","logo":"l.png"})", Outcome::Value,
            [](const AuthCompany &c) { EXPECT_EQ(c.logo, u"l.png"_s); } },
        ReadCase<AuthCompany> { "logoUrlWins",
            R"({"id":1,"name":"Oak","logo_url":"u.png","logo":"l.png"})", Outcome::Value,
            [](const AuthCompany &c) { EXPECT_EQ(c.logo, u"u.png"_s); } },
        ReadCase<AuthCompany> { "latitudeText", R"({"id":1,"name":"Oak","latitude":"41.5"})",
            Outcome::Value, [](const AuthCompany &c) { EXPECT_EQ(c.latitude, 41.5); } },
        ReadCase<AuthCompany> { "latitudeLetters", R"({"id":1,"name":"Oak","latitude":"north",
                              "location":{"latitude":1}})",
            Outcome::Value, [](const AuthCompany &c) { EXPECT_FALSE(c.latitude); } },
        ReadCase<AuthCompany> { "permissionNull",
            R"({"id":1,"name":"Oak","user_permissions":{"a.b":null}})", Outcome::Type },
        ReadCase<AuthCompany> { "permissionText",
            R"({"id":1,"name":"Oak","user_permissions":{"a.b":"true"}})", Outcome::Type },
        ReadCase<AuthCompany> {
            "countAsText", R"({"id":1,"name":"Oak","quote_number_start":"3"})", Outcome::Type }),
    CaseName());

// One question put to hasPermission: the role and map that make up the company, the key asked for
// and the expected answer.
struct PermissionCase {
    const char *name;
    const char *role; // nullptr: no role
    const char *permissions; // nullptr: no map
    const char *key;
    bool granted;
};

class HasPermission : public testing::TestWithParam<PermissionCase> { };

TEST_P(HasPermission, FollowsOwnerExplicitAndImpliedRules)
{
    const PermissionCase &c = GetParam();
    AuthCompany company;
    company.id = u"1"_s;
    company.name = u"Oak"_s;
    // Without a role in the row the field keeps its default state, which is not the same input as
    // a role with empty text.
    if (c.role)
        company.userRole = QString::fromUtf8(c.role);
    // Likewise a null pointer means that no map is set at all; the rows that have a map parse it
    // from JSON as a server reply would be.
    if (c.permissions)
        company.userPermissions = PermissionMap::fromJson(Json::parse(c.permissions), "p");
    // The default PermissionDependencies holds the built-in rules, and the implied rows rely on
    // them, for example projects.create bringing crm.view_clients.
    EXPECT_EQ(company.hasPermission(QString::fromUtf8(c.key), PermissionDependencies()), c.granted);
}

// The rows fix the order of the rules. An entry in the map decides first, so an explicit false
// beats an implied grant. An absent key may still be implied by a granted dependant, but not by
// one set to false. An owner holds other keys without a map, except pricing.view_prices and
// pricing.view_costs, which must be granted or implied. An admin gets no such blanket right.
INSTANTIATE_TEST_SUITE_P(Table, HasPermission,
    testing::Values(PermissionCase { "ownerWithoutMap", "owner", nullptr, "team.invite", true },
        PermissionCase { "ownerNotPrices", "owner", nullptr, "pricing.view_prices", false },
        PermissionCase { "ownerNotCosts", "owner", nullptr, "pricing.view_costs", false },
        PermissionCase { "ownerCostsGranted", "owner", R"({"pricing.view_costs":true})",
            "pricing.view_costs", true },
        PermissionCase { "ownerCostsRefused", "owner", R"({"pricing.view_costs":false})",
            "pricing.view_costs", false },
        PermissionCase { "ownerPricesImplied", "owner", R"({"crm.create_quotes":true})",
            "pricing.view_prices", true },
        PermissionCase { "explicitFalseWinsOverImplied", "member",
            R"({"crm.view_clients":false,"projects.create":true})", "crm.view_clients", false },
        PermissionCase {
            "absentKeyImplied", "member", R"({"projects.create":true})", "crm.view_clients", true },
        PermissionCase { "absentKeyNotImplied", "member", R"({"projects.create":false})",
            "crm.view_clients", false },
        PermissionCase { "memberWithoutMap", "member", nullptr, "calendar.view", false },
        PermissionCase {
            "adminHoldsOnlyTheMap", "admin", R"({"team.view":true})", "team.invite", false },
        PermissionCase {
            "noRoleGranted", nullptr, R"({"team.invite":true})", "team.invite", true }),
    CaseName());

TEST(AuthCompanyPredicates, AnswerFromRoleListsAndPermissions)
{
    const PermissionDependencies builtIn;
    AuthCompany admin;
    admin.id = u"1"_s;
    admin.name = u"Oak"_s;
    admin.userRole = u"admin"_s;
    EXPECT_TRUE(admin.isAdmin());
    EXPECT_FALSE(admin.isMember());
    // No module list was set, and that means nothing is disabled.
    EXPECT_FALSE(admin.isModuleDisabled(u"orders"_s));

    AuthCompany owner;
    owner.id = u"1"_s;
    owner.name = u"Oak"_s;
    owner.disabledModules = { u"orders"_s };
    owner.availableIntegrations = { u"companycam"_s };
    owner.userRole = u"owner"_s;
    // The map is present but says nothing about prices, so the owner is refused them below while
    // still being allowed to delete the company through the role.
    owner.userPermissions = PermissionMap { { u"visibility.assigned_only"_s, true } };
    EXPECT_FALSE(owner.isMember());
    EXPECT_FALSE(owner.canViewPrices(builtIn));
    EXPECT_TRUE(owner.canDeleteCompany(builtIn));
    EXPECT_TRUE(owner.isModuleDisabled(u"orders"_s));
    EXPECT_TRUE(owner.isIntegrationAvailable(u"companycam"_s));
    // The same entry narrows a member's schedule in the table below; for an owner it has no
    // effect.
    EXPECT_FALSE(owner.seesOnlyAssignedSchedule());
}

// A permission map, or null for none, and whether a member holding it is limited to assigned
// entries.
struct ScheduleCase {
    const char *name;
    const char *permissions;
    bool assignedOnly;
};

class SeesOnlyAssignedSchedule : public testing::TestWithParam<ScheduleCase> { };

TEST_P(SeesOnlyAssignedSchedule, NarrowsOnlyWithoutTheWholeSchedule)
{
    AuthCompany member;
    member.id = u"1"_s;
    member.name = u"Oak"_s;
    // The role is fixed to member because an owner is not narrowed, which would hide the effect of
    // the map.
    member.userRole = u"member"_s;
    if (GetParam().permissions)
        member.userPermissions = PermissionMap::fromJson(Json::parse(GetParam().permissions), "p");
    EXPECT_EQ(member.seesOnlyAssignedSchedule(), GetParam().assignedOnly);
}

// visibility.assigned_only restricts instead of granting, so its absence leaves the whole schedule
// visible. When visibility.schedule_all is also true, the wider permission wins and the answer is
// false.
INSTANTIATE_TEST_SUITE_P(Table, SeesOnlyAssignedSchedule,
    testing::Values(ScheduleCase { "noMap", nullptr, false },
        ScheduleCase { "assignedOnly", R"({"visibility.assigned_only":true})", true },
        ScheduleCase { "withScheduleAll", R"({"visibility.assigned_only":true,
                                 "visibility.schedule_all":true})",
            false },
        ScheduleCase { "assignedOff", R"({"visibility.assigned_only":false})", false }),
    CaseName());

class AuthResponseRead : public testing::TestWithParam<ReadCase<AuthResponse>> { };

TEST_P(AuthResponseRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Flags accept both spellings but only real booleans: "yes" is a type failure. Token and user are
// required, and a user that is a list fails by type, not as missing.
INSTANTIATE_TEST_SUITE_P(Json, AuthResponseRead,
    testing::Values(ReadCase<AuthResponse> { "snakeCaseFlagWins",
                        R"({"user":{"id":1,"name":"A","email":"e"},"token":"t",
                                  "needs_user_type":true,"needsUserType":false})",
                        Outcome::Value,
                        [](const AuthResponse &r) {
                            // The two spellings contradict each other, and the snake_case true is
                            // kept. The absent needs_name reads as false.
                            EXPECT_TRUE(r.needsUserType);
                            EXPECT_FALSE(r.needsName);
                        } },
        ReadCase<AuthResponse> { "flagAsText",
            R"({"user":{"id":1,"name":"A","email":"e"},"token":"t",
                                  "needs_name":"yes"})",
            Outcome::Type },
        ReadCase<AuthResponse> {
            "tokenMissing", R"({"user":{"id":1,"name":"A","email":"e"}})", Outcome::Missing },
        ReadCase<AuthResponse> { "userMissing", R"({"token":"t"})", Outcome::Missing },
        ReadCase<AuthResponse> { "userNotObject", R"({"user":[],"token":"t"})", Outcome::Type }),
    CaseName());

TEST(AuthResponse, ReadsItsOwnWrittenFormBack)
{
    // The input mixes key spellings and includes a fraction of a second, a nested company, a
    // permission map and free-form business hours, so that a loss in any of these would break the
    // comparison below.
    const AuthResponse response = AuthResponse::fromJson(Json::parse(
        R"({"message":"hi","user":{"id":1,"name":"A","email":"e","user_type":"homeowner",
            "email_verified_at":"2024-01-01T00:00:00.5Z","company":{"id":2,"name":"Oak",
            "user_role":"owner","user_permissions":{"a.b":true},"business_hours":{"x":1}}},
            "token":"t","needsName":true})"));
    // Going through dump and parse compares what survives as text, not just the JSON tree held in
    // memory.
    const Json written = Json::parse(response.toJson().dump());
    EXPECT_EQ(AuthResponse::fromJson(written), response);
    // Reading accepts user_type as well, but the written form uses camelCase keys.
    EXPECT_TRUE(written["user"].contains("userType"));
    EXPECT_TRUE(written["user"].contains("emailVerifiedAt"));
}

TEST(AuthResponse, TextFormNeverShowsTheToken)
{
    AuthResponse response { .user
        = testsupport::recordWith<AuthUser>([](AuthUser &user) { user.id = u"1"_s; }),
        .token = u"secret-token-value"_s };
    // Only the absence of the token is checked, so the rest of the text may change freely. A new
    // field that repeats the token would fail here.
    EXPECT_FALSE(response.toText().contains(u"secret-token-value"_s));
}

TEST(AuthCompany, DifferentModuleOrderIsADifferentValue)
{
    const auto a = testsupport::recordWith<AuthCompany>([](AuthCompany &company) {
        company.id = u"1"_s;
        company.name = u"Oak"_s;
        company.disabledModules = { u"a"_s, u"b"_s };
    });
    AuthCompany b = a;
    // Module lists compare in order, so the same two names swapped make another value.
    b.disabledModules = { u"b"_s, u"a"_s };
    EXPECT_NE(a, b);
    AuthCompany c = a;
    c.userPermissions = PermissionMap { { u"x"_s, true }, { u"y"_s, false } };
    AuthCompany d = a;
    // Permission maps compare by content: the pairs are inserted in the opposite order and the
    // companies are still equal.
    d.userPermissions = PermissionMap { { u"y"_s, false }, { u"x"_s, true } };
    EXPECT_EQ(c, d);
}

} // namespace
