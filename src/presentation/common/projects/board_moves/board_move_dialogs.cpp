/*
 * Connects the board's move operations to two dialogs: one asks for the user's choices before a
 * move is sent, the other shows afterwards what the automatic actions did. The dialog answers with
 * actions that are switched on, while the request names actions to skip, so the answer is inverted
 * on its way out. Both entry points test the page first, so a page destroyed in the meantime gets
 * no dialog.
 */
#include "presentation/common/projects/board_moves/board_move_dialogs.h"

#include "data/models/projects/stage_update_result.h"
#include "presentation/common/projects/stage_move/action_results_dialog.h"
#include "presentation/common/projects/stage_move/move_stage_dialog.h"
#include "presentation/common/projects/stage_move/stage_automation_options.h"

#include <QTimer>

StageMoveOptions stageMoveOptionsFrom(const StageAutomationOptions &options)
{
    StageMoveOptions sent;
    // With notifyClient on this becomes false, with it off true; every skip flag below is set
    // explicitly either way.
    sent.skipClientNotification = !options.notifyClient;
    sent.skipNotifyTeam = !options.notifyTeam;
    sent.skipAutoScheduling = !options.autoSchedule;
    sent.skipReviewRequest = !options.requestReview;
    sent.skipUpdateField = !options.updateField;
    sent.skipSendContract = !options.sendContract;
    sent.skipCreateTask = !options.createTask;
    sent.skipRequestDeposit = !options.requestDeposit;
    sent.activityOverrides = options.activityOverrides;
    sent.recipientOverrides = options.recipientOverrides;
    sent.additionalActions = options.additionalActions;
    return sent;
}

BoardMoveDialogs::BoardMoveDialogs(state::Scope &scope, QWidget *page)
    : _scope(scope)
    , _page(page)
{ }

QCoro::Task<std::optional<StageMoveOptions>> BoardMoveDialogs::confirmMove(
    Project card, KanbanStage target)
{
    if (!_page)
        co_return std::nullopt;
    MoveStageRequest request { std::move(target), card.id,
        card.client ? card.client->email : std::nullopt };
    const std::optional<StageAutomationOptions> answer
        = MoveStageDialog::show(_page, _scope, std::move(request));
    if (!answer)
        co_return std::nullopt;
    co_return stageMoveOptionsFrom(*answer);
}

void BoardMoveDialogs::showActionResults(const StageUpdateResult &result)
{
    if (!_page)
        return;
    // The move settles first; the results stay open on their own for as long as the user reads.
    QTimer::singleShot(0, _page, [page = _page, results = result.actionResults] {
        // The page is also the timer's context object, so destroying it cancels the call. The
        // results are captured by value because `result` is only a reference and the call runs
        // later.
        ActionResultsDialog::show(page, results);
    });
}
