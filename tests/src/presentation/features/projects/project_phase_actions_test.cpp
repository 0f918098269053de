/*
 * Runs the phase actions (move, edit, split and remove) through the shared client against a
 * scripted server. The tests check the request bodies and what an action does to other state: a
 * move drops the board's pending copy, and a successful move or removal reloads the project's
 * phases, while a refused one leaves them alone. Replies are scripted before the requests that
 * need them, and those for the same method and path are used in the order they were added.
 */
#include "../../../core/network/network_fixture.h"

#include "core/providers/http_client_provider.h"
#include "presentation/common/projects/kanban_pending_moves_provider.h"
#include "presentation/common/projects/project_phase_actions_provider.h"
#include "presentation/common/projects/project_phases_provider.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include <QTest>

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;
using testsupport::ScriptedReply;

namespace phaseactionstest {

/// The phase actions over the shared client, against the scripted server.
class PhaseActions : public nettest::SharedClientTest {
protected:
    // The override is made in the constructor, so it stands before a test body reads a provider
    // that needs the client.
    PhaseActions()
    {
        container.overrideWithValue(
            apiClientProvider, std::make_shared<ApiClient>(client, context));
    }

    // Counts by path whatever the method is. The tests that use it send nothing but GETs to the
    // phases path, so the count is the number of loads.
    qsizetype requestsTo(const QString &path) const
    {
        return std::count_if(server.requests().cbegin(), server.requests().cend(),
            [&path](const testsupport::RecordedRequest &r) { return r.path == path; });
    }
};

// The phase has id 9 in each reply; the stage id is what lets a test tell the first load from a
// reload.
Json phasesReply(const char *projectId, const char *stageId)
{
    return Json { { "success", true },
        { "data",
            Json::array({ Json { { "id", "9" }, { "project_id", projectId }, { "name", "Upper" },
                { "stage", "design" }, { "kanban_stage_id", stageId } } }) } };
}

TEST_F(PhaseActions, AMoveSendsTheStageAloneAndDropsTheBoardsOwnCopy)
{
    server.script("PATCH", u"/api/v1/phases/9"_s,
        ScriptedReply::json(200,
            Json { { "success", true },
                { "data",
                    Json { { "id", "9" }, { "project_id", "4" }, { "name", "Upper" },
                        { "stage", "design" } } } }));
    // Puts a pending move into the board's provider. It is asserted to be there first, since
    // otherwise its absence after the phase move would show nothing.
    Project card;
    card.id = u"4"_s;
    container.notifier(optimisticKanbanProvider)
        ->moveProject(card, u"lead"_s, u"design"_s, std::nullopt, KanbanColumns {}, KanbanStage {});
    ASSERT_TRUE(container.read(optimisticKanbanProvider).has_value());

    const auto actions = container.read(projectPhaseActionsProvider);
    testsupport::awaitTask(actions->move(u"4"_s, u"9"_s, u"2"_s));
    // No list of phases is listened to here, so the PATCH is the single request. Its body holds
    // the stage and not the project: project 4 is passed to move but not sent.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().front().json(), (Json { { "kanban_stage_id", "2" } }));
    EXPECT_FALSE(container.read(optimisticKanbanProvider).has_value());
}

TEST_F(PhaseActions, ARefusedMoveReachesTheCaller)
{
    server.script("PATCH", u"/api/v1/phases/9"_s,
        ScriptedReply::json(422,
            Json { { "success", false }, { "message", "Cannot move from Lead to Design." },
                { "error_code", "transition_not_allowed" } }));
    const auto actions = container.read(projectPhaseActionsProvider);
    // The 422 reply comes out of the awaited task as an exception, so a caller of move has to be
    // ready for one.
    EXPECT_ANY_THROW(testsupport::awaitTask(actions->move(u"4"_s, u"9"_s, u"2"_s)));
}

TEST_F(PhaseActions, AMoveReloadsThePhasesOfThatProjectAlone)
{
    // Project 4 gets two replies, with stage "1" for the first load and "2" for the reload.
    // Project 5 gets one, as it must not be asked again.
    server.script(
        "GET", u"/api/v1/projects/4/phases"_s, ScriptedReply::json(200, phasesReply("4", "1")));
    server.script(
        "GET", u"/api/v1/projects/4/phases"_s, ScriptedReply::json(200, phasesReply("4", "2")));
    server.script(
        "GET", u"/api/v1/projects/5/phases"_s, ScriptedReply::json(200, phasesReply("5", "1")));
    server.script("PATCH", u"/api/v1/phases/9"_s,
        ScriptedReply::json(200,
            Json { { "success", true },
                { "data",
                    Json { { "id", "9" }, { "project_id", "4" }, { "name", "Upper" },
                        { "stage", "design" }, { "kanban_stage_id", "2" } } } }));
    const auto mine = projectPhasesProvider(u"4"_s);
    const auto other = projectPhasesProvider(u"5"_s);
    // Both lists stay listened to until the test ends. Project 5's count of one request then means
    // that the move left it alone, not that nobody was using it.
    const auto keepMine = container.listen(mine, [](const auto &, const auto &) {});
    const auto keepOther = container.listen(other, [](const auto &, const auto &) {});
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return container.read(mine).hasValue() && container.read(other).hasValue(); }));
    ASSERT_EQ(container.read(mine).value().front().kanbanStageId, u"1"_s);

    const auto actions = container.read(projectPhaseActionsProvider);
    testsupport::awaitTask(actions->move(u"4"_s, u"9"_s, u"2"_s));
    // The move's task may end before the reload does, so the new stage is waited for instead of
    // read at once.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto phases = container.read(mine);
        return phases.hasValue() && phases.value().front().kanbanStageId == u"2"_s;
    }));
    // The PATCH reply carries stage "2" as well, so the value alone would not prove a reload; the
    // second GET does.
    EXPECT_EQ(requestsTo(u"/api/v1/projects/4/phases"_s), 2);
    EXPECT_EQ(requestsTo(u"/api/v1/projects/5/phases"_s), 1);
}

