#pragma once

#include "data/models/projects/kanban_stage.h"
#include "data/models/projects/project.h"
#include "presentation/common/projects/kanban_pending_moves_provider.h"

#include <QList>

#include <optional>

// The board's rules, as values: which cards a column shows, its WIP state, which drops it
// takes, where the board scrolls on opening and which stages a dragged card may go to.

/// Board geometry: a column every 342 pixels, 16 free at each end of the row.
inline constexpr int kKanbanColumnWidth = 330;
inline constexpr int kKanbanColumnGap = 12;
inline constexpr int kKanbanRowPadding = 16;
/// Room kept after the last column for the support tab that stands at the window's right edge
/// (36 wide when drawn out), so that scrolled to the end it covers no card of that column.
inline constexpr int kKanbanRowEndRoom = 40;

/// The column's cards: the optimistic copy's list when one is held for the slug, else the
/// server's; cards moving away left out, cards arriving put on top in the order given.
QList<Project> kanbanEffectiveProjects(const KanbanStage &stage, const QList<Project> &serverList,
    const std::optional<OptimisticKanbanState> &optimistic,
    const QList<PendingProjectMove> &pendingMoves);

/// The column's WIP state for `count` cards.
struct KanbanWip {
    std::optional<qint64> limit; // set when the column shows one
    bool atLimit = false;
    bool overLimit = false;
};
KanbanWip kanbanWip(const KanbanStage &stage, qsizetype count, bool showWipLimits);

/// Whether a column of `target` takes the dragged card.
bool kanbanWillAccept(const Project &dragged, const KanbanStage &target,
    const QList<KanbanStage> &stages, bool targetAtLimit);

/// The scroll offset that brings the first filled column into view, or none when a fully
/// visible column already shows cards (or no column has any).
std::optional<qreal> kanbanRevealOffset(const QList<bool> &filled, qreal viewportWidth);

/// The stages a card of `from` may be dragged to: earlier ones and the rest, in board order.
struct KanbanDragTargets {
    QList<KanbanStage> back;
    QList<KanbanStage> forward;
};
KanbanDragTargets kanbanDragTargets(const KanbanStage &from, const QList<KanbanStage> &stages);

/// Where a card of the `columnSlug` column may be sent from its menu: every other stage of `stages`
/// that is active and is not the "_orphaned" pseudo-column, in board order.
QList<KanbanStage> kanbanMoveTargets(const QList<KanbanStage> &stages, const QString &columnSlug);
