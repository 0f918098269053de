#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

QString idOf(const Reply &reply)
{
    return QString::fromStdString(reply.data()["id"].get<std::string>());
}

class Resources : public testing::Test {
protected:
    void SetUp() override { token = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s); }

    BackendProcess backend;
    QString token;
};

TEST_F(Resources, CreateReadUpdateDeleteKeepsTheClientsKeyOrder)
{
    // A countertop drawing keeps its members in the order the client gave them.
    const std::string project
        = idOf(backend.json("POST", u"/projects"_s, Json { { "title", "Oak" } }, token))
              .toStdString();
    const Reply created = backend.send("POST", u"/drawings"_s,
        QByteArray::fromStdString(R"({"type":"countertop","total_area_sqft":38.75,)"
                                  R"("areas":[{"total_area_sqft":22.5,"name":"Island","id":"a1"}],)"
                                  R"("project_id":")"
            + project + R"("})"),
        token);
    ASSERT_EQ(created.status, 201) << created.bytes.toStdString();
    const Json record = created.data();
    std::vector<std::string> keys;
    for (const auto &[key, value] : record.items())
        keys.push_back(key);
    EXPECT_EQ(keys,
        (std::vector<std::string> { "id", "type", "total_area_sqft", "areas", "project_id",
            "company_id", "created_at", "updated_at" }));
    EXPECT_EQ(record["areas"].dump(), R"([{"total_area_sqft":22.5,"name":"Island","id":"a1"}])");
    // What the stand-in sets is never the client's to give.
    for (const char *owned : { R"({"id":"forged"})", R"({"company_id":"9"})" })
        EXPECT_EQ(backend.send("POST", u"/drawings"_s, owned, token).status, 422) << owned;

    const QString path = u"/drawings/"_s + idOf(created);
    const Reply changed = backend.json(
        "PUT", path, Json { { "type", "backsplash" }, { "total_area_sqft", nullptr } }, token);
    EXPECT_EQ(changed.data()["type"], "backsplash");
    EXPECT_EQ(changed.data()["project_id"], project);
    EXPECT_TRUE(changed.data()["total_area_sqft"].is_null());
    EXPECT_EQ(backend.json("PATCH", path, Json { { "total_area_sqft", 12.4 } }, token)
                  .data()["total_area_sqft"],
        12.4);

    EXPECT_EQ(backend.send("DELETE", path, {}, token).status, 200);
    EXPECT_EQ(backend.get(path, token).status, 404);
    EXPECT_EQ(backend.send("DELETE", path, {}, token).status, 404);
}

struct PageCase {
    const char *name;
    const char *query;
    std::size_t count;
    int currentPage;
    int lastPage;
    int total;
    const char *firstName;
};

class Paging : public testing::TestWithParam<PageCase> {
protected:
    static void SetUpTestSuite()
    {
        shared = new BackendProcess();
        token = shared->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        for (int i = 1; i <= 23; ++i) {
            const std::string status = i % 2 ? "active" : "inactive";
            shared->json("POST", u"/clients"_s,
                Json { { "name", "Client " + std::to_string(i) }, { "status", status } }, token);
        }
    }
    static void TearDownTestSuite() { delete shared; }
    static inline BackendProcess *shared = nullptr;
    static inline QString token;
};

TEST_P(Paging, AnswersThePageAndItsMeta)
{
    const PageCase &c = GetParam();
    const Reply reply = shared->get(u"/clients"_s + QString::fromUtf8(c.query), token);
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    ASSERT_EQ(reply.data().size(), c.count);
    EXPECT_EQ(reply.json["meta"]["current_page"], c.currentPage);
    EXPECT_EQ(reply.json["meta"]["last_page"], c.lastPage);
    EXPECT_EQ(reply.json["meta"]["total"], c.total);
    if (c.count > 0) {
        EXPECT_EQ(reply.data()[0]["name"], c.firstName);
    }
}