TEST_F(PhaseActions, ARefusedMoveLeavesThePhasesAsTheyWere)
{
    server.script(
        "GET", u"/api/v1/projects/4/phases"_s, ScriptedReply::json(200, phasesReply("4", "1")));
    server.script("PATCH", u"/api/v1/phases/9"_s,
        ScriptedReply::json(422, Json { { "success", false }, { "message", "Not allowed." } }));
    const auto mine = projectPhasesProvider(u"4"_s);
    const auto keep = container.listen(mine, [](const auto &, const auto &) {});
    ASSERT_TRUE(testsupport::waitUntil([&] { return container.read(mine).hasValue(); }));

    const auto actions = container.read(projectPhaseActionsProvider);
    EXPECT_ANY_THROW(testsupport::awaitTask(actions->move(u"4"_s, u"9"_s, u"2"_s)));
    // That nothing happens cannot be waited for, so the state is watched for 50 ms to give an
    // unwanted reload time to show. The two checks below repeat the conditions one by one, so a
    // failure tells which of them broke.
    testsupport::holdsFor(
        [&] {
            return requestsTo(u"/api/v1/projects/4/phases"_s) == 1
                && !container.read(mine).isLoading();
        },
        std::chrono::milliseconds(50));
    EXPECT_EQ(requestsTo(u"/api/v1/projects/4/phases"_s), 1);
    EXPECT_FALSE(container.read(mine).isLoading());
}

TEST_F(PhaseActions, AnEditSendsNameAreasShapesAndClearsTheStoredSize)
{
    server.script("PATCH", u"/api/v1/phases/9"_s,
        ScriptedReply::json(200,
            Json { { "success", true },
                { "data",
                    Json { { "id", "9" }, { "project_id", "4" }, { "name", "Upper" },
                        { "stage", "design" }, { "total_sqft", 40 } } } }));
    const auto actions = container.read(projectPhaseActionsProvider);
    // The areas go out as given, b before a, without sorting. The size is sent as an explicit null
    // instead of being left out, since a missing key would not tell the server to clear it.
    testsupport::awaitTask(
        actions->editPhase(u"4"_s, u"9"_s, { u"b"_s, u"a"_s }, u"Upper"_s, { u"s1"_s }));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().front().json(),
        (Json { { "name", "Upper" }, { "area_ids", { "b", "a" } }, { "shape_ids", { "s1" } },
            { "total_sqft", nullptr } }));
}

struct SplitBodyCase {
    const char *name;
    QList<NewProjectPhase> entries;
    bool reassign;
    const char *body;
};

