/*
 * Checks the records kept around a project: its code, notes, details bundle, billing account, job
 * header PDF, phases and summary. Each test sets up data through a SalesShop, where s.ann and
 * s.bob are tokens of two different companies, and then reads it back over the same routes.
 * Several tests end by sending a request as bob and expecting 404. The phase tests are tables
 * whose rows share one shop per suite, and each row makes a project of its own to stay apart from
 * the others.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

Reply generate(SalesShop &s, const QString &project, const QString &token)
{
    return s.backend.send("POST", u"/projects/"_s + project + u"/generate-code"_s, {}, token);
}

TEST(ProjectCodes, AreGeneratedFromTheCompanysPrefixAndUniqueWithinTheCompany)
{
    SalesShop s;
    const QString first = s.project();
    const QString second = s.project();
    // Without settings the prefix is P and the number has five digits, counted per company: the
    // second project gets 00002.
    EXPECT_EQ(generate(s, first, s.ann).data()["code"], "P-00001");
    EXPECT_EQ(generate(s, second, s.ann).data()["code"], "P-00002");
    EXPECT_EQ(generate(s, second, s.ann).status, 422) << "a project keeps the code it has";

    // The prefix is given in lower case and comes back in upper case, and the start replaces the
    // running number: "prj" with 40 gives PRJ-00040.
    ASSERT_EQ(
        s.backend
            .json("PUT", u"/companies/"_s + s.companyOf(s.ann),
                Json { { "project_code_prefix", "prj" }, { "project_code_start", 40 } }, s.ann)
            .status,
        200);
    EXPECT_EQ(generate(s, s.project(), s.ann).data()["code"], "PRJ-00040");

    // A new project that has no code yet; the one that received PRJ-00040 was made inside the call
    // above.
    const QString third = s.project();
    const QString path = u"/projects/"_s + third;
    // Codes are compared without regard to case, so p-00001 collides with P-00001. The same check
    // must hold for a JSON update, a form update and a new project, which are tried in turn.
    EXPECT_EQ(s.backend.json("PUT", path, Json { { "code", "p-00001" } }, s.ann).status, 422);
    EXPECT_EQ(
        s.backend.form(path, { { u"_method"_s, u"PUT"_s }, { u"code"_s, u"P-00002"_s } }, {}, s.ann)
            .status,
        422);
    EXPECT_EQ(
        s.backend
            .json("POST", u"/projects"_s, Json { { "title", "K" }, { "code", "P-00001" } }, s.ann)
            .status,
        422);
    // The refused updates stored nothing, and a project without a code leaves the key out instead
    // of sending an empty one.
    EXPECT_FALSE(s.backend.get(path, s.ann).data().contains("code"));
    // A code typed by hand need not follow the prefix and number pattern.
    EXPECT_EQ(s.backend.json("PUT", path, Json { { "code", "Island-1" } }, s.ann).status, 200);
    // The uniqueness check must leave out the project being saved, or each later save that repeats
    // its code would fail.
    EXPECT_EQ(
        s.backend.json("PUT", path, Json { { "code", "Island-1" }, { "title", "Same" } }, s.ann)
            .status,
        200)
        << "a project may keep its own code";

    const QString bobs = s.project(s.bob);
    EXPECT_EQ(
        s.backend.json("PUT", u"/projects/"_s + bobs, Json { { "code", "P-00001" } }, s.bob).status,
        200)
        << "codes are unique per company";
    EXPECT_EQ(generate(s, first, s.bob).status, 404);
}

TEST(ProjectNotes, AreWrittenWithTheirActivityLogEntry)
{
    SalesShop s;
    const QString project = s.project();
    const QString notes = u"/projects/"_s + project + u"/notes"_s;
    const Reply added
        = s.backend.json("POST", notes, Json { { "note", "Client prefers matte" } }, s.ann);
    ASSERT_EQ(added.status, 201) << added.bytes.toStdString();
    EXPECT_EQ(added.json["activity"]["type"], "note");
    EXPECT_EQ(added.json["activity"]["description"], "Client prefers matte");
    EXPECT_EQ(added.json["activity"]["project_id"], project.toStdString());
    // The log entry points to the note by id, so the two can be matched without comparing their
    // text.
    EXPECT_EQ(added.json["activity"]["metadata"]["note_id"], added.json["note"]["id"]);

    // No note, a note of spaces and a note that is not a string are refused alike.
    for (const Json &body : { Json::object(), Json { { "note", "   " } }, Json { { "note", 5 } } })
        EXPECT_EQ(s.backend.json("POST", notes, body, s.ann).status, 422) << body.dump();
    EXPECT_EQ(s.backend.json("POST", notes, Json { { "note", "Mine" } }, s.bob).status, 404);

    // Still one note, so neither the refused bodies nor the request from the other company left
    // anything behind.
    EXPECT_EQ(s.backend.get(notes, s.ann).data().size(), 1u);
    const Json bundle
        = s.backend.get(u"/projects/"_s + project + u"/details-bundle"_s, s.ann).data();
    // Exactly one activity: making the project adds none to this list, and the refused notes add
    // none either.
    ASSERT_EQ(bundle["activities"].size(), 1u);
    EXPECT_EQ(bundle["activities"][0]["id"], added.json["activity"]["id"]);
    EXPECT_EQ(bundle["project"]["id"], project.toStdString());
}

TEST(ProjectDetailsBundle, EmbedsTheProjectsClient)
{
    SalesShop s;
    const Reply client
        = s.backend.json("POST", u"/clients"_s, Json { { "name", "Ann Lee" } }, s.ann);
    ASSERT_EQ(client.status, 201) << client.bytes.toStdString();
    const Reply project = s.backend.json("POST", u"/projects"_s,
        Json { { "title", "Smith" }, { "client_id", client.data()["id"] } }, s.ann);
    ASSERT_LT(project.status, 300) << project.bytes.toStdString();
    // Dumping the id and removing the quotes gives the bare text whether the id is a JSON string
    // or a number.
    const QString id = QString::fromStdString(project.data()["id"].dump()).remove(u'"');
    const Json bundle = s.backend.get(u"/projects/"_s + id + u"/details-bundle"_s, s.ann).data();
    EXPECT_EQ(bundle["project"]["client"]["name"], "Ann Lee");
    // The default in value() makes an absent key look like null, so both ways of saying "no
    // client" pass.
    EXPECT_TRUE(s.backend.get(u"/projects/"_s + s.project() + u"/details-bundle"_s, s.ann)
                    .data()["project"]
                    .value("client", Json())
                    .is_null());
}

TEST(ProjectBilledToAnAccount, CarriesTheAccountsCurrentNameOnEveryRead)
{
    SalesShop s;
    const Reply account = s.backend.json(
        "POST", u"/accounts"_s, Json { { "name", "Oak Builders" }, { "type", "builder" } }, s.ann);
    ASSERT_EQ(account.status, 201) << account.bytes.toStdString();
    const Reply client
        = s.backend.json("POST", u"/clients"_s, Json { { "name", "Maria Gonzalez" } }, s.ann);
    const Reply project = s.backend.json("POST", u"/projects"_s,
        Json { { "title", "Gonzalez kitchen remodel" }, { "client_id", client.data()["id"] },
            { "bill_to_type", "account" }, { "bill_to_account_id", account.data()["id"] } },
        s.ann);
    ASSERT_LT(project.status, 300) << project.bytes.toStdString();
    const QString path = u"/projects/"_s + idOf(project);
    const QString accountPath = u"/accounts/"_s + idOf(account);
    // The rename comes after the project is made. A name copied at creation would still read "Oak
    // Builders", so the reads below pass only if the name is taken from the account as it is now.
    ASSERT_EQ(
        s.backend.json("PUT", accountPath, Json { { "name", "Oak & Sons" } }, s.ann).status, 200);

    EXPECT_EQ(s.backend.get(path, s.ann).data()["bill_to_account_name"], "Oak & Sons");
    EXPECT_EQ(
        s.backend.get(path + u"/details-bundle"_s, s.ann).data()["project"]["bill_to_account_name"],
        "Oak & Sons");
    // An absent key and a null both count as no name here.
    EXPECT_TRUE(s.backend.get(u"/projects/"_s + s.project(), s.ann)
                    .data()
                    .value("bill_to_account_name", Json())
                    .is_null())
        << "a project billed to its client names no account";
}

TEST(ProjectJobHeader, IsAOnePagePdfWithItsTextEscaped)
{
    SalesShop s;
    // In C++ the double backslash is one character, so the title holds a pair of parentheses and a
    // single backslash, the three characters with a meaning inside a PDF string.
    const Reply project = s.backend.json(
        "POST", u"/projects"_s, Json { { "title", "Smith (main) \\ kitchen" } }, s.ann);
    ASSERT_LT(project.status, 300) << project.bytes.toStdString();
    const QString id = QString::fromStdString(project.data()["id"].dump()).remove(u'"');
    const Reply pdf = s.backend.get(u"/projects/"_s + id + u"/job-header-pdf"_s, s.ann);
    ASSERT_EQ(pdf.status, 200);
    EXPECT_TRUE(pdf.bytes.startsWith("%PDF-1.4"));
    EXPECT_TRUE(pdf.bytes.endsWith("%%EOF\n"));
    // PDF text stands between parentheses, so each parenthesis and backslash of the title needs a
    // backslash before it, or the string would end early. The search runs on the raw bytes, so it
    // also needs the page content to be uncompressed.
    EXPECT_TRUE(pdf.bytes.contains("(Smith \\(main\\) \\\\ kitchen) Tj"))
        << pdf.bytes.toStdString();
    EXPECT_EQ(s.backend.get(u"/projects/"_s + id + u"/job-header-pdf"_s, s.bob).status, 404);
}

// One row of the split table: a body posted to a project that already has the phase "Base" with
// areas a1 and a2, and the state expected afterwards.
struct PhaseSplitCase {
    const char *name;
    Json body;
    int status;
    std::vector<Json> areas; // area_ids of every phase of the project afterwards
};

class ProjectPhaseSplit : public testing::TestWithParam<PhaseSplitCase> { };

TEST_P(ProjectPhaseSplit, MakesPhasesWhoseAreasBelongToOnePhaseEach)
{
    const PhaseSplitCase &c = GetParam();
    // Built by the first row and shared by the rest, which saves setting up a shop for each. The
    // rows do not disturb each other because areas are claimed within a project: each row takes a1
    // and a2 again in a new project.
    static SalesShop *s = &keptForTheRun(std::make_unique<SalesShop>());
    const QString project = s->project();
    const QString phases = u"/projects/"_s + project + u"/phases"_s;
    ASSERT_EQ(s->backend
                  .json("POST", phases,
                      Json { { "phases",
                          Json::array({ Json { { "name", "Base" },
                              { "area_ids", Json::array({ "a1", "a2" }) },
                              { "shape_ids", Json::array() } } }) } },
                      s->ann)
                  .status,
        201);
    // The request under test. Base already holds a1 and a2, so a row that names one of them meets
    // a taken area.
    const Reply reply = s->backend.json("POST", phases, c.body, s->ann);
    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    const Json stored = s->backend.get(phases, s->ann).data();
    // Stops on a wrong count, since the loop below indexes stored by the expected list.
    ASSERT_EQ(stored.size(), c.areas.size());
    for (std::size_t i = 0; i < c.areas.size(); ++i) {
        EXPECT_EQ(stored[i]["area_ids"], c.areas[i]);
        // A new phase starts in the "lead" stage, and Base stays there even when it loses an area.
        EXPECT_EQ(stored[i]["stage"], "lead");
    }
    // A successful split answers with the project's full list of phases, Base included, and not
    // just with the new ones.
    if (c.status == 201) {
        EXPECT_EQ(reply.data(), stored);
    }
}

// Used by both phase suites. Each phase gets the same shape s1, which is accepted for two phases
// of one project: shapes are not exclusive the way areas are.
Json phase(const char *name, Json areas)
{
    return Json { { "name", name }, { "area_ids", std::move(areas) },
        { "shape_ids", Json::array({ "s1" }) } };
}

// The areas of the first phase as stored, which is what must remain after a refused split.
const Json kBase = Json::array({ "a1", "a2" });

// With reassign the area moves instead of being copied: Base goes from a1, a2 to a1, and Island
// gets a2. A refused split is refused whole: when One and Two both name a4, neither is stored.
INSTANTIATE_TEST_SUITE_P(Backend, ProjectPhaseSplit,
    testing::Values(
        PhaseSplitCase { "newAreas",
            Json { { "phases", Json::array({ phase("Island", Json::array({ "a3" })) }) } }, 201,
            { kBase, Json::array({ "a3" }) } },
        PhaseSplitCase { "takenAreaWithoutConsent",
            Json { { "phases", Json::array({ phase("Island", Json::array({ "a2" })) }) } }, 422,
            { kBase } },
        PhaseSplitCase { "takenAreaReassigned",
            Json { { "phases", Json::array({ phase("Island", Json::array({ "a2" })) }) },
                { "reassign", true } },
            201, { Json::array({ "a1" }), Json::array({ "a2" }) } },
        PhaseSplitCase { "oneAreaTwice",
            Json { { "phases",
                Json::array({ phase("One", Json::array({ "a4" })),
                    phase("Two", Json::array({ "a4" })) }) } },
            422, { kBase } },
        PhaseSplitCase { "phaseWithoutName",
            Json { { "phases", Json::array({ phase(" ", Json::array({ "a5" })) }) } }, 422,
            { kBase } },
        PhaseSplitCase { "noPhases", Json { { "phases", Json::array() } }, 422, { kBase } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProjectSummary, CountsTheRecordsThatHangOnTheProject)
{
    SalesShop s;
    const QString project = s.project();
    const std::string id = project.toStdString();
    // The two quotes of the project make 100 + 200.5 = 300.5. The third one, of 999, names no
    // project and must not be counted.
    s.quote(Json { { "project_id", id }, { "total", 100 } });
    s.quote(Json { { "project_id", id }, { "total", 200.5 } });
    s.quote(Json { { "total", 999 } });
    const QString invoice = s.invoice(Json { { "project_id", id }, { "total", 500 } });
    // A part payment, so that invoices_total (500) and invoices_paid (120) differ and cannot be
    // mistaken for each other.
    s.pay(invoice, 120);
    s.backend.form(u"/projects/"_s + project + u"/files"_s, {},
        { { u"files[]"_s, u"plan.pdf"_s, "application/pdf", "%PDF-1.4 plan" } }, s.ann);

    const Reply reply = s.backend.get(u"/projects/"_s + project + u"/summary"_s, s.ann);
    ASSERT_EQ(reply.status, 200);
    const Json summary = reply.data();
    EXPECT_EQ(summary["stage_warnings"], Json::array());
    EXPECT_EQ(summary["quotes_count"], 2);
    EXPECT_EQ(summary["quotes_total"], 300.5);
    EXPECT_EQ(summary["invoices_count"], 1);
    EXPECT_EQ(summary["invoices_total"], 500.0);
    EXPECT_EQ(summary["invoices_paid"], 120.0);
    EXPECT_EQ(summary["payments_total"], 120.0);
    EXPECT_EQ(summary["files_count"], 1);
    // A kind of record the project does not have is reported as 0, not left out.
    EXPECT_EQ(summary["orders_count"], 0);
    EXPECT_EQ(s.backend.get(u"/projects/"_s + project + u"/summary"_s, s.bob).status, 404);
    // The bundle picks the same two quotes as the summary counts.
    EXPECT_EQ(s.backend.get(u"/projects/"_s + project + u"/details-bundle"_s, s.ann)
                  .data()["quotes"]
                  .size(),
        2u);
}

} // namespace

namespace {

// One row of the change table: a request on the first of two phases, and what that phase must look
// like afterwards.
struct PhaseChangeCase {
    const char *name;
    const char *method;
    Json body; // "{stage}" as kanban_stage_id stands for the company's "design" stage
    bool asBob;
    int status;
    // Lists just the members worth checking; the rest of the phase is not compared.
    Json expected; // members of the phase afterwards; null when it is gone
};

class ProjectPhaseChange : public testing::TestWithParam<PhaseChangeCase> { };

TEST_P(ProjectPhaseChange, ChangesOrRemovesThePhaseOfItsProject)
{
    const PhaseChangeCase &c = GetParam();
    // A shop apart from the one in the split suite, since a static inside a function belongs to
    // that function.
    static SalesShop *s = &keptForTheRun(std::make_unique<SalesShop>());
    const QString project = s->project();
    const QString phases = u"/projects/"_s + project + u"/phases"_s;
    const Json made = s->backend
                          .json("POST", phases,
                              Json { { "phases",
                                  Json::array({ phase("A", Json::array({ "a1" })),
                                      phase("B", Json::array({ "b1" })) }) } },
                              s->ann)
                          .data();
    // The phases come back in the order they were sent, so the first is A, the one being changed.
    // B is there to hold b1 and to be left over after a removal.
    const QString id = QString::fromStdString(made[0]["id"].get<std::string>());
    // The id of a stage is not known when the table is written, so it is looked up by its slug and
    // put in place of "{stage}".
    std::string design;
    const Json stages = s->backend.get(u"/kanban-stages?all=true"_s, s->ann).data();
    for (const Json &stage : stages) {
        if (stage["slug"] == "design")
            design = stage["id"];
    }
    Json body = c.body;
    // The default in value() covers bodies without a stage, which are sent just as the table has
    // them.
    if (body.value("kanban_stage_id", Json()) == "{stage}")
        body["kanban_stage_id"] = design;
    const Reply reply
        = s->backend.json(c.method, u"/phases/"_s + id, body, c.asBob ? s->bob : s->ann);
    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    const Json stored = s->backend.get(phases, s->ann).data();
    // A null expectation means the phase was removed, so one phase is left, and there is nothing
    // more to compare.
    if (c.expected.is_null()) {
        EXPECT_EQ(stored.size(), 1u);
        return;
    }
    ASSERT_EQ(stored.size(), 2u);
    // A changed phase keeps its place in the list, so index 0 is still A.
    for (const auto &[key, value] : c.expected.items())
        EXPECT_EQ(stored[0][key], value) << key;
}

// The board is given a stage id, but the phase reports the stage's slug. In the edit row a2
// belongs to no other phase and may be added, while b1 is held by B, so taking it is refused and A
// keeps a1. Requests from the other company answer 404 and leave the name as it was.
INSTANTIATE_TEST_SUITE_P(Backend, ProjectPhaseChange,
    testing::Values(
        PhaseChangeCase { "moveOnTheBoard", "PATCH", Json { { "kanban_stage_id", "{stage}" } },
            false, 200, Json { { "stage", "design" } } },
        PhaseChangeCase { "unknownStage", "PATCH", Json { { "kanban_stage_id", "999999" } }, false,
            422, Json { { "stage", "lead" } } },
        PhaseChangeCase { "edit", "PATCH",
            Json { { "name", "Island" }, { "area_ids", Json::array({ "a1", "a2" }) },
                { "shape_ids", Json::array() }, { "total_sqft", nullptr } },
            false, 200,
            Json { { "name", "Island" }, { "area_ids", Json::array({ "a1", "a2" }) } } },
        PhaseChangeCase { "takeAnotherPhasesArea", "PATCH",
            Json { { "area_ids", Json::array({ "b1" }) } }, false, 422,
            Json { { "area_ids", Json::array({ "a1" }) } } },
        PhaseChangeCase { "remove", "DELETE", Json::object(), false, 200, nullptr },
        PhaseChangeCase { "anotherCompanyMoves", "PATCH", Json { { "name", "Theirs" } }, true, 404,
            Json { { "name", "A" } } },
        PhaseChangeCase { "anotherCompanyRemoves", "DELETE", Json::object(), true, 404,
            Json { { "name", "A" } } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
