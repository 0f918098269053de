// Nobody gives what they do not hold: a role above their own, a permission they lack, or a
// locked one; and no change reaches a member protected from the caller.

#include "backend_process.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace givingrightstest {

// Oak: Ann owns it; Ada and Abe are admins, Fay its facility manager (she invites, but edits
// neither roles nor permissions), Fin is in finance and Mia a plain member.
class GivingRights : public testing::Test {
protected:
    // Ann comes first, because her token is needed to find the company and to bring in the other
    // five. Her own id is added after the loop, which covers only those who join through her.
    GivingRights()
    {
        tokens["ann"] = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        oak = backend.companyId(tokens["ann"]);
        // Only the first pair names its type; the braced entries after it take that type from it,
        // as a range-for over a bare list needs.
        for (const auto &[who, role] : { std::pair { "ada", "admin" }, { "abe", "admin" },
                 { "fay", "facility_manager" }, { "fin", "finance" }, { "mia", "member" } }) {
            tokens[who] = backend.memberOf(
                tokens["ann"], QString::fromUtf8(who) + u"@example.com"_s, QString::fromUtf8(role));
            ids[who] = backend.userId(tokens[who]);
        }
        ids["ann"] = backend.userId(tokens["ann"]);
    }

    // The rest must begin with its own slash; left empty, it gives the path of the team itself,
    // which serves both to list it and to invite into it.
    QString team(const QString &rest = {}) const
    {
        return u"/companies/"_s + oak + u"/team"_s + rest;
    }
    // Looks the id up with at, so a name the fixture does not know throws instead of quietly
    // adding an empty id and calling the team's own path.
    QString memberPath(const char *who) const { return team(u"/"_s + ids.at(who)); }

    // Sends the request with the named person's token, so the first argument of each call tells
    // whose rights are being tried.
    Reply as(const char *who, const QByteArray &method, const QString &path,
        const Json &body = Json::object())
    {
        return backend.json(method, path, body, tokens.at(who));
    }

    // Oak's department of installers, made once.
    std::string installers()
    {
        // Made on the first call and kept, so members placed in a loop all land in the same
        // department. An answer without an id leaves the string empty, and the next call would
        // post again.
        if (_installers.empty())
            _installers = as("ann", "POST", u"/departments"_s, Json { { "name", "Installers" } })
                              .data()
                              .value("id", std::string());
        return _installers;
    }

    // Reads with the person's own session and asks the backend afresh on each call, so a value
    // kept from before a change can be compared with one read after it.
    Json permissionsOf(const char *who)
    {
        return backend.get(u"/auth/user"_s, tokens.at(who))
            .data()["user"]["company"]["user_permissions"];
    }

    // What the team and its invitations hold, as the owner reads them.
    Json teamState()
    {
        // Both lists go into one value, so a single comparison notices a new member, a new
        // invitation or a changed entry in either.
        return Json { { "members", backend.get(team(), tokens["ann"]).data() },
            { "invitations",
                backend.get(u"/companies/"_s + oak + u"/invitations"_s, tokens["ann"]).data() } };
    }

    BackendProcess backend;
    std::map<std::string, QString> tokens;
    std::map<std::string, QString> ids;
    QString oak;

private:
    std::string _installers;
};

// Chooses the address and the method together: the first two are posted, an edit is put to the
// member's own path.
enum class Path { Invite, CreateWithUser, EditMember };

// One attempt to give a role or a right. The last two members are read only when the expected
// status is 403, so the permitted cases leave them empty.
struct GivingCase {
    const char *name;
    const char *caller;
    Path path;
    // Read only for EditMember; the other two paths leave it empty, since they address nobody who
    // is already in the team.
    const char *target; // whom an edit changes
    Json body;
    int status;
    const char *namedAs; // the member of the refusal that names what was refused
    const char *named;
};

// Takes only the parameter interface besides the fixture, because GivingRights already derives
// from testing::Test and TestWithParam would bring in that base a second time.
class Giving : public GivingRights, public testing::WithParamInterface<GivingCase> { };

