/*
 * Checks, against a running backend process, how a company's custom roles are named, edited and
 * deleted, and how their permissions reach the people who hold them. The first fixture makes an
 * owner with one role; the second builds on it with a role based on the built-in member role and
 * helpers that invite a user and read him back from the team list. Most tests change a role or a
 * member as the owner and then look at the result elsewhere: in the permission catalogue, the team
 * list, the invitations or a route that needs the right. Role holders keep the same token
 * throughout, so a changed right has to work without a new login.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// Ann owns "Oak" and keeps one custom role, "Site Lead".
class CustomRoles : public testing::Test {
protected:
    // The roles path must be set before create is called, because create posts to it.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        oak = backend.companyId(ann);
        roles = u"/companies/"_s + oak + u"/roles"_s;
        const Reply created = create("Site Lead");
        ASSERT_EQ(created.status, 201) << created.bytes.toStdString();
        siteLead = QString::fromStdString(created.data()["id"].get<std::string>());
    }

    // Returns the whole reply without checking it, so tests can also use it for names that must be
    // refused. The label is set to the name.
    Reply create(const char *name, const Json &permissions = Json::object())
    {
        return backend.json("POST", roles,
            Json { { "name", name }, { "permissions_map", permissions },
                { "metadata", { { "label", name }, { "color", "#3B82F6" } } } },
            ann);
    }

    // Looks the role up in the catalogue instead of trusting the reply to a write, so the tests
    // see what was stored. The result is null when no custom role has the id.
    Json catalogueRole(const QString &id)
    {
        const Json catalogue = backend.get(u"/permissions/catalog"_s, ann).data();
        for (const Json &role : catalogue["custom_roles"]) {
            if (role["id"] == id.toStdString())
                return role;
        }
        return Json();
    }

    BackendProcess backend;
    QString ann, oak, roles, siteLead;
};

TEST_F(CustomRoles, TheCatalogueLabelsGroupsAndTellsWhatEachPermissionNeeds)
{
    const Json catalogue = backend.get(u"/permissions/catalog"_s, ann).data();
    const Json &groups = catalogue["groups"];
    const auto crm = std::find_if(
        groups.begin(), groups.end(), [](const Json &g) { return g["key"] == "crm"; });
    // Has to be an ASSERT: the lines below dereference the iterator, which is not allowed at the
    // end of the list.
    ASSERT_NE(crm, groups.end());
    EXPECT_EQ((*crm)["label"], "CRM");
    // The order within the group is part of the check, since this permission must come first.
    const Json &first = (*crm)["permissions"][0];
    EXPECT_EQ(first["key"], "crm.view_clients");
    EXPECT_EQ(first["label"], "View clients");
    // The entry is filed under the right that is needed and lists those that need it: editing
    // quotes appears under viewing them.
    const Json &quoteReaders = catalogue["dependencies"]["crm.view_quotes"];
    EXPECT_NE(
        std::find(quoteReaders.begin(), quoteReaders.end(), "crm.edit_quotes"), quoteReaders.end());
    // Compares the whole array, so locking a further permission means changing this line too.
    EXPECT_EQ(catalogue["locked_permissions"], Json::array({ "company.delete" }));
    const Json role = catalogueRole(siteLead);
    // The key was not sent; it is derived from the name, "Site Lead" becoming "site_lead".
    EXPECT_EQ(role["key"], "site_lead");
    EXPECT_EQ(role["label"], "Site Lead");
    EXPECT_EQ(role["color"], "#3B82F6");
}

TEST_F(CustomRoles, ARenamedRoleKeepsItsKey)
{
    // The new name is acceptable, as the next request shows, so the 422 is due to the key, and the
    // error is filed under that field.
    const Reply rekeyed = backend.json("PUT", roles + u'/' + siteLead,
        Json { { "name", "Site Manager" }, { "key", "boss" } }, ann);
    EXPECT_EQ(rekeyed.status, 422);
    EXPECT_TRUE(rekeyed.json["errors"].contains("key"));
    const Reply renamed = backend.json("PUT", roles + u'/' + siteLead,
        Json { { "name", "Site Manager" }, { "metadata", { { "label", "Site Manager" } } } }, ann);
    ASSERT_EQ(renamed.status, 200) << renamed.bytes.toStdString();
    const Json role = catalogueRole(siteLead);
    // The key still comes from the first name and does not become "site_manager". Members refer to
    // their role by this key, so a rename must not change it.
    EXPECT_EQ(role["key"], "site_lead");
    EXPECT_EQ(role["label"], "Site Manager");
}

TEST_F(CustomRoles, ATakenNameIsRefusedOnEveryWayToNameARole)
{
    const Reply other = create("Estimator");
    ASSERT_EQ(other.status, 201);
    const QString estimator = QString::fromStdString(other.data()["id"].get<std::string>());
    // The requests are sent while the array is being filled, from top to bottom; the loop below
    // only inspects the stored replies.
    const struct {
        const char *name;
        Reply reply;
    } cases[] = {
        { "CreateSameName", create("site lead") },
        { "CreateBuiltInName", create("Admin") },
        { "RenameOntoAnother",
            backend.json("PUT", roles + u'/' + estimator, Json { { "name", "Site_Lead" } }, ann) },
        { "DuplicateOntoAnother",
            backend.json("POST", roles + u'/' + estimator + u"/duplicate"_s,
                Json { { "name", "Site Lead" } }, ann) },
    };
    // The clashes do not need equal spelling: "site lead" and "Site_Lead" both collide with "Site
    // Lead", so case and the underscore make no difference. "Admin" collides with a built-in role
    // instead of a custom one.
    for (const auto &c : cases) {
        EXPECT_EQ(c.reply.status, 422) << c.name << ": " << c.reply.bytes.toStdString();
        EXPECT_TRUE(c.reply.json["errors"].contains("name")) << c.name;
    }
    // Keeping its own name is no clash.
    EXPECT_EQ(
        backend.json("PUT", roles + u'/' + siteLead, Json { { "name", "Site Lead" } }, ann).status,
        200);
}

TEST_F(CustomRoles, LockedPermissionsStayAtTheDefaultsWhateverIsSent)
{
    // One locked and one ordinary permission are sent together. The ordinary one must be stored,
    // which shows that the map was applied and only the locked entry was overruled.
    const Json grabbing = Json { { "company.delete", true }, { "crm.view_quotes", true } };
    const Reply created = create("Deleter", grabbing);
    ASSERT_EQ(created.status, 201);
    // The request is accepted with 201 and the locked value is dropped quietly, so callers learn
    // of it only from the returned map.
    EXPECT_EQ(created.data()["permissions_map"]["company.delete"], false);
    EXPECT_EQ(created.data()["permissions_map"]["crm.view_quotes"], true);
    const Reply updated = backend.json(
        "PUT", roles + u'/' + siteLead, Json { { "permissions_map", grabbing } }, ann);
    EXPECT_EQ(updated.data()["permissions_map"]["company.delete"], false);

    // memberOf gives a token, while the team route needs the user id, hence the extra lookup. This
    // part repeats the check for permissions set on a person instead of a role.
    const QString bob = backend.userId(backend.memberOf(ann, u"bob@example.com"_s, u"admin"_s));
    const Reply member = backend.json("PUT", u"/companies/"_s + oak + u"/team/"_s + bob,
        Json { { "permissions", grabbing } }, ann);
    ASSERT_EQ(member.status, 200) << member.bytes.toStdString();
    EXPECT_EQ(member.data()["permissions"]["company.delete"], false);
    EXPECT_EQ(member.data()["permissions"]["crm.view_quotes"], true);
}

} // namespace

namespace {

// Ann's designer role, made on the member's, and Dan, who joins on it.
class HeldRoles : public CustomRoles {
protected:
    // The base SetUp comes first because this one uses its token, company id and roles path.
    void SetUp() override
    {
        CustomRoles::SetUp();
        const Reply designer = create("Designer", Json { { "tasks.assign", true } });
        ASSERT_EQ(designer.status, 201) << designer.bytes.toStdString();
        // Unlike siteLead, this holds the full path of the role and not just its id, so it can be
        // used directly in requests.
        designerRole = roles + u'/' + QString::fromStdString(designer.data()["id"]);
        team = u"/companies/"_s + oak + u"/team"_s;
    }

    // Dan joins as the invitation says, with one switch of his own.
    QString join(const Json &invitation)
    {
        // The steps depend on each other: the account must exist to accept, and the invitation
        // must be sent before its token can be fetched. Dan's own token is returned for later
        // requests.
        const QString dan = backend.registerUser(u"dan@example.com"_s);
        Json body = invitation;
        body["email"] = "dan@example.com";
        const Reply invited = backend.json("POST", team, body, ann);
        // ADD_FAILURE is used because ASSERT needs a function returning void. The helper goes on
        // after recording the failure.
        if (invited.status != 201)
            ADD_FAILURE() << invited.bytes.toStdString();
        const Reply accepted = backend.send("POST",
            u"/invitations/"_s + backend.invitationToken(u"dan@example.com"_s) + u"/accept"_s, {},
            dan);
        if (accepted.status != 200)
            ADD_FAILURE() << accepted.bytes.toStdString();
        return dan;
    }

    // Finds a member by his token but reads the list as Ann, so it works whatever the member may
    // see himself. It gives null when he is not on the team.
    Json listed(const QString &token)
    {
        const QString id = backend.userId(token);
        for (const Json &member : backend.get(team, ann).data()) {
            if (member["user_id"] == id.toStdString())
                return member;
        }
        return Json();
    }

    QString designerRole, team;
};

TEST_F(HeldRoles, ARightGivenToTheRoleReachesItsMembersAtOnceAndTheirOwnSwitchesStay)
{
    const QString dan = join(Json { { "role", "member" }, { "role_key", "designer" },
        { "permissions", { { "messages.send", false } } } });
    // The labour rates are the costs' to read: a member's role leaves them off.
    EXPECT_EQ(backend.get(u"/catalog/labor-rates"_s, dan).status, 403);

    // The map repeats tasks.assign and adds the right to view costs, the one the labour rates
    // need.
    const Reply widened = backend.json("PUT", designerRole,
        Json {
            { "permissions_map", { { "tasks.assign", true }, { "pricing.view_costs", true } } } },
        ann);
    ASSERT_EQ(widened.status, 200) << widened.bytes.toStdString();
    // Dan's token is the one that got 403 before the edit, so the right is looked up afresh and
    // not fixed when he joined.
    EXPECT_EQ(backend.get(u"/catalog/labor-rates"_s, dan).status, 200);
    const Json member = listed(dan);
    EXPECT_EQ(member["role"], "member");
    EXPECT_EQ(member["role_key"], "designer");
    EXPECT_EQ(member["role_label"], "Designer");
    EXPECT_EQ(member["permissions"]["pricing.view_costs"], true);
    // The switch set in the invitation outlasts the role's edit: the role supplies the other
    // values, his own setting wins for this one.
    EXPECT_EQ(member["permissions"]["messages.send"], false);

    // Taken off the role, the right leaves him too; renamed, the role names him anew.
    ASSERT_EQ(backend
                  .json("PUT", designerRole,
                      Json { { "permissions_map", { { "pricing.view_costs", false } } },
                          { "metadata", { { "label", "Kitchen Designer" } } } },
                      ann)
                  .status,
        200);
    // Withdrawal works as directly as granting did, again with the same token.
    EXPECT_EQ(backend.get(u"/catalog/labor-rates"_s, dan).status, 403);
    EXPECT_EQ(listed(dan)["role_label"], "Kitchen Designer");

    // Once the role is gone he holds the member's defaults, with his own switch.
    ASSERT_EQ(backend.send("DELETE", designerRole, {}, ann).status, 200);
    const Json orphan = listed(dan);
    // The label must become null and not stay at "Kitchen Designer", the last one the role had.
    EXPECT_TRUE(orphan["role_label"].is_null()) << orphan.dump();
    EXPECT_EQ(orphan["permissions"]["tasks.assign"], true);
    EXPECT_EQ(orphan["permissions"]["messages.send"], false);
}

TEST_F(HeldRoles, AnInvitationIsLabelledByTheRoleItWasMadeWith)
{
    // The designer's map is the member's but for one switch: the plain member invitation is
    // no designer's for it.
    const Reply plain = backend.json("POST", team,
        Json { { "email", "eve@example.com" }, { "role", "member" },
            { "permissions", { { "tasks.assign", true } } } },
        ann);
    ASSERT_EQ(plain.status, 201) << plain.bytes.toStdString();
    // The label follows the role key the invitation was made with and is not worked out by
    // comparing permissions.
    EXPECT_TRUE(plain.data()["invitation"]["role_label"].is_null());
    const Reply designer = backend.json("POST", team,
        Json { { "email", "fay@example.com" }, { "role", "member" }, { "role_key", "designer" } },
        ann);
    ASSERT_EQ(designer.status, 201) << designer.bytes.toStdString();
    EXPECT_EQ(designer.data()["invitation"]["role_label"], "Designer");

    // Editing the role keeps the label on its invitation.
    ASSERT_EQ(backend
                  .json("PUT", designerRole,
                      Json { { "permissions_map", { { "pricing.view_costs", true } } } }, ann)
                  .status,
        200);
    const Json pending = backend.get(u"/companies/"_s + oak + u"/invitations"_s, ann).data();
    // Stops the test before the fixed positions below are read. They rely on the list keeping the
    // order of inviting, Eve first and Fay second.
    ASSERT_EQ(pending.size(), 2u) << pending.dump();
    EXPECT_TRUE(pending[0]["role_label"].is_null());
    EXPECT_EQ(pending[1]["role_label"], "Designer");
    // Fay was invited before this right was added to the role, so a pending invitation follows the
    // role's current permissions and not a copy from the day it was made.
    EXPECT_EQ(pending[1]["permissions"]["pricing.view_costs"], true);
}

// A right given to a role reaches its members: whoever edits the role gives it to them, and may
// give only what he holds himself.
TEST_F(HeldRoles, ARoleEditorGivesNoRightHeLacksThroughTheRole)
{
    const QString bob = backend.memberOf(ann, u"bob@example.com"_s, u"admin"_s);
    const Reply refused = backend.json("PUT", designerRole,
        Json { { "permissions_map", { { "crm.delete_clients", true } } } }, bob);
    EXPECT_EQ(refused.status, 403) << refused.bytes.toStdString();
    // The reply names the right Bob lacks, so the refusal is about what he gives away and not
    // about editing roles as such.
    EXPECT_EQ(refused.json["required_permission"], "crm.delete_clients");
    const Reply given = backend.json("PUT", designerRole,
        Json { { "permissions_map", { { "pricing.view_costs", true } } } }, bob);
    // The same editor and the same role, with a right he does hold, go through.
    EXPECT_EQ(given.status, 200) << given.bytes.toStdString();
}

TEST_F(HeldRoles, AMemberMovesOnAndOffACustomRole)
{
    const QString bob = backend.memberOf(ann, u"bob@example.com"_s, u"member"_s);
    const QString path = team + u'/' + backend.userId(bob);
    // The rows form a sequence on one member, each starting from the state the last one left, so
    // their order matters. roleKey and viewCosts give the state expected after the row, also when
    // it is refused.
    const struct {
        const char *name;
        Json body;
        int status;
        Json roleKey;
        bool viewCosts;
    } cases[] = {
        { "UnknownRole", Json { { "role_key", "boss" } }, 422, Json(), false },
        { "RoleOfAnotherBase", Json { { "role", "sales" }, { "role_key", "designer" } }, 422,
            Json(), false },
        { "OntoTheRole", Json { { "role_key", "designer" } }, 200, "designer", true },
        { "OwnSwitchKeepsTheRole", Json { { "permissions", { { "pricing.view_costs", false } } } },
            200, "designer", false },
        { "OffTheRole", Json { { "role_key", nullptr } }, 200, Json(), false },
    };
    // The role must carry the costs right before the rows run; otherwise joining it would change
    // nothing that viewCosts could show.
    ASSERT_EQ(backend
                  .json("PUT", designerRole,
                      Json { { "permissions_map", { { "pricing.view_costs", true } } } }, ann)
                  .status,
        200);
    // The two refused rows leave Bob without a role or the costs right. Joining brings him both,
    // his own switch then removes the right but keeps the role, and a null key takes him off the
    // role with the right still off.
    for (const auto &c : cases) {
        const Reply reply = backend.json("PUT", path, c.body, ann);
        EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.bytes.toStdString();
        // Read from the team list and not from the reply, so a refused request that still changed
        // something is caught.
        const Json member = listed(bob);
        EXPECT_EQ(member["role_key"], c.roleKey) << c.name;
        EXPECT_EQ(member["permissions"]["pricing.view_costs"], c.viewCosts) << c.name;
        // Checks that the route really obeys the listed permission, 200 with it and 403 without.
        EXPECT_EQ(backend.get(u"/catalog/labor-rates"_s, bob).status, c.viewCosts ? 200 : 403)
            << c.name;
    }
}

} // namespace
