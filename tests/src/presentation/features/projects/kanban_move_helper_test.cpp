/*
 * Runs KanbanMoveHelper against a scripted data source and checks what the board shows while a
 * change is under way, what gets sent, and what remains afterwards. showBoard() loads the server's
 * grouping, a helper call starts a task that puts its change in optimisticKanbanProvider, and
 * shownColumn() reads the two merged. Dialog answers come from ScriptedMoveDialogs, phase moves
 * end in NotedPhaseActions, and the fixture's source records the requests. Replies and answers
 * have to be scripted before the helper is called. The task is then awaited, and settledBoard()
 * tells when the optimistic state is gone.
 */
#include "../../common/projects/crm_state_fixture.h"

#include "presentation/common/projects/board_moves/kanban_move_helper.h"
#include "presentation/common/projects/kanban_pending_moves_provider.h"
#include "presentation/common/projects/project_phase_actions_provider.h"
#include "presentation/common/projects/projects_board_provider.h"

#include "core/errors/app_exception.h"
#include "data/models/projects/stage_update_result.h"
#include "l10n/localization_scope.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "ui/snack_bar.h"

#include "support/wait.h"

#include <QLocale>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <functional>

using namespace Qt::StringLiterals;

namespace crmstatetest {

// An absent list and an empty one mean different things: a card whose stage has no list may move
// to Design, one whose stage has an empty list is refused.
KanbanStage boardStage(const QString &id, const QString &slug, const QString &name,
    std::optional<QStringList> allowed = std::nullopt)
{
    KanbanStage stage;
    stage.id = id;
    stage.slug = slug;
    stage.name = name;
    stage.allowedTransitions = std::move(allowed);
    return stage;
}

// The id and the slug are separate keys: cards refer to a stage by its id, while shownColumn()
// looks a column up by its slug.
const KanbanStage kLead = boardStage(u"1"_s, u"lead"_s, u"Lead"_s);
const KanbanStage kDesign = boardStage(u"2"_s, u"design"_s, u"Design"_s);
const KanbanStage kQuoted = boardStage(u"3"_s, u"quoted"_s, u"Quoted"_s);

// Sets the stage as an object and as an id so that the two agree. A transitions list on the given
// stage travels with the card, which is how the refused cases restrict where it may go.
Project cardIn(const QString &id, const KanbanStage &stage)
{
    Project card = project(id);
    card.kanbanStage = stage;
    card.kanbanStageId = stage.id;
    return card;
}

/// The move dialog as a test scripts it: the answer it gives, and what happens while it is open.
class ScriptedMoveDialogs final : public KanbanMoveDialogs {
public:
    // nullopt is a dismissed dialog; a default StageMoveOptions is a confirmation without choices.
    std::optional<StageMoveOptions> answer;
    // Runs inside confirmMove(), so it sees the board as the helper left it when it asked.
    std::function<void()> whileOpen;
    int opened = 0;
    QList<StageUpdateResult> shownResults;

    QCoro::Task<std::optional<StageMoveOptions>> confirmMove(Project, KanbanStage) override
    {
        ++opened;
        // The hook runs before `answer` is read, so it could still change the answer. Nothing here
        // suspends, so the dialog is answered in the same pass.
        if (whileOpen)
            whileOpen();
        co_return answer;
    }
    void showActionResults(const StageUpdateResult &result) override
    {
        shownResults.append(result);
    }
};

/// Phase moves noted instead of sent.
class NotedPhaseActions final : public ProjectPhaseActions {
public:
    using ProjectPhaseActions::ProjectPhaseActions;
    // One entry per call, with project, phase and stage id parted by blanks: "p 9 2" is project p
    // in phase 9 going to stage 2.
    QStringList moves;
    bool fail = false;