TEST_P(Giving, IsRefusedBeyondTheCallersOwnRoleAndRights)
{
    const GivingCase &c = GetParam();
    const QString path = c.path == Path::Invite ? team()
        : c.path == Path::CreateWithUser        ? team(u"/create-with-user"_s)
                                                : memberPath(c.target);
    // Taken before the request, so that a refusal can be shown to have changed nothing.
    const Json before = teamState();
    const Reply reply = as(c.caller, c.path == Path::EditMember ? "PUT" : "POST", path, c.body);
    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    // A permitted case is done here: it has no refusal to read, and its change to the team is
    // wanted.
    if (c.status != 403)
        return;
    EXPECT_EQ(reply.json.value("error_code", Json()), "permission_denied");
    // The refusal must say what stood in the way: the role itself, or the permission the caller
    // lacks.
    EXPECT_EQ(reply.json.value(c.namedAs, Json()), c.named) << reply.bytes.toStdString();
    EXPECT_EQ(teamState(), before);
    // The team's lists would not show an account that was made but never joined. Signing in with
    // the very address and password of the refused request does: 401 means no such account works.
    if (c.path == Path::CreateWithUser) {
        EXPECT_EQ(backend
                      .json("POST", u"/auth/login"_s,
                          Json { { "email", "new@example.com" }, { "password", "new-secret-1" } })
                      .status,
            401);
    }
}

// The address and password are the ones the sign-in check in the Giving test uses; change them in
// both places, or that check would pass without proving anything.
Json newAccount(const char *role, Json permissions = Json::object())
{
    return Json { { "name", "New" }, { "email", "new@example.com" }, { "password", "new-secret-1" },
        { "role", role }, { "permissions", std::move(permissions) } };
}

// Carries no name or password, unlike newAccount: an invitation needs only the address, the role
// and the permissions to be given with it.
Json invitation(const char *role, Json permissions = Json::object())
{
    return Json { { "email", "new@example.com" }, { "role", role },
        { "permissions", std::move(permissions) } };
}

