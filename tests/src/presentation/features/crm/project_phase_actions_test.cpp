/*
 * Checks that moving a project phase to another stage sends one small PATCH, and what happens to
 * the board's optimistic state around it. The actions run through the shared HTTP client against a
 * scripted server, so both the request body and the handling of a refusal are exercised.
 */
#include "../../../core/network/network_fixture.h"

#include "core/network/dio_provider.h"
#include "presentation/features/crm/providers/kanban_pending_moves_provider.h"
#include "presentation/features/crm/providers/project_phase_actions_provider.h"

#include "support/scripted_server.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;
using testsupport::ScriptedReply;

namespace phaseactionstest {

/// The phase actions over the shared client, against the scripted server.
class PhaseActions : public nettest::SharedClientTest {
protected:
    // The override goes in before a test reads the actions provider, so the actions get a client
    // that talks to the scripted server.
    PhaseActions()
    {
        container.overrideWithValue(
            apiClientProvider, std::make_shared<ApiClient>(client, context));
    }
};

TEST_F(PhaseActions, AMoveSendsTheStageAloneAndDropsTheBoardsOwnCopy)
{
    server.script("PATCH", u"/api/v1/phases/9"_s,
        ScriptedReply::json(200,
            Json { { "success", true },
                { "data",
                    Json { { "id", "9" }, { "project_id", "4" }, { "name", "Upper" },
                        { "stage", "design" } } } }));
    // Puts a pending move of project 4 on the board, as dragging its card from lead to design
    // would.
    Project card;
    card.id = u"4"_s;
    container.notifier(optimisticKanbanProvider)
        ->moveProject(card, u"lead"_s, u"design"_s, std::nullopt, KanbanColumns {}, KanbanStage {});
    // Without this check the last expectation would also pass if no pending move had ever been
    // stored.
    ASSERT_TRUE(container.read(optimisticKanbanProvider).has_value());

    const auto actions = container.read(projectPhaseActionsProvider);
    testsupport::awaitTask(actions->move(u"4"_s, u"9"_s, u"2"_s));
    ASSERT_EQ(server.requests().size(), 1);
    // The whole body is compared, so an extra field such as the phase's name or project would fail
    // the test.
    EXPECT_EQ(server.requests().front().json(), (Json { { "kanban_stage_id", "2" } }));
    // The server has accepted the move, so the board no longer needs its own optimistic copy.
    EXPECT_FALSE(container.read(optimisticKanbanProvider).has_value());
}

TEST_F(PhaseActions, ARefusedMoveReachesTheCaller)
{
    server.script("PATCH", u"/api/v1/phases/9"_s,
        ScriptedReply::json(422,
            Json { { "success", false }, { "message", "Cannot move from Lead to Design." },
                { "error_code", "transition_not_allowed" } }));
    const auto actions = container.read(projectPhaseActionsProvider);
    // The 422 has to come out of the awaited task as an exception; swallowed, the caller would
    // take the move as done.
    EXPECT_ANY_THROW(testsupport::awaitTask(actions->move(u"4"_s, u"9"_s, u"2"_s)));
}

} // namespace phaseactionstest
