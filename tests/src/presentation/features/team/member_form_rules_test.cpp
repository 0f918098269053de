/*
 * Checks the rules behind the member form as plain functions, with no window and no server.
 * initialValues turns the link's arguments into form values, the check functions judge typed text,
 * newMember and editChanges turn the values into what is sent, and a last group decides which
 * roles and permissions the signed-in user may give. The edit tests share one path: open from
 * arguments, alter the values as a user would, then compare them with the same arguments and the
 * catalogue. The arguments are the baseline there, so they must stay as they were opened.
 */
#include "presentation/features/team/member_form/member_form_rules.h"

#include "data/models/company/facility.h"
#include "data/models/identity/auth_response.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Member defaults: view quotes on. The custom role "quoter" stands on member and adds editing.
PermissionCatalog catalog()
{
    // "company.delete" is locked, and off for an admin but on for an owner, which the role-change
    // test relies on. No dependencies are declared, so switching one key here pulls in no other.
    return PermissionCatalog::fromJson(nlohmann::ordered_json::parse(R"({
        "dependencies": {}, "locked_permissions": ["company.delete"],
        "groups": [{"key": "crm", "label": "CRM", "permissions": [
            {"key": "crm.view_quotes", "label": "View quotes"},
            {"key": "crm.edit_quotes", "label": "Edit quotes"},
            {"key": "company.delete", "label": "Delete company"}]}],
        "built_in_roles": [
            {"key": "member", "label": "Member", "default_permissions": {"crm.view_quotes": true}},
            {"key": "admin", "label": "Admin", "default_permissions":
                {"crm.view_quotes": true, "crm.edit_quotes": true, "company.delete": false}},
            {"key": "owner", "label": "Owner", "default_permissions": {"company.delete": true}}],
        "custom_roles": [
            {"id": "7", "key": "seller", "label": "Seller", "base_role": "sales",
                "default_permissions": {"crm.view_quotes": true, "crm.edit_quotes": true}},
            {"id": "9", "key": "quoter", "label": "Quoter", "base_role": "member",
                "default_permissions": {"crm.view_quotes": true, "crm.edit_quotes": true}}]})"));
}

// Wrapping the pairs in a call keeps their commas inside parentheses, so a map can be written
// straight into EXPECT_EQ, whose macro would split a bare braced list.
PermissionMap map(std::initializer_list<std::pair<QString, bool>> entries)
{
    return PermissionMap(entries);
}

} // namespace

// The permissions are compared with teamrole's own defaults, since initialValues is given no
// catalogue to read them from.
TEST(MemberFormOpening, OnlyACompanyGivesANewMemberWithTheMemberDefaults)
{
    const MemberFormValues values = memberform::initialValues({ .companyId = u"1"_s });
    EXPECT_EQ(values.role, TeamRole::Member);
    EXPECT_EQ(values.permissions, teamrole::defaultPermissions(TeamRole::Member));
    EXPECT_TRUE(values.facilityIds.isEmpty());
    EXPECT_FALSE(values.departmentId);
    EXPECT_FALSE(values.requireClockPhoto);
    EXPECT_FALSE(values.requireClockJustification);
    EXPECT_FALSE(values.timeClockOnly);
}

// An empty optional stands for an argument the link does not carry. expectedOwnMap says whether
// the permissions must come from the link or from the defaults of the expected role.
struct OpeningCase {
    const char *name;
    std::optional<QString> role;
    std::optional<QString> permissionsJson;
    std::optional<QString> facilityId;
    std::optional<QString> facilityIdsJson;
    TeamRole expectedRole;
    bool expectedOwnMap;
    QStringList expectedFacilities;
};

class MemberFormOpeningCases : public testing::TestWithParam<OpeningCase> { };