// Fay is stopped in two ways: an admin role is refused as a role, while a plain member with
// company.edit is refused by that permission. For the finance role the body names no permission at
// all, yet Ada is refused over invoices.delete, so the rights a role brings count as given too.
// The last cases, like Fay's pieces.delete, show that what the caller holds does go through.
INSTANTIATE_TEST_SUITE_P(Cases, Giving,
    testing::Values(GivingCase { "AFacilityManagerMakesAnAdminsAccount", "fay",
                        Path::CreateWithUser, "", newAccount("admin"), 403, "role", "admin" },
        GivingCase { "AFacilityManagerInvitesAnAdmin", "fay", Path::Invite, "", invitation("admin"),
            403, "role", "admin" },
        GivingCase { "AFacilityManagerInvitesWithTheRightToEditTheCompany", "fay", Path::Invite, "",
            invitation("member", { { "company.edit", true } }), 403, "required_permission",
            "company.edit" },
        GivingCase { "AFacilityManagerInvitesWithTheRightToEditRoles", "fay", Path::Invite, "",
            invitation("member", { { "team.edit_roles", true } }), 403, "required_permission",
            "team.edit_roles" },
        GivingCase { "AFacilityManagerInvitesWithTheRightToRefund", "fay", Path::Invite, "",
            invitation("member", { { "payments.refund", true } }), 403, "required_permission",
            "payments.refund" },
        GivingCase { "AFacilityManagerMakesAnAccountWithARightSheLacks", "fay",
            Path::CreateWithUser, "", newAccount("member", { { "company.edit", true } }), 403,
            "required_permission", "company.edit" },
        GivingCase { "AFacilityManagerInvitesWithARightSheHolds", "fay", Path::Invite, "",
            invitation("member", { { "pieces.delete", true } }), 201, "", "" },
        GivingCase { "AnAdminInvitesARoleWithARightItLacks", "ada", Path::Invite, "",
            invitation("finance"), 403, "required_permission", "invoices.delete" },
        GivingCase { "AnAdminGivesAMemberAnOwnersRight", "ada", Path::EditMember, "mia",
            Json { { "permissions", { { "crm.delete_clients", true } } } }, 403,
            "required_permission", "crm.delete_clients" },
        GivingCase { "AnAdminGivesItselfAnOwnersRight", "ada", Path::EditMember, "ada",
            Json { { "permissions", { { "crm.delete_clients", true } } } }, 403,
            "required_permission", "crm.delete_clients" },
        GivingCase { "AnAdminMakesAMemberARoleWithARightItLacks", "ada", Path::EditMember, "mia",
            Json { { "role", "finance" } }, 403, "required_permission", "invoices.delete" },
        GivingCase { "AnAdminGivesAMemberARightItHolds", "ada", Path::EditMember, "mia",
            Json { { "permissions", { { "pieces.delete", true } } } }, 200, "", "" },
        GivingCase { "AnAdminMakesAMemberAnAdmin", "ada", Path::EditMember, "mia",
            Json { { "role", "admin" } }, 200, "", "" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GivingRights, AChangedPermissionLeavesTheMembersOtherPermissionsAsTheyWere)
{
    // Ann gives the refund right because Ada may not: the approval cases below refuse her the same
    // permission.
    ASSERT_EQ(as("ann", "PUT", memberPath("mia"),
                  Json { { "permissions", { { "payments.refund", true } } } })
                  .status,
        200);
    // Ada names only pieces.delete. The edit has to be merged into what Mia holds: replacing the
    // whole set would lose the refund right, and checking the whole set against Ada's rights would
    // refuse her.
    ASSERT_EQ(as("ada", "PUT", memberPath("mia"),
                  Json { { "permissions", { { "pieces.delete", true } } } })
                  .status,
        200);
    const Json mia = permissionsOf("mia");
    EXPECT_EQ(mia["payments.refund"], true);
    EXPECT_EQ(mia["pieces.delete"], true);
}

// One request and the decision on it; asker and decider may be the same person, which is how
// approving one's own request is tried.
struct AccessRequestCase {
    const char *name;
    const char *asker;
    const char *permission;
    const char *decider;
    int status;
};

class AccessRequestApproval : public GivingRights,
                              public testing::WithParamInterface<AccessRequestCase> { };

TEST_P(AccessRequestApproval, GrantsOnlyWhatTheDeciderMayGiveToSomeoneElse)
{
    const AccessRequestCase &c = GetParam();
    const Reply asked
        = as(c.asker, "POST", u"/access-requests"_s, Json { { "permission", c.permission } });
    // Asking must succeed even where the approval is to fail, or the decision below would have no
    // id to address.
    ASSERT_EQ(asked.status, 201) << asked.bytes.toStdString();
    const QString decide = u"/access-requests/"_s
        + QString::fromStdString(asked.data()["id"].get<std::string>()) + u"/decide"_s;
    const Reply decided = as(c.decider, "POST", decide, Json { { "approve", true } });
    EXPECT_EQ(decided.status, c.status) << decided.bytes.toStdString();
    // The right must be held exactly when the decision answered 200, so a 403 that granted it
    // anyway fails as well. The dots are part of the key, not a path, and a key missing from the
    // answer reads as null, which counts as not held.
    EXPECT_EQ(permissionsOf(c.asker)[c.permission] == true, c.status == 200);
}

INSTANTIATE_TEST_SUITE_P(Cases, AccessRequestApproval,
    testing::Values(AccessRequestCase { "AnAdminApprovesItsOwnRequest", "ada", "crm.delete_clients",
                        "ada", 403 },
        AccessRequestCase {
            "AnAdminApprovesAnotherAdminsRequest", "ada", "crm.delete_clients", "abe", 403 },
        AccessRequestCase { "AnAdminApprovesARightItLacks", "mia", "payments.refund", "ada", 403 },
        AccessRequestCase {
            "TheOwnerApprovesAnAdminsRequest", "ada", "crm.delete_clients", "ann", 200 },
        AccessRequestCase {
            "AnAdminApprovesAMembersRequestForARightItHolds", "mia", "pieces.delete", "ada", 200 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GivingRights, ALockedPermissionCannotBeAskedFor)
{
    const Reply asked
        = as("mia", "POST", u"/access-requests"_s, Json { { "permission", "company.delete" } });
    // The refusal comes at the asking, as an error on the field, so there is never a request that
    // someone could approve.
    EXPECT_EQ(asked.status, 422) << asked.bytes.toStdString();
    EXPECT_TRUE(asked.json.value("errors", Json::object()).contains("permission"));
    EXPECT_EQ(permissionsOf("mia")["company.delete"], false);
}

TEST_F(GivingRights, OnlyThoseWhoMayGrantARequestAreAskedForIt)
{
    ASSERT_EQ(as("mia", "POST", u"/access-requests"_s, Json { { "permission", "payments.refund" } })
                  .status,
        201);
    // Looks only at the type of the notification. That is enough while the test makes a single
    // request, as no other one could have caused it.
    const auto asked = [this](const char *who) {
        const Json notifications = backend.get(u"/notifications"_s, tokens.at(who)).data();
        return std::any_of(notifications.begin(), notifications.end(),
            [](const Json &each) { return each["type"] == "access_request"; });
    };
    EXPECT_TRUE(asked("ann"));
    // Ada is an admin but lacks payments.refund, so she could only refuse the request and is not
    // troubled with it.
    EXPECT_FALSE(asked("ada"));
    EXPECT_FALSE(asked("mia"));
}

TEST_F(GivingRights, ADepartmentTakesPermissionsOnlyWhereTheCallerMayChangeThem)
{
    // Fills the department with every kind of member that matters here: the owner, an admin,
    // someone Abe may change, and Mia, whose permissions are copied. Abe himself stays outside.
    for (const char *who : { "ann", "ada", "fay", "mia" })
        ASSERT_EQ(
            as("ann", "PUT", memberPath(who), Json { { "department_id", installers() } }).status,
            200);
    // Gives Mia a permission set of her own, so that copying it to the others would show.
    ASSERT_EQ(as("ann", "PUT", memberPath("mia"),
                  Json { { "permissions", { { "pieces.delete", true } } } })
                  .status,
        200);
    // Ann and Ada must come out as they went in, so their permissions are kept from before the
    // call.
    const Json annBefore = permissionsOf("ann");
    const Json adaBefore = permissionsOf("ada");

    const Reply applied
        = as("abe", "POST", memberPath("mia") + u"/apply-permissions-to-department"_s);
    ASSERT_EQ(applied.status, 200) << applied.bytes.toStdString();
    // Of the four in the department, Mia is the source, and Ann as owner and Ada as a fellow admin
    // are protected from Abe. That leaves Fay, so 4 - 3 = 1. The protected ones are passed over
    // without failing the call.
    EXPECT_EQ(applied.data()["updated"], 1);
    // Compares the whole sets: Fay takes over everything Mia has or lacks, not just the one right
    // set above.
    EXPECT_EQ(permissionsOf("fay"), permissionsOf("mia"));
    EXPECT_EQ(permissionsOf("ann"), annBefore);
    EXPECT_EQ(permissionsOf("ada"), adaBefore);
}

TEST_F(GivingRights, ADepartmentIsRefusedARightTheCallerLacks)
{
    // Fin is the source and Mia the only one who could receive, so her permissions alone tell
    // whether anything was spread.
    for (const char *who : { "fin", "mia" })
        ASSERT_EQ(
            as("ann", "PUT", memberPath(who), Json { { "department_id", installers() } }).status,
            200);
    const Json miaBefore = permissionsOf("mia");
    const Reply applied
        = as("abe", "POST", memberPath("fin") + u"/apply-permissions-to-department"_s);
    // Fin's finance role holds invoices.delete, which Abe lacks. The whole call is refused and
    // names that right; it does not copy the remaining ones.
    EXPECT_EQ(applied.status, 403) << applied.bytes.toStdString();
    EXPECT_EQ(applied.json.value("required_permission", Json()), "invoices.delete");
    EXPECT_EQ(permissionsOf("mia"), miaBefore);
}

TEST_F(GivingRights, TheOwnersPermissionsSpreadToADepartmentWithoutTheLockedOne)
{
    for (const char *who : { "ann", "mia" })
        ASSERT_EQ(
            as("ann", "PUT", memberPath(who), Json { { "department_id", installers() } }).status,
            200);
    // Here the owner is both the caller and the source, so no right is missing on her side and
    // only the lock can hold one back.
    ASSERT_EQ(
        as("ann", "POST", memberPath("ann") + u"/apply-permissions-to-department"_s).status, 200);
    const Json mia = permissionsOf("mia");
    EXPECT_EQ(mia["crm.delete_clients"], true);
    // The locked right is left out while the call still answers 200 and spreads the rest, unlike a
    // right the caller lacks, which stops everything.
    EXPECT_EQ(mia["company.delete"], false);
    // Tries the act itself as well as the listed permission: Mia asks for the company's deletion
    // and is refused.
    EXPECT_EQ(
        backend.send("POST", u"/companies/"_s + oak + u"/request-deletion"_s, {}, tokens["mia"])
            .status,
        403);
}

struct DayOverrideCase {
    const char *target;
    int status;
};

// Ada is the caller throughout; the parameter is the member whose days she tries to change.
class DayOverridesByAnAdmin : public GivingRights,
                              public testing::WithParamInterface<DayOverrideCase> { };

TEST_P(DayOverridesByAnAdmin, AreRefusedForTheOwnerAndOtherAdmins)
{
    const DayOverrideCase &c = GetParam();
    const QString overrides = memberPath(c.target) + u"/day-overrides"_s;
    // Each step has its own date: the 6th for the single override, the 7th and 8th for the bulk
    // one and the 9th for the removal. No step can then be answered by what an earlier one left
    // behind.
    EXPECT_EQ(as("ada", "POST", overrides, Json { { "date", "2026-04-06" }, { "enabled", false } })
                  .status,
        c.status);
    EXPECT_EQ(as("ada", "POST", overrides + u"/bulk"_s,
                  Json { { "start_date", "2026-04-07" }, { "end_date", "2026-04-08" },
                      { "enabled", false } })
                  .status,
        c.status);
    // Ann sets the override that Ada then tries to remove. It has to exist, or the removal's
    // status would not show whether Ada was permitted.
    ASSERT_EQ(as("ann", "POST", overrides, Json { { "date", "2026-04-09" }, { "enabled", false } })
                  .status,
        200);
    EXPECT_EQ(
        backend.send("DELETE", overrides + u"/2026-04-09"_s, {}, tokens["ada"]).status, c.status);
}

// Ada may change her own days though she may not change Abe's, so an admin is protected from other
// admins and not from herself. The target doubles as the test's name and must therefore stay
// unique in this list.
INSTANTIATE_TEST_SUITE_P(Cases, DayOverridesByAnAdmin,
    testing::Values(DayOverrideCase { "ann", 403 }, DayOverrideCase { "abe", 403 },
        DayOverrideCase { "mia", 200 }, DayOverrideCase { "ada", 200 }),
    [](const auto &info) { return std::string(info.param.target); });

TEST_F(GivingRights, InvitingAnExistingAccountInPlaceOfAMemberNeedsTheRightToInvite)
{
    // Mia is given the right to edit and loses the one to invite, so the refusal below can be put
    // down to inviting alone.
    ASSERT_EQ(as("ann", "PUT", memberPath("mia"),
                  Json { { "permissions", { { "team.edit", true }, { "team.invite", false } } } })
                  .status,
        200);
    // Makes the member whose place is to be taken over by an account that already exists.
    const Reply made = as("ann", "POST", team(u"/create-with-user"_s), newAccount("member"));
    ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
    backend.registerUser(u"eve@example.com"_s);
    // An edit in form, but with adopt_existing_user it brings Eve's account into the company,
    // which is why it needs team.invite besides team.edit.
    const Reply adopted = as("mia", "PUT",
        team(u"/"_s + QString::fromStdString(made.data()["user_id"].get<std::string>())),
        Json { { "email", "eve@example.com" }, { "adopt_existing_user", true } });
    EXPECT_EQ(adopted.status, 403) << adopted.bytes.toStdString();
    EXPECT_EQ(adopted.json.value("required_permission", Json()), "team.invite");
    // The refused edit must not leave an invitation for Eve behind.
    EXPECT_TRUE(
        backend.get(u"/companies/"_s + oak + u"/invitations"_s, tokens["ann"]).data().empty());
}

TEST_F(GivingRights, TheCompanyIsNotHandedToATimeClockOnlyMember)
{
    Json clockOnly = newAccount("fabricator");
    // The flag is a member of the account's body beside the role, not one of its permissions.
    clockOnly["time_clock_only"] = true;
    const Reply made = as("ann", "POST", team(u"/create-with-user"_s), clockOnly);
    ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
    const QString member = QString::fromStdString(made.data()["user_id"].get<std::string>());
    const Reply moved = as("ann", "POST", team(u"/"_s + member + u"/transfer-ownership"_s));
    // The caller is the owner and may hand the company over, so the answer is a conflict with the
    // chosen member's state, 409, and not a missing right, 403.
    EXPECT_EQ(moved.status, 409) << moved.bytes.toStdString();
    // The company still names Ann, so the refused transfer has not moved it halfway.
    EXPECT_EQ(backend.get(u"/companies/"_s + oak, tokens["ann"]).data()["user_id"],
        ids["ann"].toStdString());
}

} // namespace givingrightstest