    QCoro::Task<> move(QString projectId, QString phaseId, QString stageId) override
    {
        // Noted before the throw, so a refused move is in the list too.
        moves.append(projectId + u' ' + phaseId + u' ' + stageId);
        if (fail)
            throw AppException(u"phase refused"_s, 422);
        // Makes the function a coroutine, so that the exception above is kept in the task and
        // surfaces where the task is awaited.
        co_return;
    }
};

/// A board whose server grouping holds `cards`, hosted by a page that the test may close.
class KanbanMoves : public CrmStateTest {
protected:
    KanbanMoves()
    {
        // `stages` is read when the provider is built, not here, so a test may replace the list up
        // to its showBoard() call, as RefusedMoves does.
        container.overrideWith(kanbanStagesListProvider,
            [this](state::Ref &) -> QCoro::Task<QList<KanbanStage>> { co_return stages; });
        // The cast gives the pointer the provider's type but shares the one object, so tests can
        // read `moves` and set `fail` through phaseActions.
        container.overrideWithValue(projectPhaseActionsProvider,
            std::static_pointer_cast<ProjectPhaseActions>(phaseActions));
        page = new QWidget;
        // Fixes the language, because notices are compared with literal English texts.
        new LocalizationScope(page, QLocale(u"en_US"_s));
        page->resize(480, 320);
        page->show();
    }
    ~KanbanMoves() override
    {
        // The refetches a move starts on its own end before the container goes.
        settledBoard();
        // Queued work is run before the wait, so that a refetch still in the queue gets to start,
        // and again after it, for whatever its end has queued. `stages` belongs to this class and
        // dies before the inherited container, so a provider override running later would read a
        // dead list.
        testsupport::runQueuedWork();
        testsupport::waitUntil([&] { return !container.read(allProjectsProvider).isLoading(); });
        testsupport::runQueuedWork();
        // After closePage() this is null, and deleting null does nothing.
        delete page;
    }

    // Returns once the grouping and the stages both have a value, since a helper call made earlier
    // would meet a board that is still loading.
    void showBoard(const QList<Project> &cards)
    {
        source->script("getProjectsPaginated",
            { answer(PaginatedProjects { cards, 1, 1, static_cast<int>(cards.size()) }) });
        keep(projectsByKanbanStageProvider);
        keep(kanbanStagesListProvider);
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return container.read(projectsByKanbanStageProvider).hasValue()
                && container.read(kanbanStagesListProvider).hasValue();
        }));
        // Forgets the requests of the load itself, so that a test can expect an empty list when
        // nothing was sent.
        source->calls.clear();
    }
    // The helper is a temporary: a task kept in a variable, as in MoveFlows, outlives the helper
    // that started it. It receives the page as it is at the call, null after closePage().
    KanbanMoveHelper helper() { return KanbanMoveHelper(container, page, dialogs); }
    // Deletes at once rather than through the event loop, so the page vanishes in the middle of
    // the helper's work. The null tells notice() and the destructor that it is gone.
    void closePage()
    {
        delete page;
        page = nullptr;
    }
    // Empty when no notice is up and also when the page is closed, so "" in a closed-page row
    // cannot tell the two apart.
    [[nodiscard]] QString notice() const
    {
        ui::SnackBar *bar = page ? ui::SnackBar::current(page) : nullptr;
        return bar ? bar->message() : QString();
    }
    /// The ids of the shown column of the slug.
    QStringList shownColumn(const QString &slug)
    {
        // While the server's grouping has no value, the optimistic columns are laid over an empty
        // board.
        const auto server = container.read(projectsByKanbanStageProvider);
        const KanbanColumns shown
            = effectiveKanbanProjects(server.hasValue() ? server.value() : KanbanColumns {},
                container.read(optimisticKanbanProvider));
        for (const auto &[key, cards] : shown) {
            if (key == slug)
                return idsOf(cards);
        }
        // A slug without a column looks the same as a column without cards.
        return {};
    }
    // Waits for both the pending entries and the optimistic columns to go; from then on
    // shownColumn() shows the server's grouping alone.
    bool settledBoard()
    {
        return testsupport::waitUntil([&] {
            return container.read(pendingKanbanMovesProvider).isEmpty()
                && !container.read(optimisticKanbanProvider).has_value();
        });
    }

    QList<KanbanStage> stages { kLead, kDesign, kQuoted };
    std::shared_ptr<ScriptedMoveDialogs> dialogs = std::make_shared<ScriptedMoveDialogs>();
    std::shared_ptr<NotedPhaseActions> phaseActions
        = std::make_shared<NotedPhaseActions>(container);
    // Owned by the fixture and deleted by closePage() or by the destructor.
    QWidget *page = nullptr;
};

