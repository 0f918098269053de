/*
 * Drives ProjectPhaseDatasource against a scripted HTTP server and checks the JSON it sends, the
 * phases it reads back and the errors it raises. A test scripts a reply for a method and path,
 * awaits the datasource call, then looks at the requests the server recorded, so the script has to
 * come before the call. The parameterised suites keep their cases in tables, and a case there is
 * plain data run by a shared test body.
 */
#include "data/datasources/projects/project_phase_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"

#include "../../../core/network/network_fixture.h"
#include "../datasource_probe.h"

#include "support/case_call.h"

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

const Json kPhase
    = Json::parse(R"({"id":"ph1","project_id":"p1","name":"Kitchen","stage":"design"})");

class ProjectPhaseTest : public nettest::SharedClientTest {
protected:
    ProjectPhaseDatasource source { std::make_shared<ApiClient>(client, context) };
};

struct PhaseSplitCase {
    const char *name;
    QList<NewProjectPhase> phases;
    bool reassign;
    const char *body;
};

class PhaseSplit : public ProjectPhaseTest, public testing::WithParamInterface<PhaseSplitCase> { };

TEST_P(PhaseSplit, SendsEachPhaseInOrderWithoutItsArea)
{
    // The reply holds one phase however many are sent, so the size check is about reading the
    // reply: in the two-phase case it is still 1.
    server.script("POST", u"/api/v1/projects/p1/phases"_s,
        ScriptedReply::json(201, Json { { "data", Json::array({ kPhase }) } }));
    EXPECT_EQ(awaitTask(source.split(u"p1"_s, GetParam().phases, GetParam().reassign)).size(), 1);
    // ordered_json keeps keys in insertion order, so comparing dumps checks key order too, while
    // reparsing the expected text drops its line breaks and indentation.
    EXPECT_EQ(server.requests().first().json().dump(), Json::parse(GetParam().body).dump());
}

// The areas 42.5 and 10.0 are absent from the expected bodies, empty id lists go out as [], and
// reassign appears only when it is true.
INSTANTIATE_TEST_SUITE_P(Bodies, PhaseSplit,
    testing::Values(PhaseSplitCase { "twoPhasesNoReassign",
                        { { { u"a1"_s }, u"Kitchen"_s, { u"s1"_s, u"s2"_s }, 42.5 },
                            { {}, u"Bath"_s, {}, std::nullopt } },
                        false,
                        R"({"phases":[{"name":"Kitchen","area_ids":["a1"],"shape_ids":["s1","s2"]},
                {"name":"Bath","area_ids":[],"shape_ids":[]}]})" },
        PhaseSplitCase { "reassigning", { { { u"a1"_s }, u"Island"_s, {}, 10.0 } }, true,
            R"({"phases":[{"name":"Island","area_ids":["a1"],"shape_ids":[]}],"reassign":true})" }),
    [](const auto &info) { return std::string(info.param.name); });

struct PhaseReplyCase {
    const char *name;
    Json body;
    std::optional<QString> name_; // none: a read failure
};

class PhaseUpdateReply : public ProjectPhaseTest,
                         public testing::WithParamInterface<PhaseReplyCase> { };

TEST_P(PhaseUpdateReply, ReadsTheEnvelopeOrTheBody)
{
    server.script("PATCH", u"/api/v1/phases/ph1"_s, ScriptedReply::json(200, GetParam().body));
    const Json fields = Json::parse(R"({"kanban_stage_id":"k2"})");
    // A lambda, so the request is sent inside whichever check uses it: EXPECT_THROW has to see the
    // exception itself.
    const auto update = [&] { return awaitTask(source.update(u"ph1"_s, fields)); };
    if (!GetParam().name_) {
        EXPECT_THROW(update(), JsonReadError);
        return;
    }
    EXPECT_EQ(update().name, *GetParam().name_);
    EXPECT_EQ(server.requests().last().json(), fields);
}

