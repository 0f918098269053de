/*
 * Checks how ProjectPhase is read from JSON, written back, turned into text and found by its
 * areas. The reader cases are rows of a table run by runReadCase, each with a JSON text, an
 * expected outcome and, for some successful reads, a check on the record. One full sample then
 * goes through reading and writing. The search cases build their phases directly in C++, so a
 * fault in the JSON reader cannot disturb them.
 */
#include "data/models/projects/project_phase.h"

#include "src/core/utils/json_read_outcome.h"
#include "support/record_with.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

class ProjectPhaseRead : public testing::TestWithParam<ReadCase<ProjectPhase>> { };

TEST_P(ProjectPhaseRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// How strict the reader is depends on the field. Numbers are taken for the phase's id fields,
// while area_ids accepts only strings, and sort_order and total refuse numbers sent as text. A
// nested kanban_stage that lacks a required key fails the whole phase instead of being dropped.
INSTANTIATE_TEST_SUITE_P(Json, ProjectPhaseRead,
    testing::Values(ReadCase<ProjectPhase> { "minimal", R"({"name":"Phase 1","stage":"design"})",
                        Outcome::Value,
                        [](const ProjectPhase &p) {
                            // Without an id in the JSON the field holds the four letters null, not
                            // an empty string, so isEmpty() does not detect a phase that came
                            // without one.
                            EXPECT_EQ(p.id, u"null"_s);
                            EXPECT_EQ(p.projectId, u"null"_s);
                            EXPECT_TRUE(p.areaIds.isEmpty() && p.shapeIds.isEmpty());
                            // These are tested for holding a value at all, so a stored zero or
                            // empty text would fail here too.
                            EXPECT_FALSE(
                                p.totalSqft || p.kanbanStageId || p.kanbanStage || p.deadlineAt);
                            EXPECT_EQ(p.sortOrder, 0);
                            EXPECT_EQ(p.total, 0.0);
                        } },
        ReadCase<ProjectPhase> { "numericIds",
            R"({"id":17,"project_id":4,"kanban_stage_id":9,"name":"P","stage":"s"})",
            Outcome::Value,
            [](const ProjectPhase &p) {
                EXPECT_EQ(p.id, u"17"_s);
                // The number is not restored on writing: 17 is read as text and goes out as "17".
                EXPECT_EQ(p.toJson()["id"], Json("17"));
                EXPECT_EQ(p.kanbanStageId, u"9"_s);
            } },
        ReadCase<ProjectPhase> { "sortOrderFraction",
            R"({"name":"P","stage":"s","sort_order":2.9})", Outcome::Value,
            [](const ProjectPhase &p) { EXPECT_EQ(p.sortOrder, 2); } },
        ReadCase<ProjectPhase> {
            "sortOrderText", R"({"name":"P","stage":"s","sort_order":"2"})", Outcome::Type },
        ReadCase<ProjectPhase> {
            "totalText", R"({"name":"P","stage":"s","total":"10"})", Outcome::Type },
        ReadCase<ProjectPhase> { "nameMissing", R"({"stage":"s"})", Outcome::Missing },
        ReadCase<ProjectPhase> { "stageNumber", R"({"name":"P","stage":1})", Outcome::Type },
        ReadCase<ProjectPhase> {
            "areaIdNumber", R"({"name":"P","stage":"s","area_ids":[1]})", Outcome::Type },
        ReadCase<ProjectPhase> { "badKanbanStageFailsThePhase",
            R"({"name":"P","stage":"s","kanban_stage":{"id":"k"}})", Outcome::Missing },
        ReadCase<ProjectPhase> {
            "deadlineWord", R"({"name":"P","stage":"s","deadline_at":"x"})", Outcome::Format }),
    CaseName());

TEST(ProjectPhase, FullPhaseWritesTwelveKeysAndReadsBackEqual)
{
    const char *full = R"({"id":"p1","project_id":"j1","name":"Kitchen","area_ids":["a1"],
        "shape_ids":["s1","s2"],"total_sqft":42.5,"stage":"design","kanban_stage_id":"k1",
        "kanban_stage":{"id":"k1","company_id":"c","name":"Cut","slug":"cut"},
        "deadline_at":"2024-05-01T00:00:00.000Z","sort_order":2,"total":1500.0})";
    expectRoundTrip<ProjectPhase>(full);
    // The count catches a key that the reader and the writer both ignore; the two records would
    // still be equal then.
    EXPECT_EQ(ProjectPhase::fromJson(Json::parse(full)).toJson().size(), 12u);
    EXPECT_TRUE(ProjectPhase::fromJson(Json::parse(full))
                    .toText()
                    .startsWith(u"ProjectPhase(id: p1, projectId: j1"_s));
}

struct PhaseAreasCase {
    const char *name;
    QStringList areas;
    const char *phase; // empty: none
};

class PhaseForAreas : public testing::TestWithParam<PhaseAreasCase> { };

TEST_P(PhaseForAreas, FindsTheOnePhaseHoldingTheAreas)
{
    const auto phase = [](const QString &id, const QStringList &areaIds) {
        return testsupport::recordWith<ProjectPhase>([&](ProjectPhase &value) {
            value.id = id;
            value.areaIds = areaIds;
        });
    };
    const QList<ProjectPhase> phases {
        phase(u"A"_s, { u"a1"_s, u"a2"_s }),
        phase(u"B"_s, { u"b1"_s }),
    };
    const auto found = phaseForAreas(phases, GetParam().areas);
    // A missing result becomes a null QString, which compares equal to the empty string of the
    // rows that expect none, so one comparison serves both outcomes.
    EXPECT_EQ(found ? found->id : QString(), QString::fromUtf8(GetParam().phase));
}

// Areas held by no phase are ignored as long as another one matches: a2 with c9 still gives A.
// Areas spread over two phases, such as a1 and b1, give none, and so does an empty list of areas.
INSTANTIATE_TEST_SUITE_P(Phases, PhaseForAreas,
    testing::Values(PhaseAreasCase { "oneAreaInA", { u"a2"_s, u"c9"_s }, "A" },
        PhaseAreasCase { "areasInTwoPhases", { u"a1"_s, u"b1"_s }, "" },
        PhaseAreasCase { "areaInNoPhase", { u"c9"_s }, "" }, PhaseAreasCase { "noAreas", {}, "" }),
    CaseName());

TEST(PhaseForAreas, NoPhasesGiveNone)
{
    EXPECT_FALSE(phaseForAreas({}, { u"a1"_s }));
}

} // namespace
