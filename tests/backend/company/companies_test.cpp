#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

class Companies : public testing::Test {
protected:
    BackendProcess backend;
};

TEST_F(Companies, SetUpMakesTheUserItsOwnerAndSeedsIt)
{
    const QString token = backend.registerUser(u"ann@example.com"_s);
    EXPECT_EQ(backend.get(u"/clients"_s, token).json["error_code"], "no_company");

    const Reply created = backend.json(
        "POST", u"/companies"_s, Json { { "name", "Oak Shop" }, { "country", "PT" } }, token);
    ASSERT_EQ(created.status, 201);
    const std::string companyId = created.data()["id"];

    const Json company = backend.get(u"/auth/user"_s, token).data()["user"]["company"];
    EXPECT_EQ(company["id"], companyId);
    EXPECT_EQ(company["name"], "Oak Shop");
    EXPECT_EQ(company["user_role"], "owner");
    EXPECT_EQ(company["user_permissions"]["company.delete"], true);
    EXPECT_EQ(company["user_permissions"]["visibility.assigned_only"], false);

    const Json stages = backend.get(u"/kanban-stages?all=true"_s, token).data();
    ASSERT_EQ(stages.size(), 12u);
    EXPECT_EQ(stages[0]["slug"], "lead");
    EXPECT_EQ(stages[0]["is_default"], true);
    EXPECT_EQ(stages[0]["company_id"], companyId);

    const Json roles
        = backend
              .get(u"/companies/"_s + QString::fromStdString(companyId) + u"/roles?all=true"_s,
                  token)
              .data();
    ASSERT_EQ(roles.size(), 8u);
    EXPECT_EQ(roles[7]["key"], "accountant");
    EXPECT_EQ(roles[7]["permissions_map"]["accounting.view"], true);
    EXPECT_EQ(roles[7]["permissions_map"]["pieces.view"], false);
}

TEST_F(Companies, AUserSwitchesAmongItsOwnCompaniesOnly)
{
    const QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"First"_s);
    const std::string first = backend.get(u"/auth/user"_s, ann).data()["user"]["company"]["id"];
    backend.json("POST", u"/companies"_s, Json { { "name", "Second" } }, ann);
    const QString bob = backend.ownerWithCompany(u"bob@example.com"_s, u"Bob's"_s);
    const std::string bobs = backend.get(u"/auth/user"_s, bob).data()["user"]["company"]["id"];

    const Json companies = backend.get(u"/user/companies"_s, ann).data()["companies"];
    ASSERT_EQ(companies.size(), 2u);
    EXPECT_EQ(companies[1]["is_current"], true);
    EXPECT_EQ(companies[0]["role"], "owner");

    EXPECT_EQ(
        backend.json("POST", u"/user/current-company"_s, Json { { "company_id", first } }, ann)
            .status,
        200);
    EXPECT_EQ(backend.get(u"/auth/user"_s, ann).data()["user"]["company"]["name"], "First");
    EXPECT_EQ(backend.json("POST", u"/user/current-company"_s, Json { { "company_id", bobs } }, ann)
                  .status,
        404);
    EXPECT_EQ(backend.get(u"/companies/"_s + QString::fromStdString(bobs), ann).status, 404);
}

TEST_F(Companies, OnlyAnEditorChangesTheCompany)
{
    const QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
    const QString id
        = QString::fromStdString(backend.get(u"/auth/user"_s, ann).data()["user"]["company"]["id"]);
    const Reply renumbered = backend.json(
        "PUT", u"/companies/"_s + id, Json { { "phone", "555" }, { "id", "999" } }, ann);
    EXPECT_EQ(renumbered.status, 422);
    EXPECT_TRUE(renumbered.json["errors"].contains("id")) << renumbered.bytes.toStdString();
    const Reply changed
        = backend.json("PUT", u"/companies/"_s + id, Json { { "phone", "555" } }, ann);
    ASSERT_EQ(changed.status, 200);
    EXPECT_EQ(changed.data()["phone"], "555");
    EXPECT_EQ(changed.data()["id"], id.toStdString());
    EXPECT_EQ(changed.data()["name"], "Oak");
}