// A single entry is enough to have the results shown; the default StageUpdateResult of
// confirmed_without_results shows nothing.
StageUpdateResult oneResult()
{
    ActionResult activity;
    activity.type = u"create_activity"_s;
    activity.status = u"success"_s;
    return StageUpdateResult { { activity } };
}

// DuringDialog closes the page from the dialog's hook, DuringRequest after the helper has returned
// its task and while the delayed reply is still to come.
enum class PageCloses { Never, DuringDialog, DuringRequest };

struct MoveFlow {
    const char *name;
    std::optional<StageMoveOptions> answer; // none: the dialog is dismissed
    QList<Step> reply; // of the stage request
    PageCloses closes;
    int requests;
    int resultsShown;
    const char *notice;
};

class MoveFlows : public KanbanMoves, public testing::WithParamInterface<MoveFlow> { };

TEST_P(MoveFlows, TheCardIsPlacedAtOnceAndSettlesWhenTheMoveEnds)
{
    const MoveFlow &c = GetParam();
    showBoard({ cardIn(u"p"_s, kLead), cardIn(u"q"_s, kDesign) });
    source->script("updateProjectStage", c.reply);
    dialogs->answer = c.answer;
    // Both values are taken in the hook, because the optimistic column may be gone once the task
    // has ended.
    QStringList designWhileOpen;
    qsizetype pendingWhileOpen = 0;
    dialogs->whileOpen = [&] {
        // Read before the page is closed, so the closed-page rows check the same placement as the
        // others.
        designWhileOpen = shownColumn(u"design"_s);
        pendingWhileOpen = container.read(pendingKanbanMovesProvider).size();
        if (c.closes == PageCloses::DuringDialog)
            closePage();
    };

    auto moving = helper().moveKanbanProject(cardIn(u"p"_s, kLead), kDesign);
    // The scripted dialog has answered without suspending, so the request is already out here and
    // the row still expects it to be counted.
    if (c.closes == PageCloses::DuringRequest)
        closePage();
    testsupport::awaitTask(std::move(moving));

    EXPECT_EQ(dialogs->opened, 1);
    // The design column held q alone; p, moved without an index, is expected above it.
    EXPECT_EQ(designWhileOpen, (QStringList { u"p"_s, u"q"_s }));
    EXPECT_EQ(pendingWhileOpen, 1);
    EXPECT_EQ(source->count(u"updateProjectStage"_s), c.requests);
    EXPECT_EQ(dialogs->shownResults.size(), c.resultsShown);
    EXPECT_EQ(notice(), QString::fromUtf8(c.notice));
    // Checked for each row: a dismissal, a failure or a closed page must not leave the card
    // pending either.
    EXPECT_TRUE(settledBoard());
}

// Sets one flag and leaves the rest alone, so a test can tell the dialog's choice from values the
// helper fills in.
StageMoveOptions skipTeam()
{
    StageMoveOptions options;
    options.skipNotifyTeam = true;
    return options;
}

// A failure is reported with its own text after the fixed prefix, but passes in silence when the
// page is closed, as there is nowhere to show it. Closing during the dialog drops the move
// although the answer is a confirmation. Row names become test names, so they must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(KanbanMoves, MoveFlows,
    testing::Values(MoveFlow { "dismissed", std::nullopt, {}, PageCloses::Never, 0, 0, "" },
        MoveFlow { "confirmed", skipTeam(), { answer(oneResult()) }, PageCloses::Never, 1, 1, "" },
        MoveFlow { "confirmed_without_results", skipTeam(), { answer(StageUpdateResult {}) },
            PageCloses::Never, 1, 0, "" },
        MoveFlow { "failure_injected", skipTeam(), { failure(u"WIP limit reached"_s) },
            PageCloses::Never, 1, 0, "Error moving project: WIP limit reached" },
        MoveFlow {
            "page_closed_during_dialog", skipTeam(), {}, PageCloses::DuringDialog, 0, 0, "" },
        MoveFlow { "page_closed_during_request", skipTeam(), { answer(oneResult(), 50) },
            PageCloses::DuringRequest, 1, 0, "" },
        MoveFlow { "page_closed_before_a_failure", skipTeam(), { failure(u"down"_s, 50) },
            PageCloses::DuringRequest, 1, 0, "" }),
    [](const testing::TestParamInfo<MoveFlow> &info) { return info.param.name; });

