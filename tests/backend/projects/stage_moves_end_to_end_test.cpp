#include "live_client.h"

#include "core/providers/http_client_provider.h"
#include "data/models/projects/stage_update_result.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/projects/board_moves/kanban_move_helper.h"
#include "presentation/common/projects/kanban_pending_moves_provider.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/projects/projects_board_provider.h"

#include "support/wait.h"
#include "ui/snack_bar.h"

#include <QLocale>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

// The board's card operations over the application's own client against the stand-in: what the
// stand-in carries out or refuses comes back to the board and its messages.
namespace stagemovesendtoend {

using backendtest::Json;

/// The move dialog confirmed at once with the stage's own choices; the results noted.
class ConfirmingDialogs final : public KanbanMoveDialogs {
public:
    // Counts how often the helper asked for a confirmation; 0 after a move shows that it was
    // turned down before the dialog.
    int opened = 0;
    QList<StageUpdateResult> results;

    // Finishes without suspending and gives an engaged optional, so the helper goes on at once
    // with default options.
    QCoro::Task<std::optional<StageMoveOptions>> confirmMove(Project, KanbanStage) override
    {
        ++opened;
        co_return StageMoveOptions {};
    }
    void showActionResults(const StageUpdateResult &result) override { results.append(result); }
};

class StageMovesEndToEnd : public backendtest::LiveClientTest {
protected:
    StageMovesEndToEnd()
    {
        // The overrides stand before a test reads any provider, so the board's requests go through
        // this fixture's client and company. The company id is captured by value and does not
        // refer back to the fixture.
        container.overrideWithValue(apiClientProvider, apiClient());
        container.overrideWith(currentCompanyIdProvider,
            [company = companyId](state::Ref &) { return std::optional<QString>(company); });
        page = new QWidget;
        // The tests compare whole message texts, so the language is fixed here and does not depend
        // on the machine's locale.
        new LocalizationScope(page, QLocale(u"en_US"_s));
        page->resize(480, 320);
        page->show();
    }
    ~StageMovesEndToEnd() override
    {
        // A move may still have follow-up work when a test ends. This waits until no move is
        // pending, no optimistic board is held and the projects are not loading, then runs what is
        // queued; only after that is the page deleted, which the helper was given as a raw
        // pointer.
        testsupport::waitUntil([&] {
            return container.read(pendingKanbanMovesProvider).isEmpty()
                && !container.read(optimisticKanbanProvider).has_value()
                && !container.read(allProjectsProvider).isLoading();
        });
        testsupport::runQueuedWork();
        delete page;
    }

    // Bypasses the client and its caches and gives only the data part of the reply. The status is
    // not checked here, so a refused request shows up later, in the values a test reads.
    Json send(const QByteArray &method, const QString &path, const Json &body = Json::object())
    {
        return backend.json(method, path, body, ownerToken).data();
    }
    // An unknown slug gives an empty id.
    QString stageId(const std::string &slug)
    {
        for (const Json &stage : send("GET", u"/kanban-stages"_s)) {
            if (stage["slug"] == slug)
                return QString::fromStdString(stage["id"].get<std::string>());
        }
        return {};
    }
    QString newProject(const std::string &title)
    {
        return QString::fromStdString(
            send("POST", u"/projects"_s, Json { { "title", title } })["id"].get<std::string>());
    }
    std::string stageOfProject(const QString &id)
    {
        return send("GET", u"/projects/"_s + id)["kanban_stage"]["slug"].get<std::string>();
    }

    /// Loads the board and the stages as a board screen does; the card of the project and the
    /// stage of the slug from what the client read.
    std::pair<Project, KanbanStage> loaded(const QString &projectId, const QString &targetSlug)
    {
        // The subscriptions stay in `kept` for the rest of the test, so both providers remain
        // listened to while the move runs, as under an open board.
        kept.push_back(
            container.listen(projectsByKanbanStageProvider, [](const auto &, const auto &) {}));
        kept.push_back(
            container.listen(kanbanStagesListProvider, [](const auto &, const auto &) {}));
        // Having a value is not enough: after an invalidation the old value may still be there
        // during the reload, so both providers must also have stopped loading.
        EXPECT_TRUE(testsupport::waitUntil(
            [&] {
                const auto grouping = container.read(projectsByKanbanStageProvider);
                const auto stages = container.read(kanbanStagesListProvider);
                return grouping.hasValue() && !grouping.isLoading() && stages.hasValue()
                    && !stages.isLoading();
            },
            std::chrono::seconds(20)));
        // A project or slug that is not found leaves its half of the pair default-constructed,
        // which is why a caller compares the card's id before moving it.
        std::pair<Project, KanbanStage> found;
        for (const auto &[slug, cards] : container.read(projectsByKanbanStageProvider).value()) {
            for (const Project &card : cards) {
                if (card.id == projectId)
                    found.first = card;
            }
        }
        for (const KanbanStage &stage : container.read(kanbanStagesListProvider).value()) {
            if (stage.slug == targetSlug)
                found.second = stage;
        }
        return found;
    }
    [[nodiscard]] QString notice() const
    {
        ui::SnackBar *bar = ui::SnackBar::current(page);
        return bar ? bar->message() : QString();
    }
    // The helper is returned by value and lives until the end of the calling expression, so the
    // awaitTask around its move must stand in that same expression.
    KanbanMoveHelper helper() { return KanbanMoveHelper(container, page, dialogs); }