// Two companies side by side: nothing of one is reachable with the other's token.
// Until a shop saves its PDF settings, its documents print on the paper of its country, stored
// by its code or, as companies set up earlier hold it, by its name.
TEST_F(Companies, APdfIsOnTheCountrysPaperUntilTheShopChoosesOne)
{
    const struct {
        const char *country;
        Json paper;
    } cases[] = { { "US", "letter" }, { "CA", "letter" }, { "PT", nullptr }, { "BR", nullptr },
        { "United States", "letter" }, { " united states of america ", "letter" },
        { "Estados Unidos", "letter" }, { "Canadá", "letter" }, { "Portugal", nullptr } };
    int owner = 0;
    for (const auto &c : cases) {
        const QString token
            = backend.registerUser(u"owner-%1@example.com"_s.arg(QString::number(++owner)));
        ASSERT_EQ(backend
                      .json("POST", u"/companies"_s,
                          Json { { "name", "Shop" }, { "country", c.country } }, token)
                      .status,
            201);
        const QString settings
            = u"/companies/"_s + backend.companyId(token) + u"/settings/quote-pdf"_s;
        const Reply read = backend.get(settings, token);
        if (c.paper.is_null()) {
            EXPECT_EQ(read.status, 404) << c.country;
            continue;
        }
        ASSERT_EQ(read.status, 200) << c.country;
        EXPECT_EQ(read.data()["page_format"], c.paper) << c.country;
        // What the shop saves stands.
        backend.json("PUT", settings, Json { { "page_format", "a4" } }, token);
        EXPECT_EQ(backend.get(settings, token).data()["page_format"], "a4") << c.country;
    }
}

class Scoping : public testing::Test {
protected:
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Ann's"_s);
        bob = backend.ownerWithCompany(u"bob@example.com"_s, u"Bob's"_s);
        annsClient = QString::fromStdString(
            backend.json("POST", u"/clients"_s, Json { { "name", "Secret client" } }, ann)
                .data()["id"]);
        annsProject = QString::fromStdString(
            backend.json("POST", u"/projects"_s, Json { { "title", "Secret kitchen" } }, ann)
                .data()["id"]);
    }

    BackendProcess backend;
    QString ann;
    QString bob;
    QString annsClient;
    QString annsProject;
};

TEST_F(Scoping, AnotherCompanysRecordsAreNotFound)
{
    const QString client = u"/clients/"_s + annsClient;
    EXPECT_EQ(backend.get(client, bob).status, 404);
    EXPECT_EQ(backend.json("PUT", client, Json { { "name", "Taken" } }, bob).status, 404);
    EXPECT_EQ(backend.json("PATCH", client, Json { { "name", "Taken" } }, bob).status, 404);
    EXPECT_EQ(backend.send("DELETE", client, {}, bob).status, 404);
    EXPECT_EQ(backend.get(u"/projects/"_s + annsProject + u"/files"_s, bob).status, 404);
    EXPECT_EQ(backend
                  .form(u"/projects/"_s + annsProject + u"/files"_s, {},
                      { { u"files[]"_s, u"x.pdf"_s, "application/pdf", "%PDF-1.4 x" } }, bob)
                  .status,
        404);
    EXPECT_EQ(backend
                  .json("PATCH", u"/projects/"_s + annsProject + u"/stage"_s,
                      Json { { "stage", "design" } }, bob)
                  .status,
        404);

    const Reply stillThere = backend.get(client, ann);
    EXPECT_EQ(stillThere.status, 200);
    EXPECT_EQ(stillThere.data()["name"], "Secret client");
}

TEST_F(Scoping, ListsHoldOnlyTheCompanysOwnRecords)
{
    backend.json("POST", u"/clients"_s, Json { { "name", "Bob's client" } }, bob);
    const Reply list = backend.get(u"/clients?search=client"_s, bob);
    ASSERT_EQ(list.data().size(), 1u);
    EXPECT_EQ(list.data()[0]["name"], "Bob's client");
    EXPECT_EQ(list.json["meta"]["total"], 1);
}

} // namespace