// The same phase is read from under data or straight from the body. The last body has neither
// project_id nor stage, and that ends in JsonReadError instead of a half-filled phase.
INSTANTIATE_TEST_SUITE_P(Shapes, PhaseUpdateReply,
    testing::Values(
        PhaseReplyCase { "envelope", { { "success", true }, { "data", kPhase } }, u"Kitchen"_s },
        PhaseReplyCase { "bodyItself", kPhase, u"Kitchen"_s },
        PhaseReplyCase { "phaseWithoutStage", { { "id", "ph1" }, { "name", "K" } }, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProjectPhaseTest, ListReadsItemsOfADataObjectAndDeleteSendsNothing)
{
    server.script("GET", u"/api/v1/projects/p1/phases"_s,
        ScriptedReply::json(
            200, Json { { "data", { { "items", Json::array({ kPhase, kPhase }) } } } }));
    EXPECT_EQ(awaitTask(source.list(u"p1"_s)).size(), 2);
    // An empty 204 has no JSON to parse, and deletePhase still has to finish without throwing.
    server.script("DELETE", u"/api/v1/phases/ph1"_s, ScriptedReply::bytes(204, "", "text/plain"));
    awaitTask(source.deletePhase(u"ph1"_s));
    EXPECT_EQ(server.requests().last().method, "DELETE");
    EXPECT_TRUE(server.requests().last().body.isEmpty());
}

TEST_F(ProjectPhaseTest, TransportFailuresCarryTheBackendsMessage)
{
    server.script("POST", u"/api/v1/projects/p1/phases"_s,
        ScriptedReply::json(422, Json { { "message", "Area a1 belongs to Kitchen" } }));
    // Status 422 becomes a ValidationException carrying the reply's message. An unrelated
    // exception type passes this catch and fails the test.
    try {
        awaitTask(source.split(u"p1"_s, {}, false));
        ADD_FAILURE() << "no failure";
    } catch (const ValidationException &failure) {
        EXPECT_EQ(failure.message(), u"Area a1 belongs to Kitchen"_s);
    }
}

struct PhasePath {
    const char *name;
    // {} marks where the value goes; the /api/v1 prefix is left out.
    QString pattern;
    testsupport::CaseCall<void(ProjectPhaseDatasource &, const QString &)> call;
};

class ProjectPhaseHostilePath : public ProjectPhaseTest,
                                public testing::WithParamInterface<std::tuple<PhasePath, QString>> {
};

TEST_P(ProjectPhaseHostilePath, IsOneSegmentOrRefused)
{
    // Named, not bound: clang before 16 cannot capture a structured binding.
    const auto &target = std::get<0>(GetParam());
    const QString &value = std::get<1>(GetParam());
    // Scripted for all four methods, so one test body serves every builder in the table.
    for (const QByteArray method : { "GET", "POST", "PATCH", "DELETE" })
        server.script(method, u"/api/v1/*"_s, ScriptedReply::json(200, kPhase));
    dstest::expectOneSegmentOrRefused(
        server, target.pattern, value, [&](const QString &v) { target.call(source, v); });
}

// Each path is paired with each hostile value, so the path names repeat; the index keeps the test
// names unique, as GoogleTest requires, starting at projectPhases_0.
INSTANTIATE_TEST_SUITE_P(Builders, ProjectPhaseHostilePath,
    testing::Combine(
        testing::Values(PhasePath { "projectPhases", u"/projects/{}/phases"_s,
                            [](auto &s, const QString &v) { awaitTask(s.list(v)); } },
            PhasePath { "split", u"/projects/{}/phases"_s,
                [](auto &s, const QString &v) { awaitTask(s.split(v, {}, false)); } },
            PhasePath { "update", u"/phases/{}"_s,
                [](auto &s, const QString &v) { awaitTask(s.update(v, Json::object())); } },
            PhasePath { "delete", u"/phases/{}"_s,
                [](auto &s, const QString &v) { awaitTask(s.deletePhase(v)); } }),
        testing::ValuesIn(dstest::hostilePathValues())),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(info.index);
    });

} // namespace
