#pragma once

#include "data/models/projects/kanban_stage.h"
#include "data/models/projects/kanban_stage_ref.h"
#include "data/models/projects/project.h"
#include "data/models/projects/project_requests.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace state {
class Container;
}
struct StageUpdateResult;

/// The dialogs of a stage move, supplied by the screen that hosts the board.
class KanbanMoveDialogs {
public:
    virtual ~KanbanMoveDialogs() = default;

    /// Shows the move dialog for `card` going to `target` and answers the user's choices of the
    /// stage's automatic actions; nothing when the dialog was closed without confirming.
    virtual QCoro::Task<std::optional<StageMoveOptions>> confirmMove(
        Project card, KanbanStage target)
        = 0;
    /// Shows what the automatic actions did, without waiting for the dialog to close.
    virtual void showActionResults(const StageUpdateResult &result) = 0;
};

/// The board's card operations for every screen that hosts a kanban board: a card to another
/// stage (checked, placed at once, confirmed in the move dialog, then sent), a card to another
/// place in its column, a project off the board, and a refetch of the board's data.
///
/// The operations keep running when the host goes: what they changed of the board's state is
/// put right when their request ends (at once when nothing was sent); only messages and
/// dialogs need the host.
class KanbanMoveHelper {
public:
    KanbanMoveHelper(
        state::Container &container, QWidget *host, std::shared_ptr<KanbanMoveDialogs> dialogs);

    /// Never fails: every failure ends in a message.
    QCoro::Task<> moveKanbanProject(
        Project card, KanbanStage target, std::optional<int> atIndex = std::nullopt) const;
    /// `newIndex` counts places before the card is taken out of the column of `stage`. Never
    /// fails.
    QCoro::Task<> reorderKanbanProject(KanbanStageRef stage, int oldIndex, int newIndex) const;
    /// A refusal or failure throws an AppException that names the project, the board put back.
    QCoro::Task<void> deleteKanbanProject(Project card) const;
    /// Starts fetching the board's projects and stages again and returns at once.
    void invalidateKanbanData() const;

    /// What the host hands every operation; copied into each, so that an operation outlives
    /// the helper and its host.
    struct Context {
        state::Container *container = nullptr;
        QPointer<QWidget> host;
        std::shared_ptr<KanbanMoveDialogs> dialogs;
    };

private:
    Context _context;
};