// PhaseActions is already a fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class PhaseSplitBody : public PhaseActions, public testing::WithParamInterface<SplitBodyCase> { };

TEST_P(PhaseSplitBody, SendsTheEntriesInOrderAndReassignOnlyWhenAsked)
{
    const SplitBodyCase &c = GetParam();
    server.script(
        "POST", u"/api/v1/projects/4/phases"_s, ScriptedReply::json(201, phasesReply("4", "1")));
    const auto actions = container.read(projectPhaseActionsProvider);
    const QList<ProjectPhase> created
        = testsupport::awaitTask(actions->split(u"4"_s, c.entries, c.reassign));
    ASSERT_EQ(server.requests().size(), 1);
    // Both sides are compared as parsed JSON, so blanks and line breaks in the expected text do
    // not matter, while the order of the entries and of their areas does.
    EXPECT_EQ(server.requests().front().json(), Json::parse(c.body));
    // The reply holds one phase, "Upper", whatever was sent. The result must therefore come from
    // the server's answer and not from the entries: "freeAreas" sends two and still gets one back.
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(created.front().name, u"Upper"_s);
}

// When reassign is false the key is missing, not sent as false. Empty lists are sent as [], as
// "noAreas" shows for both areas and shapes.
INSTANTIATE_TEST_SUITE_P(Bodies, PhaseSplitBody,
    testing::Values(SplitBodyCase { "freeAreas",
                        { NewProjectPhase { .areaIds = { u"k"_s }, .name = u"Kitchen"_s },
                            NewProjectPhase { .areaIds = { u"b"_s, u"a"_s }, .name = u"Bath"_s } },
                        false,
                        R"({"phases":[{"name":"Kitchen","area_ids":["k"],"shape_ids":[]},
                {"name":"Bath","area_ids":["b","a"],"shape_ids":[]}]})" },
        SplitBodyCase { "movedArea",
            { NewProjectPhase { .areaIds = { u"k"_s }, .name = u"Kitchen"_s } }, true,
            R"({"phases":[{"name":"Kitchen","area_ids":["k"],"shape_ids":[]}],"reassign":true})" },
        SplitBodyCase { "noAreas", { NewProjectPhase { .name = u"Later"_s } }, false,
            R"({"phases":[{"name":"Later","area_ids":[],"shape_ids":[]}]})" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PhaseActions, ARemovalReloadsThePhasesAndAFailedOneLeavesThemAsTheyWere)
{
    // The replies pair up by order: the first DELETE fails with 500 and the second succeeds, while
    // the first GET gives one phase and the second none.
    server.script(
        "GET", u"/api/v1/projects/4/phases"_s, ScriptedReply::json(200, phasesReply("4", "1")));
    server.script("DELETE", u"/api/v1/phases/9"_s,
        ScriptedReply::json(500, Json { { "success", false }, { "message", "Down." } }));
    server.script("DELETE", u"/api/v1/phases/9"_s,
        ScriptedReply::json(200, Json { { "success", true }, { "message", "Deleted" } }));
    server.script("GET", u"/api/v1/projects/4/phases"_s,
        ScriptedReply::json(200, Json { { "success", true }, { "data", Json::array() } }));
    const auto mine = projectPhasesProvider(u"4"_s);
    const auto keep = container.listen(mine, [](const auto &, const auto &) {});
    ASSERT_TRUE(testsupport::waitUntil([&] { return container.read(mine).hasValue(); }));

    const auto actions = container.read(projectPhaseActionsProvider);
    EXPECT_ANY_THROW(testsupport::awaitTask(actions->remove(u"4"_s, u"9"_s)));
    // Checked right after the failure: the list is not loading and has been asked for once, so the
    // failed removal started no reload.
    EXPECT_FALSE(container.read(mine).isLoading());
    EXPECT_EQ(requestsTo(u"/api/v1/projects/4/phases"_s), 1);

    testsupport::awaitTask(actions->remove(u"4"_s, u"9"_s));
    // The empty list comes from the second GET alone. Loading must be over too, because a list
    // that is being reloaded may still hold its earlier value.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto phases = container.read(mine);
        return phases.hasValue() && !phases.isLoading() && phases.value().isEmpty();
    }));
}

} // namespace phaseactionstest
