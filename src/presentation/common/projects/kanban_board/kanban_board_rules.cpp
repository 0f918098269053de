/*
 * Decides as plain functions what a kanban board shows and permits, from a column's cards and WIP
 * flags to drops, targets and the opening scroll position. They keep no state between calls. The
 * caller passes in the stages, lists and pending moves, and gets new values back.
 */
#include "presentation/common/projects/kanban_board/kanban_board_rules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QList<Project> kanbanEffectiveProjects(const KanbanStage &stage, const QList<Project> &serverList,
    const std::optional<OptimisticKanbanState> &optimistic,
    const QList<PendingProjectMove> &pendingMoves)
{
    QList<Project> base = serverList;
    if (optimistic) {
        const auto &columns = optimistic->projectsByStage;
        const auto found = std::find_if(columns.cbegin(), columns.cend(),
            [&stage](const auto &column) { return column.first == stage.slug; });
        if (found != columns.cend())
            base = found->second;
    }
    // Without a move into or out of the column the list is shared as it is, not copied.
    const bool moving = std::any_of(
        pendingMoves.cbegin(), pendingMoves.cend(), [&stage](const PendingProjectMove &move) {
            return move.fromStage.id == stage.id || move.toStage.id == stage.id;
        });
    if (!moving)
        return base;
    QList<Project> kept;
    for (const Project &project : base) {
        const bool leaving = std::any_of(
            pendingMoves.cbegin(), pendingMoves.cend(), [&](const PendingProjectMove &move) {
                return move.projectId == project.id && move.fromStage.id == stage.id;
            });
        if (!leaving)
            kept << project;
    }
    QList<Project> arrivals;
    for (const PendingProjectMove &move : pendingMoves) {
        if (move.toStage.id != stage.id || move.fromStage.id == stage.id)
            continue;
        // The list may already hold the card, for example when it was read again while the move
        // was still pending; it is then not shown twice. For a list A, B with A leaving and C
        // arriving, the result is C, B.
        const bool present = std::any_of(kept.cbegin(), kept.cend(),
            [&move](const Project &project) { return project.id == move.projectId; });
        if (!present)
            arrivals << move.project;
    }
    return arrivals + kept;
}

KanbanWip kanbanWip(const KanbanStage &stage, qsizetype count, bool showWipLimits)
{
    KanbanWip wip;
    if (!showWipLimits || !stage.wipLimit || *stage.wipLimit < 1)
        return wip;
    // With a limit of 3, three cards set atLimit alone and four set both flags. A missing limit,
    // one below 1 or limits not shown leave both false.
    wip.limit = stage.wipLimit;
    wip.atLimit = count >= *stage.wipLimit;
    wip.overLimit = count > *stage.wipLimit;
    return wip;
}

bool kanbanWillAccept(const Project &dragged, const KanbanStage &target,
    const QList<KanbanStage> &stages, bool targetAtLimit)
{
    if (!dragged.kanbanStage || dragged.kanbanStage->id == target.id || targetAtLimit)
        return false;
    const QString fromId = dragged.kanbanStage->id;
    // The transitions come from the stage in `stages`, not from the copy the card carries; a card
    // whose stage is not in that list is refused.
    const auto from = std::find_if(stages.cbegin(), stages.cend(),
        [&fromId](const KanbanStage &stage) { return stage.id == fromId; });
    return from != stages.cend() && from->canMoveTo(target.id);
}

std::optional<qreal> kanbanRevealOffset(const QList<bool> &filled, qreal viewportWidth)
{
    const qsizetype first = filled.indexOf(true);
    if (first < 0)
        return std::nullopt;
    const int step = kKanbanColumnWidth + kKanbanColumnGap;
    for (qsizetype j = 0; j < filled.size(); ++j) {
        // In a viewport 1000 wide the right edges 346 and 688 fit and 1030 does not, so two
        // columns count as visible. If the third is the first filled one, the offset is 684, which
        // puts its left edge 16 pixels into the view.
        const qreal rightEdge = step * j + kKanbanRowPadding + kKanbanColumnWidth;
        if (rightEdge > viewportWidth)
            break;
        if (filled[j])
            return std::nullopt;
    }
    return qreal(step * first);
}

KanbanDragTargets kanbanDragTargets(const KanbanStage &from, const QList<KanbanStage> &stages)
{
    KanbanDragTargets targets;
    for (const KanbanStage &stage : stages) {
        // Of the stages that pass, one with the same sort order as `from` counts as forward, since
        // just smaller ones go back.
        if (stage.id == from.id || !stage.isActive || !from.canMoveTo(stage.id))
            continue;
        (stage.sortOrder < from.sortOrder ? targets.back : targets.forward) << stage;
    }
    return targets;
}

QList<KanbanStage> kanbanMoveTargets(const QList<KanbanStage> &stages, const QString &columnSlug)
{
    QList<KanbanStage> targets;
    for (const KanbanStage &stage : stages) {
        if (stage.slug != columnSlug && stage.isActive && stage.slug != u"_orphaned"_s)
            targets.append(stage);
    }
    return targets;
}