TEST_F(KanbanMoves, AConfirmedMoveSendsEverySkipFlagAndTheDialogsChoices)
{
    showBoard({ cardIn(u"p"_s, kLead) });
    StageMoveOptions chosen = skipTeam();
    chosen.additionalActions = QList<OpaqueJson> { OpaqueJson(
        nlohmann::ordered_json { { "type", "request_review" }, { "enabled", true } }) };
    dialogs->answer = chosen;
    testsupport::awaitTask(helper().moveKanbanProject(cardIn(u"p"_s, kLead), kDesign));
    ASSERT_EQ(source->stageChanges.size(), 1);
    const StageChange sent = source->stageChanges.front();
    EXPECT_EQ(sent.projectId, u"p"_s);
    EXPECT_EQ(sent.stage.slug, u"design"_s);
    EXPECT_EQ(sent.stage.id, u"2"_s);
    EXPECT_EQ(sent.options.skipNotifyTeam, std::optional(true));
    // The dialog set none of these seven, yet they go out as false rather than being left out.
    for (const std::optional<bool> &flag : { sent.options.skipClientNotification,
             sent.options.skipAutoScheduling, sent.options.skipReviewRequest,
             sent.options.skipUpdateField, sent.options.skipSendContract,
             sent.options.skipCreateTask, sent.options.skipRequestDeposit }) {
        EXPECT_EQ(flag, std::optional(false));
    }
    EXPECT_EQ(sent.options.additionalActions, chosen.additionalActions);

    // A move to a place in the column goes through the reorder request, with the stage.
    dialogs->answer = StageMoveOptions {};
    testsupport::awaitTask(helper().moveKanbanProject(cardIn(u"p"_s, kLead), kQuoted, 1));
    ASSERT_EQ(source->reorders.size(), 1);
    // Index 1 is sent as given although the quoted column is empty; a reorder inside one column
    // corrects the index instead.
    EXPECT_EQ(source->reorders.front().newOrder, 1);
    EXPECT_EQ(source->reorders.front().stage, std::optional(KanbanStageRef::of(kQuoted)));
    // The reorder request gets the same filled-in flags as the stage request.
    EXPECT_EQ(source->reorders.front().options.skipCreateTask, std::optional(false));
}

struct RefusedMove {
    const char *name;
    Project card;
    KanbanStage target;
    const char *notice;
};

class RefusedMoves : public KanbanMoves, public testing::WithParamInterface<RefusedMove> { };

TEST_P(RefusedMoves, NothingIsPlacedSentOrAsked)
{
    const RefusedMove &c = GetParam();
    // Has to come before showBoard(), which loads the list. Lead now allows stage 3 alone, so
    // Design, stage 2, is out of reach. No stage has the slug "quoted" any more, so the fallback
    // for a card without a stage finds nothing.
    stages = { boardStage(u"1"_s, u"lead"_s, u"Lead"_s, QStringList { u"3"_s }), kDesign };
    showBoard({ cardIn(u"p"_s, kLead) });
    // The origin is taken from the card handed over, not from the board: same_stage passes p as
    // standing in Design while the board has it in Lead, and is refused.
    testsupport::awaitTask(helper().moveKanbanProject(c.card, c.target));
    EXPECT_EQ(dialogs->opened, 0);
    EXPECT_TRUE(source->calls.isEmpty()) << source->calls.join(u"; "_s).toStdString();
    EXPECT_TRUE(container.read(pendingKanbanMovesProvider).isEmpty());
    EXPECT_FALSE(container.read(optimisticKanbanProvider).has_value());
    EXPECT_EQ(notice(), QString::fromUtf8(c.notice));
}

// Sets the fixed stage but no kanban stage, so the helper has to find one among the loaded stages.
// Quoted is found in the fixture's default list and missing from the one RefusedMoves loads.
Project withoutStage(ProjectStage stage)
{
    Project card = project(u"p"_s);
    card.stage = stage;
    return card;
}

