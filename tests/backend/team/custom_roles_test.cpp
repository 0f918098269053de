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
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        oak = backend.companyId(ann);
        roles = u"/companies/"_s + oak + u"/roles"_s;
        const Reply created = create("Site Lead");
        ASSERT_EQ(created.status, 201) << created.bytes.toStdString();
        siteLead = QString::fromStdString(created.data()["id"].get<std::string>());
    }

    Reply create(const char *name, const Json &permissions = Json::object())
    {
        return backend.json("POST", roles,
            Json { { "name", name }, { "permissions_map", permissions },
                { "metadata", { { "label", name }, { "color", "#3B82F6" } } } },
            ann);
    }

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
    ASSERT_NE(crm, groups.end());
    EXPECT_EQ((*crm)["label"], "CRM");
    const Json &first = (*crm)["permissions"][0];
    EXPECT_EQ(first["key"], "crm.view_clients");
    EXPECT_EQ(first["label"], "View clients");
    const Json &quoteReaders = catalogue["dependencies"]["crm.view_quotes"];
    EXPECT_NE(
        std::find(quoteReaders.begin(), quoteReaders.end(), "crm.edit_quotes"), quoteReaders.end());
    EXPECT_EQ(catalogue["locked_permissions"], Json::array({ "company.delete" }));
    const Json role = catalogueRole(siteLead);
    EXPECT_EQ(role["key"], "site_lead");
    EXPECT_EQ(role["label"], "Site Lead");
    EXPECT_EQ(role["color"], "#3B82F6");
}

TEST_F(CustomRoles, ARenamedRoleKeepsItsKey)
{
    const Reply rekeyed = backend.json("PUT", roles + u'/' + siteLead,
        Json { { "name", "Site Manager" }, { "key", "boss" } }, ann);
    EXPECT_EQ(rekeyed.status, 422);
    EXPECT_TRUE(rekeyed.json["errors"].contains("key"));
    const Reply renamed = backend.json("PUT", roles + u'/' + siteLead,
        Json { { "name", "Site Manager" }, { "metadata", { { "label", "Site Manager" } } } }, ann);
    ASSERT_EQ(renamed.status, 200) << renamed.bytes.toStdString();
    const Json role = catalogueRole(siteLead);
    EXPECT_EQ(role["key"], "site_lead");
    EXPECT_EQ(role["label"], "Site Manager");
}

TEST_F(CustomRoles, ATakenNameIsRefusedOnEveryWayToNameARole)
{
    const Reply other = create("Estimator");
    ASSERT_EQ(other.status, 201);
    const QString estimator = QString::fromStdString(other.data()["id"].get<std::string>());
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
    const Json grabbing = Json { { "company.delete", true }, { "crm.view_quotes", true } };
    const Reply created = create("Deleter", grabbing);
    ASSERT_EQ(created.status, 201);
    EXPECT_EQ(created.data()["permissions_map"]["company.delete"], false);
    EXPECT_EQ(created.data()["permissions_map"]["crm.view_quotes"], true);
    const Reply updated = backend.json(
        "PUT", roles + u'/' + siteLead, Json { { "permissions_map", grabbing } }, ann);
    EXPECT_EQ(updated.data()["permissions_map"]["company.delete"], false);

    const QString bob = backend.userId(backend.memberOf(ann, u"bob@example.com"_s, u"admin"_s));
    const Reply member = backend.json("PUT", u"/companies/"_s + oak + u"/team/"_s + bob,
        Json { { "permissions", grabbing } }, ann);
    ASSERT_EQ(member.status, 200) << member.bytes.toStdString();
    EXPECT_EQ(member.data()["permissions"]["company.delete"], false);
    EXPECT_EQ(member.data()["permissions"]["crm.view_quotes"], true);
}

} // namespace