    std::shared_ptr<ConfirmingDialogs> dialogs = std::make_shared<ConfirmingDialogs>();
    QWidget *page = nullptr;
    std::vector<state::Subscription> kept;
};

TEST_F(StageMovesEndToEnd, AConfirmedMoveListsWhatWasDoneAndWhatWasNotSent)
{
    // Two enabled actions with different outcomes: the activity needs nothing but the project,
    // while the notice needs a client, which Pantry is created without.
    send("PATCH", u"/kanban-stages/"_s + stageId("design"),
        Json { { "auto_actions",
            Json::array({ Json { { "type", "create_activity" }, { "enabled", true },
                              { "title", "Site visit" }, { "days_from_now", 1 } },
                Json { { "type", "notify_client" }, { "enabled", true } } }) } });
    const QString project = newProject("Pantry");
    const auto [card, design] = loaded(project, u"design"_s);
    ASSERT_EQ(card.id, project);

    awaitTask(helper().moveKanbanProject(card, design));
    EXPECT_EQ(dialogs->opened, 1);
    ASSERT_EQ(dialogs->results.size(), 1);
    const QList<ActionResult> &results = dialogs->results.front().actionResults;
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results.at(0).type, u"create_activity"_s);
    EXPECT_TRUE(results.at(0).isSuccess());
    EXPECT_EQ(results.at(1).type, u"notify_client"_s);
    EXPECT_FALSE(results.at(1).isSuccess());
    EXPECT_EQ(stageOfProject(project), "design");
    EXPECT_EQ(send("GET", u"/projects/"_s + project)["days_in_stage"], 0);
    EXPECT_EQ(send("GET", u"/activities?all=true&project_id="_s + project).size(), 1u);
    // The failed notice is reported in the action results alone; the move itself succeeded, so no
    // snack bar appears.
    EXPECT_EQ(notice(), QString());
}

TEST_F(StageMovesEndToEnd, ADisallowedMoveIsRefusedByTheClientAndAFullStageByTheServer)
{
    // Lead now leads to quoted only, so a move to design is already known to be disallowed from
    // the stages the client loads.
    send("PATCH", u"/kanban-stages/"_s + stageId("lead"),
        Json { { "allowed_transitions", Json::array({ stageId("quoted").toStdString() }) } });
    const QString held = newProject("Pantry");
    auto [card, design] = loaded(held, u"design"_s);
    awaitTask(helper().moveKanbanProject(card, design));
    EXPECT_EQ(dialogs->opened, 0);
    EXPECT_EQ(notice(), u"Cannot move from Lead to Design"_s);
    EXPECT_EQ(stageOfProject(held), "lead");

    // The server refuses the same move even when asked directly.
    EXPECT_EQ(backend
                  .json("PATCH", u"/projects/"_s + held + u"/stage"_s,
                      Json { { "stage", "design" } }, ownerToken)
                  .status,
        422);

    send("PATCH", u"/kanban-stages/"_s + stageId("lead"),
        Json { { "allowed_transitions", nullptr } });
    // With a limit of 1, Vanity takes the only place in design, and Pantry would be the second
    // card.
    send("PATCH", u"/kanban-stages/"_s + stageId("design"), Json { { "wip_limit", 1 } });
    const QString other = newProject("Vanity");
    send("PATCH", u"/projects/"_s + other + u"/stage"_s, Json { { "stage", "design" } });
    // Written again through the client, which then forgets the reads it remembered.
    kept.push_back(container.listen(kanbanStagesProvider, [](const auto &, const auto &) {}));
    ASSERT_NO_THROW(awaitTask(container.notifier(kanbanStagesProvider)
                                  ->updateStageTransitions(stageId("lead"), std::nullopt)));
    awaitTask(invalidateProjectsKanbanCache(container, true));
    // The first card and stage were read before these changes, so both are read again after the
    // invalidation.
    std::tie(card, design) = loaded(held, u"design"_s);
    awaitTask(helper().moveKanbanProject(card, design));
    // The first attempt opened no dialog, so a total of 1 belongs to this one: the client let the
    // move through to confirmation, and the refusal came with the server's answer.
    EXPECT_EQ(dialogs->opened, 1);
    EXPECT_TRUE(notice().startsWith(u"Error moving project: "_s)) << notice().toStdString();
    EXPECT_TRUE(notice().contains(u"limit"_s)) << notice().toStdString();
    EXPECT_EQ(stageOfProject(held), "lead");
}

} // namespace stagemovesendtoend
