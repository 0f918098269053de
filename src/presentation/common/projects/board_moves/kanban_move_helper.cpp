/*
 * Moves, reorders and deletes cards on the board before the backend has answered. Each of these
 * operations snapshots the shared optimistic columns, changes them, sends its request, then either
 * marks the card synced and refetches, or restores the snapshot and invalidates the data. A stage
 * move also records a pending move and waits for the user's confirmation in between. A card with
 * an active phase takes a shorter path that leaves the optimistic columns alone. Failed requests
 * end in a message for moves and reorders, but in an exception for deletions.
 */
#include "presentation/common/projects/board_moves/kanban_move_helper.h"

#include "presentation/common/projects/kanban_pending_moves_provider.h"
#include "presentation/common/projects/project_phase_actions_provider.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/projects/projects_provider.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "data/models/projects/stage_update_result.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/kanban_stages_provider.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace kanbanmove {
namespace {

using Context = KanbanMoveHelper::Context;

void log(const QString &line)
{
    qDebug().noquote() << u"[KanbanMove] "_s + line;
}

// Messages and the log path may need texts after the host is destroyed, so the app's current
// localizations stand in for it, and English when there are none.
AppLocalizations localizationsOf(const QPointer<QWidget> &host)
{
    if (host)
        return AppLocalizations::of(host);
    return AppLocalizations::current().value_or(AppLocalizations(u"en"_s));
}

/// The column of the slug: the optimistic copy's while one is held, else the server's.
QList<Project> columnOf(
    state::Container &container, const std::optional<KanbanColumns> &server, const QString &slug)
{
    const auto optimistic = container.read(optimisticKanbanProvider);
    // The pointers refer to `optimistic` and `server`, which both outlive the loop, and the found
    // cards are returned as a copy. A slug that the optimistic copy lacks is still looked up in
    // the server's grouping.
    for (const KanbanColumns *grouping :
        { optimistic ? &optimistic->projectsByStage : nullptr, server ? &*server : nullptr }) {
        if (!grouping)
            continue;
        for (const auto &[key, cards] : *grouping) {
            if (key == slug)
                return cards;
        }
    }
    // An unknown slug gives an empty column, so the index check in reorder then turns down every
    // index.
    return {};
}

QString orNull(const QString &text)
{
    // Only a null string is replaced; an empty id is logged as empty, so the log tells the two
    // apart.
    return text.isNull() ? u"null"_s : text;
}

QString stageLine(const std::optional<KanbanStage> &stage)
{
    return stage ? stage->slug + u" (id: "_s + stage->id + u')' : u"null (id: null)"_s;
}

QString fixedStageName(ProjectStage stage)
{
    for (const auto &[value, wire] : kProjectStageNames) {
        if (value == stage)
            return QString::fromLatin1(wire);
    }
    // A stage missing from the table gives a null string, which in currentStageOf equals no slug
    // except an empty one.
    return {};
}

std::optional<KanbanColumns> serverGrouping(state::Container &container)
{
    const auto grouping = container.read(projectsByKanbanStageProvider);
    // A grouping without a value becomes nullopt rather than empty columns, so "not loaded" stays
    // distinct from "no cards".
    return grouping.hasValue() ? std::optional(grouping.value()) : std::nullopt;
}

/// The card's stage; for a card without one, the stage whose slug names its fixed stage.
std::optional<KanbanStage> currentStageOf(const Project &card, state::Container &container)
{
    if (card.kanbanStage)
        return card.kanbanStage;
    const QString fixed = fixedStageName(card.stage);
    log(u"kanbanStage is null, trying fallback from stage enum: "_s + fixed);
    // The list is read as it stands, without waiting for a fetch. While it has no value the
    // fallback finds nothing, and checkedStage ends the move with an error message.
    const auto listed = container.read(kanbanStagesListProvider);
    std::optional<KanbanStage> found;
    if (listed.hasValue()) {
        for (const KanbanStage &stage : listed.value()) {
            if (stage.slug == fixed) {
                found = stage;
                break;
            }
        }
    }
    log(u"Fallback resolved stage: "_s
        + (found ? found->slug + u" (id: "_s + found->id + u')' : u"null"_s));
    return found;
}

QString allowedLine(const KanbanStage &stage)
{
    // A stage without a transition list is logged as null and one with an empty list as [], which
    // helps when reading why a move was blocked.
    return stage.allowedTransitions ? u'[' + stage.allowedTransitions->join(u", "_s) + u']'
                                    : u"null"_s;
}

/// Every skip flag as true or false, none left out.
StageMoveOptions withEverySkipFlag(StageMoveOptions options)
{
    for (std::optional<bool> *flag : { &options.skipClientNotification, &options.skipNotifyTeam,
             &options.skipAutoScheduling, &options.skipReviewRequest, &options.skipUpdateField,
             &options.skipSendContract, &options.skipCreateTask, &options.skipRequestDeposit }) {
        // Only unset flags are filled, with false for "do not skip"; a choice made in the dialog
        // is kept.
        if (!*flag)
            *flag = false;
    }
    return options;
}

void showError(const Context &context, const QString &message)
{
    // Without a host the message is dropped, so callers can use this after any wait without
    // testing the host themselves.
    if (context.host)
        SnackBarHelper::showError(context.host, message);
}

QString failureText(const std::exception_ptr &failure)
{
    return friendlyErrorMessage(failure);
}

// Kept: after a refused move, which announces no change, the board shows the server again.
void invalidateData(const Context &context)
{
    state::Container &container = *context.container;
    // Starts the refetch and lets it finish on its own; it never fails.
    invalidateProjectsKanbanCache(container, true);
    // The stages are invalidated too, because currentStageOf takes its fallback stage from this
    // list.
    container.invalidate(kanbanStagesListProvider);
}

/// Fetches the projects again, waiting for them, then drops an optimistic copy that nothing
/// waits for any more.
QCoro::Task<> syncInBackground(Context context)
{
    // Callers drop the returned task and go on. A QCoro coroutine starts at once and keeps running
    // without its task, and the context taken by value lives in its frame.
    state::Container &container = *context.container;
    // The wait has to come before the clearing: once the optimistic copy is gone, columnOf reads
    // the server's grouping, which must hold the new state by then.
    co_await showProjectsAfterWrite(container, true);
    container.notifier(optimisticKanbanProvider)->clearIfIdle();
}

/// Takes the card back out of its target column and forgets its pending move.
void revert(state::Container &container, const QString &projectId,
    const std::optional<KanbanColumns> &snapshot)
{
    container.notifier(pendingKanbanMovesProvider)->removePendingMove(projectId);
    container.notifier(optimisticKanbanProvider)->restoreProjectsByStage(snapshot);
}

// Requires card.activePhase to be set, which move tests before calling. Nothing on the board was
// changed beforehand, so a failure needs only the log line and the message, with no snapshot to
// restore.
QCoro::Task<> movePhase(Context context, Project card, KanbanStage target, AppLocalizations l10n)
{
    log(u"Phase card: moving phase "_s + card.activePhase->id);
    try {
        const auto phases = context.container->read(projectPhaseActionsProvider);
        co_await phases->move(card.id, card.activePhase->id, target.id);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        log(u"ERROR moving phase: "_s + describeFailure(failure));
        showError(context, texts::errorMovingProjectReason(l10n, failureText(failure)));
    }
}

/// Where a card goes: to another stage, to another place in a column, or both.
struct CardPlacement {
    QString projectId;
    // Empty means that the card stays in its present stage, as in a reorder within a column.
    std::optional<KanbanStageRef> stage;
    // Empty means that no particular place was asked for. At least one of stage and position has
    // to be set.
    std::optional<int> position;
    StageMoveOptions options;
};

/// The one way a card's new place reaches the backend: a new stage alone through the stage
/// request, a place in a column, with or without a new stage, through the reorder request. The
/// readers of projects that are shown reload on the write's change notice. Its result, or the
/// failure.
QCoro::Task<StageUpdateResult> persist(Context context, CardPlacement placement)
{
    // The dereference of placement.stage below relies on this rule. Q_ASSERT is compiled out when
    // QT_NO_DEBUG is defined, so the callers have to keep it themselves.
    Q_ASSERT(placement.stage || placement.position);
    if (!placement.position) {
        StageChange change { placement.projectId, *placement.stage, std::move(placement.options) };
        auto changing = sendProjectStage(*context.container, std::move(change));
        co_return co_await std::move(changing);
    }
    // A drop at index 2 of another column sends position 2 together with the new stage; a reorder
    // sends its position with an empty stage.
    ProjectReorder reorder { placement.projectId, *placement.position, placement.stage,
        std::move(placement.options) };
    auto reordering = sendProjectReorder(*context.container, std::move(reorder));
    co_return co_await std::move(reordering);
}

QString persistLine(const KanbanStageRef &target, std::optional<int> atIndex)
{
    // Branches on the same test as persist, since the line is logged before the request is chosen
    // there; the two have to change together.
    if (!atIndex)
        return u"Using updateProjectStage endpoint (stage="_s + target.slug + u')';
    return u"Using reorder endpoint (atIndex="_s + QString::number(*atIndex) + u", stage="_s
        + target.slug + u')';
}

/// The checks before a move; the card's present stage when the move may go ahead.
std::optional<KanbanStage> checkedStage(const Context &context, const Project &card,
    const KanbanStage &target, const AppLocalizations &l10n)
{
    const auto current = currentStageOf(card, *context.container);
    if (!current) {
        log(u"ERROR: currentStage is null even after fallback"_s);
        showError(context, texts::errorMovingProject(l10n));
        return std::nullopt;
    }
    // A match of either id or slug is enough, and the move ends without a message, even when an
    // index was given: places within a column go through reorder. The test comes before canMoveTo,
    // so a card dropped on its own stage is not reported as a forbidden transition.
    if (current->id == target.id || current->slug == target.slug) {
        log(u"SKIPPED: project already in this stage"_s);
        return std::nullopt;
    }
    log(u"allowedTransitions: "_s + allowedLine(*current));
    if (!current->canMoveTo(target.id)) {
        log(u"BLOCKED by canMoveTo - transition not allowed"_s);
        showError(context, texts::cannotMoveProjectFromTo(l10n, current->name, target.name));
        return std::nullopt;
    }
    // The caller needs the stage itself, not just a yes: its slug is the source column of the
    // optimistic move, and the pending move records it.
    return current;
}

QCoro::Task<> move(Context context, Project card, KanbanStage target, std::optional<int> atIndex)
{
    const AppLocalizations l10n = localizationsOf(context.host);
    log(u"=== Moving project ==="_s);
    log(u"Project: "_s + card.id + u" ("_s + card.name() + u')');
    log(u"Current stage: "_s + stageLine(card.kanbanStage));
    log(u"Target stage: "_s + target.slug + u" (id: "_s + orNull(target.id) + u')');
    if (target.slug == u"_orphaned"_s) {
        log(u"BLOCKED: target is _orphaned pseudo-stage"_s);
        co_return;
    }
    // Tested before checkedStage, so a phase card is not measured against its own stage or that
    // stage's transitions, and no move dialog is shown for it.
    if (card.activePhase) {
        co_await movePhase(context, std::move(card), std::move(target), l10n);
        co_return;
    }
    const auto current = checkedStage(context, card, target, l10n);
    if (!current)
        co_return;

    log(u"Transition allowed, applying optimistic update..."_s);
    state::Container &container = *context.container;
    const auto optimistic = container.notifier(optimisticKanbanProvider);
    // Must be taken before moveProject changes the columns, as this is the state that revert puts
    // back after a cancel or a failed request.
    const std::optional<KanbanColumns> snapshot = optimistic->snapshotProjectsByStage();
    optimistic->moveProject(
        card, current->slug, target.slug, atIndex, serverGrouping(container), target);
    // The cancel and failure branches below take this entry out through revert; the success branch
    // removes it itself.
    container.notifier(pendingKanbanMovesProvider)
        ->addPendingMove(PendingProjectMove { card.id, card, *current, target });

    // Stays empty when there is no host or no dialogs object, which the test below treats like a
    // cancelled dialog: nothing is sent without a confirmation.
    std::optional<StageMoveOptions> options;
    if (context.host && context.dialogs) {
        // This local pointer shares ownership of the dialogs while the coroutine waits for the
        // answer.
        const std::shared_ptr<KanbanMoveDialogs> dialogs = context.dialogs;
        options = co_await dialogs->confirmMove(card, target);
    }
    // The host is tested again because it may have been destroyed while the dialog was open; in
    // that case even a confirmed answer is discarded and the card goes back.
    if (!context.host || !options) {
        // Nothing was sent: the card goes back at once.
        if (context.host)
            log(u"User cancelled move dialog"_s);
        revert(container, card.id, snapshot);
        co_return;
    }
    log(u"User confirmed, persisting move..."_s);
    try {
        const KanbanStageRef to = KanbanStageRef::of(target);
        log(persistLine(to, atIndex));
        // With atIndex empty persist uses the stage request, with a number the reorder request.
        // The options are moved from here and not used again.
        CardPlacement placement { card.id, to, atIndex, withEverySkipFlag(std::move(*options)) };
        auto persisting = persist(context, std::move(placement));
        const StageUpdateResult result = co_await std::move(persisting);
        if (context.host && result.hasResults() && context.dialogs)
            context.dialogs->showActionResults(result);
        log(u"SUCCESS - project moved"_s);
        container.notifier(pendingKanbanMovesProvider)->removePendingMove(card.id);
        // The card is marked synced before the refetch starts, so that clearIfIdle at its end no
        // longer finds this card waiting.
        container.notifier(optimisticKanbanProvider)->markSynced(kanbanCardKey(card));
        syncInBackground(context);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        log(u"ERROR moving project: "_s + describeFailure(failure));
        // The card goes back first, from the snapshot and without waiting for the network; the
        // refetch then brings the server's own view.
        revert(container, card.id, snapshot);
        invalidateData(context);
        showError(context, texts::errorMovingProjectReason(l10n, failureText(failure)));
    }
}

QCoro::Task<> reorder(Context context, KanbanStageRef stage, int oldIndex, int newIndex)
{
    const AppLocalizations l10n = localizationsOf(context.host);
    state::Container &container = *context.container;
    const std::optional<KanbanColumns> server = serverGrouping(container);
    const auto optimistic = container.notifier(optimisticKanbanProvider);
    const QList<Project> column = columnOf(container, server, stage.slug);
    // The column may be empty or have changed since the index was taken. Such an index ends here,
    // before anything is changed or sent.
    if (oldIndex < 0 || oldIndex >= column.size())
        co_return;
    const Project card = column.at(oldIndex);
    const std::optional<KanbanColumns> snapshot = optimistic->snapshotProjectsByStage();
    // Here newIndex still counts the dragged card, while the request below needs the place after
    // it is taken out: dragging from 1 to 3 sends 2, dragging from 3 to 1 sends 1.
    optimistic->reorderProject(stage.slug, oldIndex, newIndex, server);
    try {
        // Only the place is sent: the card stays in its stage.
        CardPlacement placement { card.id, std::nullopt,
            newIndex > oldIndex ? newIndex - 1 : newIndex, {} };
        auto persisting = persist(context, std::move(placement));
        co_await std::move(persisting);
        container.notifier(optimisticKanbanProvider)->markSynced(kanbanCardKey(card));
        syncInBackground(context);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        // A reorder records no pending move, so restoring the snapshot undoes all of its local
        // change.
        container.notifier(optimisticKanbanProvider)->restoreProjectsByStage(snapshot);
        invalidateData(context);
        showError(context, texts::errorMovingProjectReason(l10n, failureText(failure)));
    }
}

QCoro::Task<void> remove(Context context, Project card)
{
    state::Container &container = *context.container;
    const auto optimistic = container.notifier(optimisticKanbanProvider);
    const std::optional<KanbanColumns> snapshot = optimistic->snapshotProjectsByStage();
    optimistic->removeProject(card.id, serverGrouping(container));
    try {
        const auto projects = container.notifier(projectsProvider);
        // Awaited inside the try block, so that a refusal arrives here as an exception and the
        // project reappears on the board.
        co_await projects->deleteProject(card.id);
    } catch (...) {
        container.notifier(optimisticKanbanProvider)->restoreProjectsByStage(snapshot);
        invalidateData(context);
        // The projects state logs the reason; the user is told which project stayed.
        throw AppException(texts::errorDeleting(localizationsOf(context.host), card.name()));
    }
    // Reached only after a successful deletion, since the catch block above leaves by throwing.
    container.notifier(optimisticKanbanProvider)->markSynced(card.id);
    syncInBackground(context);
}

} // namespace
} // namespace kanbanmove

// The host is kept as a QPointer, which turns null when the widget is destroyed. The container is
// a plain pointer, so it has to outlive every operation still running.
KanbanMoveHelper::KanbanMoveHelper(
    state::Container &container, QWidget *host, std::shared_ptr<KanbanMoveDialogs> dialogs)
    : _context { &container, host, std::move(dialogs) }
{ }

QCoro::Task<> KanbanMoveHelper::moveKanbanProject(
    Project card, KanbanStage target, std::optional<int> atIndex) const
{
    return kanbanmove::move(_context, std::move(card), std::move(target), atIndex);
}

QCoro::Task<> KanbanMoveHelper::reorderKanbanProject(
    KanbanStageRef stage, int oldIndex, int newIndex) const
{
    return kanbanmove::reorder(_context, std::move(stage), oldIndex, newIndex);
}

QCoro::Task<void> KanbanMoveHelper::deleteKanbanProject(Project card) const
{
    // The exception thrown in remove travels inside the task, so a caller learns of the failure
    // only by awaiting it.
    return kanbanmove::remove(_context, std::move(card));
}

void KanbanMoveHelper::invalidateKanbanData() const
{
    kanbanmove::invalidateData(_context);
}