// The orphaned column and the card's own stage are refused without a word, a forbidden transition
// names both stages, and a card whose stage cannot be found gets the general error.
INSTANTIATE_TEST_SUITE_P(KanbanMoves, RefusedMoves,
    testing::Values(RefusedMove { "orphaned_column", cardIn(u"p"_s, kLead),
                        boardStage(u"0"_s, u"_orphaned"_s, u"Other"_s), "" },
        RefusedMove { "same_stage", cardIn(u"p"_s, kDesign), kDesign, "" },
        RefusedMove { "transition_not_allowed",
            cardIn(u"p"_s, boardStage(u"1"_s, u"lead"_s, u"Lead"_s, QStringList { u"3"_s })),
            kDesign, "Cannot move from Lead to Design" },
        RefusedMove { "no_transition_at_all",
            cardIn(u"p"_s, boardStage(u"1"_s, u"lead"_s, u"Lead"_s, QStringList {})), kDesign,
            "Cannot move from Lead to Design" },
        RefusedMove { "no_stage_even_after_the_fallback", withoutStage(ProjectStage::Quoted),
            kDesign, "Error moving project" }),
    [](const testing::TestParamInfo<RefusedMove> &info) { return info.param.name; });

TEST_F(KanbanMoves, ACardWithoutAStageMovesFromTheStageNamedByItsFixedStage)
{
    showBoard({ withoutStage(ProjectStage::Quoted) });
    dialogs->answer = StageMoveOptions {};
    testsupport::awaitTask(helper().moveKanbanProject(withoutStage(ProjectStage::Quoted), kDesign));
    // An opened dialog means the fallback found a stage: without one the move ends before asking.
    EXPECT_EQ(dialogs->opened, 1);
    EXPECT_EQ(source->count(u"updateProjectStage"_s), 1);
}

TEST_F(KanbanMoves, APhaseCardMovesAloneWithoutDialogOrChecks)
{
    // The empty list would stop an ordinary card from leaving Lead, so the noted move shows that
    // transitions are not checked for a phase card.
    Project phaseCard = cardIn(u"p"_s, boardStage(u"1"_s, u"lead"_s, u"Lead"_s, QStringList {}));
    phaseCard.activePhase = ProjectPhase {};
    phaseCard.activePhase.edit().id = u"9"_s;
    showBoard({ phaseCard });
    testsupport::awaitTask(helper().moveKanbanProject(phaseCard, kDesign));
    EXPECT_EQ(phaseActions->moves, QStringList { u"p 9 2"_s });
    EXPECT_EQ(dialogs->opened, 0);
    EXPECT_TRUE(container.read(pendingKanbanMovesProvider).isEmpty());
    EXPECT_FALSE(container.read(optimisticKanbanProvider).has_value());
    EXPECT_EQ(source->count(u"updateProjectStage"_s), 0);

    phaseActions->fail = true;
    testsupport::awaitTask(helper().moveKanbanProject(phaseCard, kQuoted));
    // The helper turns the refusal into a notice and the await above does not throw, unlike a
    // refused delete.
    EXPECT_EQ(notice(), u"Error moving project: phase refused"_s);
}

struct ReorderFlow {
    const char *name;
    int oldIndex;
    // The gap the card is dropped into, counted while the card is still in the column. Moving down
    // therefore sends one less: from 0 to gap 2, taking the card out shifts the gap to 1.
    int newIndex;
    std::optional<int> sentOrder; // none: nothing is sent
    QStringList whileSent; // the column as shown while the request is out
};

class ReorderFlows : public KanbanMoves, public testing::WithParamInterface<ReorderFlow> { };