TEST_P(MemberFormOpeningCases, ReadsTheLinkOrFallsBack)
{
    const OpeningCase &c = GetParam();
    const MemberFormValues values = memberform::initialValues({ .companyId = u"1"_s,
        .memberId = u"5"_s,
        .memberRole = c.role,
        .memberPermissionsJson = c.permissionsJson,
        .memberFacilityId = c.facilityId,
        .memberFacilityIdsJson = c.facilityIdsJson });
    EXPECT_EQ(values.role, c.expectedRole);
    // Just one case has a map of its own, "crm.view_quotes" off, so it is written out here. A new
    // case with another map would need its expected map in OpeningCase.
    if (c.expectedOwnMap)
        EXPECT_EQ(values.permissions, map({ { u"crm.view_quotes"_s, false } }));
    else
        EXPECT_EQ(values.permissions, teamrole::defaultPermissions(c.expectedRole));
    EXPECT_EQ(values.facilityIds, c.expectedFacilities);
}

// A permission map counts only as an object of booleans: a value of 1, or an array, drops the
// whole map in favour of the role's defaults. A facility list wins over the single facility, and
// its number 3 is read as the text "3"; a list that does not parse falls back to the single one. A
// missing or unknown role gives a member.
INSTANTIATE_TEST_SUITE_P(Cases, MemberFormOpeningCases,
    testing::Values(OpeningCase { "OwnMap", u"admin"_s, uR"({"crm.view_quotes":false})"_s, {}, {},
                        TeamRole::Admin, true, {} },
        OpeningCase { "NonBooleanValueGivesDefaults", u"sales"_s, uR"({"crm.view_quotes":1})"_s, {},
            {}, TeamRole::Sales, false, {} },
        OpeningCase { "NotAnObjectGivesDefaults", u"member"_s, u"[true]"_s, {}, {},
            TeamRole::Member, false, {} },
        OpeningCase { "IdentifierOfARole", u"facilityManager"_s, {}, {}, {},
            TeamRole::FacilityManager, false, {} },
        OpeningCase { "UnknownRoleIsMember", u"chief"_s, {}, {}, {}, TeamRole::Member, false, {} },
        OpeningCase { "FacilityList", {}, {}, u"a"_s, uR"(["b", 3])"_s, TeamRole::Member, false,
            { u"b"_s, u"3"_s } },
        OpeningCase { "BadListFallsBackToTheSingleOne", {}, {}, u"a"_s, u"{"_s, TeamRole::Member,
            false, { u"a"_s } },
        OpeningCase { "SingleFacility", {}, {}, u"a"_s, {}, TeamRole::Member, false, { u"a"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

// A rule the link names is read as a choice: "true" turns it on, and "no" turns it off rather than
// leaving it inherited.
TEST(MemberFormOpening, ClockRulesAreInheritedUnlessTheLinkSaysSo)
{
    const MemberFormValues values = memberform::initialValues({ .companyId = u"1"_s,
        .memberRequireClockPhoto = u"true"_s,
        .memberRequireClockJustification = u"no"_s,
        .memberTimeClockOnly = u"true"_s });
    EXPECT_EQ(values.requireClockPhoto, true);
    EXPECT_EQ(values.requireClockJustification, false);
    EXPECT_TRUE(values.timeClockOnly);
}

struct TextCase {
    const char *typed;
    EmailCheck email;
};

class MemberFormEmail : public testing::TestWithParam<TextCase> { };

TEST_P(MemberFormEmail, LooksOnlyAtTheStartOfTheUntrimmedText)
{
    EXPECT_EQ(memberform::checkEmail(QString::fromUtf8(GetParam().typed)), GetParam().email);
}

// The address need not fill the whole text: words after it pass, and so does a space before it.
// "ana@shop" fails for want of a dot after the "@", and "@shop.com" for having nothing before it.
// A stray space does no harm later, because saving trims the text.
INSTANTIATE_TEST_SUITE_P(Cases, MemberFormEmail,
    testing::Values(TextCase { "ana@shop.com", EmailCheck::Valid },
        TextCase { "ana@shop.com and more", EmailCheck::Valid },
        TextCase { "   ", EmailCheck::Empty }, TextCase { "ana@shop", EmailCheck::Malformed },
        TextCase { "@shop.com", EmailCheck::Malformed },
        TextCase { " ana@shop.com", EmailCheck::Valid }));

// The length is taken after trimming. Eight spaces count as empty, "  abc  " has seven characters
// but counts as three, and " abcdefgh " counts as eight and passes. The second argument is true
// for an edit, where an empty password means no change.
TEST(MemberFormPassword, BlankKeepsTheCurrentOneOnlyInAnEdit)
{
    EXPECT_EQ(memberform::checkPassword(u"        "_s, false), PasswordCheck::Empty);
    EXPECT_EQ(memberform::checkPassword(u"        "_s, true), PasswordCheck::Valid);
    EXPECT_EQ(memberform::checkPassword(u"  abc  "_s, true), PasswordCheck::TooShort);
    EXPECT_EQ(memberform::checkPassword(u" abcdefgh "_s, false), PasswordCheck::Valid);
}

// A member holds the custom role he was given, never one guessed from his switches: the form
// opens on it and an edit sends it only when another is chosen, with the switches that differ
// from the chosen role's map.
struct CustomRoleEditCase {
    const char *name;
    std::optional<QString> opened;
    std::optional<QString> chosen;
    PermissionMap permissions;
    // With no key here and clearsKey false, the member's custom role is left alone; taking it off
    // needs clearsKey, as a missing key alone says nothing.
    std::optional<QString> sentKey;
    bool clearsKey;
    // Without a value no permissions are sent at all.
    std::optional<QMap<QString, bool>> sent;
};

class MemberFormCustomRole : public testing::TestWithParam<CustomRoleEditCase> { };

TEST_P(MemberFormCustomRole, IsTheOneStoredAndSentOnlyWhenChanged)
{
    const CustomRoleEditCase &c = GetParam();
    // The member opens with both switches on, the same map as the quoter's, so the cases differ in
    // the stored role key and in what is chosen afterwards.
    const MemberFormArguments opened { .companyId = u"1"_s,
        .memberId = u"5"_s,
        .memberRole = u"member"_s,
        .memberRoleKey = c.opened,
        .memberPermissionsJson = uR"({"crm.view_quotes":true,"crm.edit_quotes":true})"_s };
    MemberFormValues values = memberform::initialValues(opened);
    // The key is taken as the link gives it: with none stored it stays empty, even though the map
    // equals the quoter's.
    EXPECT_EQ(values.customRoleKey, c.opened);
    values.customRoleKey = c.chosen;
    values.permissions = c.permissions;
    const TeamMemberChanges changes
        = memberform::editChanges(opened, values, {}, {}, false, catalog());
    EXPECT_EQ(changes.roleKey, c.sentKey);
    EXPECT_EQ(changes.clearRoleKey, c.clearsKey);
    EXPECT_EQ(changes.permissions, c.sent);
}

// With a newly chosen role the switches are compared with that role's map. The quoter has both on,
// so a member with viewing off sends the key and "crm.view_quotes" = false, and nothing about
// editing. Going off the role compares with the plain member's defaults, viewing on and no word of
// editing, so the clear flag is sent alone.
INSTANTIATE_TEST_SUITE_P(Cases, MemberFormCustomRole,
    testing::Values(
        // The quoter's map, held as a plain member's: no custom role is made of it.
        CustomRoleEditCase { "PlainMemberWithTheRolesMap", std::nullopt, std::nullopt,
            map({ { u"crm.view_quotes"_s, true }, { u"crm.edit_quotes"_s, true } }), std::nullopt,
            false, std::nullopt },
        CustomRoleEditCase { "OntoTheRoleAtItsMap", std::nullopt, u"quoter"_s,
            map({ { u"crm.view_quotes"_s, true }, { u"crm.edit_quotes"_s, true } }), u"quoter"_s,
            false, std::nullopt },
        CustomRoleEditCase { "OntoTheRoleWithASwitchOfHisOwn", std::nullopt, u"quoter"_s,
            map({ { u"crm.view_quotes"_s, false }, { u"crm.edit_quotes"_s, true } }), u"quoter"_s,
            false, QMap<QString, bool> { { u"crm.view_quotes"_s, false } } },
        CustomRoleEditCase { "KeptRoleSendsNoKey", u"quoter"_s, u"quoter"_s,
            map({ { u"crm.view_quotes"_s, true }, { u"crm.edit_quotes"_s, true } }), std::nullopt,
            false, std::nullopt },
        CustomRoleEditCase { "OffTheRole", u"quoter"_s, std::nullopt,
            map({ { u"crm.view_quotes"_s, true } }), std::nullopt, true, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

struct CustomisedCase {
    const char *name;
    PermissionMap permissions;
    bool customised;
};

class MemberFormCustomised : public testing::TestWithParam<CustomisedCase> { };

TEST_P(MemberFormCustomised, ComparesTheKeysTheMemberHolds)
{
    EXPECT_EQ(memberform::hasCustomPermissions(GetParam().permissions, TeamRole::Member, catalog()),
        GetParam().customised);
}

// Only the keys in the member's map are compared, so an empty map is not customised although the
// defaults turn viewing on. A key the defaults do not name makes the map customised whatever its
// value: "crm.edit_quotes" off is enough.
INSTANTIATE_TEST_SUITE_P(Cases, MemberFormCustomised,
    testing::Values(CustomisedCase { "Defaults", map({ { u"crm.view_quotes"_s, true } }), false },
        CustomisedCase { "FewerKeys", map({}), false },
        CustomisedCase { "SwitchedOff", map({ { u"crm.view_quotes"_s, false } }), true },
        CustomisedCase { "KeyTheDefaultsLackEvenOff",
            map({ { u"crm.view_quotes"_s, true }, { u"crm.edit_quotes"_s, false } }), true }),
    [](const auto &info) { return std::string(info.param.name); });

// "company.delete" goes in on and comes out off, because it is locked and an admin's default for
// it is false. "crm.edit_quotes" is not locked and keeps its value.
TEST(MemberFormRoleChange, KeepingTheMapStillGivesTheLockedKeysTheNewRolesDefaults)
{
    const PermissionMap kept = memberform::keepThroughRoleChange(
        map({ { u"crm.edit_quotes"_s, true }, { u"company.delete"_s, true } }), TeamRole::Admin,
        catalog());
    EXPECT_EQ(kept.value(u"crm.edit_quotes"), true);
    EXPECT_EQ(kept.value(u"company.delete"), false);
}

// The member opens with a facility and a reviewer but no department. All three are empty when the
// form is saved, yet only the first two get a clear flag, since there is no department to take
// away.
TEST(MemberFormSave, AnEditSendsClearFlagsOnlyForWhatTheMemberHad)
{
    const MemberFormArguments opened { .companyId = u"1"_s,
        .memberId = u"5"_s,
        .memberFacilityId = u"f"_s,
        .memberClockReviewerId = u"u2"_s };
    MemberFormValues values = memberform::initialValues(opened);
    values.facilityIds.clear();
    values.clockReviewerId.reset();
    // Name and password are nothing but blanks and the phone is not given, so none of the three is
    // sent; the e-mail goes out trimmed.
    const TeamMemberChanges changes = memberform::editChanges(opened, values,
        { .name = u"  "_s, .email = u" ana@shop.com "_s, .password = u"   "_s }, {}, false,
        catalog());
    EXPECT_TRUE(changes.clearFacility);
    EXPECT_TRUE(changes.clearClockReviewer);
    EXPECT_FALSE(changes.clearDepartment);
    EXPECT_FALSE(changes.name);
    EXPECT_FALSE(changes.password);
    EXPECT_FALSE(changes.phone);
    EXPECT_EQ(changes.email, u"ana@shop.com"_s);
    // The emptied list goes out as an empty list beside the clear flag.
    EXPECT_EQ(changes.facilityIds, QStringList());
}

// An edit sends the permissions the user changed and nothing else: a member who may change
// phones but not permissions saves a phone, and a right the member holds, which the user may
// not give, is not sent as though it were given.
struct ChangedPermissionsCase {
    const char *name;
    TeamRole role;
    PermissionMap permissions;
    std::optional<QMap<QString, bool>> sent;
};

class MemberFormChangedPermissions : public testing::TestWithParam<ChangedPermissionsCase> { };

TEST_P(MemberFormChangedPermissions, AreThoseTheMemberWouldNotHaveWithoutTheEdit)
{
    const ChangedPermissionsCase &c = GetParam();
    // The baseline of these cases: a plain member with viewing on and editing off.
    const MemberFormArguments opened { .companyId = u"1"_s,
        .memberId = u"5"_s,
        .memberRole = u"member"_s,
        .memberPermissionsJson = uR"({"crm.view_quotes":true,"crm.edit_quotes":false})"_s };
    MemberFormValues values = memberform::initialValues(opened);
    values.role = c.role;
    values.permissions = c.permissions;
    EXPECT_EQ(
        memberform::editChanges(opened, values, {}, {}, false, catalog()).permissions, c.sent);
}

// While the role stays, the switches are compared with the opened map, so turning editing on sends
// that one key. A new role moves the baseline to its own defaults: an admin at those defaults
// sends nothing, while an admin keeping the old map sends "crm.edit_quotes" = false, the one key
// that differs. "company.delete" is missing from that old map and is not sent.
INSTANTIATE_TEST_SUITE_P(Cases, MemberFormChangedPermissions,
    testing::Values(ChangedPermissionsCase { "NoneChanged", TeamRole::Member,
                        map({ { u"crm.view_quotes"_s, true }, { u"crm.edit_quotes"_s, false } }),
                        std::nullopt },
        ChangedPermissionsCase { "OneSwitched", TeamRole::Member,
            map({ { u"crm.view_quotes"_s, true }, { u"crm.edit_quotes"_s, true } }),
            QMap<QString, bool> { { u"crm.edit_quotes"_s, true } } },
        ChangedPermissionsCase { "ANewRoleAtItsDefaults", TeamRole::Admin,
            map({ { u"crm.view_quotes"_s, true }, { u"crm.edit_quotes"_s, true },
                { u"company.delete"_s, false } }),
            std::nullopt },
        ChangedPermissionsCase { "ANewRoleKeepingTheOldMap", TeamRole::Admin,
            map({ { u"crm.view_quotes"_s, true }, { u"crm.edit_quotes"_s, false } }),
            QMap<QString, bool> { { u"crm.edit_quotes"_s, false } } }),
    [](const auto &info) { return std::string(info.param.name); });

namespace {

// Fills in the role and the permissions only; the other fields of the company keep their defaults.
AuthCompany signedInAs(const char *role, PermissionMap permissions)
{
    AuthCompany company;
    company.userRole = QString::fromUtf8(role);
    company.userPermissions = std::move(permissions);
    return company;
}

// A facility manager may invite and holds some rights but not others; a plain member sees only
// what they are assigned; this owner is not shown prices.
const AuthCompany kFacilityManager = signedInAs("facility_manager",
    map({ { u"team.invite"_s, true }, { u"pieces.delete"_s, true }, { u"company.edit"_s, false },
        { u"visibility.assigned_only"_s, false } }));
const AuthCompany kLimitedMember = signedInAs("member",
    map({ { u"pieces.delete"_s, true }, { u"team.invite"_s, true },
        { u"visibility.assigned_only"_s, true } }));
const AuthCompany kOwner = signedInAs("owner", map({ { u"pricing.view_prices"_s, false } }));

} // namespace

struct GivePermissionCase {
    const char *name;
    // Points at one of the constants above, which live as long as the program; a temporary would
    // be gone by the time the case runs.
    const AuthCompany *giver;
    const char *key;
    bool mayGive;
};

class MemberFormGivesPermission : public testing::TestWithParam<GivePermissionCase> { };

TEST_P(MemberFormGivesPermission, OnlyWhenTheSignedInMemberHoldsIt)
{
    const GivePermissionCase &c = GetParam();
    EXPECT_EQ(memberform::mayGivePermission(*c.giver, QString::fromUtf8(c.key)), c.mayGive);
}

// A key the giver's map lacks counts as not held. "visibility.assigned_only" is a limit rather
// than a right, so it is judged the other way round: the facility manager has it off and may give
// it, the limited member has it on and may not. An owner may give "company.delete" without the map
// naming it, yet a price right that is switched off stops even an owner.
INSTANTIATE_TEST_SUITE_P(Cases, MemberFormGivesPermission,
    testing::Values(GivePermissionCase { "AHeldOne", &kFacilityManager, "pieces.delete", true },
        GivePermissionCase { "AnUnheldOne", &kFacilityManager, "company.edit", false },
        GivePermissionCase { "OneTheMapLacks", &kFacilityManager, "payments.refund", false },
        GivePermissionCase {
            "TheLimitByOneNotUnderIt", &kFacilityManager, "visibility.assigned_only", true },
        GivePermissionCase {
            "TheLimitByOneUnderIt", &kLimitedMember, "visibility.assigned_only", false },
        GivePermissionCase { "AnythingByTheOwner", &kOwner, "company.delete", true },
        GivePermissionCase { "PricesByAnOwnerWithoutThem", &kOwner, "pricing.view_prices", false }),
    [](const auto &info) { return std::string(info.param.name); });

// The role's defaults come with the case instead of from the catalogue, so a case can put together
// a rank and a set of rights freely.
struct GiveRoleCase {
    const char *name;
    const AuthCompany *giver;
    TeamRole role;
    PermissionMap defaults;
    bool mayGive;
};

class MemberFormGivesRole : public testing::TestWithParam<GiveRoleCase> { };

TEST_P(MemberFormGivesRole, OnlyWhenItIsNoHigherThanTheirOwnAndTheyMayGiveItsDefaults)
{
    const GiveRoleCase &c = GetParam();
    EXPECT_EQ(memberform::mayGiveRole(*c.giver, c.role, c.defaults), c.mayGive);
}

// Rank comes first: a facility manager may not give admin although the single default in that case
// is one they hold. Below that rank a single default they may not give, such as "company.edit",
// refuses the whole role. The limited member's case has defaults that lack the limit the giver is
// under, which would hand out a wider view than their own.
INSTANTIATE_TEST_SUITE_P(Cases, MemberFormGivesRole,
    testing::Values(GiveRoleCase { "AnAdminByAFacilityManager", &kFacilityManager, TeamRole::Admin,
                        map({ { u"pieces.delete"_s, true } }), false },
        GiveRoleCase { "AMemberWithHeldDefaults", &kFacilityManager, TeamRole::Member,
            map({ { u"pieces.delete"_s, true }, { u"visibility.assigned_only"_s, true } }), true },
        GiveRoleCase { "ARoleWithAnUnheldDefault", &kFacilityManager, TeamRole::Sales,
            map({ { u"company.edit"_s, true }, { u"visibility.assigned_only"_s, true } }), false },
        GiveRoleCase { "ARoleWithoutTheLimitByOneUnderIt", &kLimitedMember, TeamRole::Sales,
            map({ { u"pieces.delete"_s, true } }), false },
        GiveRoleCase { "AnAdminByTheOwner", &kOwner, TeamRole::Admin,
            map({ { u"company.edit"_s, true } }), true }),
    [](const auto &info) { return std::string(info.param.name); });

// The second argument is true for an edit. The facility manager holds "team.invite" but no right
// to change roles or permissions, so the same person gets both offers when inviting and neither
// when editing. The owner gets both though the map names neither right.
TEST(MemberFormOffer, AnEditOffersRolesAndPermissionsOnlyWithTheRightsToChangeThem)
{
    const MemberFormOffer invite = memberform::offerFor(kFacilityManager, false);
    EXPECT_TRUE(invite.roles);
    EXPECT_TRUE(invite.permissions);
    const MemberFormOffer edit = memberform::offerFor(kFacilityManager, true);
    EXPECT_FALSE(edit.roles);
    EXPECT_FALSE(edit.permissions);
    const MemberFormOffer owners = memberform::offerFor(kOwner, true);
    EXPECT_TRUE(owners.roles);
    EXPECT_TRUE(owners.permissions);
}

TEST(MemberFormSave, ANewAccountSendsTheTrimmedTextsAndTheBackendsRoleName)
{
    MemberFormValues values;
    values.role = TeamRole::FacilityManager;
    // The first facility in the list, not the first in the alphabet, becomes the single
    // facilityId: "b" here.
    values.facilityIds = { u"b"_s, u"a"_s };
    const NewTeamMember member = memberform::newMember(
        values, { .name = u" Ana "_s, .email = u" ana@shop.com"_s, .password = u" secret123 "_s });
    // The backend's name has an underscore, unlike the identifier "facilityManager" that a link
    // may carry.
    EXPECT_EQ(member.role, u"facility_manager"_s);
    EXPECT_EQ(member.name, u"Ana"_s);
    EXPECT_EQ(member.password, u"secret123"_s);
    EXPECT_EQ(member.facilityId, u"b"_s);
    EXPECT_FALSE(member.phone);
}

TEST(MemberFacilities, InactiveFacilitiesDropOutOfTheChoice)
{
    Facility open;
    open.id = u"a"_s;
    Facility closed;
    closed.id = u"b"_s;
    closed.isActive = false;
    const QList<Facility> facilities { open, closed };
    EXPECT_TRUE(memberform::effectiveFacilities({ u"b"_s }, facilities).isEmpty());
    // Toggling starts from the active facilities, so "b" drops out as "a" comes in. On the next
    // line taking "a" out of "a" and "b" leaves nothing rather than "b", for the same reason.
    EXPECT_EQ(memberform::toggleFacility({ u"b"_s }, facilities, u"a"_s), QStringList { u"a"_s });
    EXPECT_TRUE(memberform::toggleFacility({ u"a"_s, u"b"_s }, facilities, u"a"_s).isEmpty());
}

TEST(MemberClockReviewer, OnlyActiveAcceptedAdministratorsOtherThanTheMember)
{
    const auto member = [](const char *id, TeamRole role, bool active, bool pending) {
        TeamMember m;
        m.id = QString::fromUtf8(id);
        m.role = role;
        m.isActive = active;
        m.isPending = pending;
        return m;
    };
    // The four that fall out do so for one reason apiece: "2" is the member being edited, "3" is
    // inactive, "4" has not accepted yet and "5" is not an administrator. The owner counts as one
    // and is left alone in the list.
    const QList<TeamMember> candidates = memberform::reviewerCandidates(
        { member("1", TeamRole::Owner, true, false), member("2", TeamRole::Admin, true, false),
            member("3", TeamRole::Admin, false, false), member("4", TeamRole::Admin, true, true),
            member("5", TeamRole::Sales, true, false) },
        u"2"_s);
    ASSERT_EQ(candidates.size(), 1);
    EXPECT_EQ(candidates.first().id, u"1"_s);
}

// "green" is a name QColor itself would understand, yet it counts as unreadable here and gives the
// fallback 0x2196F3.
TEST(MemberDepartment, AColourThatDoesNotReadIsBlue)
{
    EXPECT_EQ(memberform::departmentColor(u"#4CAF50"_s), QColor(0x4C, 0xAF, 0x50));
    EXPECT_EQ(memberform::departmentColor(u"green"_s), QColor(0x21, 0x96, 0xF3));
}