INSTANTIATE_TEST_SUITE_P(Backend, Paging,
    testing::Values(PageCase { "defaultPage", "", 15, 1, 2, 23, "Client 1" },
        PageCase { "lastPartialPage", "?per_page=10&page=3", 3, 3, 3, 23, "Client 21" },
        PageCase { "pageBeyondTheEnd", "?per_page=10&page=9", 0, 9, 3, 23, "" },
        PageCase { "allAtOnce", "?all=true", 23, 1, 1, 23, "Client 1" },
        PageCase { "searchIgnoresCase", "?search=CLIENT%202", 5, 1, 1, 5, "Client 2" },
        PageCase { "searchTreatsPercentAsText", "?search=%25", 0, 1, 1, 0, "" },
        PageCase { "filterByStatus", "?status=inactive&per_page=50", 11, 1, 1, 11, "Client 2" },
        PageCase { "statusAllFiltersNothing", "?status=all&per_page=50", 23, 1, 1, 23, "Client 1" },
        PageCase { "oversizedPageIsCapped", "?per_page=100000", 23, 1, 1, 23, "Client 1" },
        PageCase { "nonsensePagingFallsBack", "?page=x&per_page=-4", 1, 1, 23, 23, "Client 1" }),
    [](const auto &info) { return std::string(info.param.name); });

// A company's whole list is one page however long: the accounts list asks for all at once.
TEST_F(Resources, AListAskedForWholeComesWholePastAThousandRecords)
{
    constexpr int kAccounts = 1001;
    for (int i = 1; i <= kAccounts; ++i)
        ASSERT_EQ(backend
                      .json("POST", u"/accounts"_s,
                          Json { { "name", "Builder " + std::to_string(i) } }, token)
                      .status,
            201);
    const Reply whole = backend.get(u"/accounts?all=true"_s, token);
    ASSERT_EQ(whole.status, 200) << whole.bytes.toStdString();
    EXPECT_EQ(whole.data().size(), std::size_t(kAccounts));
    EXPECT_EQ(whole.data().back()["name"], "Builder 1001");
    EXPECT_EQ(whole.json["meta"]["last_page"], 1);
    EXPECT_EQ(whole.json["meta"]["total"], kAccounts);
}

TEST_F(Resources, NestedRecordsHangOnTheirParent)
{
    const QString project
        = idOf(backend.json("POST", u"/projects"_s, Json { { "title", "K" } }, token));
    const QString other
        = idOf(backend.json("POST", u"/projects"_s, Json { { "title", "L" } }, token));
    const QString files = u"/projects/"_s + project + u"/files"_s;
    const Reply uploaded = backend.form(
        files, {}, { { u"files[]"_s, u"plan.pdf"_s, "application/pdf", "%PDF-1.4 plan" } }, token);
    ASSERT_EQ(uploaded.status, 200) << uploaded.bytes.toStdString();
    const QString file
        = QString::fromStdString(uploaded.data()["files"][0]["id"].get<std::string>());
    // A record of another shape is no file.
    EXPECT_EQ(backend.json("POST", files, Json { { "name", "plan.pdf" } }, token).status, 415);

    // A project's files are listed as its tree of folders and files.
    EXPECT_EQ(backend.get(files, token).data()["total_files"], 1);
    EXPECT_EQ(backend.get(u"/projects/"_s + other + u"/files"_s, token).data()["total_files"], 0);
    EXPECT_EQ(backend.get(files + u'/' + file, token).data()["name"], "plan.pdf");
    EXPECT_EQ(backend.get(u"/projects/"_s + other + u"/files/"_s + file, token).status, 404);
    EXPECT_EQ(backend.get(u"/projects/999999/files"_s, token).status, 404);
}

// The print templates of one kind: the quote PDF's presets never offer an invoice template.
TEST_F(Resources, DocumentTemplatesFilterByTheirKind)
{
    const QString templates
        = u"/companies/"_s + backend.companyId(token) + u"/document-templates"_s;
    for (const char *kind : { "quote", "invoice", "quote" })
        ASSERT_EQ(
            backend.json("POST", templates, Json { { "doc_type", kind }, { "name", kind } }, token)
                .status,
            201);
    EXPECT_EQ(backend.get(templates + u"?doc_type=quote"_s, token).data().size(), 2u);
    const Json invoices = backend.get(templates + u"?doc_type=invoice"_s, token).data();
    ASSERT_EQ(invoices.size(), 1u);
    EXPECT_EQ(invoices[0]["doc_type"], "invoice");
    EXPECT_EQ(backend.get(templates, token).data().size(), 3u);
}