TEST_P(ReorderFlows, TheColumnChangesAtOnceAndTheNewPlaceIsSent)
{
    const ReorderFlow &c = GetParam();
    QList<Project> column { cardIn(u"a"_s, kDesign), cardIn(u"b"_s, kDesign),
        cardIn(u"c"_s, kDesign) };
    for (int order = 0; order < column.size(); ++order)
        column[order].kanbanOrder = order;
    showBoard(column);
    // The delay keeps the request out while the column is read below; after an immediate reply the
    // optimistic order might be gone.
    source->script("reorderProject", { answer(StageUpdateResult {}, 30) });
    auto reordering
        = helper().reorderKanbanProject(KanbanStageRef::of(kDesign), c.oldIndex, c.newIndex);
    if (c.sentOrder) {
        EXPECT_EQ(shownColumn(u"design"_s), c.whileSent);
    }
    testsupport::awaitTask(std::move(reordering));
    // Leaves before the lookup by oldIndex, which for past_the_end would read index 5 of three
    // ids.
    if (!c.sentOrder) {
        EXPECT_TRUE(source->reorders.isEmpty());
        return;
    }
    ASSERT_EQ(source->reorders.size(), 1);
    EXPECT_EQ(source->reorders.front().projectId,
        (QStringList { u"a"_s, u"b"_s, u"c"_s }).at(c.oldIndex));
    EXPECT_EQ(source->reorders.front().newOrder, *c.sentOrder);
    // The card stays in its column, so no stage goes with the request.
    EXPECT_EQ(source->reorders.front().stage, std::nullopt);
    EXPECT_TRUE(settledBoard());
}

// In down_two, taking a from a, b, c leaves b, c, and inserting at 1 gives b, a, c. In to_the_end,
// gap 3 becomes 2, the last place. Moving up needs no correction, so gap 0 stays 0.
INSTANTIATE_TEST_SUITE_P(KanbanMoves, ReorderFlows,
    testing::Values(ReorderFlow { "down_two", 0, 2, 1, { u"b"_s, u"a"_s, u"c"_s } },
        ReorderFlow { "up_to_the_top", 2, 0, 0, { u"c"_s, u"a"_s, u"b"_s } },
        ReorderFlow { "to_the_end", 0, 3, 2, { u"b"_s, u"c"_s, u"a"_s } },
        ReorderFlow { "past_the_end", 5, 0, std::nullopt, {} }),
    [](const testing::TestParamInfo<ReorderFlow> &info) { return info.param.name; });

TEST_F(KanbanMoves, AFailedReorderPutsTheColumnBackAndSaysWhy)
{
    showBoard({ cardIn(u"a"_s, kDesign), cardIn(u"b"_s, kDesign) });
    source->script("reorderProject", { failure(u"locked"_s) });
    // Gap 2 lies below both cards, so a would have gone to the end.
    testsupport::awaitTask(helper().reorderKanbanProject(KanbanStageRef::of(kDesign), 0, 2));
    EXPECT_EQ(notice(), u"Error moving project: locked"_s);
    EXPECT_TRUE(settledBoard());
    EXPECT_EQ(shownColumn(u"design"_s), (QStringList { u"a"_s, u"b"_s }));
}

TEST_F(KanbanMoves, ARefusedDeletePutsEveryCardBackAndReachesTheCaller)
{
    Project upper = cardIn(u"p"_s, kDesign);
    upper.title = u"Smith kitchen"_s;
    upper.activePhase = ProjectPhase {};
    upper.activePhase.edit().id = u"1"_s;
    // The same project in a second phase: both cards carry the id p and differ by phase alone.
    Project lower = upper;
    lower.activePhase.edit().id = u"2"_s;
    showBoard({ upper, lower, cardIn(u"q"_s, kDesign) });
    source->script("deleteProject", { failure(u"in use"_s, 30) });

    auto deleting = helper().deleteKanbanProject(upper);
    // Deleting by one card takes both cards of the project off the board while the request is out.
    EXPECT_EQ(shownColumn(u"design"_s), QStringList { u"q"_s });
    try {
        testsupport::awaitTask(std::move(deleting));
        ADD_FAILURE() << "the refusal did not reach the caller";
    } catch (const AppException &refused) {
        // The caller gets a text naming the project's title, not the "in use" of the source.
        EXPECT_EQ(refused.message(), u"Error deleting: Smith kitchen"_s);
    }
    // Read without waiting for the board to settle: the cards have to be back by the time the
    // exception arrives.
    EXPECT_EQ(shownColumn(u"design"_s), (QStringList { u"p"_s, u"p"_s, u"q"_s }));

    source->script("deleteProject", { answer(true) });
    EXPECT_NO_THROW(testsupport::awaitTask(helper().deleteKanbanProject(upper)));
}

} // namespace crmstatetest
