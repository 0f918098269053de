#pragma once

#include "presentation/common/projects/board_moves/kanban_move_helper.h"

#include <QPointer>
#include <QWidget>

struct StageAutomationOptions;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What the move request sends for the dialog's answer: each action switched off is skipped.
StageMoveOptions stageMoveOptionsFrom(const StageAutomationOptions &options);

/// The board page's move dialogs: the move-stage dialog before a move and the action results
/// after it, both over `page`.
class BoardMoveDialogs final : public KanbanMoveDialogs {
public:
    BoardMoveDialogs(state::Scope &scope, QWidget *page);

    QCoro::Task<std::optional<StageMoveOptions>> confirmMove(
        Project card, KanbanStage target) override;
    void showActionResults(const StageUpdateResult &result) override;

private:
    state::Scope &_scope;
    QPointer<QWidget> _page;
};