TEST_F(Resources, ProjectFormAndStageMoves)
{
    const Reply created = backend.form(u"/projects"_s,
        { { u"title"_s, u"Kitchen"_s }, { u"surcharge_override"_s, u"0"_s },
            { u"deadline"_s, QString() }, { u"site_contacts"_s, u"[{\"name\":\"Al\"}]"_s },
            { u"project_type_ids[]"_s, u"3"_s }, { u"project_type_ids[]"_s, u"5"_s } },
        {}, token);
    ASSERT_EQ(created.status, 201) << created.bytes.toStdString();
    const Json project = created.data();
    EXPECT_EQ(project["surcharge_override"], false);
    EXPECT_TRUE(project["deadline"].is_null());
    EXPECT_EQ(project["site_contacts"][0]["name"], "Al");
    EXPECT_EQ(project["project_type_ids"], (Json { "3", "5" }));
    EXPECT_EQ(project["kanban_stage"]["slug"], "lead");

    const QString path = u"/projects/"_s + idOf(created);
    const Reply updated = backend.form(
        path, { { u"_method"_s, u"PUT"_s }, { u"title"_s, u"Island"_s } }, {}, token);
    EXPECT_EQ(updated.data()["title"], "Island");
    // The typed title is the one every view shows, ahead of the project's types.
    EXPECT_EQ(project["custom_title"], "Kitchen");
    EXPECT_EQ(updated.data()["custom_title"], "Island");
    const Reply untouched = backend.form(
        path, { { u"_method"_s, u"PUT"_s }, { u"description"_s, u"Two runs"_s } }, {}, token);
    EXPECT_EQ(untouched.data()["custom_title"], "Island");
    const Reply emptied
        = backend.form(path, { { u"_method"_s, u"PUT"_s }, { u"title"_s, u" "_s } }, {}, token);
    EXPECT_TRUE(emptied.data()["custom_title"].is_null());

    const Reply moved
        = backend.json("PATCH", path + u"/stage"_s, Json { { "stage", "design" } }, token);
    ASSERT_EQ(moved.status, 200) << moved.bytes.toStdString();
    EXPECT_EQ(moved.data()["project"]["kanban_stage"]["slug"], "design");
    EXPECT_EQ(moved.data()["project"]["stage"], "design");
    EXPECT_EQ(moved.data()["action_results"], Json::array());
    EXPECT_EQ(
        backend.json("PATCH", path + u"/stage"_s, Json { { "stage", "nowhere" } }, token).status,
        422);

    const Reply reordered = backend.json(
        "PATCH", path + u"/reorder"_s, Json { { "new_order", 4 }, { "stage", "template" } }, token);
    // The column is numbered anew: the only card of "template" stands first.
    EXPECT_EQ(reordered.data()["project"]["kanban_order"], 0);
    EXPECT_EQ(reordered.data()["project"]["kanban_stage"]["slug"], "template");
    // The fixed stage of the board's "Field measure", which comes after Approved.
    EXPECT_EQ(reordered.data()["project"]["stage"], "approved");
}

TEST_F(Resources, StagesResetToTheDefaultsAndDeletedOnesCanBeRestored)
{
    const Json stages = backend.get(u"/kanban-stages?all=1"_s, token).data();
    const QString first = QString::fromStdString(stages[0]["id"]);
    ASSERT_EQ(backend.send("DELETE", u"/kanban-stages/"_s + first, {}, token).status, 200);
    EXPECT_EQ(backend.get(u"/kanban-stages/trashed"_s, token).data().size(), 1u);
    EXPECT_EQ(
        backend.send("POST", u"/kanban-stages/"_s + first + u"/restore"_s, {}, token).status, 200);
    EXPECT_EQ(backend.get(u"/kanban-stages?all=1"_s, token).data().size(), 12u);

    ASSERT_EQ(backend.send("POST", u"/kanban-stages/reset-defaults"_s, {}, token).status, 200);
    const Json reset = backend.get(u"/kanban-stages?all=1"_s, token).data();
    ASSERT_EQ(reset.size(), 12u);
    EXPECT_NE(reset[0]["id"], stages[0]["id"]);
}

