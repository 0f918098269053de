/*
 * Turns a stage's stored list of allowed targets into ticks and back, an absent list meaning that
 * every target is allowed. `of` starts the edit, `tick` replaces "all" with an explicit list at
 * the first change, and `toSend` gives the value to store.
 */
#include "presentation/features/settings/workflow_designer/designer/stage_transitions_edit.h"

#include <algorithm>

StageTransitionsEdit StageTransitionsEdit::of(const KanbanStage &stage)
{
    if (!stage.allowedTransitions)
        return {};
    return { .allowAll = false, .selectedIds = *stage.allowedTransitions };
}

QList<KanbanStage> StageTransitionsEdit::targetsOf(
    const KanbanStage &stage, const QList<KanbanStage> &stages)
{
    QList<KanbanStage> targets;
    for (const KanbanStage &other : stages) {
        if (other.isActive && other.id != stage.id)
            targets.append(other);
    }
    // Stages with the same `sortOrder` keep the order they came in, so rows do not swap places
    // between refreshes.
    std::stable_sort(targets.begin(), targets.end(),
        [](const KanbanStage &a, const KanbanStage &b) { return a.sortOrder < b.sortOrder; });
    return targets;
}

bool StageTransitionsEdit::isTicked(const QString &stageId) const
{
    return allowAll || selectedIds.contains(stageId);
}

void StageTransitionsEdit::tick(const QList<KanbanStage> &targets, const QString &stageId, bool on)
{
    // With A, B and C shown, clearing B lists all three first and then removes B, leaving A and C.
    if (allowAll) {
        for (const KanbanStage &target : targets) {
            if (!selectedIds.contains(target.id))
                selectedIds.append(target.id);
        }
        allowAll = false;
    }
    if (on && !selectedIds.contains(stageId))
        selectedIds.append(stageId);
    else if (!on)
        selectedIds.removeAll(stageId);
}

std::optional<QStringList> StageTransitionsEdit::toSend() const
{
    if (allowAll || selectedIds.isEmpty())
        return std::nullopt;
    return selectedIds;
}