TEST_F(Resources, SettingsAndPreferencesAreStoredDocuments)
{
    const QString company = QString::fromStdString(
        backend.get(u"/auth/user"_s, token).data()["user"]["company"]["id"]);
    const QString settings = u"/companies/"_s + company + u"/settings/crm-workflow"_s;
    // Until the company stores its own, the workflow reads as the rules the stand-in runs.
    const Reply defaults = backend.get(settings, token);
    ASSERT_EQ(defaults.status, 200) << defaults.bytes.toStdString();
    EXPECT_EQ(defaults.data()["automatic_transitions"].size(), 28u);
    ASSERT_EQ(
        backend.json("PUT", settings, Json { { "automatic_transitions", Json::object() } }, token)
            .status,
        200);
    EXPECT_TRUE(backend.get(settings, token).data()["automatic_transitions"].is_object());

    const Reply prefs = backend.json(
        "PUT", u"/me/preferences/kanban-card"_s, Json { { "fields", Json::array() } }, token);
    EXPECT_EQ(prefs.status, 200);
    EXPECT_EQ(backend.get(u"/me/preferences/kanban-card"_s, token).data()["fields"], Json::array());
}

struct ActionCase {
    const char *name;
    const char *method;
    const char *path; // "{project}" stands for an existing project's id
};

class UnimplementedAction : public testing::TestWithParam<ActionCase> {
protected:
    static void SetUpTestSuite()
    {
        shared = new BackendProcess();
        token = shared->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        project = idOf(shared->json("POST", u"/projects"_s, Json { { "title", "K" } }, token));
    }
    static void TearDownTestSuite() { delete shared; }
    static inline BackendProcess *shared = nullptr;
    static inline QString token;
    static inline QString project;
};

// An action no row names is a path without a row: 404, never a pretended success.
TEST_P(UnimplementedAction, AnswersNotFoundNeverAPretendedSuccess)
{
    const ActionCase &c = GetParam();
    const QString path = QString::fromUtf8(c.path).replace(u"{project}"_s, project);
    const Reply reply = shared->send(c.method, path, "{}", token);
    EXPECT_EQ(reply.status, 404) << reply.bytes.toStdString();
    EXPECT_EQ(reply.json["success"], false);
    EXPECT_EQ(reply.json["error_code"], "not_found");
}

INSTANTIATE_TEST_SUITE_P(Backend, UnimplementedAction,
    testing::Values(ActionCase { "duplicateProject", "POST", "/projects/{project}/duplicate" },
        ActionCase { "clientExport", "GET", "/clients/export" },
        ActionCase { "socialLogin", "POST", "/auth/social/login" },
        ActionCase { "tooDeep", "GET", "/projects/{project}/files/1/versions" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BackendRestart, KeepsEveryCommittedRecordAfterAKill)
{
    testsupport::TemporaryDataFolder folder;
    QString token;
    QString client;
    {
        BackendProcess first(folder.path());
        token = first.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        client = idOf(first.json("POST", u"/clients"_s, Json { { "name", "Kept" } }, token));
        for (int i = 0; i < 20; ++i)
            first.json(
                "POST", u"/projects"_s, Json { { "title", "P" + std::to_string(i) } }, token);
        first.json("PUT", u"/clients/"_s + client, Json { { "phone", "555" } }, token);
        first.stop(true);
    }
    BackendProcess second(folder.path());
    const Reply kept = second.get(u"/clients/"_s + client, token);
    ASSERT_EQ(kept.status, 200) << "the session survives the restart too";
    EXPECT_EQ(kept.data()["phone"], "555");
    EXPECT_EQ(second.get(u"/projects"_s, token).json["meta"]["total"], 20);
    EXPECT_EQ(second
                  .json("POST", u"/auth/login"_s,
                      Json { { "email", "ann@example.com" }, { "password", "secret-pass" } })
                  .status,
        200);
}

} // namespace
